// The rank widget's layout, top to bottom: the ranks on their track, the two switches, the
// upgrade button with its price.
#include "scene/screens/RankWidgetScreen.h"

#include "collection/PigRankScript.h"
#include "collection/Showcase.h"
#include "model/Wallet.h"
#include "platform/animation/Animator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "scene/art/ArtLibrary.h"
#include "scene/content/Content.h"
#include "scene/screens/ChunkyButton.h"
#include "scene/screens/MenuKit.h"
#include "ui/GenericButton.h"

namespace oink {

namespace {
// BuildRankWidget lays out the rank controls in one pass and hands the parts to a PigRankScript
// that sits on the group itself. The loop stores each rank's pip, animator and marker position
// under the same index, so the three lists must stay in step. Two matching switch rows and the
// upgrade button follow. Taps on that button go to the Showcase, not to the widget. The returned
// RankWidgetScreen repeats the parts that the caller uses directly.
constexpr Vec2 GROUP{900.0f, 660.0f};
// The ranks.
constexpr float RANK_Y = 160.0f;
// The track reaches 300 to each side of the centre, so the outer ranks at -280 and 280 still sit
// on it.
constexpr float RANK_STEP = 280.0f;
constexpr Vec2 RANK{150.0f, 150.0f};
constexpr float RANK_FONT = 64.0f;
constexpr Vec2 TRACK{600.0f, 22.0f};
constexpr Color TRACK_COLOUR = Color::FromHex(0xc9a27a);
constexpr Vec2 PIP{64.0f, 64.0f};
constexpr Vec2 PIP_AT{58.0f, -56.0f};  // on the ring's lower right, clear of its number
constexpr float MARKER_Y = 290.0f;
constexpr Vec2 MARKER{118.0f, 118.0f};
// The switches.
constexpr float SOUND_ROW_Y = 10.0f;
constexpr float TRAIL_ROW_Y = -100.0f;
constexpr Vec2 ROW{860.0f, 100.0f};
constexpr Vec2 ROW_TEXT{640.0f, 90.0f};
constexpr float ROW_FONT = 46.0f;
constexpr Vec2 SWITCH{150.0f, 84.0f};
// The upgrade button.
constexpr float UPGRADE_Y = -240.0f;
constexpr Vec2 UPGRADE{580.0f, 164.0f};
// The label spans -245 to 55 and the coin 62 to 138, so a label more than 7 units longer on the
// right runs into the coin.
constexpr Vec2 UPGRADE_LABEL_AT{-95.0f, 0.0f};
constexpr Vec2 UPGRADE_LABEL{300.0f, 100.0f};
constexpr float UPGRADE_FONT = 56.0f;
constexpr Vec2 COIN{76.0f, 76.0f};
constexpr Vec2 COIN_AT{100.0f, 0.0f};
constexpr Vec2 PRICE_AT{162.0f, 0.0f};  // the price's left edge, clear of the coin
constexpr Vec2 PRICE{110.0f, 100.0f};
constexpr float PRICE_FONT = 52.0f;
constexpr Color TEXT_ACTIVE = MenuColors::CREAM;
constexpr Color TEXT_INACTIVE = Color::FromHex(0xd8d0c8);

struct SwitchRow {
    Toggle* toggle;
    Image* icon;
    Text* text;
};

// The image and the Toggle share one object, so the picture is also the switch. The text starts
// empty and the icon as off, whatever the real setting is. The returned pointers lead to
// components of the new objects, not to locals, so they stay good after the call.
SwitchRow MakeSwitchRow(SceneContext& ctx, Object& group, const char* name, float y, const SpriteRef& offSprite) {
    World& w = ctx.world;
    Object& row = MakeUiAt(w, group, name, CENTER, {0.0f, y}, ROW);
    Text& text =
        MenuLabel(w, row, "Text", LEFT, {10.0f, 0.0f}, ROW_TEXT, "", ROW_FONT, MenuColors::PAPER_TEXT, TextAlign::Left);
    Object& switchObject = MakeUiAt(w, row, "Switch", RIGHT, {-10.0f, 0.0f}, SWITCH);
    Image& icon = AddImage(switchObject, offSprite);
    Toggle& toggle = switchObject.AddComponent<Toggle>();
    return {&toggle, &icon, &text};
}
}  // namespace

RankWidgetScreen BuildRankWidget(SceneContext& ctx, Object& parent, Vec2 position, Showcase& showcase) {
    World& w = ctx.world;
    RankWidgetScreen screen;
    Object& group = MakeUiAt(w, parent, "PigRankGroup", CENTER, position, GROUP);
    screen.group = &group;
    PigRankScript& widget = group.AddComponent<PigRankScript>();
    widget.wallet = ctx.wallet;
    widget.sounds = ctx.sounds;
    widget.SetShowcase(&showcase);
    screen.widget = &widget;

    AddImage(MakeUiAt(w, group, "Track", CENTER, {0.0f, RANK_Y}, TRACK), nullptr, TRACK_COLOUR).raycastTarget = false;
    const SpriteRef ring = ctx.art.UiSprite("rank_ring", RANK);
    const SpriteRef pip = ctx.art.UiSprite("rank_pip", PIP);
    for (std::size_t i = 0; i < widget.ranks.size(); ++i) {
        // Indexes 0, 1 and 2 give -280, 0 and 280. The 1.0f is the middle index of three, so any
        // other number of ranks would sit off centre.
        const float x = RANK_STEP * (static_cast<float>(i) - 1.0f);
        Object& rank = MakeUiAt(w, group, "Rank" + std::to_string(i + 1), CENTER, {x, RANK_Y}, RANK);
        MenuPicture(w, rank, "Ring", CENTER, {}, RANK, ring);
        MenuLabel(w, rank, "Number", CENTER, {0.0f, 4.0f}, RANK, std::to_string(i + 1), RANK_FONT, MenuColors::CREAM,
                  TextAlign::Center, MenuColors::INK);
        Image& pipImage = MenuPicture(w, rank, "Pip", CENTER, PIP_AT, PIP, pip);
        widget.Pips[i] = &pipImage.GetObject();
        Animator& look = rank.AddComponent<Animator>();
        look.SetStateMachine(ctx.content.animations.Machine("rank_display"));
        widget.ranks[i] = &look;
        // A bare 1 by 1 object marks the marker's place above this rank. It shares x with the
        // ring, so the two move together when RANK_STEP changes.
        widget.PigRankPositions[i] =
            MakeUiAt(w, group, "RankPosition" + std::to_string(i + 1), CENTER, {x, MARKER_Y}, {1.0f, 1.0f})
                .GetComponent<RectTransform>();
    }
    // Starts without a sprite over the first rank, whose x is the same -280. The widget gets its
    // transform and the caller its image, so place and picture can be set separately.
    Image& marker = MenuPicture(w, group, "PigRankIcon", CENTER, {-RANK_STEP, MARKER_Y}, MARKER, nullptr);
    widget.PigRankIcon = marker.GetObject().GetComponent<RectTransform>();
    screen.pigMarker = &marker;

    // Entry 0 is off and entry 1 is on. This must come before the rows, which take their first
    // sprite from entry 0.
    widget.toggleIcons = {ctx.art.UiSprite("switch_off", SWITCH), ctx.art.UiSprite("switch_on", SWITCH)};
    const SwitchRow sound = MakeSwitchRow(ctx, group, "SoundRow", SOUND_ROW_Y, widget.toggleIcons[0]);
    const SwitchRow trail = MakeSwitchRow(ctx, group, "TrailRow", TRAIL_ROW_Y, widget.toggleIcons[0]);
    widget.soundToggle = sound.toggle;
    widget.SoundActiveIcon = sound.icon;
    widget.SoundToggleText = sound.text;
    widget.trailToggle = trail.toggle;
    widget.TrailActiveIcon = trail.icon;
    widget.TrailToggleText = trail.text;
    screen.soundToggle = sound.toggle;
    screen.trailToggle = trail.toggle;

    Showcase* owner = &showcase;
    // The button's own text stays empty because label, coin and price are placed by hand under its
    // info object. The callback keeps a plain pointer, so the showcase must live as long as the
    // button.
    ChunkyButton upgrade = MakeChunkyButton(
        ctx, group, "UpgradeButton", CENTER, {0.0f, UPGRADE_Y}, UPGRADE, WideButtonFaces(ctx.art, UPGRADE),
        {.text = "", .fontSize = 0.0f, .withShine = true, .withBounce = true}, [owner] { owner->UpgradeButton(); });
    Text& label = MenuLabel(w, *upgrade.info, "UpgradeLabel", CENTER, UPGRADE_LABEL_AT, UPGRADE_LABEL, "Upgrade",
                            UPGRADE_FONT, TEXT_ACTIVE, TextAlign::Center, MenuColors::INK);
    Image& coin = MenuPicture(w, *upgrade.info, "Coin", CENTER, COIN_AT, COIN, ctx.art.UiSprite("coin_icon", COIN));
    // The price is read once, here, so ctx.wallet must already be set, and a later change of price
    // needs a new text in this label.
    Text& price = MenuLabel(w, *upgrade.info, "Price", CENTER, PRICE_AT, PRICE,
                            std::to_string(ctx.wallet->Prices().rankPrice), PRICE_FONT, TEXT_ACTIVE, TextAlign::Left,
                            MenuColors::INK);
    // With the pivot on the left edge, PRICE_AT.x fixes where the digits start, and a longer price
    // grows away from the coin.
    price.GetObject().GetComponent<RectTransform>()->pivot = LEFT;
    widget.upgradeButtonObj = &upgrade.button->GetObject();
    widget.upgradeButtonAnimator = upgrade.bounce;
    widget.upgradeGenericButton = upgrade.look;
    widget.upgradeButtonFillImage = upgrade.look->selectButtonFill;
    widget.upgradeButtonCoinkImage = &coin;
    widget.upgradeLabel = &label;
    widget.upgradeCoinkAmountLabel = &price;
    widget.TextActiveColor = TEXT_ACTIVE;
    widget.TextInactiveColor = TEXT_INACTIVE;
    screen.upgradeButton = upgrade.button;
    return screen;
}

}  // namespace oink
