// Canvas scaling in "expand" mode: the whole reference resolution always fits on screen.
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/math/FloatBits.h"

namespace oink {

float Canvas::ScaleFactor(int screenWidth, int screenHeight) const {
    if (scaleKnown && screenWidth == scaledWidth && screenHeight == scaledHeight &&
        FloatBits(referenceResolution.x) == FloatBits(scaledReference.x) &&
        FloatBits(referenceResolution.y) == FloatBits(scaledReference.y))
        return scale;
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenWidth <= 0 || screenHeight <= 0) {
        scale = 1.0f;
    } else {
        scale = std::min(static_cast<float>(screenWidth) / referenceResolution.x,
                         static_cast<float>(screenHeight) / referenceResolution.y);
    }
    scaledWidth = screenWidth;
    scaledHeight = screenHeight;
    scaledReference = referenceResolution;
    scaleKnown = true;
    return scale;
}

Rect Canvas::CanvasRect(int screenWidth, int screenHeight) const {
    const float scale = ScaleFactor(screenWidth, screenHeight);
    return {0.0f, 0.0f, static_cast<float>(screenWidth) / scale, static_cast<float>(screenHeight) / scale};
}

}  // namespace oink
