// Canvas scaling in "expand" mode: the whole reference resolution always fits on screen.
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace oink {

float Canvas::ScaleFactor(int screenWidth, int screenHeight) const {
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenWidth <= 0 || screenHeight <= 0)
        return 1.0f;
    return std::min(static_cast<float>(screenWidth) / referenceResolution.x,
                    static_cast<float>(screenHeight) / referenceResolution.y);
}

Rect Canvas::CanvasRect(int screenWidth, int screenHeight) const {
    const float scale = ScaleFactor(screenWidth, screenHeight);
    return {0.0f, 0.0f, static_cast<float>(screenWidth) / scale, static_cast<float>(screenHeight) / scale};
}

}  // namespace oink
