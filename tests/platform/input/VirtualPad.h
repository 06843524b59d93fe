// A gamepad for the tests: SDL's virtual joystick, laid out as SDL's game controller (its
// buttons and axes in SDL_GameControllerButton and SDL_GameControllerAxis order, which SDL maps
// by itself). Needs SDL's joystick support started (a Gamepads does that). Headless: no display.
#pragma once

#include <SDL.h>

namespace oink {

class VirtualPad {
public:
    VirtualPad() {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index >= 0) joystick = SDL_JoystickOpen(index);
        if (joystick != nullptr) id = SDL_JoystickInstanceID(joystick);
    }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;
    ~VirtualPad() { Unplug(); }

    [[nodiscard]] bool Plugged() const { return joystick != nullptr; }
    /// Takes effect at SDL's next event pump (Gamepads::Pump), as a real pad's report would.
    void Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
    }
    void Axis(SDL_GameControllerAxis axis, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick, axis, value); }
    /// The cable pulled out.
    void Unplug() {
        if (joystick == nullptr) return;
        SDL_JoystickClose(joystick);
        joystick = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }

private:
    SDL_Joystick* joystick = nullptr;
    SDL_JoystickID id = -1;
};

}  // namespace oink
