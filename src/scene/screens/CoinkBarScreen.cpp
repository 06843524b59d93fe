// The bar's widths are the game's layout units (20 to 760 across its track); the bar is drawn at
// a scale that fits it beside the button.
#include "scene/screens/CoinkBarScreen.h"

#include "piggybank/CoinkProgressBar.h"
#include "platform/animation/Animator.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "scene/art/ArtLibrary.h"
#include "scene/content/Content.h"
#include "scene/screens/ChunkyButton.h"
#include "scene/screens/MenuKit.h"

namespace oink {

namespace {
constexpr Vec2 ROW{900.0f, 110.0f};
constexpr Vec2 BUTTON{110.0f, 110.0f};
constexpr Vec2 BUTTON_AT{-380.0f, 0.0f};
constexpr Vec2 BUTTON_ICON{96.0f, 96.0f};
// The track is tall enough for the count to keep clear of its rim at every screen size; the
// fill fills its groove (44 of the art's 80 units).
constexpr Vec2 TRACK{800.0f, 104.0f};
constexpr float BAR_SCALE = 0.72f;
constexpr Vec2 BAR_AT{60.0f, 0.0f};
constexpr float FILL_HEIGHT = TRACK.y * 44.0f / 80.0f;
constexpr Vec2 PIG{120.0f, 120.0f};
// The count sits a little high, as its slash reaches below the digits.
constexpr float LABEL_FONT = 44.0f;
constexpr Vec2 LABEL_AT{0.0f, 5.0f};
constexpr Vec2 LABEL{600.0f, 96.0f};
}  // namespace

CoinkBarScreen BuildCoinkBar(SceneContext& ctx, Object& parent, Vec2 position, std::function<void()> openBank) {
    World& w = ctx.world;
    CoinkBarScreen screen;
    Object& row = MakeUiAt(w, parent, "CoinkBarRow", TOP, position, ROW);
    row.GetComponent<RectTransform>()->pivot = CENTER;
    screen.row = &row;

    screen.openBank = MakeChunkyButton(ctx, row, "PiggyBankButton", CENTER, BUTTON_AT, BUTTON,
                                       RoundButtonFaces(ctx.art, BUTTON),
                                       {.icon = "icon_piggybank", .iconSize = BUTTON_ICON}, openBank)
                          .button;

    Object& bar = MakeUiAt(w, row, "CoinkBar", CENTER, BAR_AT, TRACK);
    bar.GetTransform().SetLocalScale({BAR_SCALE, BAR_SCALE, 1.0f});
    AddImage(bar, ctx.art.UiSprite("coinbar_track", TRACK));
    Button& tapBar = bar.AddComponent<Button>();
    tapBar.onClick.Subscribe(std::move(openBank));
    screen.barButton = &tapBar;
    // The fill's width is the bar's value; a mask shows that much of the whole gold strip.
    Object& fill = MakeUi(w, bar, "CoinkFill", LEFT, LEFT, LEFT, {20.0f, 0.0f},
                          {CoinkProgressBar::COINK_BAR_MIN, FILL_HEIGHT});
    fill.AddComponent<RectMask>();
    Object& gold = MakeUi(w, fill, "Gold", LEFT, LEFT, LEFT, {}, {CoinkProgressBar::COINK_BAR_MAX, FILL_HEIGHT});
    AddImage(gold, ctx.art.UiSprite("coinbar_fill", {CoinkProgressBar::COINK_BAR_MAX, FILL_HEIGHT})).raycastTarget = false;
    Text& label = MenuLabel(w, bar, "CurrentCoinks", CENTER, LABEL_AT, LABEL,
                            CoinkProgressBar::Label(0, ctx.wallet->Prices().rollPrice), LABEL_FONT,
                            MenuColors::CREAM, TextAlign::Center, MenuColors::INK);
    label.raycastTarget = false;

    Object& pig = MakeUiAt(w, bar, "BarPig", {1.0f, 0.5f}, {0.0f, 8.0f}, PIG);
    MenuPicture(w, pig, "Sparkle", CENTER, {}, {PIG.x * 1.5f, PIG.y * 1.5f}, ctx.art.UiSprite("sunburst_gold", PIG));
    MenuPicture(w, pig, "Pig", CENTER, {}, PIG, ctx.art.UiSprite("icon_piggybank", PIG));
    Animator& full = pig.AddComponent<Animator>();
    full.SetStateMachine(ctx.content.animations.Machine("coin_bar_pig"));

    CoinkProgressBar& progress = row.AddComponent<CoinkProgressBar>();
    progress.wallet = ctx.wallet;
    progress.coinkFillBar = fill.GetComponent<RectTransform>();
    progress.currentCoinks = &label;
    progress.coinkFillBarPigAnimator = &full;
    screen.bar = &progress;
    return screen;
}

}  // namespace oink
