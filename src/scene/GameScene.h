// Builds the whole game scene from content: every object, template and reference the game's
// components use. The returned handles are for the app and the test harness.
#pragma once

#include "platform/core/Ref.h"

namespace oink {

class World;
struct Content;
class ArtLibrary;
class Manager;
class SaveManager;
class EntityManager;
class SoundPlayer;
class Boat;
class UIScript;
class Camera;
class TutorialWindow;
class EnemyBoat;
class CameraMovement;
class CanvasFader;
class EnvironmentManager;
class GachaManager;
class AdManager;
class RunState;
class UiSounds;

struct GameScene {
    Ref<Manager> manager;
    Ref<SaveManager> save;
    Ref<EntityManager> entities;
    Ref<SoundPlayer> sounds;
    Ref<Boat> boat;
    Ref<UIScript> ui;
    Ref<Camera> camera;
    Ref<TutorialWindow> tutorial;
    Ref<EnemyBoat> enemy;
    Ref<CameraMovement> cameraMovement;
    Ref<CanvasFader> splash;
    Ref<EnvironmentManager> environment;
    Ref<GachaManager> gacha;
    Ref<AdManager> ads;
    Ref<RunState> runState;
    Ref<UiSounds> uiSounds;
};

/// Builds into an empty world; every component wakes once the whole scene is wired.
/// Throws ContentError for art that is missing or cannot be drawn.
GameScene BuildGameScene(World& world, const Content& content, ArtLibrary& art);

}  // namespace oink
