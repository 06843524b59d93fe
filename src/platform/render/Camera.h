// An orthographic camera looking down -z at its object's world position (its rotation is not
// used: the game's camera only moves).
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace oink {

class World;

class Camera : public Component {
public:
    /// Half the height of the view in world units.
    float orthographicSize = 10.0f;
    Color background = Color::FromHex(0x2a9fd6);

    /// The camera the scene is seen through: the one found last time while its object stays
    /// active, else the first camera on an active object; nullptr if there is none. Cheap: it is
    /// asked every frame.
    [[nodiscard]] static Camera* Main();
    [[nodiscard]] static Camera* Main(World& world);
    /// Screen pixels (top-left origin) to world, for a screen of the given size.
    [[nodiscard]] Vec2 ScreenToWorld(Vec2 screen, int screenWidth, int screenHeight) const;
    [[nodiscard]] Vec2 WorldToScreen(Vec2 world, int screenWidth, int screenHeight) const;
    /// Screen pixels per world unit: the screen's height spans 2 * orthographicSize units.
    [[nodiscard]] float PixelsPerUnit(int screenHeight) const;
    /// Half the width in world units of a view width pixels wide, on a screen of that height.
    [[nodiscard]] float HalfWidth(int width, int screenHeight) const {
        return 0.5f * static_cast<float>(width) / PixelsPerUnit(screenHeight);
    }
};

}  // namespace oink
