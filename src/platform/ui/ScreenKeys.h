// What the keyboard does on one screen. Put it on a screen's root element (a canvas or any UI
// element); while it is active, the front-most one (in drawing order, as pointers find controls)
// is the screen the keys talk to:
//
//   Esc          onCancel (close the screen, pause the run); nothing when it is unset, so a
//                screen that must not be left blocks Esc from reaching the ones behind it
//   Enter, Space press the focused Button or flip the focused Toggle; before anything has focus
//                on this screen (or once the focused one is gone), the first of defaultFocus
//                that can be pressed
//   Tab, arrows  move the focus over the controls a pointer could reach, in reading order
//                (Shift+Tab, Up and Left go back); with `scroll` set, Up and Down scroll it
//   Page Up/Down scroll `scroll` by a page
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

    /// The first of defaultFocus that is active and interactable, or nullptr.
    [[nodiscard]] Component* DefaultFocus() const;
    /// The screen's list, if it has one: the arrows scroll it, and focusing a control inside it
    /// scrolls that control into view.
    Ref<ScrollView> scroll;
};

}  // namespace oink
