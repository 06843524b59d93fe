// Keyboard routing. The walks here run on key presses, and once a frame while the keyboard is in
// use (to follow the front screen and check that the focus still stands on a stop, FocusStops);
// a mouse or touch player never pays for them.
#include "platform/ui/KeyboardNavigation.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/SortingLayers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/FocusRing.h"
#include "platform/ui/FocusStops.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenKeys.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Selectable.h"

namespace oink {

namespace {

using Key = KeyEvent::Key;
using Move = KeyboardNavigation::Move;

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

bool Live(const ScrollView* scroll) { return scroll != nullptr && scroll->IsActiveAndEnabled() && scroll->content; }

// The front screen's list, when it can scroll now.
ScrollView* LiveScroll(const ScreenKeys* front) {
    ScrollView* scroll = front != nullptr ? front->scroll.Get() : nullptr;
    return Live(scroll) ? scroll : nullptr;
}

Rect ScreenRectOf(const Component& control) {
    World& world = control.GetWorld();
    const RectTransform* rt = control.GetObject().GetComponent<RectTransform>();
    return rt != nullptr ? rt->ScreenRect(world.GetRender().ScreenWidth(), world.GetRender().ScreenHeight()) : Rect{};
}

Component* FirstDefaultStop(World& world, const ScreenKeys* front) {
    if (front != nullptr)
        for (const Ref<Component>& candidate : front->defaultFocus)
            if (Component* c = candidate.Get(); c != nullptr && FocusStops::IsStop(world, *c)) return c;
    return nullptr;
}

// The focus moves to the control; one cut off by its list is scrolled into view.
void Focus(KeyboardFocus& focus, Component* control) {
    focus.control = Ref<Component>(control);
    if (control == nullptr) return;
    if (ScrollView* list = FocusStops::ListOf(*control)) list->ScrollIntoView(control->GetTransform(), true);
}

// A screen that comes to the front hands the focus to its default; without one, a control that
// has the focus and is still a stop keeps it (a tab of the panel that has just opened).
void FollowFront(World& world, KeyboardFocus& focus, ScreenKeys* front) {
    if (focus.screen.Get() == front) return;
    focus.screen = Ref<Component>(front);
    Component* next = FirstDefaultStop(world, front);
    Component* current = focus.control.Get();
    if (next == nullptr && current != nullptr && FocusStops::IsStop(world, *current)) next = current;
    focus.control = Ref<Component>(next);
}

// The focus never rests where a pointer could not go: a control that went away, was covered or
// faded out hands it to the screen's default (or to nothing).
void KeepOnStop(World& world, KeyboardFocus& focus, const ScreenKeys* front) {
    const Component* current = focus.control.Get();
    if (current != nullptr && FocusStops::IsStop(world, *current)) return;
    focus.control = Ref<Component>(FirstDefaultStop(world, front));
}

struct Nav {
    KeyboardFocus& focus;
    ScreenKeys* front;
};

Nav Begin(World& world) {
    KeyboardFocus& focus = world.GetInput().Focus();
    ScreenKeys* front = KeyboardNavigation::FrontScreen(world);
    FollowFront(world, focus, front);
    return {focus, front};
}

// A key puts the keyboard in use; focus frames rest until then, and wake with it.
void Use(World& world) {
    KeyboardFocus& focus = world.GetInput().Focus();
    if (focus.keyboardInUse) return;
    focus.keyboardInUse = true;
    world.ForEachObject([](Object& o) {
        if (FocusRing* ring = o.GetComponent<FocusRing>()) ring->Wake();
    });
}

void Scroll(ScrollView& scroll, float notches) { scroll.OnScroll({{}, {0.0f, notches}}); }

float PageNotches(const ScrollView& scroll) {
    const RectTransform* view = scroll.GetObject().GetComponent<RectTransform>();
    const float height = view != nullptr ? view->CanvasRect().height : 0.0f;
    return scroll.wheelStep > 0.0f ? std::max(1.0f, height * PAGE_SHARE / scroll.wheelStep) : 1.0f;
}

// The entry of the list nearest to a screen point among those in its window, or nullptr.
Component* NearestInView(World& world, const ScrollView& list, Vec2 point) {
    Component* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const FocusStop& c : FocusStops::InReadingOrder(world)) {
        if (c.list != &list || !list.InView(c.control->GetTransform())) continue;
        const float dy = c.screen.Center().y - point.y, dx = c.screen.Center().x - point.x;
        // Rows first: the same place on the screen, a page further on.
        const float distance = dy * dy * 4.0f + dx * dx;
        if (distance < bestDistance) {
            best = c.control;
            bestDistance = distance;
        }
    }
    return best;
}

// Tab into a list from outside lands on what its window shows: the first entry in view going
// forward, the last going back.
std::size_t EnterList(const std::vector<FocusStop>& list, std::size_t next, bool forward) {
    const ScrollView* scroll = list[next].list;
    std::size_t found = next;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].list != scroll || !scroll->InView(list[i].control->GetTransform())) continue;
        found = i;
        if (forward) break;
    }
    return found;
}

void MoveInOrder(KeyboardFocus& focus, const std::vector<FocusStop>& list, const Component* current, bool forward) {
    auto at = std::find_if(list.begin(), list.end(), [&](const FocusStop& c) { return c.control == current; });
    if (at == list.end()) {
        Focus(focus, (forward ? list.front() : list.back()).control);
        return;
    }
    const auto i = static_cast<std::size_t>(at - list.begin());
    std::size_t next = forward ? (i + 1) % list.size() : (i + list.size() - 1) % list.size();
    if (list[next].list != nullptr && list[next].list != at->list) next = EnterList(list, next, forward);
    Focus(focus, list[next].control);
}

// The row above or below, at the stop nearest across; nothing past the first and the last row.
void MoveByRow(KeyboardFocus& focus, const std::vector<FocusStop>& list, const Component* current, bool down) {
    auto at = std::find_if(list.begin(), list.end(), [&](const FocusStop& c) { return c.control == current; });
    if (at == list.end()) {
        Focus(focus, (down ? list.front() : list.back()).control);
        return;
    }
    const int want = at->row + (down ? 1 : -1);
    const float x = at->screen.Center().x;
    const FocusStop* best = nullptr;
    float bestAcross = 0.0f;
    for (const FocusStop& c : list) {
        const float across = std::fabs(c.screen.Center().x - x);
        if (c.row == want && (best == nullptr || across < bestAcross)) {
            best = &c;
            bestAcross = across;
        }
    }
    if (best != nullptr) Focus(focus, best->control);
}

void Handle(World& world, Input& input, const KeyEvent& event) {
    switch (event.key) {
        case Key::Escape:
            KeyboardNavigation::Back(world);
            break;
        case Key::Enter:
            KeyboardNavigation::Press(world);
            Use(world);
            break;
        case Key::Space:
            // Space steers the boat unless it pressed something.
            if (KeyboardNavigation::Press(world)) input.TakeKeyHold();
            break;
        case Key::Up:
            KeyboardNavigation::MoveFocus(world, Move::Up);
            break;
        case Key::Down:
            KeyboardNavigation::MoveFocus(world, Move::Down);
            break;
        case Key::Left:
            KeyboardNavigation::MoveFocus(world, Move::Left);
            break;
        case Key::Right:
            KeyboardNavigation::MoveFocus(world, Move::Right);
            break;
        case Key::Tab:
            KeyboardNavigation::MoveFocus(world, event.shift ? Move::Previous : Move::Next);
            break;
        case Key::PageUp:
            KeyboardNavigation::ScrollPages(world, 1.0f);
            break;
        case Key::PageDown:
            KeyboardNavigation::ScrollPages(world, -1.0f);
            break;
    }
}

}  // namespace

void KeyboardNavigation::MoveFocus(World& world, Move move) {
    const Nav nav = Begin(world);
    KeyboardFocus& focus = nav.focus;
    Component* current = focus.control.Get();
    const bool currentOk = current != nullptr && IsStop(world, *current);
    const bool vertical = move == Move::Up || move == Move::Down;
    // Outside a list, Up and Down scroll the screen's list.
    if (ScrollView* screenList = LiveScroll(nav.front);
        vertical && screenList != nullptr && (!currentOk || FocusStops::ListOf(*current) == nullptr)) {
        Scroll(*screenList, move == Move::Up ? 1.0f : -1.0f);
        Use(world);
        return;
    }
    // The first key after the pointer was used only shows where the focus is.
    if (!focus.keyboardInUse && currentOk) {
        Use(world);
        return;
    }
    const std::vector<FocusStop> list = FocusStops::InReadingOrder(world);
    if (list.empty()) {
        focus.control.Reset();
    } else if (vertical) {
        MoveByRow(focus, list, currentOk ? current : nullptr, move == Move::Down);
    } else {
        MoveInOrder(focus, list, currentOk ? current : nullptr, move == Move::Right || move == Move::Next);
    }
    Use(world);
}

bool KeyboardNavigation::Press(World& world) {
    const Nav nav = Begin(world);
    // With the keyboard put down, the focus left from before is not shown: only the screen's own
    // default answers the key.
    Component* target = nav.focus.keyboardInUse ? nav.focus.control.Get() : nullptr;
    if (target == nullptr || !IsStop(world, *target)) target = FirstDefaultStop(world, nav.front);
    if (target == nullptr) return false;
    nav.focus.control = Ref<Component>(target);
    // The press may close the screen and destroy the control: nothing of it is used afterwards.
    if (auto* b = dynamic_cast<Button*>(target)) {
        b->PointerDown();
        b->PointerUp(true);
    } else if (auto* t = dynamic_cast<Toggle*>(target)) {
        t->Click();
    }
    Use(world);
    return true;
}

void KeyboardNavigation::Back(World& world) {
    const Nav nav = Begin(world);
    if (nav.front != nullptr && nav.front->onCancel) {
        // A copy: the action may switch the screen off or rebuild it.
        const std::function<void()> cancel = nav.front->onCancel;
        cancel();
    }
    Use(world);
}

void KeyboardNavigation::ScrollPages(World& world, float pages) {
    const Nav nav = Begin(world);
    Component* current = nav.focus.control.Get();
    if (current != nullptr && !IsStop(world, *current)) current = nullptr;
    ScrollView* list = current != nullptr ? FocusStops::ListOf(*current) : nullptr;
    if (list == nullptr) list = LiveScroll(nav.front);
    if (list != nullptr) {
        const bool focusInList = current != nullptr && FocusStops::ListOf(*current) == list;
        const Rect was = focusInList ? ScreenRectOf(*current) : Rect{};
        Scroll(*list, pages * PageNotches(*list));
        if (focusInList && !list->InView(current->GetTransform()))
            if (Component* near = NearestInView(world, *list, was.Center())) Focus(nav.focus, near);
    }
    Use(world);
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
    return c != nullptr && FocusStops::Interactable(*c) ? c : nullptr;
}

bool KeyboardNavigation::FocusShown(World& world) {
    return world.GetInput().Focus().keyboardInUse && Focused(world) != nullptr;
}

bool KeyboardNavigation::IsStop(World& world, const Component& control) { return FocusStops::IsStop(world, control); }

void KeyboardNavigation::Route(World& world) {
    Input& input = world.GetInput();
    // Actions may change the UI; the frame's list itself stays put.
    const std::vector<KeyEvent>& events = input.KeyEvents();
    for (std::size_t i = 0; i < events.size(); ++i) Handle(world, input, events[i]);
    KeyboardFocus& focus = input.Focus();
    if (!focus.keyboardInUse) return;
    ScreenKeys* front = FrontScreen(world);
    FollowFront(world, focus, front);
    KeepOnStop(world, focus, front);
}

}  // namespace oink
