// Layout of a UI element inside its parent's rectangle, in canvas units (the canvas's reference
// resolution, 1080 x 2340 by default, scaled to the screen). Anchors are fractions of the
// parent's rectangle; the pivot is a fraction of the element's own rectangle. The object's
// Transform adds its local scale and rotation about the pivot (its local position is not used:
// anchoredPosition places the element).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector.h"

namespace oink {

class Canvas;
class Transform;

/// Where an element sits on its canvas: an affine map from the element's own space (canvas
/// units, origin at its pivot) to canvas space (origin at the canvas's bottom-left), and the
/// element's rectangle in its own space.
struct UiPlacement {
    // canvas = [m00 m01; m10 m11] * own + (tx, ty)
    float m00 = 1.0f, m01 = 0.0f, m10 = 0.0f, m11 = 1.0f;
    float tx = 0.0f, ty = 0.0f;
    Rect local;

    [[nodiscard]] Vec2 Apply(Vec2 own) const { return {m00 * own.x + m01 * own.y + tx, m10 * own.x + m11 * own.y + ty}; }
    /// The point in the element's own space; false when the map is degenerate (a zero scale).
    [[nodiscard]] bool Invert(Vec2 canvasPoint, Vec2& own) const;
    /// True if the canvas point lies on the element's rectangle.
    [[nodiscard]] bool Contains(Vec2 canvasPoint) const;
    /// The axis-aligned bounds of the element's rectangle in canvas space.
    [[nodiscard]] Rect Bounds() const;
};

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
    /// The element's rectangle in canvas units, origin at the canvas's bottom-left, for the
    /// world's current screen (its render backend's size).
    [[nodiscard]] Rect CanvasRect() const;
    /// The canvas this element is drawn on (the nearest one above it), or nullptr.
    [[nodiscard]] Canvas* GetCanvas() const;
    /// The rectangle in screen pixels, origin top-left.
    [[nodiscard]] Rect ScreenRect(int screenWidth, int screenHeight) const;

    /// Placement of any object below (or on) a canvas for a screen of the given size. An object
    /// without a RectTransform fills its parent's rectangle. Outside any canvas, the parent of
    /// the top element is the whole screen at one unit per pixel.
    [[nodiscard]] static UiPlacement PlacementOf(const Transform& transform, int screenWidth, int screenHeight);
    /// PlacementOf's rectangle alone (the element's size about its pivot), without the map: a
    /// walk of sizes up to the canvas, for code that only measures.
    [[nodiscard]] static Rect LocalRectOf(const Transform& transform, int screenWidth, int screenHeight);
    /// The placement of a canvas's root: its whole rectangle, origin bottom-left.
    [[nodiscard]] static UiPlacement RootPlacement(const Canvas& canvas, int screenWidth, int screenHeight);
    /// The placement of child given its parent's (the walk of a UI tree goes down with this).
    [[nodiscard]] static UiPlacement PlaceChild(const UiPlacement& parent, const Transform& child);
    /// A rectangle on the canvas in screen pixels (origin top-left), by the canvas's scale.
    [[nodiscard]] static Rect OnScreen(const Rect& canvasRect, const Canvas* canvas, int screenWidth, int screenHeight);
    /// The same, given the child's rect transform (nullptr for none).
    [[nodiscard]] static UiPlacement PlaceChild(const UiPlacement& parent, const Transform& child, const RectTransform* rt);

private:
    // GetCanvas's answer, looked up again after the hierarchy changes.
    mutable Canvas* canvasFound = nullptr;
    mutable std::uint64_t canvasFoundAt = 0;
    mutable bool canvasKnown = false;
};

/// LocalRectOf for an element measured every frame: the rect transforms up to its canvas are
/// found once and again only after the hierarchy changes, so a measure reads numbers and does no
/// look-ups. The result is the same as LocalRectOf's, to the bit. PlacementOf and ScreenRect also
/// keep their last answer with what it was worked out from, and give it back while none of that
/// changed (the screen, the canvas's reference size, each level's layout, scale and rotation).
class RectChain {
public:
    [[nodiscard]] Rect LocalRectOf(const Transform& transform, int screenWidth, int screenHeight);
    /// RectTransform::PlacementOf, and the element's ScreenRect, the same way.
    [[nodiscard]] UiPlacement PlacementOf(const Transform& transform, int screenWidth, int screenHeight);
    [[nodiscard]] Rect ScreenRect(const RectTransform& element, int screenWidth, int screenHeight);

private:
    // What one level of the walk reads, kept per level next to where it is read from; compared
    // bit for bit, so -0 and NaN count as changes.
    struct LevelInputs {
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        float scaleX = 0.0f, scaleY = 0.0f, rotation = 0.0f;
    };
    struct Level {
        const Transform* transform = nullptr;
        const RectTransform* rect = nullptr;  // nullptr where none
        LevelInputs seen;                     // what `placed` was worked out from
    };
    // Stores what the level reads now into its `seen`; true if any of it changed.
    static bool Reread(Level& level);
    void Find(const Transform& transform);
    void Refresh(const Transform& transform);
    // Brings `placed` up to date; true if it had to be worked out again.
    bool Place(const Transform& transform, int screenWidth, int screenHeight);

    std::vector<Level> levels;  // the element first, then up to below the canvas
    const Canvas* canvas = nullptr;           // where the walk ends, or none: the screen
    const Transform* from = nullptr;
    std::uint64_t foundAt = 0;
    bool found = false;

    int seenWidth = 0;
    int seenHeight = 0;
    Vec2 seenReference{};
    UiPlacement placed;
    bool placedKnown = false;  // false until the first Place after a Find
    Rect onScreen;
    bool onScreenKnown = false;
};

}  // namespace oink
