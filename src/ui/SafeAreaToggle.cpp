// The printout's switch starts off.
#include "ui/SafeAreaToggle.h"

#include "platform/ui/Selectable.h"

namespace oink {

// Ties a canvas's visibility to a toggle. Start switches the toggle off before subscribing, so it
// calls ToggleCanvas itself to hide the canvas. OnEnable and Start share Listen, whose zero token
// test prevents a double subscription.
void SafeAreaToggle::Start() {
    toggle = GetObject().GetComponent<Toggle>();
    Toggle* t = toggle.Get();
    if (t == nullptr) return;
    t->SetIsOn(false);
    Listen();
    ToggleCanvas();
}

void SafeAreaToggle::OnEnable() { Listen(); }

void SafeAreaToggle::OnDisable() {
    if (Toggle* t = toggle.Get()) t->onValueChanged.Unsubscribe(changed);
    changed = 0;
}

void SafeAreaToggle::Listen() {
    Toggle* t = toggle.Get();
    if (t != nullptr && changed == 0) changed = t->onValueChanged.Subscribe([this] { ToggleCanvas(); });
}

void SafeAreaToggle::ToggleCanvas() {
    const Toggle* t = toggle.Get();
    if (Object* canvas = safeAreaCanvas.Get()) canvas->SetActive(t != nullptr && t->IsOn());
}

}  // namespace oink
