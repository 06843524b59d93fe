// Sky, sea and rocks. The numbers below place the art: each sea band is one 12-unit tile drawn
// four times side by side, so a band that has scrolled one tile to the left can jump back. The
// scenery covers the widest view the world is drawn in, past the play area's sides.
#include "scene/world/SceneryParts.h"

#include <string>

#include "environment/BoatSpeedFX.h"
#include "environment/EnvironmentManager.h"
#include "environment/OceanScroller.h"
#include "model/AnimatorParameters.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/PlayArea.h"
#include "platform/render/SpriteRenderer.h"
#include "play/Boat.h"
#include "scene/art/ArtLibrary.h"
#include "scene/content/Content.h"

namespace oink {

namespace {
// Half the widest view in world units: MAX_VIEW_ASPECT at the camera's shortest half-height (8.1,
// on a 3:4 play area), and the camera's shake on top.
constexpr float VIEW_REACH = 8.1f * MAX_VIEW_ASPECT + 0.2f;
constexpr float SKY_WIDTH = 14.0f;  // the sky's column, wider than the widest play area (3:4)
// A copy of the column on either side carries the sky on past the play area (its two edges
// match), overlapping it a little: a picture's edge pixels are only partly covered. Not mirrored:
// the software renderer pays for every pixel of a flipped picture, on screen or not.
constexpr float SIDE_OVERLAP = 0.1f;
static_assert(1.5f * SKY_WIDTH - SIDE_OVERLAP >= VIEW_REACH);
constexpr float SEA_TILE = 12.0f;
// Tiles at -1, 0, 1 and 2 tiles: between its start and its jump back a band covers +-1.5 tiles.
static_assert(1.5f * SEA_TILE >= VIEW_REACH);
constexpr Vec2 SEA_BAND_SIZE{SEA_TILE, 3.0f};
constexpr float CLOUD_STRIP = 24.0f;  // the clouds repeat at strips -1 to 2 of this width
// The front band's lowest colour, where the deep water takes over without a seam.
constexpr float DEEP_TOP = -3.3f;
const Color DEEP_BOTTOM = Color::FromHex(0x06243f);

struct Band {
    const char* art;
    float y;
    const char* layer;
    int order;
};
// Back to front; the horizon rocks swim between the back and middle bands.
constexpr Band SEA_BACK{"sea_back", 0.9f, Layers::BACKGROUND, 1};
constexpr Band SEA_MID{"sea_mid", -0.4f, Layers::BACKGROUND, 3};
constexpr Band SEA_FRONT{"sea_front", -1.85f, Layers::SEA, 0};

struct Placed {
    float y;
    float scale;
    bool flip;
};
struct RockLane {
    const char* art;
    Vec2 size;
    const char* layer;
    int order;
    Placed rocks[3];
    int count;
};
// Far stacks stand behind the far waves and the enemy boat; horizon rocks in front of the far
// waves; the near boulders in front of the nearest sea, poking up from below the screen.
constexpr RockLane FAR_ROCKS{"rock_far", {3.0f, 1.6f}, Layers::SKY, 2, {{2.55f, 1.0f, false}, {2.4f, 0.7f, true}, {2.5f, 0.85f, false}}, 3};
constexpr RockLane HORIZON_ROCKS{"rock_horizon", {2.4f, 2.0f}, Layers::BACKGROUND, 2, {{1.3f, 1.0f, false}, {1.15f, 0.8f, true}, {1.35f, 1.1f, false}}, 3};
constexpr RockLane NEAR_ROCKS{"rock_near", {3.4f, 2.95f}, Layers::FOREGROUND, 0, {{-1.75f, 1.0f, false}, {-1.9f, 0.85f, true}, {}}, 2};

struct Cloud {
    float x, y, scale;
};
constexpr Cloud CLOUDS[] = {{-9.0f, 13.6f, 1.1f}, {-2.5f, 10.6f, 0.75f}, {4.5f, 15.0f, 1.3f}, {9.5f, 11.8f, 0.9f}};
constexpr Vec2 CLOUD_SIZE{3.0f, 1.5f};

constexpr Vec2 GULL_SIZE{1.6f, 0.96f};
// Gulls set off just past the right edge of every play area's shape, each at its own height (the
// environment sends them from further out when the world is drawn past the play area's sides).
constexpr Vec3 GULLS[] = {{7.5f, 12.4f, 0.0f}, {8.3f, 14.2f, 0.0f}};
constexpr float FLAP_INTERVAL = 0.16f;  // seconds per wing pose
constexpr float WATERLINE = -0.35f;      // below the wake object (which the boat keeps under itself)

// A vertical gradient drawn by code, for the deep water below the waves.
std::string GradientSvg(const Color& top, const Color& bottom) {
    auto hex = [](const Color& c) {
        char buf[8];
        auto ch = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
        std::snprintf(buf, sizeof buf, "#%02x%02x%02x", ch(c.r), ch(c.g), ch(c.b));
        return std::string(buf);
    };
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 40\"><defs><linearGradient id=\"g\" x1=\"0%\" "
           "y1=\"0%\" x2=\"0%\" y2=\"100%\"><stop offset=\"0\" stop-color=\"" + hex(top) +
           "\"/><stop offset=\"1\" stop-color=\"" + hex(bottom) +
           "\"/></linearGradient></defs><rect width=\"10\" height=\"40\" fill=\"url(#g)\"/></svg>";
}

// The wings beat while "Fly" is set: two poses, shown in turn. A gull on the ground keeps the
// pose it has, so its animator rests until "Fly" is set again.
class Flap final : public AnimatorController {
public:
    Flap(Ref<Object> up, Ref<Object> down) : wingsUp(std::move(up)), wingsDown(std::move(down)) {}
    void Tick(Animator& animator, float dt) override {
        // The parameter's slot, found once it exists; until then it reads false.
        if (fly == nullptr || owner != &animator) {
            fly = animator.BoolSlot(AnimParams::FLY);
            owner = &animator;
        }
        flying = fly != nullptr && *fly;
        if (flying) clock += dt;
        const bool raised = static_cast<int>(clock / FLAP_INTERVAL) % 2 == 0;
        // Only this controller switches the wings: a pose already shown needs no second look.
        if (shown == (raised ? 1 : 0)) return;
        shown = raised ? 1 : 0;
        if (Object* o = wingsUp.Get()) o->SetActive(raised);
        if (Object* o = wingsDown.Get()) o->SetActive(!raised);
    }
    void Reset(Animator& /*animator*/) override {
        clock = 0.0f;
        flying = true;  // awake until a tick has shown the pose
        shown = -1;
    }
    [[nodiscard]] bool AtRest() const override { return !flying; }

private:
    Ref<Object> wingsUp, wingsDown;
    const bool* fly = nullptr;
    const Animator* owner = nullptr;
    float clock = 0.0f;
    int shown = -1;  // the pose last shown: 1 raised, 0 lowered, -1 none yet
    bool flying = true;
};

void BuildBand(SceneContext& ctx, Object& parent, const Band& band, float speed) {
    Object& layer = MakeChild(ctx.world, &parent, band.art, {0.0f, band.y, 0.0f});
    const SpriteRef tile = ctx.art.Sprite(band.art, SEA_BAND_SIZE);
    for (float x : {-SEA_TILE, 0.0f, SEA_TILE, 2.0f * SEA_TILE})
        AddSprite(MakeChild(ctx.world, &layer, "Tile", {x, 0.0f, 0.0f}), tile, band.layer, band.order);
    OceanScroller& scroller = layer.AddComponent<OceanScroller>();
    scroller.scrollSpeed = speed;
    scroller.resetPosition = -SEA_TILE;
}

std::vector<Ref<Object>> BuildRocks(SceneContext& ctx, Object& parent, const RockLane& lane, const char* name) {
    std::vector<Ref<Object>> rocks;
    const SpriteRef art = ctx.art.Sprite(lane.art, lane.size);
    for (int i = 0; i < lane.count; ++i) {
        const Placed& p = lane.rocks[i];
        Object& rock = MakeChild(ctx.world, &parent, std::string(name) + std::to_string(i),
                                 {EnvironmentManager::DEFAULT_ROCK_XPOS, p.y, 0.0f});
        rock.GetTransform().SetLocalScale({p.scale, p.scale, 1.0f});
        AddSprite(rock, art, lane.layer, lane.order).flipX = p.flip;
        rocks.emplace_back(&rock);
    }
    return rocks;
}
}  // namespace

SceneryParts BuildSeaAndSky(SceneContext& ctx) {
    World& w = ctx.world;
    const Tuning& t = ctx.content.tuning;
    const Tuning::Scenery& s = t.scenery;
    Object& root = MakeChild(w, nullptr, "Scenery");

    Object& sky = MakeChild(w, &root, "Sky", {0.0f, 18.0f, 0.0f});
    const SpriteRef skyArt = ctx.art.Sprite("sky", {SKY_WIDTH, 40.0f});
    AddSprite(sky, skyArt, Layers::SKY, 0);
    for (float side : {-1.0f, 1.0f})
        AddSprite(MakeChild(w, &sky, "SkySide", {side * (SKY_WIDTH - SIDE_OVERLAP), 0.0f, 0.0f}), skyArt, Layers::SKY, 0);
    Object& clouds = MakeChild(w, &root, "Clouds");
    const SpriteRef cloud = ctx.art.Sprite("cloud", CLOUD_SIZE);
    for (float strip : {-CLOUD_STRIP, 0.0f, CLOUD_STRIP, 2.0f * CLOUD_STRIP})
        for (const Cloud& c : CLOUDS) {
            Object& o = MakeChild(w, &clouds, "Cloud", {strip + c.x, c.y, 0.0f});
            o.GetTransform().SetLocalScale({c.scale, c.scale, 1.0f});
            AddSprite(o, cloud, Layers::SKY, 1, Color::White().WithAlpha(0.9f));
        }
    OceanScroller& drift = clouds.AddComponent<OceanScroller>();
    drift.scrollSpeed = s.cloudScroll;
    drift.resetPosition = -CLOUD_STRIP;

    Object& deep = MakeChild(w, &root, "DeepWater", {0.0f, DEEP_TOP - 20.0f, 0.0f});
    const SpriteRef deepArt = ctx.art.FromSvg("deep-water", GradientSvg(t.sea, DEEP_BOTTOM), {SKY_WIDTH, 40.0f});
    AddSprite(deep, deepArt, Layers::BACKGROUND, -1);
    for (float side : {-1.0f, 1.0f})
        AddSprite(MakeChild(w, &deep, "DeepWaterSide", {side * (SKY_WIDTH - SIDE_OVERLAP), 0.0f, 0.0f}), deepArt,
                  Layers::BACKGROUND, -1);
    BuildBand(ctx, root, SEA_BACK, s.seaBackScroll);
    BuildBand(ctx, root, SEA_MID, s.seaMidScroll);
    BuildBand(ctx, root, SEA_FRONT, s.seaFrontScroll);

    Object& managerObject = MakeChild(w, &root, "EnvironmentManager");
    EnvironmentManager& environment = managerObject.AddComponent<EnvironmentManager>();
    environment.backgroundRocks = BuildRocks(ctx, root, FAR_ROCKS, "FarRock");
    environment.horizonRocks = BuildRocks(ctx, root, HORIZON_ROCKS, "HorizonRock");
    environment.foregroundRocks = BuildRocks(ctx, root, NEAR_ROCKS, "NearRock");
    environment.backgroundRockSpeed = s.background.speed;
    environment.minimumBackgroundRockTime = s.background.minimumTime;
    environment.maximumBackgroundRockTime = s.background.maximumTime;
    environment.horizonRockSpeed = s.horizon.speed;
    environment.minimumHorizonRockTime = s.horizon.minimumTime;
    environment.maximumHorizonRockTime = s.horizon.maximumTime;
    environment.foregroundRockSpeed = s.foregroundSpeed;
    environment.minimumForegroundRockTimeEasy = s.foregroundEasy.x;
    environment.maximumForegroundRockTimeEasy = s.foregroundEasy.y;
    environment.minimumForegroundRockTimeMedium = s.foregroundMedium.x;
    environment.maximumForegroundRockTimeMedium = s.foregroundMedium.y;
    environment.minimumForegroundRockTimeHard = s.foregroundHard.x;
    environment.maximumForegroundRockTimeHard = s.foregroundHard.y;
    environment.minimumForegroundRockTimeHogwild = s.foregroundHogwild.x;
    environment.maximumForegroundRockTimeHogwild = s.foregroundHogwild.y;
    environment.seagullCall = ctx.content.sounds.Find(SoundNames::SEAGULL);
    environment.seagullMinimum = s.seagullMinimum;
    environment.seagullMaximum = s.seagullMaximum;
    environment.seagullSpeed = s.seagullSpeed;

    const SpriteRef up = ctx.art.Sprite("gull_up", GULL_SIZE);
    const SpriteRef down = ctx.art.Sprite("gull_down", GULL_SIZE);
    for (const Vec3& rest : GULLS) {
        Object& gull = MakeChild(w, &root, "Seagull", rest);
        Object& raised = MakeChild(w, &gull, "WingsUp");
        AddSprite(raised, up, Layers::SKY, 3);
        Object& lowered = MakeChild(w, &gull, "WingsDown");
        AddSprite(lowered, down, Layers::SKY, 3);
        lowered.SetActive(false);
        gull.AddComponent<Animator>().SetController(std::make_unique<Flap>(&raised, &lowered));
        environment.seagulls.emplace_back(&gull);
    }
    return {&environment, &root};
}

BoatSpeedFX& BuildBoatWater(SceneContext& ctx, Boat& boat) {
    World& w = ctx.world;
    const Tuning::BoatSpeedFX& t = ctx.content.tuning.boatSpeedFX;
    Object* wake = boat.boatParticles.Get();
    Object& parent = wake != nullptr ? *wake : boat.GetObject();
    const SpriteRef dot = ctx.art.Sprite("particle_dot", {0.25f, 0.25f});
    const SpriteRef drop = ctx.art.Sprite("particle_drop", {0.25f, 0.25f});
    // Particles live in the world: left behind where the boat was, they draw its wake.
    // Foam and base water spread over the waves at the waterline, in front of the hull's foot;
    // the spray flies up and falls back.
    ParticleSystem& foam = AddEmitter(MakeChild(w, &parent, "WaterFoam", {0.0f, WATERLINE, 0.0f}),
                                      {.playOnAwake = true, .rate = 0.0f, .lifetime = 1.3f, .speedMin = 0.1f,
                                       .speedMax = 0.4f, .sizeMin = 0.3f, .sizeMax = 0.6f, .spread = 160.0f,
                                       .radius = 1.2f, .start = Color::White(),
                                       .layer = Layers::SEA, .order = 2},
                                      dot);
    ParticleSystem& base = AddEmitter(MakeChild(w, &parent, "WaterBase", {0.0f, WATERLINE + 0.1f, 0.0f}),
                                      {.playOnAwake = true, .rate = 0.0f, .lifetime = 0.8f, .speedMin = 0.3f,
                                       .speedMax = 1.0f, .sizeMin = 0.4f, .sizeMax = 0.75f, .spread = 120.0f,
                                       .radius = 1.3f, .start = Color::FromHex(0xd8f3ff).WithAlpha(0.9f),
                                       .layer = Layers::SEA, .order = 1},
                                      dot);
    ParticleSystem& spray = AddEmitter(MakeChild(w, &parent, "WaterSpray"),
                                       {.playOnAwake = true, .rate = 0.0f, .lifetime = 0.7f, .speedMin = 2.5f,
                                        .speedMax = 4.5f, .sizeMin = 0.15f, .sizeMax = 0.3f, .spread = 70.0f,
                                        .radius = 0.9f, .gravity = 9.0f, .start = Color::White().WithAlpha(0.9f),
                                        .layer = Layers::SEA, .order = 3},
                                       drop);
    foam.direction = {0.0f, -1.0f};
    base.direction = {0.0f, -1.0f};
    BoatSpeedFX& fx = boat.GetObject().AddComponent<BoatSpeedFX>();
    fx.waterFoam = &foam;
    fx.waterBase = &base;
    fx.waterSpray = &spray;
    fx.foamMaxEmissionRate = t.foamMaxEmissionRate;
    fx.baseMaxEmissionRate = t.baseMaxEmissionRate;
    fx.sprayMaxEmissionRate = t.sprayMaxEmissionRate;
    fx.speedMultiplier = t.speedMultiplier;
    fx.pootThreshold = t.pootThreshold;
    return fx;
}

}  // namespace oink
