// Every tuning value of the scene, read from data/tuning.json. All keys are required, so the file
// is the one place a value lives.
#pragma once

#include <string>
#include <vector>

#include "model/Economy.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace oink {

class ContentNode;

struct BodyTuning {
    float radius = 0.5f;          // circle bodies
    Vec2 size{1.0f, 1.0f};        // box bodies (crates)
    bool box = false;
    float density = 1.0f;
    float gravityScale = 1.0f;    // before Initialize (0 for pooled bodies) or in play (pig)
    float bounceForce = 10.0f;
    float maxVelocityFromBoat = 12.0f;
    float maxVelocityFromPhysicsBody = 10.0f;
    float maxVelocityFromSmallMelonMultiplier = 0.8f;
    float maxVelocity = 10.0f;
    bool melonEffect = false;
    int hits = 5;
    float spriteScale = 1.0f;
};

struct Tuning {
    struct World {
        float gravity;
        float wallX;          // the inner faces of the side walls
        float wallHeight;
    } world{};
    struct Markers {
        Vec2 offscreen;       // above the top of the play framing; the pointer's test line
        float pointerY;       // height at which the offscreen pointer is drawn
    } markers{};
    struct Camera {
        float menuHeight, gameHeight, gameOverHeight;
        float mainMenuToGameTime, gameToGameOverTime, gameOverToMainMenuTime, gameOverToGameTime;
        float shakeAmount;
    } camera{};
    struct Manager {
        float gameOverScreenDelay, ghostPigDelay, stingerDelay, belowScreen;
    } manager{};
    struct Splash {
        float showTime, fadeTime;
    } splash{};
    struct Boat {
        Vec2 position;
        float boatSpeed, brakeForcePercentageReduction, rotationMax, rotationSpeed;
        Vec3 particleOffset;
        AnimationCurve bobAnimation;
        float mass;
        float linearDamping;
        Vec2 deckSize;        // the deck collider the pig bounces off
        float deckY;          // its centre above the boat's origin
        Vec2 bottomSize;      // the underside collider
        float bottomY;
        Vec2 pigSeat;         // where the pig sits on the boat, from the boat's origin
        Vec2 coinTrigger;     // size of the coin pick-up area
        Vec2 spriteSize;
    } boat{};
    BodyTuning pig;
    BodyTuning melon, crate, smallMelon, bigMelon;
    struct Pools {
        Vec2 splashOffset;
        Vec3 melonFXSize, bigMelonFXSize, smallMelonFXSize;
        int defaultAudioSourceNumber;
        AnimationCurve backgroundObjSlowdownCurve;  // shapes every shot's rise
    } pools{};
    struct Enemy {
        Vec2 position;
        float initialWait;
        int difficultyIncrease;
        std::string startingDifficulty;  // "Baby" .. "Hogwild"
        std::vector<Vec2> spawnSpots;      // one per cannon, world units
        std::vector<Vec2> muzzles;         // where each cannon's shot starts, world units at rest
        AnimationCurve pirateBobAnimation;  // the ship's height over one bob
        AnimationCurve cannonAnimation;     // a barrel's vertical scale over a shot
    } enemy{};
    struct Figures {
        float fallSpeed, fallSpin, riseSpeed;
    } figures{};
    struct Coin {
        float fallSpeed, collectedSpeedMultiplier, radius;
        AnimationCurve flyUp;
    } coin{};
    struct Scenery {
        struct Lane {
            float speed, minimumTime, maximumTime;
        };
        Lane background, horizon;
        float foregroundSpeed;
        Vec2 foregroundEasy, foregroundMedium, foregroundHard, foregroundHogwild;  // interval bounds
        float seagullMinimum, seagullMaximum, seagullSpeed;
        float cloudScroll, seaBackScroll, seaMidScroll, seaFrontScroll;  // world units per second
        float lightRaysPan;  // the game-over screen's light, RawImagePan's x speed
    } scenery{};
    struct BoatSpeedFX {
        float foamMaxEmissionRate, baseMaxEmissionRate, sprayMaxEmissionRate, speedMultiplier, pootThreshold;
    } boatSpeedFX{};
    Color skyTop, skyBottom, sea;
    Economy economy;

    /// Reads every key; a missing or bad value throws ContentError naming it.
    static Tuning Read(const ContentNode& root);
};

}  // namespace oink
