// Letterboxing the play area into any output size, and the view around it.
#include "platform/render/PlayArea.h"

#include <algorithm>
#include <cmath>

namespace oink {

// Both functions derive one side from the other through the header's aspect limits, rounding to
// the nearest pixel and keeping at least 1. Fitting shrinks only the side that is too long: a 1920
// x 1080 output gives 810 x 1080 at x 555.
PlayArea FitPlayArea(int outputWidth, int outputHeight) {
    if (outputWidth <= 0 || outputHeight <= 0) return {};
    const float aspect = static_cast<float>(outputWidth) / static_cast<float>(outputHeight);
    PlayArea area{0, 0, outputWidth, outputHeight};
    if (aspect > MAX_PLAY_ASPECT) {
        area.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(outputHeight) * MAX_PLAY_ASPECT)));
    } else if (aspect < MIN_PLAY_ASPECT) {
        area.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(outputWidth) / MIN_PLAY_ASPECT)));
    }
    area.x = (outputWidth - area.width) / 2;
    area.y = (outputHeight - area.height) / 2;
    return area;
}

PlayArea FitView(int outputWidth, int outputHeight) {
    PlayArea view = FitPlayArea(outputWidth, outputHeight);
    const int widest = static_cast<int>(std::floor(static_cast<float>(view.height) * MAX_VIEW_ASPECT));
    // Each side as far as the output goes, up to half of what the widest view adds (the right
    // one takes an odd pixel); the camera looks at the play area's middle either way.
    const int extra = std::max(0, widest - view.width);
    const int left = std::min(view.x, extra / 2);
    const int right = std::min(outputWidth - view.x - view.width, extra - extra / 2);
    view.x -= left;
    view.width += left + right;
    return view;
}

void DefaultWindowSize(int usableWidth, int usableHeight, int& width, int& height) {
    // A usable 1280 x 800 gives a height of 680 and a width of 313.8, rounded to 314.
    height = std::max(1, static_cast<int>(std::lround(0.85 * usableHeight)));
    width = std::max(1, static_cast<int>(std::lround(height * MIN_PLAY_ASPECT)));
    if (usableWidth > 0 && width > usableWidth) {
        width = usableWidth;
        height = std::max(1, static_cast<int>(std::lround(width / MIN_PLAY_ASPECT)));
    }
}

}  // namespace oink
