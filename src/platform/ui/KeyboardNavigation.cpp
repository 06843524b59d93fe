// Keyboard routing. The walks here run on key presses, and once a frame while the keyboard is in
// use (to follow the front screen); a mouse or touch player never pays for them.
#include "platform/ui/KeyboardNavigation.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/SortingLayers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/FocusRing.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenKeys.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEventSystem.h"

namespace oink {

namespace {

using Key = KeyEvent::Key;

// Share of the list's window one Page Up or Page Down moves.
constexpr float PAGE_SHARE = 0.85f;

struct ScreenSearch {
    long canvasCount = 0;
    DrawKey key;
    ScreenKeys* best = nullptr;
    DrawKey bestKey;

    void Consider(const Object& o) {
        if (ScreenKeys* s = o.GetComponent<ScreenKeys>(); s != nullptr && s->Enabled())
            if (best == nullptr || bestKey.Before(key)) {
                best = s;
                bestKey = key;
            }
        ++key.element;
    }

    void Walk(const Transform& parent) {
        for (const Transform* child : parent.Children()) {
            const Object& o = child->GetObject();
            if (!o.ActiveSelf() || o.IsDestroyed() || o.GetComponent<Canvas>() != nullptr) continue;
            Consider(o);
            Walk(*child);
        }
    }

    void VisitCanvas(const Canvas& canvas) {
        const long index = canvasCount++;
        if (!canvas.IsActiveAndEnabled()) return;
        key = {SortingLayers::IndexOf(canvas.sortingLayer), canvas.sortingOrder, index, 0};
        Consider(canvas.GetObject());
        Walk(canvas.GetTransform());
    }
};

bool IsControl(const Component& c) {
    return dynamic_cast<const Button*>(&c) != nullptr || dynamic_cast<const Toggle*>(&c) != nullptr;
}

bool Interactable(const Component& c) {
    if (const auto* b = dynamic_cast<const Button*>(&c)) return b->IsInteractable();
    if (const auto* t = dynamic_cast<const Toggle*>(&c)) return t->IsInteractable();
    return false;
}

// The front screen's list, when it can scroll now.
ScrollView* LiveScroll(const ScreenKeys* front) {
    ScrollView* scroll = front != nullptr ? front->scroll.Get() : nullptr;
    return scroll != nullptr && scroll->IsActiveAndEnabled() && scroll->content ? scroll : nullptr;
}

bool InList(const ScreenKeys* front, const Component& control) {
    const ScrollView* scroll = LiveScroll(front);
    if (scroll == nullptr) return false;
    const Transform* content = &scroll->content->GetTransform();
    for (const Transform* t = &control.GetTransform(); t != nullptr; t = t->Parent())
        if (t == content) return true;
    return false;
}

bool Focusable(World& world, const ScreenKeys* front, const Component& control) {
    return control.IsAlive() && Interactable(control) &&
           (InList(front, control) || KeyboardNavigation::Reachable(world, control));
}

struct Candidate {
    Component* control;
    Rect screen;
};

// Reading order: sorted by the top edge, then each row (controls whose centres lie within half
// the first one's height) from left to right.
std::vector<Candidate> Candidates(World& world, const ScreenKeys* front) {
    std::vector<Candidate> found;
    const int w = world.GetRender().ScreenWidth();
    const int h = world.GetRender().ScreenHeight();
    world.ForEachObject([&](Object& o) {
        if (!o.ActiveInHierarchy()) return;
        const RectTransform* rt = o.GetComponent<RectTransform>();
        if (rt == nullptr) return;
        for (const auto& c : o.Components())
            if (IsControl(*c) && Focusable(world, front, *c)) found.push_back({c.get(), rt->ScreenRect(w, h)});
    });
    auto centreY = [](const Candidate& c) { return c.screen.y + c.screen.height * 0.5f; };
    std::stable_sort(found.begin(), found.end(),
                     [&](const Candidate& a, const Candidate& b) { return centreY(a) < centreY(b); });
    for (std::size_t start = 0; start < found.size();) {
        std::size_t end = start + 1;
        const float rowEdge = centreY(found[start]) + std::max(1.0f, found[start].screen.height * 0.5f);
        while (end < found.size() && centreY(found[end]) <= rowEdge) ++end;
        std::stable_sort(found.begin() + static_cast<std::ptrdiff_t>(start), found.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const Candidate& a, const Candidate& b) { return a.screen.x < b.screen.x; });
        start = end;
    }
    return found;
}

void Focus(KeyboardFocus& focus, const ScreenKeys* front, Component* control) {
    focus.control = Ref<Component>(control);
    if (control == nullptr) return;
    if (ScrollView* scroll = LiveScroll(front); scroll != nullptr && InList(front, *control))
        scroll->ScrollTo(control->GetTransform(), true);
}

void MoveFocus(World& world, KeyboardFocus& focus, const ScreenKeys* front, bool forward) {
    Component* current = focus.control.Get();
    const bool currentOk = current != nullptr && Focusable(world, front, *current);
    // The first key after the pointer was used only shows where the focus is.
    if (!focus.keyboardInUse && currentOk) return;
    const std::vector<Candidate> list = Candidates(world, front);
    if (list.empty()) {
        focus.control.Reset();
        return;
    }
    auto at = std::find_if(list.begin(), list.end(), [&](const Candidate& c) { return c.control == current; });
    std::size_t next = 0;
    if (at == list.end()) {
        next = forward ? 0 : list.size() - 1;
    } else {
        const auto i = static_cast<std::size_t>(at - list.begin());
        next = forward ? (i + 1) % list.size() : (i + list.size() - 1) % list.size();
    }
    Focus(focus, front, list[next].control);
}

void Scroll(ScrollView& scroll, float notches) {
    scroll.OnScroll({{}, {0.0f, notches}});
}

float PageNotches(const ScrollView& scroll) {
    const RectTransform* view = scroll.GetObject().GetComponent<RectTransform>();
    const float height = view != nullptr ? view->CanvasRect().height : 0.0f;
    return scroll.wheelStep > 0.0f ? std::max(1.0f, height * PAGE_SHARE / scroll.wheelStep) : 1.0f;
}

// Enter and Space: the focused control, else the screen's default. True if something acted.
bool Press(World& world, KeyboardFocus& focus, const ScreenKeys* front) {
    Component* target = focus.control.Get();
    if (target == nullptr || !Focusable(world, front, *target)) {
        target = nullptr;
        if (front != nullptr)
            for (const Ref<Component>& candidate : front->defaultFocus)
                if (Component* c = candidate.Get(); c != nullptr && Focusable(world, front, *c)) {
                    target = c;
                    break;
                }
        if (target == nullptr) return false;
    }
    focus.control = Ref<Component>(target);
    // The press may close the screen and destroy the control: nothing of it is used afterwards.
    if (auto* b = dynamic_cast<Button*>(target)) {
        b->PointerDown();
        b->PointerUp(true);
    } else if (auto* t = dynamic_cast<Toggle*>(target)) {
        t->Click();
    }
    return true;
}

// While the keyboard is in use, a screen that comes to the front hands the focus to its default.
void FollowFront(KeyboardFocus& focus, ScreenKeys* front) {
    if (focus.screen.Get() == front) return;
    focus.screen = Ref<Component>(front);
    focus.control = Ref<Component>(front != nullptr ? front->DefaultFocus() : nullptr);
}

void Handle(World& world, Input& input, const KeyEvent& event) {
    KeyboardFocus& focus = input.Focus();
    ScreenKeys* front = KeyboardNavigation::FrontScreen(world);
    FollowFront(focus, front);
    switch (event.key) {
        case Key::Escape:
            if (front != nullptr && front->onCancel) {
                // A copy: the action may switch the screen off or rebuild it.
                const std::function<void()> cancel = front->onCancel;
                cancel();
            }
            break;
        case Key::Enter:
            Press(world, focus, front);
            break;
        case Key::Space:
            // Space steers the boat unless it pressed something.
            if (!Press(world, focus, front)) return;
            input.TakeKeyHold();
            break;
        case Key::Up:
        case Key::Down:
            if (ScrollView* scroll = LiveScroll(front)) {
                Scroll(*scroll, event.key == Key::Up ? 1.0f : -1.0f);
                break;
            }
            MoveFocus(world, focus, front, event.key == Key::Down);
            break;
        case Key::Left:
        case Key::Right:
            MoveFocus(world, focus, front, event.key == Key::Right);
            break;
        case Key::Tab:
            MoveFocus(world, focus, front, !event.shift);
            break;
        case Key::PageUp:
        case Key::PageDown:
            if (ScrollView* scroll = LiveScroll(front))
                Scroll(*scroll, (event.key == Key::PageUp ? 1.0f : -1.0f) * PageNotches(*scroll));
            break;
    }
    focus.keyboardInUse = true;
}

}  // namespace

Component* ScreenKeys::DefaultFocus() const {
    for (const Ref<Component>& candidate : defaultFocus)
        if (Component* c = candidate.Get(); c != nullptr && Interactable(*c)) return c;
    return nullptr;
}

ScreenKeys* KeyboardNavigation::FrontScreen(World& world) {
    ScreenSearch search;
    ScreenSearch* s = &search;  // one pointer keeps the callback inside std::function's small buffer
    world.ForEachObject([s](Object& o) {
        if (const Canvas* canvas = o.GetComponent<Canvas>()) s->VisitCanvas(*canvas);
    });
    return search.best;
}

Component* KeyboardNavigation::Focused(World& world) {
    Component* c = world.GetInput().Focus().control.Get();
    return c != nullptr && Interactable(*c) ? c : nullptr;
}

bool KeyboardNavigation::FocusShown(World& world) {
    return world.GetInput().Focus().keyboardInUse && Focused(world) != nullptr;
}

bool KeyboardNavigation::Reachable(World& world, const Component& control) {
    const RectTransform* rt = control.GetObject().GetComponent<RectTransform>();
    if (rt == nullptr || !control.IsActiveAndEnabled()) return false;
    const Rect r = rt->ScreenRect(world.GetRender().ScreenWidth(), world.GetRender().ScreenHeight());
    return UiEventSystem::ControlAt(world, {r.x + r.width * 0.5f, r.y + r.height * 0.5f}) == &control;
}

void KeyboardNavigation::Route(World& world) {
    Input& input = world.GetInput();
    // Actions may change the UI; the frame's list itself stays put.
    const std::vector<KeyEvent>& events = input.KeyEvents();
    for (std::size_t i = 0; i < events.size(); ++i) Handle(world, input, events[i]);
    if (events.empty() && input.Focus().keyboardInUse) FollowFront(input.Focus(), FrontScreen(world));
    // Focus frames rest while the keyboard is down; a key that took it up wakes them.
    if (!events.empty() && input.Focus().keyboardInUse)
        world.ForEachObject([](Object& o) {
            if (FocusRing* ring = o.GetComponent<FocusRing>()) ring->Wake();
        });
}

}  // namespace oink
