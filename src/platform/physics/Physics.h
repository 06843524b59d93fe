// The 2D physics world. Box2D stays behind this interface: game code sees RigidBody and Collider.
#pragma once

#include <memory>

#include "platform/math/Vector.h"

namespace oink {

class Physics {
public:
    explicit Physics(Vec2 gravity);
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;
    ~Physics();

    [[nodiscard]] Vec2 Gravity() const;
    /// One fixed step: pushes moved transforms in, steps, reads body transforms back.
    void Step(float dt);
    /// Delivers the contacts that began in the last step, to both sides.
    void DispatchContacts();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace oink
