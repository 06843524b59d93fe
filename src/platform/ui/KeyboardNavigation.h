// The keyboard's way through the UI: this frame's key events (World::GetInput().KeyEvents()) go
// to the front-most active ScreenKeys, which says what Esc does, what Enter and Space press
// first and which list the arrows scroll. UiEventSystem::Route calls Route after the pointer
// events; a pointer press ends keyboard use (the focus frame hides until the next key).
//
// Focus stops only at what a pointer could reach and see right now, in reading order; a list's
// entries are stops even where the list cuts them off, and the list scrolls to show the one
// focused (FocusStops says exactly what a stop is).
//
// The entry points below are the navigation itself, for any device (keys, a gamepad): move by
// direction or in order, press, back, page.
#pragma once

namespace oink {

class World;
class Component;
class ScreenKeys;

class KeyboardNavigation {
public:
    enum class Move {
        Up,        // the row above, at the stop nearest across (with the focus outside the front
        Down,      // screen's list, Up and Down scroll that list instead); no wrap at the ends
        Left,      // the previous stop in reading order
        Right,     // the next stop in reading order
        Previous,  // Shift+Tab: the previous stop, round to the last
        Next       // Tab: the next stop, round to the first
    };

    /// Handles this frame's key events. While the keyboard is in use it also follows the front
    /// screen: when another screen comes to the front, its defaultFocus takes the focus, and when
    /// the focused control stops being a stop, the screen's default takes it.
    static void Route(World& world);

    /// Moves the focus. The first move after a pointer was used only shows where the focus is.
    static void MoveFocus(World& world, Move move);
    /// Presses the focused control, or the front screen's default when nothing has focus. False
    /// when there was nothing to press.
    static bool Press(World& world);
    /// The front screen's Esc action (onCancel), if it has one.
    static void Back(World& world);
    /// Scrolls the focused control's list (else the front screen's) by pages: positive up. A
    /// focused entry scrolled out of the window hands the focus to the nearest one still in it.
    static void ScrollPages(World& world, float pages);

    /// The front-most active, enabled ScreenKeys, or nullptr.
    [[nodiscard]] static ScreenKeys* FrontScreen(World& world);
    /// The focused control while it is still active and interactable, else nullptr.
    [[nodiscard]] static Component* Focused(World& world);
    /// Whether a focus frame should show: the keyboard is in use and something has focus.
    [[nodiscard]] static bool FocusShown(World& world);
    /// Whether the focus may stop at the control now (FocusStops::IsStop).
    [[nodiscard]] static bool IsStop(World& world, const Component& control);
};

}  // namespace oink
