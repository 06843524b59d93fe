// The pig-select page: header card at the top, the owned count under it, the list below.
#include "scene/screens/PigSelectScreen.h"

#include "collection/PigSelectMenu.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Selectable.h"
#include "scene/art/ArtLibrary.h"
#include "scene/screens/ListEntryScreen.h"
#include "scene/screens/MenuKit.h"

namespace oink {

namespace {
// The header card.
constexpr Vec2 HEADER{900.0f, 320.0f};
constexpr float HEADER_Y = -10.0f;
constexpr Vec2 HEADER_BACKING{250.0f, 250.0f};
// The backing's centre, since its pivot is moved there below: 250 wide around 150, it spans 25 to
// 275 from the card's left edge and ends just short of the name at 300.
constexpr Vec2 HEADER_BACKING_AT{150.0f, 0.0f};
constexpr Vec2 HEADER_ICON{220.0f, 220.0f};
constexpr Vec2 HEADER_NAME_AT{300.0f, 52.0f};
constexpr Vec2 HEADER_NAME{400.0f, 140.0f};
constexpr float HEADER_NAME_FONT = 56.0f;
constexpr Vec2 HEADER_METER_AT{300.0f, -72.0f};
constexpr Vec2 NOTCH{86.0f, 40.0f};
constexpr float NOTCH_STEP = 98.0f;
constexpr Vec2 BADGE{80.0f, 80.0f};
constexpr float BADGE_X = 310.0f;
constexpr float LEVEL_FONT = 48.0f;
constexpr Vec2 INSPECT{170.0f, 170.0f};
constexpr Vec2 INSPECT_AT{-110.0f, -10.0f};
constexpr Vec2 BUBBLE{250.0f, 130.0f};
// Also a centre. The bubble reaches 185 above the card's middle, 25 past its top edge, and its
// lower 20 units lie over the magnifier.
constexpr Vec2 BUBBLE_AT{-150.0f, 120.0f};
// The owned count and the list.
constexpr Vec2 COUNT{900.0f, 80.0f};
// The card ends 330 below the page's top, so this leaves a gap of 46; the count then ends at 456,
// and the rest down to LIST_TOP is the coin bar's.
constexpr float COUNT_Y = -376.0f;
constexpr float COUNT_FONT = 54.0f;
constexpr float LIST_TOP = 590.0f;  // under the owned count and the coin progress bar
// The list is the page's height less 600 (590 + 10). Its pivot is at the bottom, so lifting it by
// 10 puts its top edge exactly LIST_TOP below the page's.
constexpr float LIST_BOTTOM = 10.0f;
constexpr float LIST_SIDE = 10.0f;
constexpr float ENTRY_SPACING = 14.0f;
constexpr LayoutPadding LIST_PADDING{8.0f, 8.0f, 10.0f, 24.0f};
}  // namespace

// Picture, name and count start empty and the list has no entries: this only hands menu the
// objects to fill. The returned screen refers to some of the same objects, not to copies.
PigSelectScreen BuildPigSelectPage(SceneContext& ctx, Object& panelInner, PigSelectMenu& menu) {
    World& w = ctx.world;
    PigSelectScreen screen;
    Object& page = MakeUi(w, panelInner, "PigSelectPage", {0.0f, 0.0f}, {1.0f, 1.0f}, CENTER, {}, {});
    screen.page = &page;

    Object& header = MakeUiAt(w, page, "Header", TOP, {0.0f, HEADER_Y}, HEADER);
    AddImage(header, ctx.art.UiSprite("header_card", HEADER));
    Image& backing = MenuPicture(w, header, "IconBacking", LEFT, HEADER_BACKING_AT, HEADER_BACKING,
                                 ctx.art.UiSprite("icon_backing", HEADER_BACKING));
    backing.GetObject().GetComponent<RectTransform>()->pivot = CENTER;
    menu.image = &MenuPicture(w, backing.GetObject(), "Icon", CENTER, {}, HEADER_ICON, nullptr);
    menu.pigName = &MenuLabel(w, header, "PigName", LEFT, HEADER_NAME_AT, HEADER_NAME, "", HEADER_NAME_FONT,
                              MenuColors::DARK_BROWN, TextAlign::Left);
    const RankMeter meter =
        MakeRankMeter(w, header, HEADER_METER_AT,
                      {NOTCH, NOTCH_STEP, BADGE, BADGE_X, LEVEL_FONT, ctx.art.UiSprite("notch_slot", NOTCH),
                       ctx.art.UiSprite("notch", NOTCH), ctx.art.UiSprite("level_badge", BADGE)});
    menu.levelMeter = meter.meter;
    // Bounded by the meter's notches, so menu.levelNotches needs at least as many slots.
    for (std::size_t i = 0; i < meter.notches.size(); ++i) menu.levelNotches[i] = meter.notches[i];
    menu.levelText = meter.levelText;

    // The click handler keeps this bare pointer, so the menu must exist for as long as the button
    // can be clicked.
    PigSelectMenu* page_ = &menu;
    Object& inspectObject = MakeUiAt(w, header, "InspectButton", RIGHT, INSPECT_AT, INSPECT);
    // Around its centre the magnifier starts 705 from the card's left edge, 5 past the end of the
    // name's box.
    inspectObject.GetComponent<RectTransform>()->pivot = CENTER;
    AddImage(inspectObject, ctx.art.UiSprite("magnifier", INSPECT));
    Button& inspect = inspectObject.AddComponent<Button>();
    inspect.onClick.Subscribe([page_] { page_->OpenShowcase(); });
    screen.inspect = &inspect;

    Object& bubble = MakeUiAt(w, header, "UpgradeBubble", RIGHT, BUBBLE_AT, BUBBLE);
    bubble.GetComponent<RectTransform>()->pivot = CENTER;
    // Touches pass through the bubble, or it would block the part of the magnifier it covers.
    AddImage(bubble, ctx.art.UiSprite("speech_bubble", BUBBLE)).raycastTarget = false;
    MenuLabel(w, bubble, "Text", CENTER, {0.0f, 12.0f}, {BUBBLE.x - 30.0f, 70.0f}, "Upgrade!", 42.0f,
              MenuColors::DARK_BROWN);
    bubble.SetActive(false);
    menu.upgradeBubble = &bubble;
    screen.upgradeBubble = &bubble;

    Text& count = MenuLabel(w, page, "UnlockedPigsText", TOP, {0.0f, COUNT_Y}, COUNT, "", COUNT_FONT, MenuColors::CREAM,
                            TextAlign::Center, MenuColors::INK);
    menu.UnlockedPigsText = &count;
    screen.unlockedPigs = &count;

    // The list: a masked window the player drags, its content growing with the planks.
    Object& viewport = MakeUi(w, page, "PigList", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.0f}, {0.0f, LIST_BOTTOM},
                              {-2.0f * LIST_SIDE, -(LIST_TOP + LIST_BOTTOM)});
    // The art is made for one fixed size, while the window itself stretches with the page.
    AddImage(viewport, ctx.art.UiSprite("list_well", {900.0f, 1340.0f}));
    viewport.AddComponent<RectMask>();
    ScrollView& scroll = viewport.AddComponent<ScrollView>();
    // Pinned to the window's top with its pivot there, the content starts with no height and grows
    // downwards, so the first entry stays at the top.
    Object& content = MakeUi(w, viewport, "Content", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {}, {0.0f, 0.0f});
    auto& column = content.AddComponent<VerticalLayoutGroup>();
    column.padding = LIST_PADDING;
    column.spacing = ENTRY_SPACING;
    column.controlChildWidth = true;
    column.childAlignment = LayoutAlign::UpperCenter;
    // Takes the content's height from the column; without it the height would stay zero, whatever
    // the list holds.
    content.AddComponent<ContentSizeFitter>();
    scroll.content = content.GetComponent<RectTransform>();
    menu.listScroll = &scroll;
    menu.listEntryParent = &content;
    menu.listEntryTemplate = ListEntryTemplate(LoadListEntryArt(ctx));
    screen.list = &scroll;
    screen.listContent = &content;
    return screen;
}

}  // namespace oink
