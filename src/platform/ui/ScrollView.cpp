// Scrolling. Everything is measured in the viewport's own space, where the content's
// anchoredPosition lives too, so a scaled or sliding panel scrolls the same.
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/math/MathHelpers.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace oink {

namespace {

// Below this (viewport units) the content counts as at its end, so float noise never wakes it.
constexpr float AT_END = 0.01f;
// A spring back this close to its end lands on it.
constexpr float SNAP = 0.05f;
// A press on content gliding faster than this (units per second) only stops it.
constexpr float CATCH_SPEED = 200.0f;
// Below this speed (units per second) gliding stops.
constexpr float STOP_SPEED = 1.0f;
// How quickly the drag speed estimate follows the finger (per second).
constexpr float SPEED_FOLLOW = 10.0f;
// How firmly the content resists being pulled past an end: the classic rubber band.
constexpr float RUBBER = 0.55f;

// A critically damped spring towards target that takes about smoothTime (the closed form from
// Game Programming Gems 4, "Critically Damped Ease-In/Ease-Out Smoothing").
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(1e-4f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    return target + (change + temp) * decay;
}

// How far a pull of `over` past an end shows: less and less as it grows, never more than size.
float RubberBand(float over, float size) {
    if (size <= 0.0f) return 0.0f;
    const float shown = (1.0f - 1.0f / (std::fabs(over) * RUBBER / size + 1.0f)) * size;
    return over < 0.0f ? -shown : shown;
}

// The offset along one axis that brings [cMin, cMin + cSize] within [vMin, vMin + vSize]; a
// content that fits rests at the start (atMax: the top end for y).
float AxisOffset(float vMin, float vSize, float cMin, float cSize, bool atMax) {
    const float vMax = vMin + vSize, cMax = cMin + cSize;
    float off = 0.0f;
    if (cSize <= vSize) {
        off = atMax ? vMax - cMax : vMin - cMin;
    } else if (cMin > vMin) {
        off = vMin - cMin;
    } else if (cMax < vMax) {
        off = vMax - cMax;
    }
    return std::fabs(off) < AT_END ? 0.0f : off;
}

// The placement of node relative to root's placement (node is root or below it).
bool PlaceBelow(const UiPlacement& rootPlacement, const Transform& root, const Transform& node, UiPlacement& out) {
    if (&node == &root) {
        out = rootPlacement;
        return true;
    }
    const Transform* parent = node.Parent();
    UiPlacement above;
    if (parent == nullptr || !PlaceBelow(rootPlacement, root, *parent, above)) return false;
    out = RectTransform::PlaceChild(above, node);
    return true;
}

}  // namespace

bool ScrollView::Measure(Frame& frame) const {
    const RectTransform* c = content.Get();
    if (c == nullptr || c->GetTransform().Parent() != &GetTransform()) return false;
    const RenderBackend& screen = GetWorld().GetRender();
    frame.view = viewRect.LocalRectOf(GetTransform(), screen.ScreenWidth(), screen.ScreenHeight());
    UiPlacement base;
    base.local = frame.view;
    frame.content = RectTransform::PlaceChild(base, c->GetTransform()).Bounds();
    return true;
}

Vec2 ScrollView::OffsetToEnds(const Frame& f, Vec2 shift) const {
    if (movement == Movement::Unrestricted) return {};
    Vec2 off{};
    if (horizontal) off.x = AxisOffset(f.view.x, f.view.width, f.content.x + shift.x, f.content.width, false);
    if (vertical) off.y = AxisOffset(f.view.y, f.view.height, f.content.y + shift.y, f.content.height, true);
    return off;
}

Vec2 ScrollView::ToViewport(Vec2 canvasPoint) const {
    const RenderBackend& screen = GetWorld().GetRender();
    const UiPlacement p = RectTransform::PlacementOf(GetTransform(), screen.ScreenWidth(), screen.ScreenHeight());
    Vec2 own{};
    return p.Invert(canvasPoint, own) ? own : Vec2{};
}

bool ScrollView::OnPress(const PointerDrag& /*press*/) {
    // A finger on a gliding list holds it still; only a quick glide swallows the tap, so a
    // list that is just settling still lets its entries be chosen.
    const bool gliding = scrollingTo || std::fabs(velocity.x) > CATCH_SPEED || std::fabs(velocity.y) > CATCH_SPEED;
    StopMovement();
    return gliding;
}

void ScrollView::OnBeginDrag(const PointerDrag& drag) {
    RectTransform* c = content.Get();
    if (dragging || c == nullptr || !IsActiveAndEnabled()) return;
    dragging = true;
    dragPointer = drag.pointer;
    dragStartPointer = ToViewport(drag.position);
    dragStartContent = c->anchoredPosition;
    velocity = {};
    scrollingTo = false;
}

void ScrollView::OnDrag(const PointerDrag& drag) {
    RectTransform* c = content.Get();
    Frame f;
    if (!dragging || drag.pointer != dragPointer || c == nullptr || !Measure(f)) return;
    const Vec2 moved = ToViewport(drag.position) - dragStartPointer;
    Vec2 position = c->anchoredPosition;
    if (horizontal) position.x = dragStartContent.x + moved.x;
    if (vertical) position.y = dragStartContent.y + moved.y;
    const Vec2 off = OffsetToEnds(f, position - c->anchoredPosition);
    if (movement == Movement::Clamped) position += off;
    if (movement == Movement::Elastic) {
        // Past an end the content follows the finger less and less.
        if (off.x != 0.0f) position.x += off.x - RubberBand(off.x, f.view.width);
        if (off.y != 0.0f) position.y += off.y - RubberBand(off.y, f.view.height);
    }
    c->anchoredPosition = position;
}

void ScrollView::OnEndDrag(const PointerDrag& drag) {
    if (dragging && drag.pointer == dragPointer) dragging = false;
}

void ScrollView::OnScroll(const PointerScroll& scroll) {
    RectTransform* c = content.Get();
    Frame f;
    if (c == nullptr || !IsActiveAndEnabled() || !Measure(f)) return;
    // Wheel up shows what is above (or, in a row, what is to the left).
    Vec2 shift{};
    if (vertical) shift.y = -scroll.wheel.y * wheelStep;
    if (horizontal) shift.x = (vertical ? -scroll.wheel.x : scroll.wheel.y - scroll.wheel.x) * wheelStep;
    // The wheel never pulls past an end.
    shift += OffsetToEnds(f, shift);
    c->anchoredPosition += shift;
    velocity = {};
    scrollingTo = false;
}

Vec2 ScrollView::NormalizedPosition() const {
    Frame f;
    if (!Measure(f)) return {0.0f, 1.0f};
    const float rangeX = f.content.width - f.view.width, rangeY = f.content.height - f.view.height;
    return {rangeX > 0.0f ? (f.view.x - f.content.x) / rangeX : 0.0f,
            rangeY > 0.0f ? (f.view.y - f.content.y) / rangeY : 1.0f};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    RectTransform* c = content.Get();
    Frame f;
    if (c == nullptr || !Measure(f)) return;
    const float rangeX = f.content.width - f.view.width, rangeY = f.content.height - f.view.height;
    Vec2 shift{};
    if (horizontal && rangeX > 0.0f) shift.x = f.view.x - std::clamp(position.x, 0.0f, 1.0f) * rangeX - f.content.x;
    if (vertical && rangeY > 0.0f) shift.y = f.view.y - std::clamp(position.y, 0.0f, 1.0f) * rangeY - f.content.y;
    shift += OffsetToEnds(f, shift);
    c->anchoredPosition += shift;
    StopMovement();
}

bool ScrollView::MeasureTarget(const Transform& target, Frame& frame, Rect& bounds) {
    RectTransform* c = content.Get();
    if (c == nullptr || !target.IsChildOf(c->GetTransform())) return false;
    LayoutGroup::Rebuild(c->GetObject());
    UiPlacement base, placed;
    if (!Measure(frame)) return false;
    base.local = frame.view;
    if (!PlaceBelow(base, GetTransform(), target, placed)) return false;
    bounds = placed.Bounds();
    return true;
}

void ScrollView::ShiftContent(const Frame& frame, Vec2 shift, bool animate) {
    RectTransform* c = content.Get();
    shift += OffsetToEnds(frame, shift);
    const Vec2 destination = c->anchoredPosition + shift;
    velocity = {};
    if (animate && !dragging) {
        scrollFrom = c->anchoredPosition;
        scrollTarget = destination;
        scrollElapsed = 0.0f;
        scrollingTo = true;
    } else {
        c->anchoredPosition = destination;
        scrollingTo = false;
    }
}

bool ScrollView::ScrollTo(const Transform& target, bool animate) {
    Frame f;
    Rect bounds;
    if (!MeasureTarget(target, f, bounds)) return false;
    ShiftContent(f, Axes(f.view.Center() - bounds.Center()), animate);
    return true;
}

namespace {
// How far [min, min + size] moves to lie within [viewMin, viewMin + viewSize]; one larger than
// the view lines up with its start (atMax: its top end, for y).
float IntoView(float viewMin, float viewSize, float min, float size, bool atMax) {
    if (size >= viewSize) return atMax ? (viewMin + viewSize) - (min + size) : viewMin - min;
    if (min < viewMin) return viewMin - min;
    if (min + size > viewMin + viewSize) return (viewMin + viewSize) - (min + size);
    return 0.0f;
}
}  // namespace

bool ScrollView::ScrollIntoView(const Transform& target, bool animate) {
    Frame f;
    Rect b;
    if (!MeasureTarget(target, f, b)) return false;
    const Vec2 shift = Axes({IntoView(f.view.x, f.view.width, b.x, b.width, false),
                             IntoView(f.view.y, f.view.height, b.y, b.height, true)});
    // In view already: a glide on its way there is left to finish.
    if (std::fabs(shift.x) < AT_END && std::fabs(shift.y) < AT_END) return true;
    ShiftContent(f, shift, animate);
    return true;
}

bool ScrollView::InView(const Transform& target) const {
    const RectTransform* c = content.Get();
    Frame f;
    UiPlacement base, placed;
    if (c == nullptr || !target.IsChildOf(c->GetTransform()) || !Measure(f)) return false;
    base.local = f.view;
    return PlaceBelow(base, GetTransform(), target, placed) && f.view.Contains(placed.Bounds().Center());
}

std::string_view ScrollView::ConfigurationError() const {
    const RectTransform* c = content.Get();
    if (c == nullptr) return "content is empty";
    if (c->GetTransform().Parent() != &GetTransform()) return "content is not a child of the scroll view";
    return {};
}

void ScrollView::StopMovement() {
    velocity = {};
    scrollingTo = false;
}

void ScrollView::OnDisable() {
    dragging = false;
    hasPrevious = false;
    StopMovement();
}

void ScrollView::Settle(float& position, float& speed, float offset, float dt) const {
    if (movement == Movement::Elastic && offset != 0.0f) {
        // Past an end: spring back, carrying the speed of a glide that ran over.
        const float end = position + offset;
        position = SmoothDamp(position, end, speed, elasticity, dt);
        if (std::fabs(end - position) < SNAP) {
            position = end;
            speed = 0.0f;
        }
    } else if (inertia) {
        // A list at rest keeps its zero speed without the power: a factor within [0, 1] leaves
        // a zero (of either sign) as it is.
        const bool factorWithinOne = decelerationRate >= 0.0f && decelerationRate <= 1.0f && dt > 0.0f && std::isfinite(dt);
        if (speed != 0.0f || !factorWithinOne) speed *= std::pow(decelerationRate, dt);
        if (std::fabs(speed) < STOP_SPEED) speed = 0.0f;
        position += speed * dt;
    } else {
        speed = 0.0f;
    }
}

void ScrollView::Update() {
    const float dt = GetTime().UnscaledDeltaTime();
    RectTransform* c = content.Get();
    Frame f;
    if (dt <= 0.0f || c == nullptr || !Measure(f)) return;
    const Vec2 start = c->anchoredPosition;
    Vec2 position = start;

    if (scrollingTo && !dragging) {
        scrollElapsed += dt;
        const float t = scrollToTime > 0.0f ? scrollElapsed / scrollToTime : 1.0f;
        position = {SmoothStep(scrollFrom.x, scrollTarget.x, t), SmoothStep(scrollFrom.y, scrollTarget.y, t)};
        if (t >= 1.0f) StopMovement();
    } else if (!dragging) {
        const Vec2 off = OffsetToEnds(f, {});
        if (horizontal) Settle(position.x, velocity.x, off.x, dt);
        if (vertical) Settle(position.y, velocity.y, off.y, dt);
        velocity = Axes(velocity);
        if (movement == Movement::Clamped) {
            const Vec2 stop = OffsetToEnds(f, position - start);
            position += stop;
            if (stop.x != 0.0f) velocity.x = 0.0f;
            if (stop.y != 0.0f) velocity.y = 0.0f;
        }
    } else if (inertia && hasPrevious) {
        // While dragged, the speed is the finger's, smoothed over a few frames.
        const Vec2 now = Axes((position - previousPosition) * (1.0f / dt));
        const float k = std::min(1.0f, dt * SPEED_FOLLOW);
        velocity = velocity + (now - velocity) * k;
    }

    if (position != start) c->anchoredPosition = position;
    previousPosition = position;
    hasPrevious = true;
}

}  // namespace oink
