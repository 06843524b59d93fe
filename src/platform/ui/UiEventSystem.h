// Delivers the frame's pointer events to UI controls. Install it with
// world.SetPointerRouter(UiEventSystem::Route).
//
// A pointer lands on the front-most raycast-target Graphic under it: canvases in order of
// sorting layer, then sorting order, then creation; within a canvas, later siblings and children
// in front of their parents. A RectMask hides its children from pointers outside its rectangle.
// The control that handles it is the nearest Button or Toggle on that graphic's object or above
// it; a graphic with no control above it (an overlay) blocks what is behind. A CanvasGroup with
// blocksRaycasts off lets the pointer through its subtree.
//
// Moves of a pressed pointer become drags for the nearest DragHandler above the hit graphic once
// they pass DRAG_THRESHOLD (see PointerHandlers.h); a drag is never a click. Wheel events go to
// the nearest ScrollHandler above the graphic under the mouse. Moves of a pointer that is not
// down (the mouse hovering) reach nothing. The frame's key events follow the pointer events
// (KeyboardNavigation).
#pragma once

#include "platform/math/Vector.h"

namespace oink {

class World;
class Component;
class Graphic;

class UiEventSystem {
public:
    /// How far (canvas units of the canvas that was hit) a pressed pointer moves before a tap
    /// becomes a drag: about a fingertip's wobble on a phone.
    static constexpr float DRAG_THRESHOLD = 24.0f;

    /// Routes this frame's pointer events (World::GetInput().PointerEvents()): a down presses the
    /// control under it, the up of the same pointer releases that control, inside when the
    /// control is still the one under the pointer. A Toggle flips on an up inside.
    static void Route(World& world);
    /// The Button or Toggle that a pointer at this screen point (pixels, top-left origin of the
    /// play area) would reach, or nullptr when nothing or a blocking graphic is there.
    [[nodiscard]] static Component* ControlAt(World& world, Vec2 screen);
    /// The front-most raycast-target graphic a pointer at this screen point would land on, or
    /// nullptr.
    [[nodiscard]] static const Graphic* GraphicAt(World& world, Vec2 screen);
};

}  // namespace oink
