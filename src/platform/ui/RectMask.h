// A rectangle mask: the children of its element are drawn only inside the element's rectangle,
// and a pointer outside it reaches none of them. Masks inside masks clip to the overlap.
//
//   Object& viewport = ...;                 // an element with a RectTransform
//   viewport.AddComponent<RectMask>();      // its children are cut to its rectangle
//
// The element itself is not clipped by its own mask (only what lies below it). A rotated or
// scaled mask clips to its rectangle's axis-aligned bounds on the canvas. A canvas below a
// masked element is a canvas of its own and is not clipped. Switching the component off (or
// hiding the element) lifts the clip.
#pragma once

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/math/Rect.h"

namespace oink {

class RectMask : public Component {};

/// The overlap of two rectangles; an empty overlap has zero width or height.
[[nodiscard]] inline Rect IntersectRects(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace oink
