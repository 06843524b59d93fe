// Interactive UI controls. Pointer events reach the front-most interactable control under the
// pointer (UiEventSystem, World's pointer router); a CanvasGroup above can switch interaction off.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace oink {

/// True if no enabled CanvasGroup on the object or above it has interactable off.
[[nodiscard]] bool GroupsAllowInteraction(const Object& object);

class Button : public Component {
public:
    bool interactable = true;
    Event<> onPointerDown;
    Event<> onPointerUp;
    /// Raised on pointer up over the control after a pointer down on it.
    Event<> onClick;

    /// True if this control can take pointer events now: its flag, active and enabled, and every
    /// CanvasGroup above.
    [[nodiscard]] bool IsInteractable() const;
    /// Called by the pointer router; tests press controls with these too. A down on a control
    /// that is not interactable is ignored; an up without a down before it is ignored.
    void PointerDown();
    void PointerUp(bool inside = true);
    [[nodiscard]] bool IsPressed() const { return pressed; }

protected:
    /// A control switched off forgets its press without raising anything.
    void OnDisable() override { pressed = false; }

private:
    bool pressed = false;
};

class Toggle : public Component {
public:
    bool interactable = true;
    Event<> onValueChanged;

    [[nodiscard]] bool IsOn() const { return on; }
    /// Sets the value and raises onValueChanged if it changed.
    void SetIsOn(bool value);
    /// Sets the value without raising the event.
    void SetIsOnWithoutNotify(bool value) { on = value; }
    /// Flips the value as a tap does.
    void Click() { SetIsOn(!on); }
    /// Same rule as Button::IsInteractable; the pointer router flips only interactable toggles.
    [[nodiscard]] bool IsInteractable() const;

private:
    bool on = false;
};

}  // namespace oink
