// tuning.json to Tuning.
#include "scene/Tuning.h"

#include <algorithm>
#include <string_view>

#include "scene/ContentReader.h"

namespace oink {

namespace {
// Copies the parsed tuning tree into one Tuning value, section by section, so the rest of the game
// can use typed fields instead of looking up keys. Limits are passed along with many of the
// numbers, and rules that a plain range cannot express are tested here and reported with Fail on
// the node at fault. The bodies share ReadBody and the enemy's two point lists share ReadPoints.
// BIG is the loose upper limit for forces and speeds that have no natural maximum.
constexpr float BIG = 1e6f;
// Both enemy point lists must have this length. The messages below spell out the 5, so change them
// together.
constexpr std::size_t CANNONS = 5;
// The accepted spellings of startingDifficulty; its failure message repeats them and must be kept
// in step.
constexpr std::string_view DIFFICULTY_NAMES[] = {"Baby", "Easy", "Medium", "Hard", "Hogwild"};

// Reads one physics body, as a box or a circle. Only the chosen shape's fields are filled in; the
// other shape's keep the defaults of BodyTuning.
BodyTuning ReadBody(const ContentNode& n, bool boxAllowed) {
    BodyTuning b;
    // Without boxAllowed a "size" key is not looked at, and the body needs its radius. When a box
    // is allowed and "size" is present, the radius is not read.
    if (boxAllowed && n.Has("size")) {
        b.box = true;
        b.size = n["size"].Vector2();
        // Either side alone can fail this: a size of 1 by 0 is reported just like 0 by 0.
        if (b.size.x <= 0.0f || b.size.y <= 0.0f) n["size"].Fail("must be positive");
    } else {
        b.radius = n["radius"].Number(0.01f, 10.0f);
    }
    b.density = n["density"].Number(0.001f, 1000.0f);
    // Unlike the density, this may be zero or negative, so a body can float or be pulled the other
    // way.
    b.gravityScale = n["gravityScale"].Number(-10.0f, 10.0f);
    b.bounceForce = n["bounceForce"].Number(0.0f, BIG);
    b.maxVelocityFromBoat = n["maxVelocityFromBoat"].Number(0.0f, BIG);
    b.maxVelocityFromPhysicsBody = n["maxVelocityFromPhysicsBody"].Number(0.0f, BIG);
    b.maxVelocityFromSmallMelonMultiplier = n["maxVelocityFromSmallMelonMultiplier"].Number(0.0f, 10.0f);
    b.maxVelocity = n["maxVelocity"].Number(0.0f, BIG);
    b.melonEffect = n["melonEffect"].Bool();
    b.hits = n["hits"].Integer();
    // Integer is called without limits, so the lower bound is tested by hand: 1 passes, 0 is
    // reported. There is no upper bound.
    if (b.hits < 1) n["hits"].Fail("must be at least 1");
    b.spriteScale = n["spriteScale"].Number(0.01f, 100.0f);
    return b;
}

// Keeps the points in file order and gives an empty vector for an empty list; checking the count
// is left to the caller.
std::vector<Vec2> ReadPoints(const ContentNode& n) {
    std::vector<Vec2> points;
    for (std::size_t i = 0; i < n.Size(); ++i) points.push_back(n.At(i).Vector2());
    return points;
}
}  // namespace

Tuning Tuning::Read(const ContentNode& root) {
    Tuning t;
    const ContentNode w = root["world"];
    // The range ends at zero, so gravity can be switched off but not turned upwards.
    t.world.gravity = w["gravity"].Number(-100.0f, 0.0f);
    t.world.wallX = w["wallX"].Number(0.5f, 50.0f);
    t.world.wallHeight = w["wallHeight"].Number(1.0f, 500.0f);

    const ContentNode m = root["markers"];
    t.markers.offscreen = m["offscreen"].Vector2();
    // Read without limits, like the camera heights and belowScreen: these are positions, and may
    // be negative.
    t.markers.pointerY = m["pointerY"].Number();

    const ContentNode c = root["camera"];
    t.camera.menuHeight = c["menuHeight"].Number();
    t.camera.gameHeight = c["gameHeight"].Number();
    t.camera.gameOverHeight = c["gameOverHeight"].Number();
    t.camera.mainMenuToGameTime = c["mainMenuToGameTime"].Number(0.0f, 60.0f);
    t.camera.gameToGameOverTime = c["gameToGameOverTime"].Number(0.0f, 60.0f);
    t.camera.gameOverToMainMenuTime = c["gameOverToMainMenuTime"].Number(0.0f, 60.0f);
    t.camera.gameOverToGameTime = c["gameOverToGameTime"].Number(0.0f, 60.0f);
    t.camera.shakeAmount = c["shakeAmount"].Number(0.0f, 10.0f);

    const ContentNode g = root["manager"];
    t.manager.gameOverScreenDelay = g["gameOverScreenDelay"].Number(0.0f, 60.0f);
    t.manager.ghostPigDelay = g["ghostPigDelay"].Number(0.0f, 60.0f);
    t.manager.stingerDelay = g["stingerDelay"].Number(0.0f, 60.0f);
    t.manager.belowScreen = g["belowScreen"].Number();

    const ContentNode s = root["splash"];
    t.splash.showTime = s["showTime"].Number(0.0f, 60.0f);
    // The shortest fade is 0.01, not 0 as for showTime, so this duration stays above zero.
    t.splash.fadeTime = s["fadeTime"].Number(0.01f, 60.0f);

    const ContentNode b = root["boat"];
    t.boat.position = b["position"].Vector2();
    t.boat.boatSpeed = b["boatSpeed"].Number(0.0f, BIG);
    // Written on a scale of 0 to 100, not as a fraction: a half is 50.
    t.boat.brakeForcePercentageReduction = b["brakeForcePercentageReduction"].Number(0.0f, 100.0f);
    t.boat.rotationMax = b["rotationMax"].Number(-90.0f, 90.0f);
    t.boat.rotationSpeed = b["rotationSpeed"].Number(0.0f, 1000.0f);
    t.boat.particleOffset = b["particleOffset"].Vector3();
    t.boat.bobAnimation = b["bobAnimation"].Curve();
    t.boat.mass = b["mass"].Number(0.001f, BIG);
    t.boat.linearDamping = b["linearDamping"].Number(0.0f, 100.0f);
    t.boat.deckSize = b["deckSize"].Vector2();
    t.boat.deckY = b["deckY"].Number();
    t.boat.bottomSize = b["bottomSize"].Vector2();
    t.boat.bottomY = b["bottomY"].Number();
    t.boat.pigSeat = b["pigSeat"].Vector2();
    t.boat.coinTrigger = b["coinTrigger"].Vector2();
    t.boat.spriteSize = b["spriteSize"].Vector2();

    // The pig has its own section at the root, while the other four bodies sit together under
    // "bodies".
    t.pig = ReadBody(root["pig"], false);
    const ContentNode bodies = root["bodies"];
    t.melon = ReadBody(bodies["melon"], false);
    // The one body that may be a box.
    t.crate = ReadBody(bodies["crate"], true);
    t.smallMelon = ReadBody(bodies["smallMelon"], false);
    t.bigMelon = ReadBody(bodies["bigMelon"], false);

    const ContentNode p = root["pools"];
    t.pools.splashOffset = p["splashOffset"].Vector2();
    t.pools.melonFXSize = p["melonFXSize"].Vector3();
    t.pools.bigMelonFXSize = p["bigMelonFXSize"].Vector3();
    t.pools.smallMelonFXSize = p["smallMelonFXSize"].Vector3();
    t.pools.defaultAudioSourceNumber = p["defaultAudioSourceNumber"].Integer();
    // Zero is accepted here, and so is 256; -1 and 257 are reported.
    if (t.pools.defaultAudioSourceNumber < 0 || t.pools.defaultAudioSourceNumber > 256)
        p["defaultAudioSourceNumber"].Fail("must be between 0 and 256");
    t.pools.backgroundObjSlowdownCurve = p["backgroundObjSlowdownCurve"].Curve();

    const ContentNode e = root["enemy"];
    t.enemy.position = e["position"].Vector2();
    t.enemy.initialWait = e["initialWait"].Number(0.0f, 60.0f);
    t.enemy.difficultyIncrease = e["difficultyIncrease"].Integer();
    // Both ends are allowed: 1 and 101 pass, 0 and 102 are reported.
    if (t.enemy.difficultyIncrease < 1 || t.enemy.difficultyIncrease > 101)
        e["difficultyIncrease"].Fail("must be between 1 and 101");
    t.enemy.startingDifficulty = e["startingDifficulty"].String();
    // The comparison is exact, capitals included: "Hard" is found, "hard" is reported.
    if (std::ranges::find(DIFFICULTY_NAMES, t.enemy.startingDifficulty) == std::end(DIFFICULTY_NAMES))
        e["startingDifficulty"].Fail("must be one of Baby, Easy, Medium, Hard, Hogwild");
    t.enemy.spawnSpots = ReadPoints(e["spawnSpots"]);
    t.enemy.muzzles = ReadPoints(e["muzzles"]);
    // Each list is counted on its own, so the report names the one that is wrong: 5 spots with 4
    // muzzles fails on muzzles.
    if (t.enemy.spawnSpots.size() != CANNONS) e["spawnSpots"].Fail("needs one spot for each of the 5 cannons");
    if (t.enemy.muzzles.size() != CANNONS) e["muzzles"].Fail("needs one muzzle for each of the 5 cannons");
    t.enemy.pirateBobAnimation = e["pirateBobAnimation"].Curve();
    t.enemy.cannonAnimation = e["cannonAnimation"].Curve();

    const ContentNode f = root["figures"];
    t.figures.fallSpeed = f["fallSpeed"].Number(0.0f, BIG);
    // The sign is free here, so a spin can go either way, while fallSpeed and riseSpeed start at
    // zero and leave the direction to the field's name.
    t.figures.fallSpin = f["fallSpin"].Number(-BIG, BIG);
    t.figures.riseSpeed = f["riseSpeed"].Number(0.0f, BIG);

    const ContentNode coin = root["coin"];
    t.coin.fallSpeed = coin["fallSpeed"].Number(0.0f, BIG);
    // Kept above zero, so a collected coin's speed cannot be multiplied away to nothing.
    t.coin.collectedSpeedMultiplier = coin["collectedSpeedMultiplier"].Number(0.01f, BIG);
    t.coin.radius = coin["radius"].Number(0.01f, 10.0f);
    t.coin.flyUp = coin["flyUp"].Curve();

    const ContentNode colours = root["colours"];
    // The three colours are fields of Tuning itself, not of a nested section like the values
    // above.
    t.skyTop = colours["skyTop"].Colour();
    t.skyBottom = colours["skyBottom"].Colour();
    t.sea = colours["sea"].Colour();
    return t;
}

}  // namespace oink
