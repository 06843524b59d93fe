// A frame drawn around the control the keyboard is on (KeyboardNavigation), so a player without
// a touch screen sees what Enter will press. Put it on an element directly below a canvas that is
// drawn in front of every screen; its look is a Graphic on the element, or children (four thin
// bars stretched along its edges keep their width at any size). It follows the focused control
// every frame and hides its look while the keyboard is not in use; hidden, it rests until a key
// puts the keyboard in use again (KeyboardNavigation wakes it).
#pragma once

#include "platform/core/Component.h"

namespace oink {

class FocusRing : public Component {
public:
    /// After layout and scrolling, so the frame sits on this frame's control.
    static constexpr int RING_ORDER = 1020;
    /// Canvas units the frame reaches beyond the control on every side.
    float padding = 14.0f;

    [[nodiscard]] int ExecutionOrder() const override { return RING_ORDER; }

    /// Back to following the focus every frame: the keyboard has come into use.
    void Wake() { WakeUpdates(); }

protected:
    void OnEnable() override { WakeUpdates(); }
    void Update() override;
};

}  // namespace oink
