// A scroll view: a viewport element that shows part of a larger content element and lets the
// player drag it (with inertia and elastic ends) or turn the mouse wheel over it.
//
//   Object& viewport = ...;                      // the visible window, e.g. the pig list's frame
//   viewport.AddComponent<Image>().color = Color::Clear();  // catches drags between entries
//   viewport.AddComponent<RectMask>();           // clips the content to the window
//   auto& scroll = viewport.AddComponent<ScrollView>();
//   Object& content = ...;                       // a direct child of the viewport
//   content.GetComponent<RectTransform>()->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
//   content.AddComponent<VerticalLayoutGroup>(); content.AddComponent<ContentSizeFitter>();
//   scroll.content = content.GetComponent<RectTransform>();
//   ...
//   scroll.ScrollTo(equippedEntry.GetTransform());   // centre the equipped pig
//
// A press on the list stops its glide; while it glides fast that press picks nothing. The
// ScrollView moves content's anchoredPosition only. Content smaller than the viewport rests
// at the viewport's top (vertical) and left (horizontal). Taps on buttons inside still work: a
// press becomes a drag only past UiEventSystem::DRAG_THRESHOLD. Lengths are canvas units (the
// viewport's own units when it is scaled); it runs on unscaled time, so it moves while paused.
// At rest it writes nothing and allocates nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"

namespace oink {

class RectTransform;
class Transform;

class ScrollView : public Component, public DragHandler, public ScrollHandler {
public:
    /// After layout (LayoutGroup::LAYOUT_ORDER), so the limits are this frame's.
    static constexpr int SCROLL_ORDER = 1010;

    enum class Movement {
        Elastic,      // may be pulled past an end, springs back
        Clamped,      // stops hard at the ends
        Unrestricted  // no ends at all
    };

    /// The moved element: a direct child of this one. Nothing scrolls while it is empty.
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    /// About how long (seconds) an end pulled past springs back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// Share of the speed kept after one second of gliding (0.135: a flick glides about half a second).
    float decelerationRate = 0.135f;
    /// Canvas units moved per wheel notch.
    float wheelStep = 120.0f;
    /// Seconds an animated ScrollTo takes (eased in and out).
    float scrollToTime = 0.25f;

    /// Content speed in canvas units per second (0 at rest).
    [[nodiscard]] Vec2 Velocity() const { return velocity; }
    [[nodiscard]] bool IsDragging() const { return dragging; }
    /// Where the content is between its ends: x 0 = left end, y 1 = top end (1 on an axis whose
    /// content fits, and for y when it fits; 0 for x). Past an end it leaves [0, 1].
    [[nodiscard]] Vec2 NormalizedPosition() const;
    /// Moves the content there (each axis clamped to [0, 1]) and stops it.
    void SetNormalizedPosition(Vec2 position);
    /// Moves the content so that target (the content or an element below it) is centred in the
    /// viewport, as far as the ends allow. Lays the content out first, so a list just built is
    /// measured right. false (nothing moves) when target is not under the content.
    bool ScrollTo(const Transform& target, bool animate = false);
    /// Moves the content the least that shows all of target in the viewport (the top or left of
    /// a target larger than the viewport), as far as the ends allow; nothing moves when it is in
    /// view already. false when target is not under the content.
    bool ScrollIntoView(const Transform& target, bool animate = false);
    /// Whether the centre of target (an element below the content) lies inside the viewport.
    [[nodiscard]] bool InView(const Transform& target) const;
    /// Stops gliding, springing back and any animated ScrollTo.
    void StopMovement();
    /// Why nothing would scroll ("content is empty", "content is not a child of the scroll
    /// view"), or empty when it is set up right; for the scene's wiring check.
    [[nodiscard]] std::string_view ConfigurationError() const;

    /// A press stops the content; on content gliding fast it takes the tap (nothing is chosen).
    bool OnPress(const PointerDrag& press) override;
    void OnBeginDrag(const PointerDrag& drag) override;
    void OnDrag(const PointerDrag& drag) override;
    void OnEndDrag(const PointerDrag& drag) override;
    void OnScroll(const PointerScroll& scroll) override;

    [[nodiscard]] int ExecutionOrder() const override { return SCROLL_ORDER; }

protected:
    void OnDisable() override;
    void Update() override;

private:
    struct Frame {
        Rect view;     // the viewport's own rectangle
        Rect content;  // the content's bounds in the viewport's space
    };
    [[nodiscard]] bool Measure(Frame& frame) const;
    /// How far the content must move (viewport units) to sit within its ends, if shifted by shift.
    [[nodiscard]] Vec2 OffsetToEnds(const Frame& frame, Vec2 shift) const;
    /// One axis at rest from dragging: springs back past an end, else glides and slows down.
    void Settle(float& position, float& speed, float offset, float dt) const;
    /// A canvas point in the viewport's own space.
    [[nodiscard]] Vec2 ToViewport(Vec2 canvasPoint) const;
    [[nodiscard]] Vec2 Axes(Vec2 v) const { return {horizontal ? v.x : 0.0f, vertical ? v.y : 0.0f}; }
    /// The frame and target's bounds in the viewport's space, the content laid out first.
    [[nodiscard]] bool MeasureTarget(const Transform& target, Frame& frame, Rect& bounds);
    /// Moves the content by shift (kept within the ends), at once or eased over scrollToTime.
    void ShiftContent(const Frame& frame, Vec2 shift, bool animate);

    mutable RectChain viewRect;  // measured every frame
    Vec2 velocity{};
    Vec2 previousPosition{};
    Vec2 dragStartContent{};
    Vec2 dragStartPointer{};
    Vec2 scrollFrom{};
    Vec2 scrollTarget{};
    float scrollElapsed = 0.0f;
    std::int64_t dragPointer = 0;
    bool dragging = false;
    bool scrollingTo = false;
    bool hasPrevious = false;
};

}  // namespace oink
