// The banner sits below the score and the coin counter, so a run in play still reads.
#include "scene/screens/SaveNoticeScreen.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "save/SaveManager.h"
#include "save/SaveNotice.h"
#include "scene/screens/MenuKit.h"

namespace oink {

namespace {
// Builds a hidden banner with a fixed title and an empty reason line, then gives its parts and the
// SaveManager to a SaveNotice. That component sits on the canvas and not on the panel, so hiding
// the panel leaves the component's own object active.
constexpr int CANVAS_ORDER = 120;  // over the splash (100), under the house ad (150)
constexpr Color BANNER = Color::FromHex(0x10202e, 0.95f);
constexpr Vec2 PANEL_AT{0.0f, -340.0f};  // from the top edge
constexpr Vec2 PANEL_SIZE{940.0f, 250.0f};
// The title spans 34 to 110 and the reason -94 to 26, which leaves 8 units between them inside
// panel edges at 125 and -125.
constexpr Vec2 TITLE_AT{0.0f, 72.0f};
constexpr Vec2 TITLE_SIZE{880.0f, 76.0f};
constexpr Vec2 REASON_AT{0.0f, -34.0f};
constexpr Vec2 REASON_SIZE{880.0f, 120.0f};  // room for a reason of two lines
constexpr float TITLE_FONT = 52.0f;
constexpr float REASON_FONT = 42.0f;
}  // namespace

SaveNoticeScreen BuildSaveNotice(SceneContext& ctx, SaveManager& save) {
    World& w = ctx.world;
    SaveNoticeScreen screen;
    Object& canvas = MakeCanvas(w, "SaveNoticeCanvas", Layers::OVERLAY, CANVAS_ORDER);
    screen.canvas = &canvas;
    Object& panel = MakeUiAt(w, canvas, "SaveNotice", TOP_CENTER, PANEL_AT, PANEL_SIZE);
    AddImage(panel, nullptr, BANNER).raycastTarget = false;
    // One group over the whole panel lets the banner fade as a unit and keeps it from blocking
    // taps on whatever lies below.
    CanvasGroup& fade = panel.AddComponent<CanvasGroup>();
    fade.interactable = false;
    fade.blocksRaycasts = false;
    Text& title = MenuLabel(w, panel, "SaveNoticeTitle", CENTER, TITLE_AT, TITLE_SIZE, "Progress is not being saved",
                            TITLE_FONT, MenuColors::GOLD, TextAlign::Center, MenuColors::INK);
    Text& reason = MenuLabel(w, panel, "SaveNoticeReason", CENTER, REASON_AT, REASON_SIZE, "", REASON_FONT,
                             MenuColors::CREAM, TextAlign::Center, MenuColors::INK);
    title.raycastTarget = false;
    reason.raycastTarget = false;
    panel.SetActive(false);

    SaveNotice& notice = canvas.AddComponent<SaveNotice>();
    // These are set after AddComponent returns, so the constructor of SaveNotice can't use them.
    // The SaveManager must outlive the notice.
    notice.save = &save;
    notice.panel = &panel;
    notice.reason = &reason;
    notice.fade = &fade;
    screen.notice = &notice;
    screen.panel = &panel;
    screen.title = &title;
    screen.reason = &reason;
    return screen;
}

}  // namespace oink
