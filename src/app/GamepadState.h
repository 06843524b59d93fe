// What the gamepads mean for a running game, beyond the finger and the menu keys they feed into
// Input: Start pauses a run in play (and, paused, plays on as the big button does), and a pad
// pulled out pauses a run as a lost window focus does.
#pragma once

namespace oink {

class Gamepads;
class Session;

/// Call once a frame after Gamepads::Pump, before the frame.
void ApplyGamepadState(Session& session, Gamepads& pads);

}  // namespace oink
