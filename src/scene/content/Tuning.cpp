// tuning.json to Tuning.
#include "scene/content/Tuning.h"

#include <algorithm>
#include <string_view>

#include "scene/content/ContentReader.h"

namespace oink {

namespace {
// Ranges a designer would recognise. Outside them a run cannot end (no gravity, a pig that
// never falls) or play stops making sense (a boat past the speed of sound, walls the boat does
// not fit between). World units are metres: the play area is about 9 wide and 16 tall.
constexpr Range POSITION{-100.0f, 100.0f};     // a place in the world
// Much narrower than POSITION, so a world position entered by mistake for an offset is often
// caught.
constexpr Range OFFSET{-10.0f, 10.0f};         // a place relative to its object
constexpr Range SIZE{0.05f, 20.0f};            // a collider's or a sprite's extent
constexpr Range FX_SIZE{0.01f, 10.0f};         // an effect's scale
// Zero is allowed, for a step that follows at once. Times that must not be zero, such as the
// splash's fadeTime, give their own range.
constexpr Range SECONDS{0.0f, 10.0f};          // a delay or a glide
constexpr Range LONG_SECONDS{0.0f, 60.0f};     // the enemy's first wait
// Starts above 0, so whatever uses it keeps moving. A setting that may stand still, such as
// boatSpeed, needs a range of its own.
constexpr Range SPEED{0.1f, 100.0f};           // world units per second
constexpr Range VELOCITY_CAP{0.1f, 200.0f};    // the most a bounce may give
constexpr Range RADIUS{0.05f, 5.0f};
constexpr Range DENSITY{0.01f, 100.0f};
constexpr Range SCALE{0.1f, 10.0f};
constexpr Range CURVE_TIME{0.0f, 60.0f};
// Heights may be negative, so a curve can dip below its starting level as well as rise.
constexpr Range CURVE_HEIGHT{-10.0f, 10.0f};
// The exact number of entries that spawnSpots and muzzles must have. The two messages in
// Tuning::Read spell out the 5, so they must change along with it.
constexpr std::size_t CANNONS = 5;

// The names startingDifficulty may take in tuning.json. A new level must be added here before the
// file can start with it.
const std::vector<std::string> DIFFICULTIES{"Baby", "Easy", "Medium", "Hard", "Hogwild"};

// Pooled bodies wait with gravity 0 until they are put into play; the pig falls from the start.
BodyTuning ReadBody(const ContentNode& n, bool boxAllowed, Range gravityScale) {
    // A body is a box when the caller allows it and "size" is present; in every other case it is
    // read as a circle. With neither key given, it is therefore the radius that is asked for.
    BodyTuning b;
    const bool box = boxAllowed && n.Has("size");
    // Must come before OnlyKeys, which would otherwise report the radius as an unknown key and
    // hide the real conflict.
    if (box && n.Has("radius")) n["radius"].Fail("a body is a box (size) or a circle (radius), not both");
    // Just one shape key goes into the permitted list. For a body that may not be a box this is
    // "radius", so a "size" there is refused rather than ignored.
    const std::string_view shape = box ? "size" : "radius";
    n.OnlyKeys({shape, "density", "gravityScale", "bounceForce", "maxVelocityFromBoat", "maxVelocityFromPhysicsBody",
                "maxVelocityFromSmallMelonMultiplier", "maxVelocity", "melonEffect", "hits", "spriteScale"});
    if (box) {
        b.box = true;
        b.size = n["size"].Vector2(Range{0.05f, 5.0f});
    } else {
        b.radius = n["radius"].Number(RADIUS);
    }
    b.density = n["density"].Number(DENSITY);
    b.gravityScale = n["gravityScale"].Number(gravityScale);
    b.bounceForce = n["bounceForce"].Number(0.1f, 200.0f);
    b.maxVelocityFromBoat = n["maxVelocityFromBoat"].Number(VELOCITY_CAP);
    b.maxVelocityFromPhysicsBody = n["maxVelocityFromPhysicsBody"].Number(VELOCITY_CAP);
    // A factor and not a speed, so it has its own range: 0 is allowed and VELOCITY_CAP does not
    // apply.
    b.maxVelocityFromSmallMelonMultiplier = n["maxVelocityFromSmallMelonMultiplier"].Number(0.0f, 10.0f);
    b.maxVelocity = n["maxVelocity"].Number(VELOCITY_CAP);
    b.melonEffect = n["melonEffect"].Bool();
    // At least 1, so no body starts with its hits already used up.
    b.hits = n["hits"].Integer(1, 100);
    b.spriteScale = n["spriteScale"].Number(SCALE);
    return b;
}

// A pair of interval bounds in seconds, [minimum, maximum].
Vec2 ReadBounds(const ContentNode& n) {
    // Both bounds share the range 0 to 600. Equal bounds pass and give a fixed interval: [3, 3] is
    // accepted, [5, 3] is refused.
    const Vec2 b = n.Vector2(Range{0.0f, 600.0f});
    if (b.x > b.y) n.Fail("the minimum is above the maximum");
    return b;
}

// Intervals come in two forms in this section: the rocks give a [minimum, maximum] pair, read by
// ReadBounds, while the seagulls give two separate keys, whose order is checked here by hand.
Tuning::Scenery ReadScenery(const ContentNode& n) {
    Tuning::Scenery t{};
    n.OnlyKeys({"rocks", "seagulls", "scroll"});
    // Reads a lane that has one speed and one interval, the form shared by background and horizon.
    // The braces fill Lane by position (speed, minimum, maximum), so reordering its fields would
    // swap values without a compile error.
    auto lane = [](const ContentNode& l) {
        l.OnlyKeys({"speed", "time"});
        const Vec2 b = ReadBounds(l["time"]);
        return Tuning::Scenery::Lane{l["speed"].Number(SPEED), b.x, b.y};
    };
    const ContentNode rocks = n["rocks"];
    rocks.OnlyKeys({"background", "horizon", "foreground"});
    t.background = lane(rocks["background"]);
    t.horizon = lane(rocks["horizon"]);
    // The foreground differs from the other lanes: one speed serves all levels, but each level has
    // its own interval. There is no "baby" key, and adding one to the file is an error.
    const ContentNode front = rocks["foreground"];
    front.OnlyKeys({"speed", "easy", "medium", "hard", "hogwild"});
    t.foregroundSpeed = front["speed"].Number(SPEED);
    t.foregroundEasy = ReadBounds(front["easy"]);
    t.foregroundMedium = ReadBounds(front["medium"]);
    t.foregroundHard = ReadBounds(front["hard"]);
    t.foregroundHogwild = ReadBounds(front["hogwild"]);
    const ContentNode gulls = n["seagulls"];
    gulls.OnlyKeys({"minimum", "maximum", "speed"});
    // Calls closer than half a second apart would be one long squawk.
    t.seagullMinimum = gulls["minimum"].Number(0.5f, 600.0f);
    t.seagullMaximum = gulls["maximum"].Number(0.5f, 600.0f);
    // Needs both values read first. A minimum of 8 with a maximum of 5 is reported at "maximum"; 8
    // with 8 passes.
    if (t.seagullMinimum > t.seagullMaximum) gulls["maximum"].Fail("is below the minimum");
    t.seagullSpeed = gulls["speed"].Number(SPEED);
    const ContentNode scroll = n["scroll"];
    scroll.OnlyKeys({"clouds", "seaBack", "seaMid", "seaFront", "lightRays"});
    // Zero is allowed here and for the three sea layers, which leaves that layer still; negative
    // values are refused.
    t.cloudScroll = scroll["clouds"].Number(0.0f, 100.0f);
    t.seaBackScroll = scroll["seaBack"].Number(0.0f, 100.0f);
    t.seaMidScroll = scroll["seaMid"].Number(0.0f, 100.0f);
    t.seaFrontScroll = scroll["seaFront"].Number(0.0f, 100.0f);
    // The one scroll value that may be negative, so the rays can pan either way.
    t.lightRaysPan = scroll["lightRays"].Number(-100.0f, 100.0f);
    return t;
}

Tuning::BoatSpeedFX ReadBoatSpeedFX(const ContentNode& n) {
    Tuning::BoatSpeedFX t{};
    n.OnlyKeys({"foamMaxEmissionRate", "baseMaxEmissionRate", "sprayMaxEmissionRate", "speedMultiplier",
                "pootThreshold"});
    // These three are upper limits on particles a second; 0 turns that effect off. With a
    // speedMultiplier of 50, a speed of 20 already asks for 50 * 20 = 1000, the highest limit
    // permitted here.
    t.foamMaxEmissionRate = n["foamMaxEmissionRate"].Number(0.0f, 1000.0f);
    t.baseMaxEmissionRate = n["baseMaxEmissionRate"].Number(0.0f, 1000.0f);
    t.sprayMaxEmissionRate = n["sprayMaxEmissionRate"].Number(0.0f, 1000.0f);
    // Particles a second per unit of speed: with at most 1000 a second the pools keep up.
    t.speedMultiplier = n["speedMultiplier"].Number(0.0f, 50.0f);
    t.pootThreshold = n["pootThreshold"].Number(0.0f, 100.0f);
    return t;
}

// The refund is checked against the roll price, so rollPrice must be read before that test.
Economy ReadEconomy(const ContentNode& n) {
    Economy e;
    n.OnlyKeys({"rollPrice", "rankPrice", "duplicateRefund", "adReward", "firstWinGift"});
    // A price of 0 would make the bank or a rank free; the ad's reward is counted up one coink a
    // frame, so past a thousand the count would run for half a minute.
    e.rollPrice = n["rollPrice"].Integer(1, 100000);
    e.rankPrice = n["rankPrice"].Integer(1, 100000);
    // Zero is allowed: a duplicate then gives nothing back.
    e.duplicateRefund = n["duplicateRefund"].Integer(0, 100000);
    // With rollPrice 100, a refund of 100 passes and a duplicate costs nothing. At 101 each
    // duplicate would earn 1 coink, and rolling could be repeated for profit.
    if (e.duplicateRefund > e.rollPrice)
        n["duplicateRefund"].Fail("is above rollPrice: a roll that gives a pig already owned would pay");
    e.adReward = n["adReward"].Integer(1, 1000);
    e.firstWinGift = n["firstWinGift"].Integer(0, 100000);
    return e;
}

// Accepts a list of any length, an empty one included; the range applies to each point. A caller
// that needs a fixed number must check the size itself.
std::vector<Vec2> ReadPoints(const ContentNode& n, Range each) {
    std::vector<Vec2> points;
    for (std::size_t i = 0; i < n.Size(); ++i) points.push_back(n.At(i).Vector2(each));
    return points;
}
}  // namespace

// Fills a local Tuning section by section and returns it at the end, so a fault that throws leaves
// no half-read result behind. Each section names its permitted keys before reading them, so a new
// setting has to be added both to OnlyKeys and to a read. The world section must stay ahead of the
// boat, whose deck is checked against wallX.
Tuning Tuning::Read(const ContentNode& root) {
    Tuning t;
    root.OnlyKeys({"world", "markers", "camera", "manager", "splash", "boat", "pig", "bodies", "pools", "enemy",
                   "figures", "coin", "scenery", "boatSpeedFX", "colours", "economy"});
    const ContentNode w = root["world"];
    w.OnlyKeys({"gravity", "wallX", "wallHeight"});
    // Negative is down. The range ends at -1, so neither zero nor upward gravity can be set.
    t.world.gravity = w["gravity"].Number(-100.0f, -1.0f);
    // The distance from the centre to a wall, so the space between the walls is twice this.
    t.world.wallX = w["wallX"].Number(2.0f, 20.0f);
    t.world.wallHeight = w["wallHeight"].Number(10.0f, 500.0f);

    const ContentNode m = root["markers"];
    m.OnlyKeys({"offscreen", "pointerY"});
    t.markers.offscreen = m["offscreen"].Vector2(POSITION);
    t.markers.pointerY = m["pointerY"].Number(POSITION);

    const ContentNode c = root["camera"];
    c.OnlyKeys({"menuHeight", "gameHeight", "gameOverHeight", "mainMenuToGameTime", "gameToGameOverTime",
                "gameOverToMainMenuTime", "gameOverToGameTime", "shakeAmount"});
    // The three heights are places in the world, each checked alone; no order among them is
    // required.
    t.camera.menuHeight = c["menuHeight"].Number(POSITION);
    t.camera.gameHeight = c["gameHeight"].Number(POSITION);
    t.camera.gameOverHeight = c["gameOverHeight"].Number(POSITION);
    t.camera.mainMenuToGameTime = c["mainMenuToGameTime"].Number(SECONDS);
    t.camera.gameToGameOverTime = c["gameToGameOverTime"].Number(SECONDS);
    t.camera.gameOverToMainMenuTime = c["gameOverToMainMenuTime"].Number(SECONDS);
    t.camera.gameOverToGameTime = c["gameOverToGameTime"].Number(SECONDS);
    t.camera.shakeAmount = c["shakeAmount"].Number(0.0f, 2.0f);

    const ContentNode g = root["manager"];
    g.OnlyKeys({"gameOverScreenDelay", "ghostPigDelay", "stingerDelay", "belowScreen"});
    t.manager.gameOverScreenDelay = g["gameOverScreenDelay"].Number(SECONDS);
    t.manager.ghostPigDelay = g["ghostPigDelay"].Number(SECONDS);
    t.manager.stingerDelay = g["stingerDelay"].Number(SECONDS);
    t.manager.belowScreen = g["belowScreen"].Number(POSITION);

    const ContentNode s = root["splash"];
    s.OnlyKeys({"showTime", "fadeTime"});
    t.splash.showTime = s["showTime"].Number(SECONDS);
    // Kept above 0, unlike showTime, so that a fade worked out as a share of this time has no zero
    // to divide by.
    t.splash.fadeTime = s["fadeTime"].Number(0.01f, 10.0f);

    const ContentNode b = root["boat"];
    b.OnlyKeys({"position", "boatSpeed", "brakeForcePercentageReduction", "rotationMax", "rotationSpeed",
                "particleOffset", "bobAnimation", "mass", "linearDamping", "deckSize", "deckY", "bottomSize", "bottomY",
                "pigSeat", "coinTrigger", "spriteSize"});
    t.boat.position = b["position"].Vector2(POSITION);
    t.boat.boatSpeed = b["boatSpeed"].Number(0.0f, 100000.0f);  // 0: a boat that holds still
    t.boat.brakeForcePercentageReduction = b["brakeForcePercentageReduction"].Number(0.0f, 100.0f);
    t.boat.rotationMax = b["rotationMax"].Number(0.0f, 45.0f);
    t.boat.rotationSpeed = b["rotationSpeed"].Number(0.0f, 100.0f);
    t.boat.particleOffset = b["particleOffset"].Vector3(OFFSET);
    // Tighter than CURVE_HEIGHT, at one unit up or down, because the bob is meant to be slight
    // next to the boat's own size.
    t.boat.bobAnimation = b["bobAnimation"].Curve(CURVE_TIME, Range{-1.0f, 1.0f});
    t.boat.mass = b["mass"].Number(0.1f, 1000.0f);
    t.boat.linearDamping = b["linearDamping"].Number(0.0f, 50.0f);
    t.boat.deckSize = b["deckSize"].Vector2(SIZE);
    t.boat.deckY = b["deckY"].Number(OFFSET);
    t.boat.bottomSize = b["bottomSize"].Vector2(SIZE);
    t.boat.bottomY = b["bottomY"].Number(OFFSET);
    t.boat.pigSeat = b["pigSeat"].Vector2(OFFSET);
    t.boat.coinTrigger = b["coinTrigger"].Vector2(SIZE);
    t.boat.spriteSize = b["spriteSize"].Vector2(SIZE);
    // deckSize.x is the full width, so half of it is compared. With wallX 2, a deck 3.9 wide
    // passes (1.95) and one 4 wide fails, as it would touch both walls and could not move.
    if (t.boat.deckSize.x / 2.0f >= t.world.wallX) b["deckSize"].Fail("the deck must fit between the walls (wallX)");

    // The pig must be a circle, and its gravity scale starts at 0.1 because at 0 it would hang in
    // the air and the run could not end.
    t.pig = ReadBody(root["pig"], false, Range{0.1f, 10.0f});
    const ContentNode bodies = root["bodies"];
    bodies.OnlyKeys({"melon", "crate", "smallMelon", "bigMelon"});
    t.melon = ReadBody(bodies["melon"], false, Range{0.0f, 10.0f});
    // The only body that may be a box; a crate given a radius is still accepted as a circle.
    t.crate = ReadBody(bodies["crate"], true, Range{0.0f, 10.0f});
    t.smallMelon = ReadBody(bodies["smallMelon"], false, Range{0.0f, 10.0f});
    t.bigMelon = ReadBody(bodies["bigMelon"], false, Range{0.0f, 10.0f});

    const ContentNode p = root["pools"];
    p.OnlyKeys({"splashOffset", "melonFXSize", "bigMelonFXSize", "smallMelonFXSize", "defaultAudioSourceNumber",
                "backgroundObjSlowdownCurve"});
    t.pools.splashOffset = p["splashOffset"].Vector2(OFFSET);
    t.pools.melonFXSize = p["melonFXSize"].Vector3(FX_SIZE);
    t.pools.bigMelonFXSize = p["bigMelonFXSize"].Vector3(FX_SIZE);
    t.pools.smallMelonFXSize = p["smallMelonFXSize"].Vector3(FX_SIZE);
    // At least one source, since with none there would be nothing to play a sound on.
    t.pools.defaultAudioSourceNumber = p["defaultAudioSourceNumber"].Integer(1, 64);
    // Neither axis may go below 0, so the curve cannot turn a movement backwards.
    t.pools.backgroundObjSlowdownCurve = p["backgroundObjSlowdownCurve"].Curve(Range{0.0f, 10.0f}, Range{0.0f, 10.0f});

    const ContentNode e = root["enemy"];
    e.OnlyKeys({"position", "initialWait", "difficultyIncrease", "startingDifficulty", "spawnSpots", "muzzles",
                "pirateBobAnimation", "cannonAnimation"});
    t.enemy.position = e["position"].Vector2(POSITION);
    t.enemy.initialWait = e["initialWait"].Number(LONG_SECONDS);
    t.enemy.difficultyIncrease = e["difficultyIncrease"].Integer(1, 100);
    t.enemy.startingDifficulty = e["startingDifficulty"].OneOf(DIFFICULTIES);
    // Spots are places in the world, while muzzles are offsets from their object, hence the two
    // ranges.
    t.enemy.spawnSpots = ReadPoints(e["spawnSpots"], POSITION);
    t.enemy.muzzles = ReadPoints(e["muzzles"], OFFSET);
    // The count must match exactly: 4 or 6 spots are refused just as an empty list is.
    if (t.enemy.spawnSpots.size() != CANNONS) e["spawnSpots"].Fail("needs one spot for each of the 5 cannons");
    if (t.enemy.muzzles.size() != CANNONS) e["muzzles"].Fail("needs one muzzle for each of the 5 cannons");
    t.enemy.pirateBobAnimation = e["pirateBobAnimation"].Curve(CURVE_TIME, CURVE_HEIGHT);
    // Unlike the pirate's bob, these values cannot be negative.
    t.enemy.cannonAnimation = e["cannonAnimation"].Curve(CURVE_TIME, Range{0.0f, 10.0f});

    const ContentNode f = root["figures"];
    f.OnlyKeys({"fallSpeed", "fallSpin", "riseSpeed"});
    t.figures.fallSpeed = f["fallSpeed"].Number(SPEED);
    // The sign sets the direction of the spin, and 0 lets the figure fall without turning.
    t.figures.fallSpin = f["fallSpin"].Number(-1000.0f, 1000.0f);
    t.figures.riseSpeed = f["riseSpeed"].Number(SPEED);

    const ContentNode coin = root["coin"];
    coin.OnlyKeys({"fallSpeed", "collectedSpeedMultiplier", "radius", "flyUp"});
    t.coin.fallSpeed = coin["fallSpeed"].Number(SPEED);
    // Values below 1 are allowed and make a collected coin slower instead of faster.
    t.coin.collectedSpeedMultiplier = coin["collectedSpeedMultiplier"].Number(0.1f, 100.0f);
    t.coin.radius = coin["radius"].Number(RADIUS);
    t.coin.flyUp = coin["flyUp"].Curve(CURVE_TIME, CURVE_HEIGHT);

    t.scenery = ReadScenery(root["scenery"]);
    t.boatSpeedFX = ReadBoatSpeedFX(root["boatSpeedFX"]);

    const ContentNode colours = root["colours"];
    colours.OnlyKeys({"skyTop", "skyBottom", "sea"});
    t.skyTop = colours["skyTop"].Colour();
    t.skyBottom = colours["skyBottom"].Colour();
    t.sea = colours["sea"].Colour();
    t.economy = ReadEconomy(root["economy"]);
    // Reached only when every section has passed its checks.
    return t;
}

}  // namespace oink
