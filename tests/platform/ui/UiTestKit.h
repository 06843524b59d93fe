// A world with the UI router installed and helpers to build elements and move pointers, for the
// UI toolkit's tests. The default screen is 1080 x 2340: one pixel per canvas unit.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"

namespace oink {

/// Compares rectangles to a hundredth of a unit, naming what is compared.
inline void ExpectRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.width, want.width, 0.01f) << what;
    EXPECT_NEAR(got.height, want.height, 0.01f) << what;
}

class UiTestKit {
public:
    static constexpr float SCREEN_H = 2340.0f;
    static constexpr double FRAME = 1.0 / 60.0;

    UiTestKit() { world.SetPointerRouter(UiEventSystem::Route); }

    Object& MakeCanvas(const std::string& name = "canvas") {
        Object& o = world.CreateObject(name);
        o.AddComponent<Canvas>();
        return o;
    }
    /// An element with its bottom-left corner at (r.x, r.y) of its parent, with an Image.
    Object& MakeElement(Object& parent, const std::string& name, Rect r, bool image = true) {
        Object& o = world.CreateObject(name, &parent.GetTransform());
        o.AddComponent<RectTransform>().Set({0, 0}, {0, 0}, {0, 0}, {r.x, r.y}, {r.width, r.height});
        if (image) o.AddComponent<Image>();
        return o;
    }

    /// Canvas units to screen pixels (y down).
    static Vec2 Screen(Vec2 canvas) { return {canvas.x, SCREEN_H - canvas.y}; }
    void Down(Vec2 at, std::int64_t pointer = 0) { Push(PointerEvent::Type::Down, at, pointer); }
    void Move(Vec2 at, std::int64_t pointer = 0) { Push(PointerEvent::Type::Move, at, pointer); }
    void Up(Vec2 at, std::int64_t pointer = 0) { Push(PointerEvent::Type::Up, at, pointer); }
    void Wheel(Vec2 at, float notches) {
        world.GetInput().PushPointer({PointerEvent::Type::Wheel, Screen(at), PointerEvent::MOUSE, {0.0f, notches}});
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) world.Frame(FRAME);
    }
    /// A finger dragged from one point to another in `steps` frames, one move a frame, then lifted.
    void Drag(Vec2 from, Vec2 to, int steps, bool lift = true) {
        Down(from);
        Frames();
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            Frames();
        }
        if (lift) {
            Up(to);
            Frames();
        }
    }

    World world;

private:
    void Push(PointerEvent::Type type, Vec2 at, std::int64_t pointer) {
        world.GetInput().PushPointer({type, Screen(at), pointer});
    }
};

}  // namespace oink
