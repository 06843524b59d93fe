// Wires the scene's parts together under one build, so that every component wakes only once all
// references are set.
#include "scene/GameScene.h"

#include <memory>
#include <set>
#include <string_view>

#include "enemy/EnemyBoat.h"
#include "environment/CameraShake.h"
#include "entities/EntityManager.h"
#include "flow/CameraMovement.h"
#include "flow/CanvasFader.h"
#include "flow/Manager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "play/Boat.h"
#include "play/Pig.h"
#include "save/SaveManager.h"
#include "scene/ArtLibrary.h"
#include "scene/Builders.h"
#include "scene/Content.h"
#include "scene/KeyboardFrame.h"
#include "scene/SceneryParts.h"
#include "ui/TutorialWindow.h"
#include "ui/UIScript.h"

namespace oink {

namespace {
void WireSounds(const SoundLibrary& sounds, Manager& manager) {
    manager.gameStart = sounds.Find(SoundNames::GAME_START);
    manager.closeMenu = sounds.Find(SoundNames::CLOSE_MENU);
    manager.openMenu = sounds.Find(SoundNames::OPEN_MENU);
    manager.select = sounds.Find(SoundNames::SELECT);
    manager.optionBlip = sounds.Find(SoundNames::OPTION_BLIP);
    manager.launchSound = sounds.Find(SoundNames::LAUNCH);
    manager.newHighScoreSound = sounds.Find(SoundNames::NEW_HIGH_SCORE);
    manager.newHighScoreApplause = sounds.Find(SoundNames::APPLAUSE);
    manager.pauseSound = sounds.Find(SoundNames::PAUSE);
    manager.unpauseSound = sounds.Find(SoundNames::UNPAUSE);
    manager.unpauseBeeps = sounds.Find(SoundNames::COUNTDOWN_BEEP);
}
std::shared_ptr<const std::set<std::string, std::less<>>> PigIds(const Content& content) {
    auto ids = std::make_shared<std::set<std::string, std::less<>>>();
    for (const PigEntry& pig : content.pigs) ids->insert(pig.id);
    return ids;
}
AudioSource& LoopingSource(World& world, Object& parent, const char* name, AudioClipRef clip, float volume) {
    AudioSource& source = MakeChild(world, &parent, name).AddComponent<AudioSource>();
    source.clip = std::move(clip);
    source.loop = true;
    source.volume = volume;
    return source;
}
}  // namespace

GameScene BuildGameScene(World& world, const Content& content, ArtLibrary& art) {
    RegisterSortingLayers();
    SceneContext ctx{world, content, art};
    GameScene scene;
    World::BuildScope build(world);

    scene.save = &MakeChild(world, nullptr, "SaveManager").AddComponent<SaveManager>();
    // A stored current pig that the catalogue lacks could never be put on the boat.
    scene.save->knownPig = [ids = PigIds(content)](std::string_view id) { return ids->contains(id); };

    Object& managerObject = MakeChild(world, nullptr, "Manager");
    Manager& manager = managerObject.AddComponent<Manager>();
    const Tuning& t = content.tuning;
    manager.gameOverScreenDelay = t.manager.gameOverScreenDelay;
    manager.ghostPigDelay = t.manager.ghostPigDelay;
    manager.stingerDelay = t.manager.stingerDelay;
    manager.belowScreen = t.manager.belowScreen;
    WireSounds(content.sounds, manager);
    manager.tips = content.tips;
    manager.bgm = &LoopingSource(world, managerObject, "Music", content.sounds.Find(SoundNames::MUSIC), 0.55f);
    scene.manager = &manager;

    const CameraRig rig = BuildCamera(ctx);
    manager.cameraMovement = rig.movement;
    manager.cameraShake = rig.shake;
    manager.mainCamera = rig.camera;
    scene.camera = rig.camera;
    scene.cameraMovement = rig.movement;

    scene.environment = BuildSeaAndSky(ctx).environment;
    BuildScenery(ctx, manager);
    scene.enemy = &BuildEnemyBoat(ctx);
    manager.enemyBoat = scene.enemy;
    scene.boat = &BuildBoat(ctx, manager);
    BuildBoatWater(ctx, *scene.boat);
    BuildFigures(ctx, manager);
    const PigIDListRef catalogue = BuildCatalogue(ctx);

    Object& entitiesObject = MakeChild(world, nullptr, "EntityManager");
    EntityManager& entities = entitiesObject.AddComponent<EntityManager>();
    entities.pigList = catalogue;
    entities.oinkList = content.oinks;
    entities.ambience = &LoopingSource(world, entitiesObject, "Ambience", content.sounds.Find(SoundNames::AMBIENCE), 0.35f);
    BuildPools(ctx, entities);
    scene.entities = &entities;

    BuildHud(ctx, manager, catalogue);
    BuildKeyboardFrame(ctx);
    scene.ui = manager.uiScript;
    scene.tutorial = manager.tutorialWindow;
    scene.splash = world.FindFirst<CanvasFader>();
    return scene;
}

}  // namespace oink
