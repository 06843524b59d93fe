// An axis-aligned rectangle: x, y of its lower-left (or top-left, in screen pixels) and its size.
#pragma once

#include "platform/math/Vector.h"

namespace oink {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    [[nodiscard]] constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    [[nodiscard]] constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace oink
