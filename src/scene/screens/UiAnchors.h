// The anchor points the screen builders place interface elements by: (0, 0) is the parent's
// bottom left, (1, 1) its top right.
#pragma once

#include "platform/math/Vector.h"

namespace oink {

inline constexpr Vec2 CENTER{0.5f, 0.5f};
inline constexpr Vec2 TOP{0.5f, 1.0f};
inline constexpr Vec2 TOP_CENTER = TOP;
inline constexpr Vec2 BOTTOM{0.5f, 0.0f};
inline constexpr Vec2 BOTTOM_CENTER = BOTTOM;
inline constexpr Vec2 LEFT{0.0f, 0.5f};
inline constexpr Vec2 RIGHT{1.0f, 0.5f};
inline constexpr Vec2 TOP_LEFT{0.0f, 1.0f};
inline constexpr Vec2 TOP_RIGHT{1.0f, 1.0f};
inline constexpr Vec2 BOTTOM_LEFT{0.0f, 0.0f};
inline constexpr Vec2 BOTTOM_RIGHT{1.0f, 0.0f};

}  // namespace oink
