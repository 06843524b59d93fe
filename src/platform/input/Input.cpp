// Touch counting with tap latching.
#include "platform/input/Input.h"

#include <algorithm>

namespace oink {

// held carries over from frame to frame, while pressesSinceSample restarts at zero with each
// sample and tells Release whether a press still waits to be counted.
void Input::Press() {
    ++held;
    ++pressesSinceSample;
}

void Input::Release() {
    if (held == 0) return;
    --held;
    // A press that arrived after the last sample and is already over would otherwise be lost.
    if (pressesSinceSample > 0) {
        // A finger down and up between two samples leaves held at 0 and one tap, so BeginFrame
        // still counts 0 + 1 = 1.
        --pressesSinceSample;
        ++tapsSinceSample;
    }
}

void Input::TouchDown(std::int64_t finger) {
    // A repeated down for the same finger must not count twice, since its single up releases only
    // once.
    if (std::find(fingers.begin(), fingers.end(), finger) != fingers.end()) return;
    fingers.push_back(finger);
    Press();
}

void Input::TouchUp(std::int64_t finger) {
    auto it = std::find(fingers.begin(), fingers.end(), finger);
    if (it == fingers.end()) return;
    fingers.erase(it);
    Release();
}

void Input::SetMouseHeld(bool h) {
    if (h == mouseHeld) return;
    mouseHeld = h;
    h ? Press() : Release();
}

void Input::SetKeyHeld(bool h) {
    if (!h && keyTaken) {
        keyTaken = false;
        return;
    }
    if (h) keyTaken = false;  // a new press: the taken one's release was lost
    if (h == keyHeld) return;
    keyHeld = h;
    if (h) {
        Press();
    } else {
        // Checked before Release, which may use up the last unsampled press and bring the counter
        // to 0.
        if (pressesSinceSample > 0) ++keyTapsSinceSample;
        Release();
    }
}

// Lowers held directly because Release would turn an unsampled press into a tap, and the next
// frame would count it.
void Input::TakeKeyHold() {
    if (keyHeld) {
        keyHeld = false;
        keyTaken = true;
        --held;
        if (pressesSinceSample > 0) --pressesSinceSample;
    }
    // The press is already counted in this frame's sample: take it back out.
    if (keyInSample && sampledCount > 0) --sampledCount;
    // Cleared so that a second call in the same frame does not subtract the key again.
    keyInSample = false;
}

void Input::ReleaseAll() {
    while (!fingers.empty()) TouchUp(fingers.back());
    SetMouseHeld(false);
    SetKeyHeld(false);
    constexpr float FAR_AWAY = -1.0e9f;
    // Ends because PushPointer takes each pointer out of pointersDown on its up.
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
    sampledCount = held + tapsSinceSample;
    // Must be worked out before the key's tap counter is reset below.
    keyInSample = keyHeld || keyTapsSinceSample > 0;
    tapsSinceSample = 0;
    pressesSinceSample = 0;
    keyTapsSinceSample = 0;
    framePointers.swap(pendingPointers);
    pendingPointers.clear();
    frameKeys.swap(pendingKeys);
    pendingKeys.clear();
}

}  // namespace oink
