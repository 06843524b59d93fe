// The flight of a fired shot: rise to the spawn spot's height, then drop a body into play.
#include "entities/BackgroundObject.h"

#include "enemy/EnemyBoat.h"
#include "entities/EntityManager.h"
#include "flow/Manager.h"
#include "platform/core/World.h"
#include "platform/math/MathHelpers.h"
#include "platform/math/Random.h"

namespace oink {

// Flies a fired shot as a routine and turns it into a physics body at the end. A shot lists itself
// in the EntityManager's pool on waking, unless its type is Pig; Initialize then marks it in use,
// places it and starts the flight. When the flight is over it takes a pooled body of the same
// type, and Uninitialize parks the shot offscreen and frees it for another volley.
void BackgroundObject::Awake() {
    if (objectType == PhysicsBodyType::Pig) return;
    if (EntityManager* em = EntityManager::Instance()) em->BackgroundObjects().emplace_back(this);
}

void BackgroundObject::Initialize(Vec3 position, int s) {
    if (EntityManager* em = EntityManager::Instance()) em->BackgroundObjectsInUse().emplace_back(this);
    GetTransform().SetPosition(position);
    spawnSpot = s;
    // A shot started again while still flying drops its old flight first, or two routines would
    // move the same object.
    StopRoutine(movementRoutine);
    movementRoutine = StartRoutine(MoveRoutine());
}

void BackgroundObject::Uninitialize() {
    GetTransform().SetPosition({offscreenVector.x, offscreenVector.y, 0.0f});
    StopRoutine(movementRoutine);
    movementRoutine.Clear();
    if (EntityManager* em = EntityManager::Instance()) RemoveFirst(em->BackgroundObjectsInUse(), this);
}

Routine BackgroundObject::MoveRoutine() {
    const float spin = GetWorld().GetRandom().Range(-720.0f, 720.0f);
    const float y0 = GetTransform().Position().y;
    float t = 0.0f;
    while (t < 1.0f) {
        const oink::EnemyBoat* enemy = Manager::Instance().EnemyBoat();
        // The spot is read again each frame, so the flight follows a spot that moves. Rising from
        // -2 to 6, at t 0.5 with a curve value of 0.5, f is 0.25 and the shot is at height 0.
        const float yS = enemy != nullptr ? enemy->SpawnSpotPosition(spawnSpot).y : y0;
        const EntityManager* em = EntityManager::Instance();
        const float curve = em != nullptr ? em->BackgroundObjSlowdownCurve().Evaluate(t) : 1.0f;
        const float f = Clamp01(t * curve);
        const Vec3 p = GetTransform().Position();
        GetTransform().SetPosition({p.x, y0 + (yS - y0) * f, 0.0f});
        const float dt = GetTime().DeltaTime();
        GetTransform().SetRotation(GetTransform().Rotation() + spin * dt);
        t += dt;
        co_await WaitForFrame();
    }
    PhysicsBody* body = nullptr;
    if (EntityManager* em = EntityManager::Instance()) {
        switch (objectType) {
            case PhysicsBodyType::Melon: body = em->GetMelon(); break;
            case PhysicsBodyType::Crate: body = em->GetCrate(); break;
            case PhysicsBodyType::SmallMelon: body = em->GetSmallMelon(); break;
            case PhysicsBodyType::BigMelon: body = em->GetBigMelon(); break;
            case PhysicsBodyType::Pig: break;
        }
    }
    // Outside a run in play the body is taken but not put into play, so it stays free.
    if (body != nullptr && Manager::Instance().GS() == Manager::GameState::GameStarted) {
        const oink::EnemyBoat* enemy = Manager::Instance().EnemyBoat();
        const Vec2 spot = enemy != nullptr ? enemy->SpawnSpotPosition(spawnSpot) : GetTransform().Position().XY();
        body->Initialize({spot.x, spot.y, 0.0f});
    }
    // The handle is dropped first, so the StopRoutine in Uninitialize does not act on the routine
    // that is running this very line.
    movementRoutine.Clear();
    Uninitialize();
}

}  // namespace oink
