// Box2D world wrapper.
#include "platform/physics/Physics.h"

#include <box2d/box2d.h>

namespace oink {

struct Physics::Impl {
    explicit Impl(Vec2 g) : world(b2Vec2(g.x, g.y)) {}
    b2World world;
};

Physics::Physics(Vec2 gravity) : impl(std::make_unique<Impl>(gravity)) {}
Physics::~Physics() = default;

Vec2 Physics::Gravity() const {
    const b2Vec2 g = impl->world.GetGravity();
    return {g.x, g.y};
}

void Physics::Step(float dt) { impl->world.Step(dt, 8, 3); }

void Physics::DispatchContacts() {}

}  // namespace oink
