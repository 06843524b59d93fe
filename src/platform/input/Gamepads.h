// Gamepads, through SDL's game-controller API, as more ways into the one Input: the south button
// (A) is the finger and, like Space, presses the framed control in a menu; East (B) is Esc; the
// D-pad and the left stick move the focus frame (one step a push) and the shoulders page a list.
// Start asks for a pause, and a pad pulled out is reported, for the app to act on the run. A pad
// plugged in while the game runs works at once.
//
//   Gamepads pads;
//   while (display->PumpEvents(input)) { pads.Pump(input); ...pads.TakePauseRequest()... }
#pragma once

#include <memory>

namespace oink {

class Input;

class Gamepads {
public:
    /// Starts SDL's game-controller support and opens the pads already plugged in. Without it
    /// (no joystick support in this SDL) there are no pads; Error() says why.
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    /// Hands the pads' presses since the last call to input, and opens and closes pads as they
    /// come and go. Call once a frame, before the frame; presses are never lost between calls
    /// (events are collected as SDL queues them, whoever reads SDL's queue).
    void Pump(Input& input);

    /// Pads open now.
    [[nodiscard]] int Connected() const;
    /// True once after Start was pressed on any pad.
    [[nodiscard]] bool TakePauseRequest();
    /// True once after an open pad was pulled out (what it held is let go at once).
    [[nodiscard]] bool TakeDisconnected();
    /// Why there are no pads, if SDL's game-controller support could not start; else empty.
    [[nodiscard]] const char* Error() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace oink
