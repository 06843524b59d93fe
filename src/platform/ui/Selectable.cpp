// Button presses and toggle values.
#include "platform/ui/Selectable.h"

#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"

namespace oink {

bool GroupsAllowInteraction(const Object& object) {
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent())
        if (const CanvasGroup* group = t->GetObject().GetComponent<CanvasGroup>();
            group != nullptr && group->Enabled() && !group->interactable)
            return false;
    return true;
}

bool Button::IsInteractable() const { return interactable && IsActiveAndEnabled() && GroupsAllowInteraction(GetObject()); }

void Button::PointerDown() {
    if (!IsInteractable()) return;
    pressed = true;
    onPointerDown.Raise();
}

void Button::PointerUp(bool inside) {
    if (!pressed) return;
    pressed = false;
    onPointerUp.Raise();
    // A control that became non-interactable while held (a screen closing under the finger)
    // still lets go, but does not act.
    if (inside && IsInteractable()) onClick.Raise();
}

void Toggle::SetIsOn(bool value) {
    if (value == on) return;
    on = value;
    onValueChanged.Raise();
}

bool Toggle::IsInteractable() const { return interactable && IsActiveAndEnabled() && GroupsAllowInteraction(GetObject()); }

}  // namespace oink
