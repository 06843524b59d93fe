// The enemy boat on the horizon: the bobbing pirate ship with its five cannons, the boar in the
// water beside it with its splashes, the spawn spots above the play area, and the scripts.
#include <string>

#include "enemy/Difficulty.h"
#include "enemy/EnemyBoat.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/art/ArtLibrary.h"
#include "scene/world/Builders.h"
#include "scene/content/Content.h"
#include "scene/content/ContentReader.h"
#include "scene/world/EnemyAnimations.h"

namespace oink {

namespace {
// Layout, in world units relative to the enemy boat's origin. The ship is far off: its pictures
// are drawn at DISTANCE_SCALE of their size.
constexpr float DISTANCE_SCALE = 0.62f;
// Drawn at DISTANCE_SCALE, the hull measures about 3.22 by 1.61 world units in the scene; the
// sprite is requested at this full size and shrunk by its object's scale.
constexpr Vec2 HULL_SIZE{5.2f, 2.6f};
constexpr Vec2 BARREL_SIZE{0.42f, 0.68f};  // before the distance scale; the muzzle is at its top
constexpr Vec2 BOAR_SIZE{1.6f, 1.6f};
constexpr float BOAR_X = -2.45f;
// Heights local to the enemy boat's root, on which the boar hangs. The clips work with differences
// from `up`: the breach peaks at 1.9 + 0.12 = 2.02 above the swimming pose, and surfacing starts
// 1.18 below it.
constexpr BoarPoses BOAR_POSES{.down = -1.3f, .up = -0.12f, .peek = 0.45f, .breach = 1.9f};
// Lies between the boar's `down` (-1.3) and `up` (-0.12) poses, so the boar crosses it on the way
// up and again on the way down.
constexpr float WATER_LINE = -0.55f;  // where the boar meets the sea
// Muzzle smoke and the boar's splashes are drawn over the back waves.
constexpr const char* SPLASH_LAYER = Layers::ENEMY;

const Color SMOKE = Color::FromHex(0xcfc8bd);
const Color SPRAY = Color::FromHex(0xe8f7ff);
const Color FOAM = Color::FromHex(0xffffff, 0.85f);

// Turns a missing clip into a ContentError while the scene is being built, naming the entry as
// "sounds.<name>", instead of leaving a null clip on the enemy boat.
AudioClipRef RequiredSound(const SoundLibrary& sounds, const char* name) {
    if (AudioClipRef clip = sounds.Find(name)) return clip;
    throw ContentError("sounds.json", std::string("sounds.") + name, "missing: the enemy boat plays it");
}

// Compares the exact, case-sensitive name with that of each level, counting from 0; this relies on
// the enum's values being contiguous from zero up to SCENARIO_DIFFICULTY_COUNT.
ScenarioDifficulty DifficultyNamed(const std::string& name) {
    for (int d = 0; d < SCENARIO_DIFFICULTY_COUNT; ++d)
        if (DifficultyName(static_cast<ScenarioDifficulty>(d)) == name) return static_cast<ScenarioDifficulty>(d);
    return ScenarioDifficulty::Baby;  // Tuning::Read has refused any other name
}

// `at` is local to `parent`, so the choice of parent decides what the effect moves with: the
// boar's drips hang on the boar, its splashes on the root.
ParticleSystem& Effect(SceneContext& ctx, Object& parent, const char* name, Vec2 at, const EmitterLook& look,
                       const char* sprite) {
    Object& o = MakeChild(ctx.world, &parent, name, {at.x, at.y, 0.0f});
    return AddEmitter(o, look, ctx.art.Sprite(sprite, {0.25f, 0.25f}));
}

// A burst of water thrown up from the surface; `scale` sizes the whole splash.
EmitterLook Spray(float scale, int drops) {
    // One burst with no steady rate. `scale` multiplies speed, size and radius but leaves gravity
    // and lifetime alone: at 1.5 the top speed is 5.4 against the same gravity of 6, so the drops
    // climb more than 1.5 times as high. The drop count is passed separately. Designated
    // initializers have to follow the field order of EmitterLook.
    return {.loop = false, .duration = 0.1f, .rate = 0.0f, .burst = drops, .lifetime = 0.9f, .speedMin = 1.5f * scale,
            .speedMax = 3.6f * scale, .sizeMin = 0.08f * scale, .sizeMax = 0.18f * scale, .spread = 70.0f,
            .radius = 0.25f * scale, .gravity = 6.0f, .start = SPRAY, .end = SPRAY.WithAlpha(0.0f),
            .layer = SPLASH_LAYER, .order = 2};
}

// The low counterpart of Spray: slow, widely spread and hardly pulled down, so it stays near the
// surface. Its count is fixed at 14, so a larger scale gives bigger, more scattered flecks rather
// than more of them.
EmitterLook FoamRing(float scale) {
    return {.loop = false, .duration = 0.1f, .rate = 0.0f, .burst = 14, .lifetime = 0.7f, .speedMin = 0.4f * scale,
            .speedMax = 1.1f * scale, .sizeMin = 0.12f * scale, .sizeMax = 0.24f * scale, .spread = 160.0f,
            .radius = 0.35f * scale, .gravity = 0.5f, .start = FOAM, .end = FOAM.WithAlpha(0.0f), .layer = SPLASH_LAYER,
            .order = 1};
}

// `origin` must be the position of the enemy boat's root, because the muzzles in the tuning share
// its coordinate space while the cannons are placed relative to the ship.
void BuildCannons(SceneContext& ctx, EnemyBoat& enemy, Object& ship, Vec2 origin) {
    const Tuning::Enemy& t = ctx.content.tuning.enemy;
    // Pivot at the foot, so a shot squashes the barrel down onto its carriage.
    const SpriteRef barrelPicture = ctx.art.Sprite("cannon", BARREL_SIZE, {0.5f, 0.0f});
    // 0.68 * 0.62 = about 0.42 units: the distance from the barrel's foot, where the cannon object
    // stands, up to the muzzle.
    const float barrelHeight = BARREL_SIZE.y * DISTANCE_SCALE;
    for (std::size_t i = 0; i < t.muzzles.size(); ++i) {
        // With the boat at (0, 4), a muzzle tuned at (1, 4.5) becomes (1, 0.5) on the ship, and
        // the cannon's foot lands at y = 0.5 - 0.42 = 0.08.
        const Vec2 muzzle = t.muzzles[i] - origin;
        Object& cannon = MakeChild(ctx.world, &ship, "Cannon" + std::to_string(i), {muzzle.x, muzzle.y - barrelHeight, 0.0f});
        // The barrel keeps a scale of 1 and the picture below it carries the distance scale, so an
        // animation can squash the barrel without knowing about DISTANCE_SCALE.
        Object& barrel = MakeChild(ctx.world, &cannon, "Barrel");
        Object& picture = MakeChild(ctx.world, &barrel, "Picture");
        picture.GetTransform().SetLocalScale({DISTANCE_SCALE, DISTANCE_SCALE, 1.0f});
        AddSprite(picture, barrelPicture, Layers::BACKGROUND, 0);
        // Hung on the cannon rather than the barrel, so squashing the barrel does not shift the
        // smoke off the muzzle. Negative gravity lets it rise.
        ParticleSystem& smoke =
            Effect(ctx, cannon, "Smoke", {0.0f, barrelHeight},
                   {.loop = false, .duration = 0.1f, .rate = 0.0f, .burst = 14, .lifetime = 1.1f, .speedMin = 0.4f,
                    .speedMax = 1.2f, .sizeMin = 0.22f, .sizeMax = 0.45f, .spread = 80.0f, .radius = 0.08f,
                    .gravity = -0.5f, .start = SMOKE, .end = SMOKE.WithAlpha(0.0f), .layer = SPLASH_LAYER},
                   "particle_dot");
        // Barrel and smoke are appended in step, so index i in both lists is the cannon of muzzle
        // i.
        enemy.cannonBarrels.emplace_back(&barrel);
        enemy.cannonSmokes.emplace_back(&smoke);
    }
}

void BuildBoar(SceneContext& ctx, EnemyBoat& enemy, Object& root) {
    World& w = ctx.world;
    Object& boar = MakeChild(w, &root, "Boar", {BOAR_X, BOAR_POSES.down, 0.0f});
    // Must be set before the animator first ticks: the controller captures this scale and the x
    // position then, and multiplies its clips' scale onto the captured value.
    boar.GetTransform().SetLocalScale({DISTANCE_SCALE, DISTANCE_SCALE, 1.0f});
    // Behind the back waves, which hide it when it is down and its neck when it is up.
    AddSprite(boar, ctx.art.Sprite("boar", BOAR_SIZE), Layers::BACKGROUND, 0);
    Animator& animator = boar.AddComponent<Animator>();
    // The controller moves the same object that carries the animator. It starts from the `down`
    // height, where the boar has just been placed, so the first tick causes no jump.
    animator.SetController(MakeBoar(&boar, BOAR_POSES));
    enemy.boarAnimator = &animator;

    // Effects placed here hang on the root, so they stay at the water line while the boar leaps.
    const Vec2 water{BOAR_X, WATER_LINE};
    auto group = [&](std::vector<Ref<ParticleSystem>>& into, ParticleSystem& ps) { into.emplace_back(&ps); };
    group(enemy.breachingSplash, Effect(ctx, root, "BreachingSplash", water, Spray(1.0f, 26), "particle_drop"));
    group(enemy.breachingSplash, Effect(ctx, root, "BreachingFoam", water, FoamRing(1.0f), "particle_dot"));
    // Drops falling off the boar as it leaps: they follow it.
    group(enemy.jumpDrip, Effect(ctx, boar, "JumpDrip", {0.0f, -0.4f},
                                 {.loop = false, .duration = 0.6f, .rate = 40.0f, .lifetime = 0.6f, .speedMin = 0.1f,
                                  .speedMax = 0.5f, .sizeMin = 0.06f, .sizeMax = 0.12f, .spread = 360.0f, .radius = 0.3f,
                                  .gravity = 5.0f, .start = SPRAY, .end = SPRAY.WithAlpha(0.0f), .layer = SPLASH_LAYER,
                                  .order = 2},
                                 "particle_drop"));
    // Lower drops but a wider foam ring than the breach: 0.8 and 1.2 against 1.0 and 1.0.
    group(enemy.splashingSplash, Effect(ctx, root, "SplashingSplash", water, Spray(0.8f, 20), "particle_drop"));
    group(enemy.splashingSplash, Effect(ctx, root, "SplashingFoam", water, FoamRing(1.2f), "particle_dot"));
    // The looping one among the boar's effects; 14 flecks a second living 0.9 s keep about 13 on
    // the water.
    group(enemy.boarWake, Effect(ctx, root, "BoarWake", water,
                                 {.loop = true, .duration = 1.0f, .rate = 14.0f, .lifetime = 0.9f, .speedMin = 0.2f,
                                  .speedMax = 0.6f, .sizeMin = 0.1f, .sizeMax = 0.22f, .spread = 150.0f, .radius = 0.4f,
                                  .start = FOAM, .end = FOAM.WithAlpha(0.0f), .layer = SPLASH_LAYER, .order = 1},
                                 "particle_dot"));
    group(enemy.breachSplashFinal, Effect(ctx, root, "BreachSplashFinal", water, Spray(1.5f, 40), "particle_drop"));
    group(enemy.breachSplashFinal, Effect(ctx, root, "BreachFoamFinal", water, FoamRing(1.5f), "particle_dot"));
    group(enemy.splashingSplashFinal, Effect(ctx, root, "SplashingSplashFinal", water, Spray(1.3f, 34), "particle_drop"));
    group(enemy.splashingSplashFinal, Effect(ctx, root, "SplashingFoamFinal", water, FoamRing(1.6f), "particle_dot"));
}

// EnemyBoat has a separate field for each level, so a level added to ScenarioDifficulty also needs
// a line here.
void WireScenarios(const ScenarioSet& scenarios, EnemyBoat& enemy) {
    enemy.tutorial1 = scenarios.tutorial1;
    enemy.tutorial2 = scenarios.tutorial2;
    enemy.babyScenarios = scenarios.Level(ScenarioDifficulty::Baby);
    enemy.easyScenarios = scenarios.Level(ScenarioDifficulty::Easy);
    enemy.mediumScenarios = scenarios.Level(ScenarioDifficulty::Medium);
    enemy.hardScenarios = scenarios.Level(ScenarioDifficulty::Hard);
    enemy.hogwildScenarios = scenarios.Level(ScenarioDifficulty::Hogwild);
}
}  // namespace

EnemyBoat& BuildEnemyBoat(SceneContext& ctx) {
    World& w = ctx.world;
    const Tuning::Enemy& t = ctx.content.tuning.enemy;
    const SoundLibrary& sounds = ctx.content.sounds;
    Object& root = MakeChild(w, nullptr, "EnemyBoat", {t.position.x, t.position.y, 0.0f});
    EnemyBoat& enemy = root.AddComponent<EnemyBoat>();
    enemy.sounds = ctx.sounds;
    enemy.initialWait = t.initialWait;
    enemy.difficultyIncrease = t.difficultyIncrease;
    // In spite of the field's name this is set on every build, from the tuning's starting
    // difficulty.
    enemy.debugStartingScenarioDifficulty = DifficultyNamed(t.startingDifficulty);
    enemy.pirateBobAnimation = t.pirateBobAnimation;
    enemy.cannonAnimation = t.cannonAnimation;
    WireScenarios(ctx.content.scenarios, enemy);
    enemy.boarRoar = RequiredSound(sounds, SoundNames::BOAR_ROAR);
    enemy.boarRoar2 = RequiredSound(sounds, SoundNames::BOAR_ROAR_PEEK);
    enemy.boarRoar3 = RequiredSound(sounds, SoundNames::BOAR_ROAR_BIG);
    enemy.breachSplashSound = RequiredSound(sounds, SoundNames::BREACH_SPLASH);
    enemy.splashingSplashSound = RequiredSound(sounds, SoundNames::SPLASHING_SPLASH);

    // Far off on the horizon, behind the back waves; the ship and its cannons bob together.
    Object& ship = MakeChild(w, &root, "PirateBob");
    // The bobbing object has no picture of its own; it is the parent that moves hull and cannons
    // together.
    enemy.pirateBobSprite = &ship;
    Object& hull = MakeChild(w, &ship, "EnemyHull");
    // Scaled on the hull, not on the ship: a scaled ship would also shrink the cannons' offsets
    // and pull them away from their tuned muzzles.
    hull.GetTransform().SetLocalScale({DISTANCE_SCALE, DISTANCE_SCALE, 1.0f});
    AddSprite(hull, ctx.art.Sprite("enemy_boat", HULL_SIZE), Layers::BACKGROUND, 0);
    BuildCannons(ctx, enemy, ship, t.position);
    // The boar goes under the root, beside the ship, so it does not share the ship's bob.
    BuildBoar(ctx, enemy, root);

    // A separate top-level object: the spots are used as tuned, with no origin subtracted as for
    // the muzzles, and they do not move with the boat.
    Object& spots = MakeChild(w, nullptr, "SpawnSpots");
    for (std::size_t i = 0; i < t.spawnSpots.size(); ++i) {
        Object& spot = MakeChild(w, &spots, "SpawnSpot" + std::to_string(i), {t.spawnSpots[i].x, t.spawnSpots[i].y, 0.0f});
        enemy.spawnSpots.emplace_back(&spot);
    }
    return enemy;
}

}  // namespace oink
