// Interactive UI controls. Pointer events reach the front-most interactable control under the
// pointer (World's pointer router); a CanvasGroup above can switch interaction off.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace oink {

class Button : public Component {
public:
    bool interactable = true;
    Event onPointerDown;
    Event onPointerUp;
    /// Raised on pointer up over the control after a pointer down on it.
    Event onClick;

    /// True if this control can take pointer events now (itself and every CanvasGroup above).
    [[nodiscard]] bool IsInteractable() const;
    /// Called by the pointer router; tests press controls with these too.
    void PointerDown();
    void PointerUp(bool inside = true);
    [[nodiscard]] bool IsPressed() const { return pressed; }

private:
    bool pressed = false;
};

class Toggle : public Component {
public:
    bool interactable = true;
    Event onValueChanged;

    [[nodiscard]] bool IsOn() const { return on; }
    /// Sets the value and raises onValueChanged if it changed.
    void SetIsOn(bool value);
    /// Sets the value without raising the event.
    void SetIsOnWithoutNotify(bool value) { on = value; }
    /// Flips the value as a tap does.
    void Click() { SetIsOn(!on); }

private:
    bool on = false;
};

}  // namespace oink
