// A fired shot seen in the background: it spins up from a cannon's muzzle to the height of the
// cannon's spawn spot in one second, then hands over to a pooled body of the same kind.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"
#include "play/PhysicsBody.h"

namespace oink {

class BackgroundObject : public Component {
public:
    // Set with the template.
    PhysicsBodyType objectType = PhysicsBodyType::Melon;
    Vec2 offscreenVector{0.0f, -20.0f};

    [[nodiscard]] PhysicsBodyType ObjectType() const { return objectType; }
    [[nodiscard]] int SpawnSpot() const { return spawnSpot; }
    [[nodiscard]] bool IsFlying() const { return movementRoutine.IsRunning(); }

    /// Starts a flight from position towards spawn spot s of the enemy boat.
    void Initialize(Vec3 position, int s);
    /// Parks the object and cuts its flight short (no body is handed over).
    void Uninitialize();

protected:
    void Awake() override;

private:
    Routine MoveRoutine();

    RoutineHandle movementRoutine;
    int spawnSpot = 0;
};

}  // namespace oink
