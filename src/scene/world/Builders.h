// The parts of the game scene, each built by one function; GameScene.cpp wires them together.
#pragma once

#include <array>
#include <memory>

#include "platform/core/Ref.h"
#include "play/PigIDList.h"
#include "scene/SceneParts.h"

namespace oink {

class Manager;
class EntityManager;
class Boat;
class EnemyBoat;
class DeadPig;
class CameraMovement;
class CameraShake;
class Camera;
class PhysicsBody;
class ParticleSystem;
struct BodyTuning;

struct CameraRig {
    CameraMovement* movement;
    CameraShake* shake;
    Camera* camera;
};

CameraRig BuildCamera(SceneContext& ctx);
/// The play area's fixtures: side borders, walls, the offscreen marker and pointer, the bubbles
/// behind the game-over screen.
struct PlayfieldParts {
    Ref<Object> leftBorder, rightBorder, leftBorderGold, rightBorderGold;
    Ref<Object> offscreen, offscreenPointer;
    std::array<Ref<ParticleSystem>, 3> bubbles;  // middle, left, right
};
PlayfieldParts BuildPlayfield(SceneContext& ctx);
Boat& BuildBoat(SceneContext& ctx);
EnemyBoat& BuildEnemyBoat(SceneContext& ctx);
/// The two figures of a lost pig; the dead pig comes to rest in view of the camera.
struct FigureParts {
    Ref<DeadPig> deadPig;
    Ref<DeadPig> risingGhostPig;
};
FigureParts BuildFigures(SceneContext& ctx, const CameraRig& rig);
/// The catalogue: one inactive definition per pig, each with the template of its copy in play.
PigIDListRef BuildCatalogue(SceneContext& ctx);
/// A body's bounce strength and speed caps from its tuning.
void ApplyBodyTuning(PhysicsBody& body, const BodyTuning& tuning);
/// Templates of every pooled object, and the pools' tuning.
void BuildPools(SceneContext& ctx, EntityManager& entities);

}  // namespace oink
