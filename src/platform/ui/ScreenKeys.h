// What the keyboard does on one screen. Put it on a screen's root element (a canvas or any UI
// element); while it is active, the front-most one (in drawing order, as pointers find controls)
// is the screen the keys talk to:
//
//   Esc          onCancel (close the screen, pause the run); nothing when it is unset, so a
//                screen that must not be left blocks Esc from reaching the ones behind it
//   Enter, Space press the focused Button or flip the focused Toggle; before anything has focus
//                on this screen (or once the focused one is gone, or after a pointer was
//                used), the first of defaultFocus that is a stop (FocusStops)
//   Tab, arrows  move the focus over the stops in reading order (Shift+Tab and Left go back,
//                Up and Down go a row); with `scroll` set and the focus outside that list, Up
//                and Down scroll it instead
//   Page Up/Down scroll the focused entry's list, else `scroll`, by a page
//
// While the keyboard is in use, a screen coming to the front hands the focus to its default (or,
// without one, leaves it on a control that is still a stop), as does a focused control that stops
// being a stop (closed, covered, faded out).
//
// The routing itself is UiEventSystem's (it runs with the pointer events).
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace oink {

class ScrollView;

class ScreenKeys : public Component {
public:
    std::function<void()> onCancel;
    /// Buttons or Toggles of this screen, in order of preference: a screen that swaps one button
    /// for another in the same place (Next, then Close) lists both.
    std::vector<Ref<Component>> defaultFocus;

    /// The screen's list, if it has one, for the arrows and the page keys while the focus is
    /// outside it. (Focus on an entry of any list scrolls that entry into view.)
    Ref<ScrollView> scroll;
};

}  // namespace oink
