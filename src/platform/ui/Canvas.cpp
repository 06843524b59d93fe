// Canvas scaling in "expand" mode: the whole reference resolution always fits on screen.
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/math/FloatBits.h"

namespace oink {

float Canvas::ScaleFactor(int screenWidth, int screenHeight) const {
    Refit(screenWidth, screenHeight);
    return scale;
}

Rect Canvas::CanvasRect(int screenWidth, int screenHeight) const {
    Refit(screenWidth, screenHeight);
    return rect;
}

void Canvas::Refit(int screenWidth, int screenHeight) const {
    // The public referenceResolution can change without a setter call, so it is compared here
    // along with the screen size.
    if (fitKnown && screenWidth == fitWidth && screenHeight == fitHeight &&
        SameBits(referenceResolution, fitReference))
        return;
    // With a zero or negative size the scale falls back to 1, which keeps zero out of the
    // divisions below.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenWidth <= 0 || screenHeight <= 0) {
        scale = 1.0f;
    } else {
        // The smaller ratio wins: a 1080 x 1920 screen with the default reference gives min(1,
        // 0.82), so the canvas is about 1316 x 2340 units.
        scale = std::min(static_cast<float>(screenWidth) / referenceResolution.x,
                         static_cast<float>(screenHeight) / referenceResolution.y);
    }
    rect = {0.0f, 0.0f, static_cast<float>(screenWidth) / scale, static_cast<float>(screenHeight) / scale};
    fitWidth = screenWidth;
    fitHeight = screenHeight;
    fitReference = referenceResolution;
    fitKnown = true;
}

}  // namespace oink
