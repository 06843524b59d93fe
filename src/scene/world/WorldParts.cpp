// The world half of the scene: camera rig, the play area's fixtures, the player's boat and the
// figures of a lost pig (the scenery and the enemy boat have their own parts).
#include <string>

#include "environment/CameraShake.h"
#include "flow/CameraMovement.h"
#include "model/AnimatorParameters.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "play/Boat.h"
#include "play/DeadPig.h"
#include "scene/world/FigureDrift.h"
#include "scene/art/ArtLibrary.h"
#include "scene/world/Builders.h"
#include "scene/content/Content.h"

namespace oink {

CameraRig BuildCamera(SceneContext& ctx) {
    const Tuning::Camera& t = ctx.content.tuning.camera;
    World& w = ctx.world;
    Object& framings = MakeChild(w, nullptr, "Framings");
    Object& menu = MakeChild(w, &framings, "MenuFraming", {0.0f, t.menuHeight, -10.0f});
    Object& game = MakeChild(w, &framings, "GameFraming", {0.0f, t.gameHeight, -10.0f});
    Object& over = MakeChild(w, &framings, "GameOverFraming", {0.0f, t.gameOverHeight, -10.0f});

    Object& rig = MakeChild(w, nullptr, "CameraRig", {0.0f, t.menuHeight, -10.0f});
    CameraMovement& movement = rig.AddComponent<CameraMovement>();
    movement.gameCamera = &rig;
    movement.mainMenuPosition = &menu;
    movement.gamePosition = &game;
    movement.gameOverPosition = &over;
    movement.mainMenuToGameTime = t.mainMenuToGameTime;
    movement.gameToGameOverTime = t.gameToGameOverTime;
    movement.gameOverToMainMenuTime = t.gameOverToMainMenuTime;
    movement.gameOverToGameTime = t.gameOverToGameTime;

    Object& cameraObject = MakeChild(w, &rig, "Main Camera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = 10.0f;
    camera.background = ctx.content.tuning.skyTop;
    CameraShake& shake = rig.AddComponent<CameraShake>();
    shake.camTransform = &cameraObject;
    shake.shakeAmount = t.shakeAmount;
    return {&movement, &shake, &camera};
}

PlayfieldParts BuildPlayfield(SceneContext& ctx) {
    PlayfieldParts parts;
    World& w = ctx.world;
    const Tuning& t = ctx.content.tuning;
    // The sky, the sea and the rocks are SceneryParts'; these are the play area's fixtures.
    Object& scenery = MakeChild(w, nullptr, "Playfield");

    // Side borders cover the margins of screens wider than the play area.
    const float borderX = t.world.wallX + 0.6f;
    // Two lengths of post, one under the other: down past the bottom of the game-over framing.
    auto border = [&](const char* name, float x) -> Object& {
        Object& o = MakeChild(w, &scenery, name, {x, t.camera.gameHeight, 0.0f});
        const SpriteRef post = ctx.art.Sprite(name, {1.2f, 24.0f});
        AddSprite(o, post, Layers::FOREGROUND, 10);
        AddSprite(MakeChild(w, &o, "Lower", {0.0f, -24.0f, 0.0f}), post, Layers::FOREGROUND, 10);
        return o;
    };
    parts.leftBorder = &border("border_left", -borderX);
    parts.rightBorder = &border("border_right", borderX);
    parts.leftBorderGold = &border("border_left_gold", -borderX);
    parts.rightBorderGold = &border("border_right_gold", borderX);

    // The play area's side walls: plain colliders, nothing bounces off them by the game's rules.
    for (float side : {-1.0f, 1.0f}) {
        Object& wall = MakeChild(w, &scenery, side < 0 ? "WallLeft" : "WallRight",
                                 {side * (t.world.wallX + 0.5f), t.world.wallHeight * 0.5f - 10.0f, 0.0f});
        wall.AddComponent<BoxCollider>(Vec2{1.0f, t.world.wallHeight});
    }

    Object& offscreen = MakeChild(w, nullptr, "Offscreen", {t.markers.offscreen.x, t.markers.offscreen.y, 0.0f});
    parts.offscreen = &offscreen;
    Object& pointer = MakeChild(w, nullptr, "OffscreenPointer", {0.0f, t.markers.pointerY, 0.0f});
    AddSprite(pointer, ctx.art.Sprite("pointer", {0.9f, 0.9f}), Layers::FOREGROUND, 20);
    parts.offscreenPointer = &pointer;

    // Bubbles rising behind the game-over screen.
    const float xs[] = {0.0f, -3.0f, 3.0f};
    for (int i = 0; i < 3; ++i) {
        Object& o = MakeChild(w, &scenery, "Bubbles", {xs[i], t.camera.gameOverHeight - 10.0f, 0.0f});
        ParticleSystem& ps = AddEmitter(
            o,
            {.duration = 2.0f, .rate = 6.0f, .lifetime = 5.0f, .speedMin = 1.5f, .speedMax = 3.0f, .sizeMin = 0.2f,
             .sizeMax = 0.5f, .spread = 25.0f, .radius = 1.5f, .start = Color::White().WithAlpha(0.8f),
             .layer = Layers::SEA, .order = 5},
            ctx.art.Sprite("bubble", {0.4f, 0.4f}));
        parts.bubbles[static_cast<std::size_t>(i)] = &ps;
    }
    return parts;
}

Boat& BuildBoat(SceneContext& ctx) {
    World& w = ctx.world;
    const Tuning::Boat& t = ctx.content.tuning.boat;
    Object& root = MakeChild(w, nullptr, "Boat", {t.position.x, t.position.y, 0.0f});
    RigidBody& rb = root.AddComponent<RigidBody>();
    rb.SetGravityScale(0.0f);
    rb.SetMass(t.mass);
    rb.SetLinearDamping(t.linearDamping);
    rb.SetFreezeRotation(true);
    // The boat rides the surface: what lands on it never pushes it under.
    rb.SetFreezePosition(false, true);
    rb.SetSleepingAllowed(false);
    Boat& boat = root.AddComponent<Boat>();
    boat.sounds = ctx.sounds;
    boat.boatSpeed = t.boatSpeed;
    boat.brakeForcePercentageReduction = t.brakeForcePercentageReduction;
    boat.rotationMax = t.rotationMax;
    boat.rotationSpeed = t.rotationSpeed;
    boat.particleOffset = t.particleOffset;
    boat.bobAnimation = t.bobAnimation;

    // Each collider on a child at its own height: the underside's height is where bodies splash.
    BoxCollider& deck = MakeChild(w, &root, "Deck", {0.0f, t.deckY, 0.0f}).AddComponent<BoxCollider>(t.deckSize);
    deck.SetFriction(0.0f);
    BoxCollider& bottom =
        MakeChild(w, &root, "Underside", {0.0f, t.bottomY, 0.0f}).AddComponent<BoxCollider>(t.bottomSize);
    bottom.SetFriction(0.0f);
    boat.colliders = {&deck, &bottom};
    boat.bottomCollider = &bottom;

    Object& pickup = MakeChild(w, &root, "CoinPickup");
    BoxCollider& trigger = pickup.AddComponent<BoxCollider>(t.coinTrigger);
    trigger.SetIsTrigger(true);
    trigger.SetDensity(0.0f);

    Object& sprite = MakeChild(w, &root, "BoatSprite");
    AddSprite(sprite, ctx.art.Sprite("boat", t.spriteSize), Layers::DEFAULT, 0);
    boat.spriteTransform = &sprite;
    boat.boatAnimator = &sprite.AddComponent<Animator>();
    Object& seat = MakeChild(w, &sprite, "PigSeat", {t.pigSeat.x, t.pigSeat.y, 0.0f});
    SpriteRenderer& seated = AddSprite(seat, nullptr, Layers::DEFAULT, -1);
    boat.pigSprite = &seated;

    // The water the boat throws up hangs below it (SceneryParts, BuildBoatWater).
    boat.boatParticles = &MakeChild(w, &root, "Wake");

    return boat;
}

FigureParts BuildFigures(SceneContext& ctx, const CameraRig& rig) {
    World& w = ctx.world;
    const Tuning::Figures& t = ctx.content.tuning.figures;
    // The dead pig sinks to rest whole above the bottom of the game-over framing, whatever the
    // screen's shape (the camera's half-height follows it).
    const float overHeight = ctx.content.tuning.camera.gameOverHeight;
    const float restMargin = ctx.content.tuning.pig.radius * ctx.content.tuning.pig.spriteScale + 0.3f;
    Ref<Camera> camera = rig.camera;
    auto restOnScreen = [camera, overHeight, restMargin] {
        const float half = camera ? camera->orthographicSize : 10.0f;
        return overHeight - half + restMargin;
    };
    auto figure = [&](const char* name, bool ghost) -> DeadPig& {
        Object& root = MakeChild(w, nullptr, name, {-20.0f, -20.0f, 0.0f});
        DeadPig& dead = root.AddComponent<DeadPig>();
        Object& body = MakeChild(w, &root, "Picture");
        SpriteRenderer& r = AddSprite(body, nullptr, Layers::PIG, ghost ? 5 : 4,
                                      ghost ? Color(0.85f, 0.95f, 1.0f, 0.75f) : Color::White());
        r.flipY = !ghost;  // the dead pig falls belly up
        dead.spriteRenderer = &r;
        Animator& anim = root.AddComponent<Animator>();
        anim.SetController(ghost ? MakeDrift(&root, AnimParams::RISE, {0.0f, t.riseSpeed}, 0.0f)
                                 : MakeDrift(&root, AnimParams::FALL, {0.0f, -t.fallSpeed}, t.fallSpin, restOnScreen));
        dead.animator = &anim;
        if (ghost) {
            Object& halo = MakeChild(w, &root, "Halo", {0.0f, 0.85f, 0.0f});
            AddSprite(halo, ctx.art.Sprite("halo", {1.0f, 0.35f}), Layers::PIG, 6);
            Object& horns = MakeChild(w, &root, "Horns", {0.0f, 0.7f, 0.0f});
            AddSprite(horns, ctx.art.Sprite("horns", {1.1f, 0.5f}), Layers::PIG, 6);
            horns.SetActive(false);
            dead.halo = &halo;
            dead.horns = &horns;
            dead.regularHaloPos = &MakeChild(w, &root, "RegularHaloPos", {0.0f, 0.85f, 0.0f});
            dead.ballHaloPos = &MakeChild(w, &root, "BallHaloPos", {0.0f, 0.75f, 0.0f});
        }
        return dead;
    };
    return {&figure("DeadPig", false), &figure("RisingGhostPig", true)};
}

}  // namespace oink
