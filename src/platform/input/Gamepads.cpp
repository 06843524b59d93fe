// Pads to Input. SDL's events are collected by an event watch, so a runner whose window reads
// (and drops) SDL's queue first loses no press.
#include "platform/input/Gamepads.h"

#include <SDL.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/input/Input.h"

namespace oink {

namespace {

using Key = KeyEvent::Key;

// The stick counts as pushed past 60% of its travel, and back in the middle under 30%.
constexpr Sint16 STICK_PUSHED = 19660;
constexpr Sint16 STICK_CENTRED = 9830;

struct Pad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
    bool southHeld = false;
    int stickX = 0;  // -1, 0, 1: the direction the stick last pushed on each axis
    int stickY = 0;
};

bool IsPadEvent(Uint32 type) { return type >= SDL_CONTROLLERAXISMOTION && type <= SDL_CONTROLLERDEVICEREMAPPED; }

}  // namespace

struct Gamepads::Impl {
    std::string error;
    bool started = false;
    std::mutex lock;                  // SDL may queue events from another thread
    std::vector<SDL_Event> arrived;   // filled by the watch
    std::vector<SDL_Event> handling;  // swapped with arrived in Pump
    std::vector<Pad> pads;
    int southHolds = 0;  // pads holding their south button: the finger is down while any does
    bool pauseRequested = false;
    bool disconnected = false;

    static int Watch(void* self, SDL_Event* event) {
        if (IsPadEvent(event->type)) {
            auto* impl = static_cast<Impl*>(self);
            const std::lock_guard<std::mutex> guard(impl->lock);
            impl->arrived.push_back(*event);
        }
        return 0;
    }

    Pad* Find(SDL_JoystickID id) {
        auto it = std::find_if(pads.begin(), pads.end(), [id](const Pad& p) { return p.id == id; });
        return it == pads.end() ? nullptr : &*it;
    }

    void Open(int deviceIndex) {
        if (!SDL_IsGameController(deviceIndex) || Find(SDL_JoystickGetDeviceInstanceID(deviceIndex)) != nullptr) return;
        SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
        if (controller == nullptr) return;
        pads.push_back({controller, SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))});
    }

    void SetSouth(Pad& pad, bool held, Input& input) {
        if (pad.southHeld == held) return;
        pad.southHeld = held;
        southHolds += held ? 1 : -1;
        // Space's path: the press may press the framed control, and the hold steers unless it did.
        if (held && southHolds == 1) {
            input.PushKey({Key::Space});
            input.SetKeyHeld(true);
        } else if (!held && southHolds == 0) {
            input.SetKeyHeld(false);
        }
    }

    void Close(SDL_JoystickID id, Input& input) {
        Pad* pad = Find(id);
        if (pad == nullptr) return;
        // SDL lets go of a pulled pad's buttons before it says the pad is gone; this is for a
        // backend that does not.
        SetSouth(*pad, false, input);
        SDL_GameControllerClose(pad->controller);
        pads.erase(pads.begin() + (pad - pads.data()));
        disconnected = true;
    }

    void Button(Pad& pad, Uint8 button, bool down, Input& input) {
        if (button == SDL_CONTROLLER_BUTTON_A) {
            SetSouth(pad, down, input);
            return;
        }
        if (!down) return;
        switch (button) {
            case SDL_CONTROLLER_BUTTON_B: input.PushKey({Key::Escape}); break;
            case SDL_CONTROLLER_BUTTON_START: pauseRequested = true; break;
            case SDL_CONTROLLER_BUTTON_DPAD_UP: input.PushKey({Key::Up}); break;
            case SDL_CONTROLLER_BUTTON_DPAD_DOWN: input.PushKey({Key::Down}); break;
            case SDL_CONTROLLER_BUTTON_DPAD_LEFT: input.PushKey({Key::Left}); break;
            case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: input.PushKey({Key::Right}); break;
            case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: input.PushKey({Key::PageUp}); break;
            case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: input.PushKey({Key::PageDown}); break;
            default: break;
        }
    }

    // One step each time the stick is pushed out along an axis; it must come back to the middle
    // (or be pushed the other way) before that axis steps again.
    static void Stick(int& state, Sint16 value, Key less, Key more, Input& input) {
        const int pushed = value >= STICK_PUSHED ? 1 : value <= -STICK_PUSHED ? -1 : 0;
        if (pushed != 0 && pushed != state) {
            state = pushed;
            input.PushKey({pushed > 0 ? more : less});
        } else if (value > -STICK_CENTRED && value < STICK_CENTRED) {
            state = 0;
        }
    }

    void Handle(const SDL_Event& e, Input& input) {
        switch (e.type) {
            case SDL_CONTROLLERDEVICEADDED: Open(e.cdevice.which); break;
            case SDL_CONTROLLERDEVICEREMOVED: Close(e.cdevice.which, input); break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (Pad* pad = Find(e.cbutton.which)) Button(*pad, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN, input);
                break;
            case SDL_CONTROLLERAXISMOTION:
                if (Pad* pad = Find(e.caxis.which)) {
                    // Screen down is the stick's positive y.
                    if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) Stick(pad->stickX, e.caxis.value, Key::Left, Key::Right, input);
                    if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) Stick(pad->stickY, e.caxis.value, Key::Up, Key::Down, input);
                }
                break;
            default: break;
        }
    }
};

Gamepads::Gamepads() : impl(std::make_unique<Impl>()) {
    impl->arrived.reserve(64);
    impl->handling.reserve(64);
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        impl->error = SDL_GetError();
        return;
    }
    impl->started = true;
    // The watch needs SDL's events started; the pads already there are opened here, and their
    // "added" events, if still to come, find them open.
    SDL_AddEventWatch(&Impl::Watch, impl.get());
    for (int i = 0; i < SDL_NumJoysticks(); ++i) impl->Open(i);
}

Gamepads::~Gamepads() {
    if (!impl->started) return;
    SDL_DelEventWatch(&Impl::Watch, impl.get());
    for (const Pad& pad : impl->pads) SDL_GameControllerClose(pad.controller);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::Pump(Input& input) {
    if (!impl->started) return;
    // Pads report through SDL's event pump; nothing else may pump it (a headless run).
    SDL_PumpEvents();
    // The watch has them all: what is left in SDL's queue of the pads' events is dropped, so a
    // run without a window, which never reads that queue, does not fill it.
    SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_CONTROLLERSENSORUPDATE);
    {
        const std::lock_guard<std::mutex> guard(impl->lock);
        impl->handling.swap(impl->arrived);
    }
    for (const SDL_Event& e : impl->handling) impl->Handle(e, input);
    impl->handling.clear();
}

int Gamepads::Connected() const { return static_cast<int>(impl->pads.size()); }

bool Gamepads::TakePauseRequest() { return std::exchange(impl->pauseRequested, false); }

bool Gamepads::TakeDisconnected() { return std::exchange(impl->disconnected, false); }

const char* Gamepads::Error() const { return impl->error.c_str(); }

}  // namespace oink
