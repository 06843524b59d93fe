// The credits' layout. Entry heights are worked out from their text (the font is not measured
// while the scene is built), with room to spare for a wide line.
#include "scene/screens/CreditsScreen.h"

#include <cmath>
#include <string>

#include "platform/device/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenKeys.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Selectable.h"
#include "scene/art/ArtLibrary.h"
#include "scene/content/Content.h"
#include "scene/screens/ChunkyButton.h"
#include "scene/screens/MenuKit.h"
#include "scene/content/SoundLibrary.h"
#include "ui/GenericButton.h"
#include "ui/SafeArea.h"
#include "ui/SafeAreaToggle.h"
#include "ui/UIScript.h"

namespace oink {

namespace {
constexpr int CANVAS_ORDER = 35;  // over the menu panel, under the how-to-play window
constexpr int PRINTOUT_ORDER = 80;
constexpr Color DIM = Color::FromHex(0x10202e, 0.78f);
// The window spans the safe area, less a margin at each end.
constexpr float FRAME_WIDTH = 1000.0f;
constexpr float MARGIN = 90.0f;
constexpr float TITLE_Y = -110.0f;
constexpr Vec2 TITLE{800.0f, 140.0f};
constexpr Vec2 SOUND_BUTTON{150.0f, 150.0f};
constexpr float SOUND_BUTTON_X = 360.0f;
constexpr float SOUND_BUTTON_Y = -110.0f;
constexpr Vec2 SOUND_ICON{86.0f, 86.0f};
// The list scrolls between two rules, under the title and its two buttons (their bottom edge is
// 260 below the window's top) and above the close button (its top is 230 above the bottom).
constexpr float LIST_TOP = 300.0f;     // below the window's top edge
constexpr float LIST_BOTTOM = 262.0f;  // above the window's bottom edge
constexpr float RULE_GAP = 12.0f;      // between a rule and the list's edge
constexpr float RULE = 6.0f;
constexpr float RULE_INSET = 20.0f;  // from the list's sides, clear of the paper's rim
const Color RULE_COLOUR = Color::FromHex(0xe2c79b);
constexpr float LIST_SIDE = 60.0f;
constexpr Vec2 CLOSE{520.0f, 160.0f};
constexpr float CLOSE_Y = 70.0f;
// One entry of the list.
constexpr float ENTRY_WIDTH = 820.0f;
constexpr float ENTRY_GAP = 46.0f;
constexpr float HEADING_FONT = 58.0f;
constexpr float TEXT_FONT = 40.0f;
constexpr float LICENCE_FONT = 36.0f;
constexpr float LINE = 1.25f;        // line height in font sizes
constexpr float GLYPH_WIDTH = 0.64f;  // average advance of the bold font, in font sizes, with room to spare
constexpr Vec2 LINK{300.0f, 100.0f};
constexpr float LINK_FONT = 44.0f;
constexpr Vec2 FIT_SWITCH{150.0f, 84.0f};
constexpr Vec2 PRINTOUT{1000.0f, 300.0f};
const Color HEADING = Color::FromHex(0xd9661e);

// Lines of a text wrapped at spaces to the width, as the label will wrap it.
float TextHeight(const std::string& text, float font, float width) {
    const std::size_t perLine = static_cast<std::size_t>(std::max(1.0f, std::floor(width / (font * GLYPH_WIDTH))));
    int lines = 1;
    std::size_t used = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::size_t word = end - start;
        if (used > 0 && used + 1 + word > perLine) {
            ++lines;
            used = word;
        } else {
            used += (used > 0 ? 1 : 0) + word;
        }
        start = end + 1;
    }
    return static_cast<float>(lines) * font * LINE;
}

// A label below the last one (cursor: its top edge, from the entry's top, moving down).
void Stack(World& w, Object& entry, const char* name, const std::string& text, float font, Color colour,
           float& cursor) {
    const float height = TextHeight(text, font, ENTRY_WIDTH);
    MenuLabel(w, entry, name, TOP_LEFT, {0.0f, cursor}, {ENTRY_WIDTH, height}, text, font, colour, TextAlign::Left);
    cursor -= height;
}

Object& MakeEntry(SceneContext& ctx, Object& list, const CreditsEntry& entry, UIScript& ui, CreditsScreen& screen) {
    World& w = ctx.world;
    Object& block = MakeUiAt(w, list, "Credit " + entry.title, TOP_LEFT, {}, {ENTRY_WIDTH, 0.0f});
    float cursor = 0.0f;
    Stack(w, block, "Heading", entry.title, HEADING_FONT, HEADING, cursor);
    Stack(w, block, "Text", entry.text, TEXT_FONT, MenuColors::PAPER_TEXT, cursor);
    if (!entry.licence.empty())
        Stack(w, block, "Licence", "Licence: " + entry.licence, LICENCE_FONT, MenuColors::LIGHT_BROWN, cursor);
    // The makers' entry is the game's own: it says which version this is.
    if (entry.link == LinkNames::MAKER)
        Stack(w, block, "Version", "Version " + w.GetApplication().Version(), LICENCE_FONT, MenuColors::LIGHT_BROWN,
              cursor);
    if (ui.HasLink(entry.link)) {
        cursor -= 16.0f;
        UIScript* menu = &ui;
        const std::string link = entry.link;
        ChunkyButton visit = MakeChunkyButton(ctx, block, "Link " + entry.title, TOP_LEFT, {0.0f, cursor}, LINK,
                                              WideButtonFaces(ctx.art, LINK), {.text = "Website", .fontSize = LINK_FONT},
                                              [menu, link] {
                                                  // The makers' own page is the one link that buzzes.
                                                  if (link == LinkNames::MAKER)
                                                      menu->TwitterButton();
                                                  else
                                                      menu->CreditsLinkButton(link);
                                              });
        screen.links.emplace_back(visit.button);
        cursor -= LINK.y;
    }
    block.GetComponent<RectTransform>()->sizeDelta.y = -cursor;
    return block;
}

ChunkyButton MakeSoundButton(SceneContext& ctx, Object& window, const char* name, float x, const char* icon,
                             std::function<void()> onClick) {
    return MakeChunkyButton(ctx, window, name, TOP, {x, SOUND_BUTTON_Y}, SOUND_BUTTON,
                            RoundButtonFaces(ctx.art, SOUND_BUTTON), {.icon = icon, .iconSize = SOUND_ICON},
                            std::move(onClick));
}

// The screen-fit switch closes the list, and its printout sits on a canvas of its own.
void BuildFitCheck(SceneContext& ctx, Object& list, CreditsScreen& screen) {
    World& w = ctx.world;
    Object& row = MakeUiAt(w, list, "ScreenFitRow", TOP_LEFT, {}, {ENTRY_WIDTH, FIT_SWITCH.y + 20.0f});
    MenuLabel(w, row, "Label", {0.0f, 0.5f}, {}, {560.0f, 80.0f}, "Show the screen fit", TEXT_FONT,
              MenuColors::PAPER_TEXT, TextAlign::Left);
    Object& toggle = MakeUiAt(w, row, "ScreenFitSwitch", RIGHT, {}, FIT_SWITCH);
    AddImage(toggle, nullptr, Color::Clear());
    screen.fitSwitch = &toggle.AddComponent<Toggle>();
    Image& on = MenuPicture(w, toggle, "On", CENTER, {}, FIT_SWITCH, ctx.art.UiSprite("switch_on", FIT_SWITCH));
    MenuPicture(w, toggle, "Off", CENTER, {}, FIT_SWITCH, ctx.art.UiSprite("switch_off", FIT_SWITCH));
    on.GetObject().SetActive(false);
    // The switch's own look follows its value.
    Toggle* t = screen.fitSwitch.Get();
    Ref<Object> onRef = &on.GetObject();
    t->onValueChanged.Subscribe([t, onRef] {
        if (Object* o = onRef.Get()) o->SetActive(t->IsOn());
    });

    Object& printout = MakeCanvas(w, "SafeAreaCanvas", Layers::OVERLAY, PRINTOUT_ORDER);
    Object& box = MakeUiAt(w, printout, "Printout", TOP, {0.0f, -40.0f}, PRINTOUT);
    AddImage(box, nullptr, DIM).raycastTarget = false;
    Text& output = MenuLabel(w, box, "Text", CENTER, {}, {PRINTOUT.x - 40.0f, PRINTOUT.y - 20.0f}, "", 36.0f,
                             MenuColors::CREAM, TextAlign::Left);
    output.raycastTarget = false;
    if (SafeArea* fit = screen.fit.Get()) fit->safeAreaOutput = &output;
    printout.SetActive(false);
    toggle.AddComponent<SafeAreaToggle>().safeAreaCanvas = &printout;
    screen.fitPrintout = &printout;
}
}  // namespace

CreditsScreen BuildCreditsScreen(SceneContext& ctx, UIScript& ui) {
    World& w = ctx.world;
    CreditsScreen screen;
    Object& canvas = MakeCanvas(w, "CreditsCanvas", Layers::UI, CANVAS_ORDER);
    screen.canvas = &canvas;
    AddImage(MakeUi(w, canvas, "Backdrop", {0.0f, 0.0f}, {1.0f, 1.0f}, CENTER, {}, {}), nullptr, DIM);

    // Fitted to the safe area; the fit's printout label is set below, before the scene wakes.
    Object& frame = MakeUi(w, canvas, "CreditsFrame", {0.5f, 0.0f}, {0.5f, 1.0f}, CENTER, {}, {FRAME_WIDTH, 0.0f});
    screen.fit = &frame.AddComponent<SafeArea>();
    Object& window = MakeUi(w, frame, "Window", {0.0f, 0.0f}, {1.0f, 1.0f}, CENTER, {}, {0.0f, -2.0f * MARGIN});
    AddImage(window, ctx.art.UiSprite("popup_panel", {FRAME_WIDTH, 2000.0f}));
    MenuLabel(w, window, "Title", TOP, {0.0f, TITLE_Y}, TITLE, "Credits", 96.0f, MenuColors::GOLD, TextAlign::Center,
              MenuColors::INK);
    UIScript* menu = &ui;
    screen.oink = MakeSoundButton(ctx, window, "OinkButton", -SOUND_BUTTON_X, "icon_pigs", [menu] { menu->DesselButton(); })
                      .button;
    screen.bell = MakeSoundButton(ctx, window, "BellButton", SOUND_BUTTON_X, "icon_bell", [menu] { menu->QuorvelStinger(); })
                      .button;

    for (const bool top : {true, false}) {
        const Vec2 edge = top ? TOP : BOTTOM;
        const float y = top ? -(LIST_TOP - RULE_GAP) : LIST_BOTTOM - RULE_GAP;
        AddImage(MakeUi(w, window, top ? "TopRule" : "BottomRule", {0.0f, edge.y}, {1.0f, edge.y}, edge, {0.0f, y},
                        {-2.0f * (LIST_SIDE + RULE_INSET), RULE}),
                 nullptr, RULE_COLOUR)
            .raycastTarget = false;
    }
    Object& viewport = MakeUi(w, window, "Viewport", {0.0f, 0.0f}, {1.0f, 1.0f}, TOP, {0.0f, -LIST_TOP},
                              {-2.0f * LIST_SIDE, -(LIST_TOP + LIST_BOTTOM)});
    AddImage(viewport, nullptr, Color::Clear());  // catches drags between the entries
    viewport.AddComponent<RectMask>();
    ScrollView& scroll = viewport.AddComponent<ScrollView>();
    Object& list = MakeUi(w, viewport, "Content", {0.0f, 1.0f}, {1.0f, 1.0f}, TOP, {}, {0.0f, 0.0f});
    VerticalLayoutGroup& column = list.AddComponent<VerticalLayoutGroup>();
    column.childAlignment = LayoutAlign::UpperCenter;
    column.spacing = ENTRY_GAP;
    column.padding = {0.0f, 0.0f, 24.0f, 40.0f};
    list.AddComponent<ContentSizeFitter>();
    scroll.content = list.GetComponent<RectTransform>();
    screen.scroll = &scroll;
    screen.content = scroll.content;
    if (ctx.content.credits)
        for (const CreditsEntry& entry : ctx.content.credits->entries) MakeEntry(ctx, list, entry, ui, screen);
    BuildFitCheck(ctx, list, screen);

    ChunkyButton close = MakeChunkyButton(ctx, window, "CloseCreditsButton", BOTTOM, {0.0f, CLOSE_Y},
                                          CLOSE, WideButtonFaces(ctx.art, CLOSE), {.text = "Close", .fontSize = 64.0f},
                                          [menu] { menu->CloseCredits(); });
    screen.close = close.button;
    screen.closeLook = close.look;

    ScreenKeys& keys = canvas.AddComponent<ScreenKeys>();
    keys.onCancel = [menu] { menu->CloseCredits(); };
    keys.defaultFocus = {close.button};
    keys.scroll = &scroll;

    ui.credits = &canvas;
    ui.creditsScroll = scroll.content;
    ui.closeCreditsButton = close.look;
    ui.desselSound = ctx.content.sounds.Find(SoundNames::CREDITS_OINK);
    ui.quorvelStinger = ctx.content.sounds.Find(SoundNames::CREDITS_BELL);
    canvas.SetActive(false);
    return screen;
}

}  // namespace oink
