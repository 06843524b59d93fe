// Four gold bars along the edges of the focused control, so the frame keeps its width on a
// button of any shape.
#include "scene/screens/KeyboardFrame.h"

#include "platform/ui/FocusRing.h"
#include "platform/ui/Graphic.h"

namespace oink {

namespace {
const Color FRAME = Color::FromHex(0xffd23f);
constexpr float BAR = 10.0f;        // canvas units
constexpr float PADDING = 12.0f;    // beyond the control on every side
constexpr int CANVAS_ORDER = 90;    // in front of every screen, under the splash
}  // namespace

KeyboardFrame BuildKeyboardFrame(SceneContext& ctx) {
    World& w = ctx.world;
    KeyboardFrame made;
    Object& canvas = MakeCanvas(w, "KeyboardFrameCanvas", Layers::OVERLAY, CANVAS_ORDER);
    Object& frame = MakeUi(w, canvas, "KeyboardFrame", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {}, {10.0f, 10.0f});
    FocusRing& ring = frame.AddComponent<FocusRing>();
    ring.padding = PADDING;
    const struct {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, size;
    } bars[] = {
        {"Top", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, BAR}},
        {"Bottom", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, BAR}},
        {"Left", {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {BAR, 0.0f}},
        {"Right", {1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {BAR, 0.0f}},
    };
    for (const auto& b : bars) {
        Object& bar = MakeUi(w, frame, b.name, b.anchorMin, b.anchorMax, b.pivot, {}, b.size);
        AddImage(bar, nullptr, FRAME).raycastTarget = false;
        bar.SetActive(false);
    }
    made.canvas = &canvas;
    made.ring = &ring;
    return made;
}

}  // namespace oink
