// Pointer routing. A fresh walk per event: taps are rare, and the walk allocates nothing.
#include "platform/ui/UiEventSystem.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/SortingLayers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace oink {

namespace {

struct DrawKey {
    int layer = 0;
    int order = 0;
    long canvas = 0;
    long element = 0;
    // Later in drawing order wins; equal keys never happen (element counts are unique).
    [[nodiscard]] bool Before(const DrawKey& o) const {
        if (layer != o.layer) return layer < o.layer;
        if (order != o.order) return order < o.order;
        if (canvas != o.canvas) return canvas < o.canvas;
        return element < o.element;
    }
};

struct HitSearch {
    Vec2 screen;
    int width = 0;
    int height = 0;
    long canvasCount = 0;
    DrawKey key;
    long element = 0;
    const Graphic* best = nullptr;
    DrawKey bestKey;
    Vec2 canvasPoint;

    void Consider(const Object& object, const UiPlacement& placement) {
        for (const auto& c : object.Components()) {
            const auto* g = dynamic_cast<const Graphic*>(c.get());
            if (g == nullptr || !g->raycastTarget || !g->IsActiveAndEnabled()) continue;
            key.element = element++;
            if (placement.Contains(canvasPoint) && (best == nullptr || bestKey.Before(key))) {
                best = g;
                bestKey = key;
            }
        }
    }

    void Walk(const Transform& parent, const UiPlacement& parentPlacement) {
        for (const Transform* child : parent.Children()) {
            const Object& o = child->GetObject();
            if (!o.ActiveSelf() || o.IsDestroyed() || o.GetComponent<Canvas>() != nullptr) continue;
            if (const CanvasGroup* g = o.GetComponent<CanvasGroup>(); g != nullptr && g->Enabled() && !g->blocksRaycasts)
                continue;
            const UiPlacement placement = RectTransform::PlaceChild(parentPlacement, *child);
            Consider(o, placement);
            Walk(*child, placement);
        }
    }

    void VisitCanvas(const Canvas& canvas) {
        const long index = canvasCount++;
        if (!canvas.IsActiveAndEnabled()) return;
        const Object& root = canvas.GetObject();
        if (const CanvasGroup* g = root.GetComponent<CanvasGroup>(); g != nullptr && g->Enabled() && !g->blocksRaycasts)
            return;
        const float scale = canvas.ScaleFactor(width, height);
        canvasPoint = {screen.x / scale, (static_cast<float>(height) - screen.y) / scale};
        key = {SortingLayers::IndexOf(canvas.sortingLayer), canvas.sortingOrder, index, 0};
        element = 0;
        const UiPlacement placement = RectTransform::RootPlacement(canvas, width, height);
        Consider(root, placement);
        Walk(root.GetTransform(), placement);
    }
};

Component* HandlerOf(const Graphic& graphic) {
    for (const Transform* t = &graphic.GetTransform(); t != nullptr; t = t->Parent()) {
        const Object& o = t->GetObject();
        if (Button* b = o.GetComponent<Button>()) return b;
        if (Toggle* tg = o.GetComponent<Toggle>()) return tg;
    }
    return nullptr;
}

void Release(Component* target, bool inside) {
    if (auto* b = dynamic_cast<Button*>(target)) {
        b->PointerUp(inside);
    } else if (auto* t = dynamic_cast<Toggle*>(target); t != nullptr && inside && t->IsInteractable()) {
        t->Click();
    }
}

}  // namespace

Component* UiEventSystem::ControlAt(World& world, Vec2 screen) {
    HitSearch search;
    search.screen = screen;
    search.width = world.GetRender().ScreenWidth();
    search.height = world.GetRender().ScreenHeight();
    HitSearch* s = &search;  // one pointer keeps the callback inside std::function's small buffer
    world.ForEachObject([s](Object& o) {
        if (const Canvas* canvas = o.GetComponent<Canvas>()) s->VisitCanvas(*canvas);
    });
    return search.best != nullptr ? HandlerOf(*search.best) : nullptr;
}

void UiEventSystem::Route(World& world) {
    Input& input = world.GetInput();
    std::vector<PointerCapture>& captures = input.Captures();
    // Handlers may change the UI; walk the events by index since the list itself stays put.
    const std::vector<PointerEvent>& events = input.PointerEvents();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const PointerEvent event = events[i];
        auto captured = std::find_if(captures.begin(), captures.end(),
                                     [&](const PointerCapture& c) { return c.pointer == event.pointer; });
        Component* control = ControlAt(world, event.screen);
        if (event.type == PointerEvent::Type::Down) {
            if (captured != captures.end()) {
                // A down without an up before it: the old press ends away from its control.
                Component* old = captured->target.Get();
                captures.erase(captured);
                if (old != nullptr) Release(old, false);
            }
            if (auto* b = dynamic_cast<Button*>(control); b != nullptr && b->IsInteractable()) {
                b->PointerDown();
                captures.push_back({event.pointer, Ref<Component>(b)});
            } else if (auto* t = dynamic_cast<Toggle*>(control); t != nullptr && t->IsInteractable()) {
                captures.push_back({event.pointer, Ref<Component>(t)});
            }
        } else if (captured != captures.end()) {
            Component* target = captured->target.Get();
            captures.erase(captured);
            if (target != nullptr) Release(target, control == target);
        }
    }
}

}  // namespace oink
