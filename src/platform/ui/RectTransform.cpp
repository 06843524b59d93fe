// Anchor layout composed down from the canvas. Each level maps the child's own space (origin at
// its pivot) into the parent's own space, so scale and rotation of a parent carry its children.
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/math/FloatBits.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/Canvas.h"

namespace oink {

namespace {
// The element's own rectangle inside its parent's: its size from the anchors' span and sizeDelta,
// its origin at the pivot. A plain object in a UI tree is a container that fills its parent.
Rect OwnRect(const Rect& pr, const RectTransform* rt) {
    // The anchors are fractions of the parent's size, so sizeDelta is the whole size only where
    // both anchors meet and otherwise a correction to the span. With a parent 800 wide, anchors 0
    // to 1, sizeDelta.x -40 and pivot 0.5, the width is 760 and x is -380.
    const Vec2 aMin = rt != nullptr ? rt->anchorMin : Vec2{0.0f, 0.0f};
    const Vec2 aMax = rt != nullptr ? rt->anchorMax : Vec2{1.0f, 1.0f};
    const Vec2 piv = rt != nullptr ? rt->pivot : Vec2{0.5f, 0.5f};
    const Vec2 delta = rt != nullptr ? rt->sizeDelta : Vec2{};
    const Vec2 size{(aMax.x - aMin.x) * pr.width + delta.x, (aMax.y - aMin.y) * pr.height + delta.y};
    return {-piv.x * size.x, -piv.y * size.y, size.x, size.y};
}
}  // namespace

// Applies the inverse of the 2x2 part after taking the translation off. A scale of 0 on either
// axis makes the determinant 0: the element covers no area, so the result is false and own is left
// as it was.
bool UiPlacement::Invert(Vec2 canvasPoint, Vec2& own) const {
    const float det = m00 * m11 - m01 * m10;
    if (std::fabs(det) < 1e-12f) return false;
    const float x = canvasPoint.x - tx;
    const float y = canvasPoint.y - ty;
    own = {(m11 * x - m01 * y) / det, (-m10 * x + m00 * y) / det};
    return true;
}

// The test happens in the element's own space, so a turned element is hit by its real shape and
// not by the larger box that Bounds gives.
bool UiPlacement::Contains(Vec2 canvasPoint) const {
    Vec2 own;
    return Invert(canvasPoint, own) && local.Contains(own);
}

// Rotation or a negative scale can make any corner the outermost, so all four are mapped. A 100 by
// 100 square turned by 45 degrees gets bounds about 141.4 on each side.
Rect UiPlacement::Bounds() const {
    const Vec2 corners[4] = {Apply({local.x, local.y}), Apply({local.x + local.width, local.y}),
                             Apply({local.x, local.y + local.height}),
                             Apply({local.x + local.width, local.y + local.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void RectTransform::Set(Vec2 anchorMinV, Vec2 anchorMaxV, Vec2 pivotV, Vec2 position, Vec2 size) {
    anchorMin = anchorMinV;
    anchorMax = anchorMaxV;
    pivot = pivotV;
    anchoredPosition = position;
    sizeDelta = size;
}

UiPlacement RectTransform::RootPlacement(const Canvas& canvas, int screenWidth, int screenHeight) {
    UiPlacement p;
    p.local = canvas.CanvasRect(screenWidth, screenHeight);
    return p;
}

// Looks the RectTransform up on each call; RectChain uses the other overload with the pointer it
// kept.
UiPlacement RectTransform::PlaceChild(const UiPlacement& parent, const Transform& child) {
    return PlaceChild(parent, child, child.GetObject().GetComponent<RectTransform>());
}

// A null rt means a container that fills its parent around a centred pivot. The scale and rotation
// of its Transform still count.
UiPlacement RectTransform::PlaceChild(const UiPlacement& parent, const Transform& child, const RectTransform* rt) {
    const Vec2 aMin = rt != nullptr ? rt->anchorMin : Vec2{0.0f, 0.0f};
    const Vec2 aMax = rt != nullptr ? rt->anchorMax : Vec2{1.0f, 1.0f};
    const Vec2 piv = rt != nullptr ? rt->pivot : Vec2{0.5f, 0.5f};
    const Vec2 offset = rt != nullptr ? rt->anchoredPosition : Vec2{};

    // The parent's rectangle is measured from the parent's pivot, so pr.x and pr.y must be added
    // in. For a parent 800 wide with pivot 0.5, pr.x is -400; a child anchored at 0 to 1 with
    // pivot 0.5 gets the reference -400 + 0.5 * 800 = 0, the parent's centre.
    const Rect& pr = parent.local;
    // The anchors' reference point is where the pivot would sit between them.
    const Vec2 reference{pr.x + (aMin.x + (aMax.x - aMin.x) * piv.x) * pr.width,
                         pr.y + (aMin.y + (aMax.y - aMin.y) * piv.y) * pr.height};
    const Vec2 pivotInParent = reference + offset;

    const Vec3 scale = child.LocalScale();
    const Vec2 turn = child.LocalTurn();
    const float c = turn.x;
    const float s = turn.y;
    // Local map: rotate(scale(own)) + pivotInParent; then the parent's map.
    const float l00 = c * scale.x, l01 = -s * scale.y, l10 = s * scale.x, l11 = c * scale.y;
    UiPlacement p;
    p.m00 = parent.m00 * l00 + parent.m01 * l10;
    p.m01 = parent.m00 * l01 + parent.m01 * l11;
    p.m10 = parent.m10 * l00 + parent.m11 * l10;
    p.m11 = parent.m10 * l01 + parent.m11 * l11;
    // The child's own origin is its pivot, so the translation is simply where the parent's map
    // sends that point.
    const Vec2 t = parent.Apply(pivotInParent);
    p.tx = t.x;
    p.ty = t.y;
    // The size comes from the parent's unscaled rectangle. Scale lives in the matrix alone;
    // putting it into local too would apply it twice.
    p.local = OwnRect(pr, rt);
    return p;
}

// Climbs to the nearest canvas, the element itself included, or to the screen rectangle if there
// is none. Positions, scale and rotation play no part in the size, so they are not read.
Rect RectTransform::LocalRectOf(const Transform& transform, int screenWidth, int screenHeight) {
    if (const Canvas* canvas = transform.GetObject().GetComponent<Canvas>())
        return RootPlacement(*canvas, screenWidth, screenHeight).local;
    const Transform* parent = transform.Parent();
    const Rect above = parent != nullptr ? LocalRectOf(*parent, screenWidth, screenHeight)
                                         : Rect{0.0f, 0.0f, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    return OwnRect(above, transform.GetObject().GetComponent<RectTransform>());
}

// Stores the levels from the element upwards, which is why the walks over them run in reverse. The
// canvas gets no level, since RootPlacement supplies its rectangle.
void RectChain::Find(const Transform& transform) {
    levels.clear();
    canvas = nullptr;
    for (const Transform* t = &transform; t != nullptr; t = t->Parent()) {
        if ((canvas = t->GetObject().GetComponent<Canvas>()) != nullptr) break;
        levels.push_back({t, t->GetObject().GetComponent<RectTransform>(), {}});
    }
    from = &transform;
    foundAt = transform.GetObject().GetWorld().HierarchyVersion();
    found = true;
    // The fresh levels hold no real values yet, so the next Place must compute whatever Reread
    // says.
    placedKnown = false;
    onScreenKnown = false;
}

bool RectChain::Reread(Level& level) {
    // Each field read once and folded into one difference against the kept copy, which is
    // written only when something changed: a record built and then compared as a whole would
    // stall on its own fresh stores.
    LevelInputs& seen = level.seen;
    const Vec3 scale = level.transform->LocalScale();
    const float rotation = level.transform->LocalRotation();
    std::uint32_t diff = BitDifference(scale.x, seen.scaleX) | BitDifference(scale.y, seen.scaleY) |
                         BitDifference(rotation, seen.rotation);
    Vec2 aMin, aMax, piv, offset, delta;
    if (const RectTransform* rt = level.rect) {
        aMin = rt->anchorMin;
        aMax = rt->anchorMax;
        piv = rt->pivot;
        offset = rt->anchoredPosition;
        delta = rt->sizeDelta;
    }
    diff |= BitDifference(aMin.x, seen.anchorMin.x) | BitDifference(aMin.y, seen.anchorMin.y) |
            BitDifference(aMax.x, seen.anchorMax.x) | BitDifference(aMax.y, seen.anchorMax.y) |
            BitDifference(piv.x, seen.pivot.x) | BitDifference(piv.y, seen.pivot.y) |
            BitDifference(offset.x, seen.anchoredPosition.x) | BitDifference(offset.y, seen.anchoredPosition.y) |
            BitDifference(delta.x, seen.sizeDelta.x) | BitDifference(delta.y, seen.sizeDelta.y);
    if (diff == 0) return false;
    seen = {aMin, aMax, piv, offset, delta, scale.x, scale.y, rotation};
    return true;
}

// Returns true if placed was computed anew and false if the kept one still holds.
bool RectChain::Place(const Transform& transform, int screenWidth, int screenHeight) {
    Refresh(transform);
    bool same = placedKnown && screenWidth == seenWidth && screenHeight == seenHeight;
    if (canvas != nullptr) {
        const Vec2 ref = canvas->referenceResolution;
        same = same && SameBits(ref, seenReference);
        seenReference = ref;
    }
    // Reread stands before same so that it runs for every level, even after a difference was
    // found. If a level were skipped while its value went from A to B, placed would be built with
    // B but the copy would keep A, and a later return to A would look like no change.
    for (Level& level : levels) same = !Reread(level) && same;
    if (same) return false;
    seenWidth = screenWidth;
    seenHeight = screenHeight;
    if (canvas != nullptr) {
        placed = RectTransform::RootPlacement(*canvas, screenWidth, screenHeight);
    } else {
        placed = UiPlacement{};
        placed.local = {0.0f, 0.0f, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    }
    // Outermost level first, because each step needs its parent's finished placement.
    for (auto it = levels.rbegin(); it != levels.rend(); ++it) placed = RectTransform::PlaceChild(placed, *it->transform, it->rect);
    placedKnown = true;
    // The screen rectangle is derived from placed. Clearing the flag here also covers a change
    // first noticed through PlacementOf, after which ScreenRect sees Place return false.
    onScreenKnown = false;
    return true;
}

void RectChain::Refresh(const Transform& transform) {
    // The kept pointers are used only while the hierarchy version matches; on a mismatch Find
    // starts again from the given transform without touching them.
    if (!found || from != &transform || foundAt != transform.GetObject().GetWorld().HierarchyVersion()) Find(transform);
}

// Only the chain is reused here. The sizes are read afresh on each call, so a parent resized in
// the middle of a layout pass counts at once.
Rect RectChain::LocalRectOf(const Transform& transform, int screenWidth, int screenHeight) {
    Refresh(transform);
    Rect r = canvas != nullptr ? RectTransform::RootPlacement(*canvas, screenWidth, screenHeight).local
                               : Rect{0.0f, 0.0f, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    for (auto it = levels.rbegin(); it != levels.rend(); ++it) r = OwnRect(r, it->rect);
    return r;
}

UiPlacement RectChain::PlacementOf(const Transform& transform, int screenWidth, int screenHeight) {
    Place(transform, screenWidth, screenHeight);
    return placed;
}

Rect RectChain::ScreenRect(const RectTransform& element, int screenWidth, int screenHeight) {
    // Place has to come first in this condition, as it is what notices changes.
    if (Place(element.GetTransform(), screenWidth, screenHeight) || !onScreenKnown) {
        onScreen = RectTransform::OnScreen(placed.Bounds(), canvas, screenWidth, screenHeight);
        onScreenKnown = true;
    }
    return onScreen;
}

UiPlacement RectTransform::PlacementOf(const Transform& transform, int screenWidth, int screenHeight) {
    if (const Canvas* canvas = transform.GetObject().GetComponent<Canvas>())
        return RootPlacement(*canvas, screenWidth, screenHeight);
    const Transform* parent = transform.Parent();
    UiPlacement above;
    if (parent != nullptr) {
        above = PlacementOf(*parent, screenWidth, screenHeight);
    } else {
        above.local = {0.0f, 0.0f, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    }
    return PlaceChild(above, transform);
}

Rect RectTransform::CanvasRect() const {
    const RenderBackend& screen = GetWorld().GetRender();
    return PlacementOf(GetTransform(), screen.ScreenWidth(), screen.ScreenHeight()).Bounds();
}

// The lookup is repeated only when the hierarchy version moves. canvasKnown lets a null result be
// remembered as well.
Canvas* RectTransform::GetCanvas() const {
    const std::uint64_t now = GetWorld().HierarchyVersion();
    if (!canvasKnown || canvasFoundAt != now) {
        canvasFound = GetObject().GetComponentInParent<Canvas>();
        canvasFoundAt = now;
        canvasKnown = true;
    }
    return canvasFound;
}

Rect RectTransform::ScreenRect(int screenWidth, int screenHeight) const {
    return OnScreen(PlacementOf(GetTransform(), screenWidth, screenHeight).Bounds(), GetCanvas(), screenWidth, screenHeight);
}

// Scales canvas units to screen pixels and flips y, since the result is measured from the top of
// the screen. With scale 2 and a screen 1000 high, a rectangle at y 100 and 50 high has its top
// edge at 150, giving y = 1000 - 150 * 2 = 700 and height 100.
Rect RectTransform::OnScreen(const Rect& r, const Canvas* canvas, int screenWidth, int screenHeight) {
    const float scale = canvas != nullptr ? canvas->ScaleFactor(screenWidth, screenHeight) : 1.0f;
    return {r.x * scale, static_cast<float>(screenHeight) - (r.y + r.height) * scale, r.width * scale,
            r.height * scale};
}

}  // namespace oink
