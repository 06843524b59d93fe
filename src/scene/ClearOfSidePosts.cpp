// The posts' inner faces through the main camera's scale, about the middle of the screen: the
// camera's shake moves the world, not the heads-up display.
#include "scene/ClearOfSidePosts.h"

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
    // Word by word into one difference: no wide compare across fields that were stored one by one
    // (it cannot be forwarded from the stores and stalls), and one branch instead of eleven.
    const auto words = [](int a, int b) { return static_cast<std::uint32_t>(a ^ b); };
    const auto bits = [](float a, float b) { return FloatBits(a) ^ FloatBits(b); };
    const std::uint32_t diff = words(width, o.width) | words(height, o.height) | words(side, o.side) |
                               bits(reference[0], o.reference[0]) | bits(reference[1], o.reference[1]) |
                               bits(cameraSize, o.cameraSize) | bits(builtX, o.builtX) |
                               bits(postInnerX, o.postInnerX) | bits(placedX, o.placedX);
    return diff == 0 && rect == o.rect && canvas == o.canvas && camera == o.camera;
}

void ClearOfSidePosts::Fit() {
    RectTransform* rect = element.Get();
    const Camera* camera = Camera::Main(GetWorld());
    const Canvas* canvas = rect != nullptr ? rect->GetCanvas() : nullptr;
    if (camera == nullptr || canvas == nullptr) return;
    const RenderBackend& screen = GetWorld().GetRender();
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
