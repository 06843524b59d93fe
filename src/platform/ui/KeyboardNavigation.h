// The keyboard's way through the UI: this frame's key events (World::GetInput().KeyEvents()) go
// to the front-most active ScreenKeys, which says what Esc does, what Enter and Space press
// first and which list the arrows scroll. UiEventSystem::Route calls Route after the pointer
// events; a pointer press ends keyboard use (the focus frame hides until the next key).
//
// Focus moves over the Buttons and Toggles a pointer could reach at their centres (so a control
// behind a window or under a dimmed overlay is skipped, as a tap would skip it), plus those
// inside the front screen's scroll list, which is scrolled to show the one focused. Order is
// reading order: rows top to bottom, each left to right.
#pragma once

namespace oink {

class World;
class Component;
class ScreenKeys;
class Transform;

class KeyboardNavigation {
public:
    /// Handles this frame's key events. While the keyboard is in use it also follows the front
    /// screen: when another screen comes to the front, its defaultFocus takes the focus.
    static void Route(World& world);
    /// The front-most active, enabled ScreenKeys, or nullptr.
    [[nodiscard]] static ScreenKeys* FrontScreen(World& world);
    /// The focused control while it is still active and interactable, else nullptr.
    [[nodiscard]] static Component* Focused(World& world);
    /// Whether a focus frame should show: the keyboard is in use and something has focus.
    [[nodiscard]] static bool FocusShown(World& world);
    /// Whether a pointer at the control's centre would reach it.
    [[nodiscard]] static bool Reachable(World& world, const Component& control);
};

}  // namespace oink
