// Orthographic mapping between screen pixels and the world. The screen's height always spans
// 2 * orthographicSize world units; its width follows the screen's shape.
#include "platform/render/Camera.h"

#include "platform/core/World.h"

namespace oink {

Camera* Camera::Main() { return World::HasCurrent() ? Main(World::Current()) : nullptr; }

Camera* Camera::Main(World& world) {
    World::SingletonSlot& slot = world.CachedSlot<Camera>();
    const std::uint64_t now = world.HierarchyVersion();
    // The world empties the slot when the camera is destroyed; while nothing in the hierarchy has
    // changed since the camera was last seen active, it still is, and its object need not be read.
    if (auto* c = static_cast<Camera*>(slot.instance)) {
        if (slot.checkedAt == now) return c;
        if (c->GetObject().ActiveInHierarchy()) {
            slot.checkedAt = now;
            return c;
        }
    }
    Camera* found = world.FindFirst<Camera>();
    world.Cache(found);
    slot.checkedAt = now;
    return found;
}

float Camera::PixelsPerUnit(int screenHeight) const {
    return orthographicSize > 0.0f ? static_cast<float>(screenHeight) / (2.0f * orthographicSize) : 1.0f;
}

Vec2 Camera::ScreenToWorld(Vec2 screen, int screenWidth, int screenHeight) const {
    const float ppu = PixelsPerUnit(screenHeight);
    const Vec2 eye = GetTransform().Position().XY();
    return {eye.x + (screen.x - 0.5f * static_cast<float>(screenWidth)) / ppu,
            eye.y - (screen.y - 0.5f * static_cast<float>(screenHeight)) / ppu};
}

Vec2 Camera::WorldToScreen(Vec2 world, int screenWidth, int screenHeight) const {
    const float ppu = PixelsPerUnit(screenHeight);
    const Vec2 eye = GetTransform().Position().XY();
    return {0.5f * static_cast<float>(screenWidth) + (world.x - eye.x) * ppu,
            0.5f * static_cast<float>(screenHeight) - (world.y - eye.y) * ppu};
}

}  // namespace oink
