// What a UI component implements to take drags and the mouse wheel. The UI router
// (UiEventSystem) finds the nearest handler above the element the pointer hit, the same way it
// finds a Button: so a list entry's button sits inside a ScrollView and both work.
//
// A press starts as a tap. Once the pointer has moved DRAG_THRESHOLD canvas units from where it
// went down, and a DragHandler is above the hit element, the press becomes a drag: the pressed
// button is let go without a click (its onPointerUp fires, onClick does not), then the handler
// gets OnBeginDrag, an OnDrag per move and OnEndDrag on release. Without a drag handler the
// press stays a press however far it moves (an up outside the button just does not click).
//
// Positions and deltas are in canvas units of the canvas that was hit, y up, origin at the
// canvas's bottom-left. Handlers are called only while their component is active and enabled.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace oink {

struct PointerDrag {
    std::int64_t pointer = 0;
    Vec2 position{};       // where the pointer is now
    Vec2 delta{};          // moved since the last call of this drag (zero in OnBeginDrag and OnEndDrag)
    Vec2 pressPosition{};  // where it went down
};

struct PointerScroll {
    Vec2 position{};  // the pointer, as above
    Vec2 wheel{};     // notches: x to the right, y away from the player (scroll up)
};

class DragHandler {
public:
    /// The pointer went down under the handler (a drag may follow). Return true to take the
    /// press: the control under the pointer is then not pressed at all (a scroll list caught
    /// while gliding). The default takes nothing.
    virtual bool OnPress(const PointerDrag& /*press*/) { return false; }
    virtual void OnBeginDrag(const PointerDrag& drag) = 0;
    virtual void OnDrag(const PointerDrag& drag) = 0;
    virtual void OnEndDrag(const PointerDrag& drag) = 0;

protected:
    ~DragHandler() = default;
};

class ScrollHandler {
public:
    virtual void OnScroll(const PointerScroll& scroll) = 0;

protected:
    ~ScrollHandler() = default;
};

/// A drag handler for scene code that wants the drag itself (turning a pig in the showcase):
/// set the callbacks it needs; unset ones are skipped. Needs a raycast-target graphic on its
/// element or below it to be hit.
class DragListener : public Component, public DragHandler {
public:
    std::function<void(const PointerDrag&)> onBeginDrag;
    std::function<void(const PointerDrag&)> onDrag;
    std::function<void(const PointerDrag&)> onEndDrag;

    void OnBeginDrag(const PointerDrag& drag) override {
        if (onBeginDrag) onBeginDrag(drag);
    }
    void OnDrag(const PointerDrag& drag) override {
        if (onDrag) onDrag(drag);
    }
    void OnEndDrag(const PointerDrag& drag) override {
        if (onEndDrag) onEndDrag(drag);
    }
};

}  // namespace oink
