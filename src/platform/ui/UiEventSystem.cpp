// Pointer routing. A fresh walk per down, up and wheel event: taps are rare, and the walk
// allocates nothing. Moves only look at the pointer's capture.
#include "platform/ui/UiEventSystem.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/SortingLayers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/KeyboardNavigation.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace oink {

namespace {

// True only for an enabled group with blocksRaycasts off; an object with no group, or a disabled
// one, takes pointers as usual. Callers drop the object together with its whole subtree, so a
// group further down cannot turn hits back on.
bool BlocksNothing(const Object& o) {
    const CanvasGroup* g = o.GetComponent<CanvasGroup>();
    return g != nullptr && g->Enabled() && !g->blocksRaycasts;
}

bool Masks(const Object& o) {
    const RectMask* m = o.GetComponent<RectMask>();
    return m != nullptr && m->Enabled();
}

// State of one search across all canvases. key, element, scale and canvasPoint belong to the
// canvas being visited and are reset for each one; the best fields are a snapshot of the
// front-most hit so far, kept with its own scale and point because the working values move on to
// the next canvas.
struct HitSearch {
    Vec2 screen;
    int width = 0;
    int height = 0;
    long canvasCount = 0;
    DrawKey key;
    long element = 0;
    float scale = 1.0f;
    Vec2 canvasPoint;
    const Graphic* best = nullptr;
    DrawKey bestKey;
    float bestScale = 1.0f;
    Vec2 bestPoint;

    void Consider(const Object& object, const UiPlacement& placement) {
        for (const auto& c : object.Components()) {
            const auto* g = dynamic_cast<const Graphic*>(c.get());
            if (g == nullptr || !g->raycastTarget || !g->IsActiveAndEnabled()) continue;
            // Numbers follow the walk, parent first and then children in order, so a later graphic
            // has the higher number and lies in front. The number is used up whether or not the
            // point is inside.
            key.element = element++;
            if (placement.Contains(canvasPoint) && (best == nullptr || bestKey.Before(key))) {
                best = g;
                bestKey = key;
                bestScale = scale;
                bestPoint = canvasPoint;
            }
        }
    }

    // Children of a masked element are searched only when the point is inside the mask, which
    // also covers nested masks: an outer miss never reaches the inner one.
    void Walk(const Transform& parent, const UiPlacement& parentPlacement) {
        for (const Transform* child : parent.Children()) {
            const Object& o = child->GetObject();
            // A nested canvas is left out here because HitAt visits every object that has a
            // Canvas, and it is ranked there by its own sorting key.
            if (!o.ActiveSelf() || o.IsDestroyed() || o.GetComponent<Canvas>() != nullptr || BlocksNothing(o)) continue;
            const UiPlacement placement = RectTransform::PlaceChild(parentPlacement, *child);
            Consider(o, placement);
            // Tested after Consider: the mask limits the children, while the masked element's own
            // graphic can still be hit.
            if (Masks(o) && !placement.Bounds().Contains(canvasPoint)) continue;
            Walk(*child, placement);
        }
    }

    void VisitCanvas(const Canvas& canvas) {
        // Counted before the active check, so a canvas that is switched off still uses its index
        // and the others keep their relative order.
        const long index = canvasCount++;
        if (!canvas.IsActiveAndEnabled()) return;
        const Object& root = canvas.GetObject();
        if (BlocksNothing(root)) return;
        scale = canvas.ScaleFactor(width, height);
        // Screen y runs down from the top, canvas y up from the bottom. With height 1080 and scale
        // 2, screen (400, 200) becomes canvas (200, 440).
        canvasPoint = {screen.x / scale, (static_cast<float>(height) - screen.y) / scale};
        key = {SortingLayers::IndexOf(canvas.sortingLayer), canvas.sortingOrder, index, 0};
        element = 0;
        const UiPlacement placement = RectTransform::RootPlacement(canvas, width, height);
        Consider(root, placement);
        if (Masks(root) && !placement.Bounds().Contains(canvasPoint)) return;
        Walk(root.GetTransform(), placement);
    }
};

HitSearch HitAt(World& world, Vec2 screen) {
    HitSearch search;
    search.screen = screen;
    search.width = world.GetRender().ScreenWidth();
    search.height = world.GetRender().ScreenHeight();
    HitSearch* s = &search;  // one pointer keeps the callback inside std::function's small buffer
    world.ForEachObject([s](Object& o) {
        if (const Canvas* canvas = o.GetComponent<Canvas>()) s->VisitCanvas(*canvas);
    });
    return search;
}

// Stops at the first object with a Button or Toggle, even one that is not interactable, so a
// disabled button does not pass its press to a control above it. Callers check IsInteractable
// themselves. With both on one object, the Button wins.
Component* ControlOf(const Graphic& graphic) {
    for (const Transform* t = &graphic.GetTransform(); t != nullptr; t = t->Parent()) {
        const Object& o = t->GetObject();
        if (Button* b = o.GetComponent<Button>()) return b;
        if (Toggle* tg = o.GetComponent<Toggle>()) return tg;
    }
    return nullptr;
}

/// The nearest active, enabled component implementing Handler on the graphic's object or above.
template <class Handler>
Component* NearestHandler(const Graphic& graphic) {
    // Unlike ControlOf, this passes over disabled or dead components and keeps climbing.
    for (const Transform* t = &graphic.GetTransform(); t != nullptr; t = t->Parent())
        for (const auto& c : t->GetObject().Components())
            if (dynamic_cast<Handler*>(c.get()) != nullptr && c->IsAlive() && c->IsActiveAndEnabled()) return c.get();
    return nullptr;
}

// A button is told of every release, inside or not, so that it clears its pressed state. A toggle
// keeps no press, so it only needs the inside release, and must be interactable at that moment. A
// null target does nothing.
void Release(Component* target, bool inside) {
    if (auto* b = dynamic_cast<Button*>(target)) {
        b->PointerUp(inside);
    } else if (auto* t = dynamic_cast<Toggle*>(target); t != nullptr && inside && t->IsInteractable()) {
        t->Click();
    }
}

Vec2 ToCanvas(Vec2 screen, float scale, int height) {
    return {screen.x / scale, (static_cast<float>(height) - screen.y) / scale};
}

/// The drag handler of a capture, if it may be called now.
DragHandler* LiveDragHandler(const PointerCapture& capture) {
    // Looked up again before each use, since the handler may have been destroyed or disabled since
    // the press.
    Component* c = capture.dragTarget.Get();
    return c != nullptr && c->IsActiveAndEnabled() ? dynamic_cast<DragHandler*>(c) : nullptr;
}

// Both points are converted with the scale stored at the press; delta must already be in canvas
// units.
PointerDrag DragAt(const PointerCapture& capture, Vec2 screen, Vec2 delta, int height) {
    return {capture.pointer, ToCanvas(screen, capture.canvasScale, height), delta,
            ToCanvas(capture.pressScreen, capture.canvasScale, height)};
}

// Ends a capture whose pointer went up (inside tells whether it is still over its control).
void Finish(const PointerCapture& capture, Component* under, int height) {
    // Once dragging, the control was already released in Move, so only the drag handler is left to
    // tell.
    if (capture.dragging) {
        // The last move is where the drag ended; an up far away (focus lost) moves nothing.
        if (DragHandler* h = LiveDragHandler(capture)) h->OnEndDrag(DragAt(capture, capture.lastScreen, {}, height));
    } else if (Component* target = capture.target.Get()) {
        Release(target, under == target);
    }
}

void Move(PointerCapture& capture, Vec2 screen, int height) {
    const Vec2 last = capture.lastScreen;
    // Updated before the early returns, so the first OnDrag delta counts from the move that began
    // the drag, not from the press.
    capture.lastScreen = screen;
    if (capture.dragging) {
        if (DragHandler* h = LiveDragHandler(capture)) {
            const float s = capture.canvasScale;
            // The y difference is reversed to point up: from y 300 to 280 at scale 2 gives +10.
            h->OnDrag(DragAt(capture, screen, {(screen.x - last.x) / s, (last.y - screen.y) / s}, height));
        }
        return;
    }
    DragHandler* handler = LiveDragHandler(capture);
    if (handler == nullptr) return;
    // The limit in screen pixels: at scale 2 it is 48, so a 47 pixel move (2209 against 2304) is
    // still a tap and exactly 48 starts the drag.
    const float limit = UiEventSystem::DRAG_THRESHOLD * capture.canvasScale;
    if ((screen - capture.pressScreen).SqrLength() < limit * limit) return;
    capture.dragging = true;
    // The press is taken over: the button lets go and will not click on the up.
    Component* pressed = capture.target.Get();
    capture.target.Reset();
    if (pressed != nullptr) Release(pressed, false);
    // Releasing the button raises onPointerUp, whose listeners may disable or destroy the handler,
    // hence the second lookup. If it is gone, the capture stays dragging and the up will not
    // click.
    if (LiveDragHandler(capture) == handler) handler->OnBeginDrag(DragAt(capture, screen, {}, height));
}

}  // namespace

Component* UiEventSystem::ControlAt(World& world, Vec2 screen) {
    const HitSearch hit = HitAt(world, screen);
    return hit.best != nullptr ? ControlOf(*hit.best) : nullptr;
}

const Graphic* UiEventSystem::GraphicAt(World& world, Vec2 screen) { return HitAt(world, screen).best; }

void UiEventSystem::Route(World& world) {
    Input& input = world.GetInput();
    // The list belongs to Input, so a press can last over several frames.
    std::vector<PointerCapture>& captures = input.Captures();
    const int height = world.GetRender().ScreenHeight();
    // Handlers may change the UI; walk the events by index since the list itself stays put.
    const std::vector<PointerEvent>& events = input.PointerEvents();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const PointerEvent event = events[i];
        auto captured = std::find_if(captures.begin(), captures.end(),
                                     [&](const PointerCapture& c) { return c.pointer == event.pointer; });
        switch (event.type) {
            case PointerEvent::Type::Down: {
                // A player who taps has put the keyboard down: its focus frame hides.
                input.Focus().keyboardInUse = false;
                if (captured != captures.end()) {
                    // A down without an up before it: the old press ends away from its control.
                    const PointerCapture old = *captured;
                    // Copied first because erase invalidates the iterator, and removed before
                    // Finish so that handlers run with the old press already gone.
                    captures.erase(captured);
                    Finish(old, nullptr, height);
                }
                const HitSearch hit = HitAt(world, event.screen);
                if (hit.best == nullptr) break;
                PointerCapture capture;
                capture.pointer = event.pointer;
                capture.pressScreen = capture.lastScreen = event.screen;
                capture.canvasScale = hit.bestScale;
                capture.dragTarget = Ref<Component>(NearestHandler<DragHandler>(*hit.best));
                bool taken = false;
                // A handler that returns true from OnPress keeps the press for itself: control
                // stays null and neither branch below presses anything.
                if (DragHandler* h = LiveDragHandler(capture)) taken = h->OnPress(DragAt(capture, event.screen, {}, height));
                Component* control = taken ? nullptr : ControlOf(*hit.best);
                if (auto* b = dynamic_cast<Button*>(control); b != nullptr && b->IsInteractable()) {
                    b->PointerDown();
                    capture.target = Ref<Component>(b);
                } else if (auto* t = dynamic_cast<Toggle*>(control); t != nullptr && t->IsInteractable()) {
                    // Nothing is raised on the down; the flip waits for the up.
                    capture.target = Ref<Component>(t);
                }
                // Without a control or drag handler nothing is stored, and this pointer's later
                // moves and up are ignored.
                if (capture.target || capture.dragTarget) captures.push_back(std::move(capture));
                break;
            }
            case PointerEvent::Type::Up: {
                if (captured == captures.end()) break;
                const PointerCapture capture = *captured;
                captures.erase(captured);
                // The hit test is done afresh at the up, so a graphic that has since appeared over
                // the control makes the release count as outside. A drag skips the search, as
                // Finish does not use the result then.
                Finish(capture, capture.dragging ? nullptr : ControlAt(world, event.screen), height);
                break;
            }
            case PointerEvent::Type::Move:
                if (captured != captures.end()) Move(*captured, event.screen, height);
                break;
            case PointerEvent::Type::Wheel: {
                const HitSearch hit = HitAt(world, event.screen);
                if (hit.best == nullptr) break;
                // NearestHandler returns the Component, so a second cast reaches its ScrollHandler
                // side. No capture is involved: each wheel event finds its own target.
                if (auto* h = dynamic_cast<ScrollHandler*>(NearestHandler<ScrollHandler>(*hit.best)))
                    h->OnScroll({hit.bestPoint, event.wheel});
                break;
            }
        }
    }
    KeyboardNavigation::Route(world);
}

}  // namespace oink
