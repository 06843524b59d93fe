// The one input of the game: how many fingers touch the screen. Real touches, a held left mouse
// button and a held Space bar each count. Sampled once per frame; a press released again before
// the sample still counts for that frame, so no tap is dropped. The game feels touches in its
// physics steps, and a frame may run none: a press let go of before any step felt it keeps
// counting until one has (the world reports such frames with SampleNotFelt).
//
// Pointer events for the UI are kept per frame in play-area pixels (top-left origin): down, up,
// move (a finger or the mouse moved; the UI router turns moves of a held pointer into drags) and
// wheel (mouse wheel notches at the mouse position). Backends push them as they arrive:
//   input.PushPointer({PointerEvent::Type::Move, {x, y}, PointerEvent::MOUSE});
//   input.PushPointer({PointerEvent::Type::Wheel, {x, y}, PointerEvent::MOUSE, {0.0f, 1.0f}});
//
// Key presses the UI uses (Esc, Enter, Space, Tab, the arrows, Page Up and Page Down) are kept
// per frame the same way: input.PushKey({KeyEvent::Key::Enter}). Space also holds like a finger
// (SetKeyHeld) unless the UI takes the press for a button (TakeKeyHold).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector.h"

namespace oink {

class Component;

struct PointerEvent {
    enum class Type { Down, Up, Move, Wheel };
    Type type;
    Vec2 screen;  // pixels from the top-left of the play area
    /// Which pointer: a finger's id, or MOUSE for the mouse. A down, its moves and its up share it.
    std::int64_t pointer = 0;
    /// Wheel events only: notches turned, x to the right, y away from the player (scroll up).
    Vec2 wheel{};

    static constexpr std::int64_t MOUSE = -1;
};

struct KeyEvent {
    enum class Key { Escape, Enter, Space, Tab, Up, Down, Left, Right, PageUp, PageDown };
    Key key;
    bool shift = false;
};

/// A pointer that went down on the UI and waits for its up (kept by the UI router): the control
/// it pressed, the drag handler above it, where it went down and where it was last seen.
struct PointerCapture {
    std::int64_t pointer = 0;
    Ref<Component> target;      // the pressed Button or Toggle; empty once a drag took over
    Ref<Component> dragTarget;  // the component that takes this pointer's drag, if any
    Vec2 pressScreen{};
    Vec2 lastScreen{};
    float canvasScale = 1.0f;   // screen pixels per canvas unit of the canvas that was hit
    bool dragging = false;
};

/// What the keyboard is on (kept by the UI router): the control Enter or Space presses, the
/// screen that chose it, and whether the player is using the keyboard (a pointer press ends that).
struct KeyboardFocus {
    Ref<Component> control;  // a Button or a Toggle
    Ref<Component> screen;   // the front-most ScreenKeys when focus was last placed
    bool keyboardInUse = false;
};

class Input {
public:
    /// Backends report presses and releases as they arrive.
    void TouchDown(std::int64_t finger);
    void TouchUp(std::int64_t finger);
    void SetMouseHeld(bool held);
    void SetKeyHeld(bool held);
    /// Releases everything (window lost focus). Every pointer still down gets an up far outside
    /// the screen, so a held control lets go without acting and a drag ends where it was.
    void ReleaseAll();
    /// Queues a key press for the next frame (auto-repeats included: a held arrow keeps moving).
    void PushKey(KeyEvent event) { pendingKeys.push_back(event); }
    /// The UI used this frame's key hold (Space pressed a button): it stops counting as a touch,
    /// from this frame's sample on, until the key goes up.
    void TakeKeyHold();
    /// Queues a pointer event for the next frame. Moves of one pointer that follow each other
    /// without another event between them are merged into the last one (a mouse reports many
    /// per frame; only where it went matters).
    void PushPointer(PointerEvent event);

    /// Touches on the screen in this frame.
    [[nodiscard]] int TouchCount() const { return sampledCount; }
    /// Pointer events that arrived before this frame's sample.
    [[nodiscard]] const std::vector<PointerEvent>& PointerEvents() const { return framePointers; }
    /// Key presses that arrived before this frame's sample.
    [[nodiscard]] const std::vector<KeyEvent>& KeyEvents() const { return frameKeys; }
    /// The UI router's pointer captures; they live with the world's input.
    [[nodiscard]] std::vector<PointerCapture>& Captures() { return captures; }
    /// The UI router's keyboard focus; it lives with the world's input too.
    [[nodiscard]] KeyboardFocus& Focus() { return focus; }

    /// Called by the world at the start of each frame.
    void BeginFrame();
    /// Called by the world when a frame's game time ran no physics step: nothing has felt this
    /// sample's touches yet, so those let go of count on in the next sample. A frame whose clock
    /// stood still (paused) needs no call: a touch made while the game is frozen is lost with it.
    void SampleNotFelt() { sampleFelt = false; }
    /// Whether this frame's steps felt its sample: false once SampleNotFelt has been called.
    [[nodiscard]] bool SampleFelt() const { return sampleFelt; }

private:
    /// One input that is held down or not (the mouse button, a key), and the first sample its
    /// press is part of. Every such input goes through Hold.
    struct HeldInput {
        bool held = false;
        std::uint64_t pressSample = 0;
    };
    /// Presses or lets go of one held input (nothing if it already is so); true for a release that
    /// no step had felt, which lingers.
    bool Hold(HeldInput& input, bool held);
    /// A press, and the first sample it will be part of.
    [[nodiscard]] std::uint64_t Press();
    /// A release of the press made for that sample; true if no step had felt it (it lingers).
    bool Release(std::uint64_t pressSample);

    struct Finger {
        std::int64_t id;
        std::uint64_t pressSample;
    };
    std::vector<Finger> fingers;
    std::vector<std::int64_t> pointersDown;  // pointers with a down event and no up yet
    std::vector<PointerEvent> pendingPointers;
    std::vector<PointerEvent> framePointers;
    std::vector<PointerCapture> captures;
    std::vector<KeyEvent> pendingKeys;
    std::vector<KeyEvent> frameKeys;
    KeyboardFocus focus;
    int held = 0;
    int lingering = 0;          // presses let go of before a step felt them: they still count
    int lingeringInSample = 0;  // of those, the ones already part of this frame's count
    int sampledCount = 0;
    std::uint64_t samples = 0;     // samples taken so far; the current one is number `samples`
    std::uint64_t feltThrough = 0; // the last sample before the current one that a step felt
    bool sampleFelt = true;        // the current sample has been (or will be) felt
    HeldInput mouse;
    HeldInput key;
    bool keyLingering = false;          // one of the lingering presses is the key's
    bool keyLingeringInSample = false;  // and it is part of this frame's count
    bool keyInSample = false;  // the key's hold or tap is part of this frame's count
    bool keyTaken = false;     // the UI took the key's press; its release is not a touch's
};

}  // namespace oink
