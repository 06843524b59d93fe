// Touch counting with tap latching: a press counts until a physics step has felt it.
#include "platform/input/Input.h"

#include <algorithm>

namespace oink {

std::uint64_t Input::Press() {
    ++held;
    return samples + 1;
}

bool Input::Release(std::uint64_t pressSample) {
    if (held == 0) return false;
    --held;
    // Felt if a step has seen a sample it was part of: the current one (unless it ran no step),
    // or an earlier one.
    const std::uint64_t felt = sampleFelt ? samples : feltThrough;
    if (pressSample <= felt) return false;
    ++lingering;
    return true;
}

void Input::TouchDown(std::int64_t finger) {
    auto same = [finger](const Finger& f) { return f.id == finger; };
    if (std::find_if(fingers.begin(), fingers.end(), same) != fingers.end()) return;
    fingers.push_back({finger, Press()});
}

void Input::TouchUp(std::int64_t finger) {
    auto it = std::find_if(fingers.begin(), fingers.end(), [finger](const Finger& f) { return f.id == finger; });
    if (it == fingers.end()) return;
    const std::uint64_t pressSample = it->pressSample;
    fingers.erase(it);
    Release(pressSample);
}

bool Input::Hold(HeldInput& input, bool h) {
    if (h == input.held) return false;
    input.held = h;
    if (h) {
        input.pressSample = Press();
        return false;
    }
    return Release(input.pressSample);
}

void Input::SetMouseHeld(bool h) { Hold(mouse, h); }

void Input::SetKeyHeld(bool h) {
    if (!h && keyTaken) {
        keyTaken = false;
        return;
    }
    if (h) keyTaken = false;  // a new press: the taken one's release was lost
    if (Hold(key, h)) keyLingering = true;
}

void Input::TakeKeyHold() {
    if (key.held) {
        key.held = false;
        keyTaken = true;
        --held;
    }
    if (keyLingeringInSample) {
        keyLingering = false;
        keyLingeringInSample = false;
        --lingering;
        --lingeringInSample;
    }
    // The press is already counted in this frame's sample: take it back out.
    if (keyInSample && sampledCount > 0) --sampledCount;
    keyInSample = false;
}

void Input::ReleaseAll() {
    while (!fingers.empty()) TouchUp(fingers.back().id);
    SetMouseHeld(false);
    SetKeyHeld(false);
    constexpr float FAR_AWAY = -1.0e9f;
    while (!pointersDown.empty())
        PushPointer({PointerEvent::Type::Up, {FAR_AWAY, FAR_AWAY}, pointersDown.back()});
}

void Input::PushPointer(PointerEvent event) {
    if (event.type == PointerEvent::Type::Move) {
        // Only the newest queued event can absorb a move, so moves never slip past a down, an up
        // or another pointer's event.
        if (!pendingPointers.empty() && pendingPointers.back().type == PointerEvent::Type::Move &&
            pendingPointers.back().pointer == event.pointer) {
            pendingPointers.back().screen = event.screen;
            return;
        }
    } else if (event.type != PointerEvent::Type::Wheel) {
        auto it = std::find(pointersDown.begin(), pointersDown.end(), event.pointer);
        if (event.type == PointerEvent::Type::Down) {
            if (it == pointersDown.end()) pointersDown.push_back(event.pointer);
        } else if (it != pointersDown.end()) {
            pointersDown.erase(it);
        }
    }
    pendingPointers.push_back(event);
}

void Input::BeginFrame() {
    // The last sample's lingering presses were felt with it, unless its frame ran no step.
    if (sampleFelt) {
        feltThrough = samples;
        lingering -= lingeringInSample;
        if (keyLingeringInSample) keyLingering = false;
    }
    sampleFelt = true;
    ++samples;
    lingeringInSample = lingering;
    keyLingeringInSample = keyLingering;
    sampledCount = held + lingering;
    keyInSample = key.held || keyLingering;
    framePointers.swap(pendingPointers);
    pendingPointers.clear();
    frameKeys.swap(pendingKeys);
    pendingKeys.clear();
}

}  // namespace oink
