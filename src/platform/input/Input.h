// The one input of the game: how many fingers touch the screen. Real touches, a held left mouse
// button and a held Space bar each count. Sampled once per frame; a press released again before
// the sample still counts for that frame, so no tap is dropped. Pointer events for the UI are
// kept per frame in screen pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vector.h"

namespace oink {

struct PointerEvent {
    enum class Type { Down, Up };
    Type type;
    Vec2 screen;  // pixels from the top-left of the window's drawable area
};

class Input {
public:
    /// Backends report presses and releases as they arrive.
    void TouchDown(std::int64_t finger);
    void TouchUp(std::int64_t finger);
    void SetMouseHeld(bool held);
    void SetKeyHeld(bool held);
    /// Releases everything (window lost focus).
    void ReleaseAll();
    void PushPointer(PointerEvent event);

    /// Touches on the screen in this frame.
    [[nodiscard]] int TouchCount() const { return sampledCount; }
    /// Pointer events that arrived before this frame's sample.
    [[nodiscard]] const std::vector<PointerEvent>& PointerEvents() const { return framePointers; }

    /// Called by the world at the start of each frame.
    void BeginFrame();

private:
    void Press();
    void Release();

    std::vector<std::int64_t> fingers;
    std::vector<PointerEvent> pendingPointers;
    std::vector<PointerEvent> framePointers;
    int held = 0;
    int tapsSinceSample = 0;  // presses that began and ended since the last sample
    int pressesSinceSample = 0;
    int sampledCount = 0;
    bool mouseHeld = false;
    bool keyHeld = false;
};

}  // namespace oink
