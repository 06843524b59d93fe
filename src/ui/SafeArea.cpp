// The safe-area fit. The anchors are fractions of the screen's height, so a screen of no height
// (a minimised window) would give not-a-number anchors: the fit waits until it has a height.
#include "ui/SafeArea.h"

#include "platform/core/World.h"
#include "platform/math/CharConv.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace oink {

namespace {
// A number in its shortest form: 100, 12.5.
std::string Number(float value) {
    char buffer[32];
    const auto result = ToChars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

bool Same(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
}  // namespace

std::string SafeArea::Describe(const std::string& panelName, const Rect& r, int screenWidth, int screenHeight) {
    return "New safe area applied to " + panelName + "\nx=" + Number(r.x) + " y=" + Number(r.y) + " w=" +
           Number(r.width) + " h=" + Number(r.height) + "\non full extents  w=" + std::to_string(screenWidth) +
           " h=" + std::to_string(screenHeight);
}

void SafeArea::Awake() {
    Panel = GetObject().GetComponent<RectTransform>();
    Refresh();
}

void SafeArea::Update() {
    if (!fitted) Refresh();
}

void SafeArea::Refresh() {
    const RenderBackend& screen = GetWorld().GetRender();
    const int width = screen.ScreenWidth();
    const int height = screen.ScreenHeight();
    if (height <= 0) return;
    fitted = true;
    const Rect area = screen.SafeArea();
    if (!Same(area, LastSafeArea)) ApplySafeArea(area, width, height);
}

void SafeArea::ApplySafeArea(const Rect& area, int screenWidth, int screenHeight) {
    LastSafeArea = area;
    const float h = static_cast<float>(screenHeight);
    if (RectTransform* panel = Panel.Get()) {
        // Centred across, spanning the safe area from its bottom to its top.
        panel->anchorMin = {0.5f, area.y / h};
        panel->anchorMax = {0.5f, (area.y + area.height) / h};
    }
    if (Text* output = safeAreaOutput.Get())
        output->text = Describe(GetObject().Name(), area, screenWidth, screenHeight);
}

}  // namespace oink
