// The play area: the phone-shaped part of a window the game is played in. The game supports
// portrait shapes from 9:19.5 (tall phones) to 3:4 (tablets); any other window gets the largest
// centred rectangle of the nearest supported shape. In a wider window the world goes on past the
// play area's sides (the view); black bars fill what is left.
#pragma once

#include "platform/math/Vector.h"

namespace oink {

struct PlayArea {
    int x = 0;  // pixels from the output's top-left
    int y = 0;
    int width = 0;
    int height = 0;

    /// A point in output pixels to play-area pixels (top-left origin; outside when off the area).
    [[nodiscard]] Vec2 FromOutput(Vec2 output) const { return {output.x - static_cast<float>(x), output.y - static_cast<float>(y)}; }
    bool operator==(const PlayArea&) const = default;
};

/// Narrowest and widest supported shapes, width / height.
inline constexpr float MIN_PLAY_ASPECT = 9.0f / 19.5f;
inline constexpr float MAX_PLAY_ASPECT = 3.0f / 4.0f;

/// The widest view, width / height, that the world is drawn across: the scenery is built to
/// cover it. Past it, black bars.
inline constexpr float MAX_VIEW_ASPECT = 2.0f;

/// The play area inside an output of the given size in pixels (empty for an empty output).
[[nodiscard]] PlayArea FitPlayArea(int outputWidth, int outputHeight);
/// The part of the output the world is drawn in: the play area, widened on each side as far as
/// the output and MAX_VIEW_ASPECT allow (the sides differ by a pixel at most).
[[nodiscard]] PlayArea FitView(int outputWidth, int outputHeight);

/// The default window for a desktop whose usable area is the given size in screen points:
/// 9:19.5 at 85% of the usable height, narrowed to fit the usable width if need be.
void DefaultWindowSize(int usableWidth, int usableHeight, int& width, int& height);

}  // namespace oink
