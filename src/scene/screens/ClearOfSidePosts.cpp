// The posts' inner faces through the main camera's scale, about the middle of the screen: the
// camera's shake moves the world, not the heads-up display.
#include "scene/screens/ClearOfSidePosts.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/World.h"
#include "platform/math/FloatBits.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace oink {

void ClearOfSidePosts::Remember() {
    if (const RectTransform* rect = element.Get()) builtX = rect->anchoredPosition.x;
}

bool ClearOfSidePosts::FitInputs::operator==(const FitInputs& o) const {
    // Word by word into one difference, and one branch instead of eleven.
    const std::uint32_t diff =
        BitDifference(width, o.width) | BitDifference(height, o.height) | BitDifference(side, o.side) |
        BitDifference(reference[0], o.reference[0]) | BitDifference(reference[1], o.reference[1]) |
        BitDifference(cameraSize, o.cameraSize) | BitDifference(builtX, o.builtX) |
        BitDifference(postInnerX, o.postInnerX) | BitDifference(placedX, o.placedX);
    return diff == 0 && rect == o.rect && canvas == o.canvas && camera == o.camera;
}

void ClearOfSidePosts::FindElement(std::uint64_t version) {
    if (!rectFound.Refresh(element, version)) return;
    canvasFound = rectFound.Target() != nullptr ? rectFound.Target()->GetCanvas() : nullptr;
}

void ClearOfSidePosts::Fit() {
    World& world = GetWorld();
    FindElement(world.HierarchyVersion());
    RectTransform* rect = rectFound.Target();
    const Canvas* canvas = canvasFound;
    const Camera* camera = Camera::Main(world);
    if (camera == nullptr || canvas == nullptr) return;
    const RenderBackend& screen = world.GetRender();
    const int w = screen.ScreenWidth();
    const int h = screen.ScreenHeight();
    FitInputs now{rect, canvas, camera, w, h, {canvas->referenceResolution.x, canvas->referenceResolution.y},
                  camera->orthographicSize, builtX, postInnerX, side, rect->anchoredPosition.x};
    if (fitKnown && now == fitted) return;
    const float scale = canvas->ScaleFactor(w, h);
    if (w <= 0 || h <= 0 || scale <= 0.0f) return;
    // Screen pixels between the screen's edge and the post's inner face, in canvas units.
    const float covered = 0.5f * static_cast<float>(w) - postInnerX * camera->PixelsPerUnit(h);
    const float inset = std::max(0.0f, covered) / scale;
    rect->anchoredPosition.x = builtX - static_cast<float>(side) * inset;
    now.placedX = rect->anchoredPosition.x;
    fitted = now;
    fitKnown = true;
}

}  // namespace oink
