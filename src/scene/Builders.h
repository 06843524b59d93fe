// The parts of the game scene, each built by one function; GameScene.cpp wires them together.
#pragma once

#include <memory>

#include "collection/PigIDList.h"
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
struct BodyTuning;

struct CameraRig {
    CameraMovement* movement;
    CameraShake* shake;
    Camera* camera;
};

CameraRig BuildCamera(SceneContext& ctx);
/// Sky, sea, borders and the offscreen marker; wires the Manager's borders and markers.
void BuildScenery(SceneContext& ctx, Manager& manager);
Boat& BuildBoat(SceneContext& ctx, Manager& manager);
EnemyBoat& BuildEnemyBoat(SceneContext& ctx);
/// The two figures of a lost pig.
void BuildFigures(SceneContext& ctx, Manager& manager);
/// The catalogue: one inactive definition per pig, each with the template of its copy in play.
PigIDListRef BuildCatalogue(SceneContext& ctx);
/// A body's bounce strength and speed caps from its tuning.
void ApplyBodyTuning(PhysicsBody& body, const BodyTuning& tuning);
/// Templates of every pooled object, and the pools' tuning.
void BuildPools(SceneContext& ctx, EntityManager& entities);
/// Canvases: heads-up display, game-over screens, splash, how-to-play window, menu shell.
void BuildHud(SceneContext& ctx, Manager& manager, const PigIDListRef& catalogue);

}  // namespace oink
