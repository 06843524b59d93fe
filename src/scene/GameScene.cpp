// Wires the scene's parts together under one build, so that every component wakes only once all
// references are set.
#include "scene/GameScene.h"

#include <algorithm>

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
#include "ui/TutorialWindow.h"
#include "ui/UIScript.h"

namespace oink {

namespace {
void WireSounds(const SoundLibrary& sounds, Manager& manager) {
    manager.gameStart = sounds.Find("gameStart");
    manager.closeMenu = sounds.Find("closeMenu");
    manager.openMenu = sounds.Find("openMenu");
    manager.select = sounds.Find("select");
    manager.optionBlip = sounds.Find("optionBlip");
    manager.launchSound = sounds.Find("launch");
    manager.newHighScoreSound = sounds.Find("newHighScore");
    manager.newHighScoreApplause = sounds.Find("applause");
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

    Object& managerObject = MakeChild(world, nullptr, "Manager");
    Manager& manager = managerObject.AddComponent<Manager>();
    const Tuning& t = content.tuning;
    manager.gameOverScreenDelay = t.manager.gameOverScreenDelay;
    manager.ghostPigDelay = t.manager.ghostPigDelay;
    manager.stingerDelay = t.manager.stingerDelay;
    manager.belowScreen = t.manager.belowScreen;
    WireSounds(content.sounds, manager);
    manager.bgm = &LoopingSource(world, managerObject, "Music", content.sounds.Find("music"), 0.55f);
    scene.manager = &manager;

    const CameraRig rig = BuildCamera(ctx);
    manager.cameraMovement = rig.movement;
    manager.cameraShake = rig.shake;
    manager.mainCamera = rig.camera;
    scene.camera = rig.camera;
    scene.cameraMovement = rig.movement;

    BuildScenery(ctx, manager);
    scene.enemy = &BuildEnemyBoat(ctx);
    manager.enemyBoat = scene.enemy;
    scene.boat = &BuildBoat(ctx, manager);
    BuildFigures(ctx, manager);
    const PigIDListRef catalogue = BuildCatalogue(ctx);
    // The list, not the lookup table, which the menu controller only fills when it wakes.
    scene.save->isKnownPig = [catalogue](const std::string& id) {
        if (!catalogue) return false;
        return std::ranges::any_of(catalogue->PigList, [&](const Ref<Pig>& pig) { return pig && pig->PigID() == id; });
    };

    Object& entitiesObject = MakeChild(world, nullptr, "EntityManager");
    EntityManager& entities = entitiesObject.AddComponent<EntityManager>();
    entities.pigList = catalogue;
    entities.oinkList = content.oinks;
    entities.ambience = &LoopingSource(world, entitiesObject, "Ambience", content.sounds.Find("ambience"), 0.35f);
    BuildPools(ctx, entities);
    scene.entities = &entities;

    BuildHud(ctx, manager, catalogue);
    scene.ui = manager.uiScript;
    scene.tutorial = manager.tutorialWindow;
    scene.splash = world.FindFirst<CanvasFader>();
    return scene;
}

}  // namespace oink
