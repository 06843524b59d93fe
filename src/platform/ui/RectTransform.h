// Layout of a UI element inside its parent's rectangle, in canvas units (the canvas's reference
// resolution, 1080 x 2340 by default, scaled to the screen). Anchors are fractions of the
// parent's rectangle; the pivot is a fraction of the element's own rectangle.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector.h"

namespace oink {

class Canvas;

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    /// Position of the pivot relative to the anchors' reference point.
    Vec2 anchoredPosition{};
    /// Size beyond the distance between the anchors.
    Vec2 sizeDelta{100.0f, 100.0f};

    /// Sets anchors, pivot, position and size in one go.
    void Set(Vec2 anchorMinV, Vec2 anchorMaxV, Vec2 pivotV, Vec2 position, Vec2 size);
    /// The element's rectangle in canvas units, origin at the canvas's bottom-left.
    [[nodiscard]] Rect CanvasRect() const;
    /// The canvas this element is drawn on (the nearest one above it), or nullptr.
    [[nodiscard]] Canvas* GetCanvas() const;
    /// The rectangle in screen pixels, origin top-left.
    [[nodiscard]] Rect ScreenRect(int screenWidth, int screenHeight) const;
};

}  // namespace oink
