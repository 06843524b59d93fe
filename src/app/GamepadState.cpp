// Start and a lost pad, on the run.
#include "app/GamepadState.h"

#include "app/Session.h"
#include "flow/Manager.h"
#include "platform/input/Gamepads.h"

namespace oink {

void ApplyGamepadState(Session& session, Gamepads& pads) {
    const bool pause = pads.TakePauseRequest();
    const bool lost = pads.TakeDisconnected();
    Manager* manager = session.Scene().manager.Get();
    if (manager == nullptr) return;
    // A pad gone mid-run leaves nobody steering: pause, and stop a countdown, as losing the focus does.
    if (lost) manager->OnApplicationFocusLost();
    if (pause && !lost) manager->PauseGame();
}

}  // namespace oink
