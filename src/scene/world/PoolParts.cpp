// Templates of the pooled objects: falling bodies, their background shots, coins, effects and
// audio sources; and the pools' own tuning.
#include <string>
#include <vector>

#include "coins/Coink.h"
#include "entities/BackgroundObject.h"
#include "entities/EntityManager.h"
#include "entities/FXObject.h"
#include "model/Wallet.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorStateMachine.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "play/FallingObject.h"
#include "play/PhysicsBody.h"
#include "scene/art/ArtLibrary.h"
#include "scene/world/Builders.h"
#include "scene/content/Content.h"
#include "scene/content/ContentReader.h"

namespace oink {

namespace {

// A row of the table in BuildPools. `tuning` points into the loaded content and must not be null;
// BodyPrefab copies what it points to.
struct BodyKind {
    PhysicsBodyType type;
    const char* sprite;  // the intact picture; "<sprite>_damaged" and "<sprite>_broken" follow it
    const BodyTuning* tuning;
};

// Returns a recipe that later builds a body on an empty root. `pictures` must not be empty and
// must run intact, damaged, broken: the first is shown at the start and the whole list goes to the
// FallingObject.
Prefab BodyPrefab(const BodyKind& kind, std::vector<SpriteRef> pictures,
                  std::shared_ptr<const AnimatorStateMachine> bounce) {
    // Copied by value because `kind` refers to a local table of BuildPools, while the lambda below
    // runs after that function has returned.
    const BodyTuning t = *kind.tuning;
    const PhysicsBodyType type = kind.type;
    return Prefab{kind.sprite, [t, type, pictures, bounce](Object& root) {
                      World& w = root.GetWorld();
                      RigidBody& rb = root.AddComponent<RigidBody>();
                      // Parked bodies float and let everything through until they enter play.
                      rb.SetGravityScale(0.0f);
                      Collider* collider = nullptr;
                      // A box reads `size` and ignores `radius`; a round body does the reverse.
                      // BuildPools makes the same choice when it sizes the picture.
                      if (t.box) {
                          collider = &root.AddComponent<BoxCollider>(t.size);
                      } else {
                          collider = &root.AddComponent<CircleCollider>(t.radius);
                      }
                      collider->SetDensity(t.density);
                      // A trigger reports contacts without pushing back. Bringing the body into
                      // play therefore means clearing this flag and giving it gravity, as neither
                      // is done here.
                      collider->SetIsTrigger(true);
                      PhysicsBody& body = root.AddComponent<PhysicsBody>();
                      body.physicsBodyType = type;
                      // The effect type follows the tuning's flag, not the body type, so a melon
                      // without the flag counts as Normal.
                      body.physicsBodyEffectType = t.melonEffect ? PhysicsBodyEffectType::Melon : PhysicsBodyEffectType::Normal;
                      body.rb = &rb;
                      body.c = collider;
                      ApplyBodyTuning(body, t);
                      // The picture sits two levels below the root, which keeps its transform
                      // apart from the one that physics moves.
                      Object& gimbal = MakeChild(w, &root, "Gimbal");
                      Object& spriteObject = MakeChild(w, &gimbal, "Sprite");
                      body.gimbal = &gimbal;
                      body.sprite = &AddSprite(spriteObject, pictures[0], Layers::DEFAULT, 5);
                      Animator& animator = root.AddComponent<Animator>();
                      // The state machine is shared and const; each body has its own Animator to
                      // play it.
                      animator.SetStateMachine(bounce);
                      body.animator = &animator;
                      FallingObject& falling = root.AddComponent<FallingObject>();
                      falling.sprites = pictures;
                      falling.spriteRenderer = body.sprite;
                      falling.hits = t.hits;
                  }};
}

// Only a picture and its type, with no rigid body or collider, so a shot takes no part in the
// physics.
Prefab BackgroundPrefab(PhysicsBodyType type, SpriteRef picture, float scale) {
    return Prefab{"BackgroundShot", [type, picture, scale](Object& root) {
                      BackgroundObject& shot = root.AddComponent<BackgroundObject>();
                      shot.objectType = type;
                      root.GetTransform().SetLocalScale({scale, scale, 1.0f});
                      // Hazed blue and a little faded: far off, behind the play area.
                      AddSprite(root, picture, Layers::SHOTS, 0, Color(0.74f, 0.84f, 1.0f, 0.9f));
                  }};
}

// The rows in BuildPools are filled by position, so reordering or inserting a field here means
// changing every row.
struct EffectLook {
    FXType type;
    const char* sprite;
    const char* sound;  // played with the effect, or nullptr
    Color start;
    Color end;
    int burst;
    float lifetime;
    float speedMin;
    float speedMax;
    // Zero lets the particles drift, a positive value pulls them down and a negative one, as for
    // the cannon's smoke, lets them rise.
    float gravity;
    // The largest particle; the smallest is 0.6 of it, so 0.3 gives sizes from 0.18 to 0.3.
    float size;
};

// Each effect is a single burst with no steady rate. `sound` may be empty, which leaves the
// FXObject without a clip.
Prefab EffectPrefab(const EffectLook& look, SpriteRef picture, AudioClipRef sound) {
    return Prefab{"Effect", [look, picture, sound](Object& root) {
                      ParticleSystem& ps = AddEmitter(
                          root,
                          {.loop = false, .duration = 0.1f, .rate = 0.0f, .burst = look.burst, .lifetime = look.lifetime,
                           .speedMin = look.speedMin, .speedMax = look.speedMax, .sizeMin = look.size * 0.6f,
                           .sizeMax = look.size, .gravity = look.gravity, .start = look.start, .end = look.end,
                           .layer = Layers::FOREGROUND},
                          picture);
                      FXObject& fx = root.AddComponent<FXObject>();
                      fx.fxType = look.type;
                      fx.particle = &ps;
                      fx.sfx = sound;
                  }};
}

}  // namespace

// Covers bounce and speed caps only. Shape, density, gravity and hits are left to the code that
// builds the body, since the pig and the pooled bodies differ there. The values are copied, so a
// later change to the tuning needs another call.
void ApplyBodyTuning(PhysicsBody& body, const BodyTuning& t) {
    body.bounceForce = t.bounceForce;
    body.maxVelocityFromBoat = t.maxVelocityFromBoat;
    body.maxVelocityFromPhysicsBody = t.maxVelocityFromPhysicsBody;
    body.maxVelocityFromSmallMelonMultiplier = t.maxVelocityFromSmallMelonMultiplier;
    body.maxVelocity = t.maxVelocity;
}

// Fills the manager's templates and settings without building a pooled object itself. Throws
// ContentError if an effect names a sound that the content lacks.
void BuildPools(SceneContext& ctx, EntityManager& em) {
    const Tuning& t = ctx.content.tuning;
    ArtLibrary& art = ctx.art;
    // The order is shared with the two template tables below: index 2 is the small melon in all
    // three. The melons use the same picture names and differ in type, tuning and size.
    const BodyKind kinds[] = {{PhysicsBodyType::Melon, "melon", &t.melon},
                              {PhysicsBodyType::Crate, "crate", &t.crate},
                              {PhysicsBodyType::SmallMelon, "melon", &t.smallMelon},
                              {PhysicsBodyType::BigMelon, "melon", &t.bigMelon}};
    Prefab* bodyTemplates[] = {&em.melonTemplate, &em.crateTemplate, &em.smallMelonTemplate, &em.bigMelonTemplate};
    Prefab* shotTemplates[] = {&em.backgroundMelonTemplate, &em.backgroundCrateTemplate,
                               &em.backgroundSmallMelonTemplate, &em.backgroundBigMelonTemplate};
    // The count is written out, so a new kind needs a row in each of the three tables and a higher
    // limit here.
    for (int i = 0; i < 4; ++i) {
        const BodyTuning& bt = *kinds[i].tuning;
        // A round body's picture covers its diameter times spriteScale: radius 0.5 with a scale of
        // 1.2 gives 1.2 by 1.2. The scale changes only the picture; the collider keeps the tuned
        // radius or size.
        const Vec2 size = bt.box ? bt.size * bt.spriteScale : Vec2{bt.radius * 2.0f, bt.radius * 2.0f} * bt.spriteScale;
        const std::string name = kinds[i].sprite;
        // Intact, damaged, broken, the order BodyPrefab expects. The background template has to
        // take pictures[0] before the body template is made, because that call moves the vector
        // away.
        std::vector<SpriteRef> pictures{art.Sprite(name, size), art.Sprite(name + "_damaged", size),
                                        art.Sprite(name + "_broken", size)};
        *shotTemplates[i] = BackgroundPrefab(kinds[i].type, pictures[0], 0.6f);
        *bodyTemplates[i] = BodyPrefab(kinds[i], std::move(pictures), ctx.content.animations.Machine("body_bounce"));
    }

    // Row i fills effectTemplates[i], and nothing checks that the type fits: row 2,
    // MelonExplosion, must line up with melonExplodeVFX.
    const EffectLook effects[] = {
        {FXType::BasicImpact, "particle_dot", nullptr, Color::White(), Color::White().WithAlpha(0.0f), 8, 0.35f, 1.5f, 3.5f, 0.0f, 0.22f},
        {FXType::MelonImpact, "particle_shard", nullptr, Color::FromHex(0xff4d5e), Color::FromHex(0xff4d5e, 0.0f), 10, 0.45f, 2.0f, 4.0f, 6.0f, 0.25f},
        {FXType::MelonExplosion, "particle_shard", SoundNames::MELON_SMASH, Color::FromHex(0xff3344), Color::FromHex(0x2e9e44, 0.0f), 22, 0.8f, 3.0f, 6.0f, 9.0f, 0.3f},
        {FXType::CrateExplosion, "particle_splinter", SoundNames::CRATE_SMASH, Color::FromHex(0xc8893f), Color::FromHex(0x8a5a2b, 0.0f), 18, 0.8f, 3.0f, 6.0f, 9.0f, 0.3f},
        {FXType::Splash, "particle_drop", nullptr, Color::FromHex(0xe8f7ff), Color::FromHex(0x9fd8ff, 0.0f), 16, 0.7f, 3.0f, 6.0f, 12.0f, 0.28f},
        {FXType::Cannon, "particle_dot", nullptr, Color::FromHex(0xdddddd), Color::FromHex(0x888888, 0.0f), 12, 0.9f, 0.5f, 1.5f, -1.0f, 0.4f},
        {FXType::CoinkCollect, "particle_star", SoundNames::COIN_COLLECT, Color::FromHex(0xffe066), Color::FromHex(0xffffff, 0.0f), 12, 0.5f, 1.5f, 3.5f, 0.0f, 0.28f},
    };
    Prefab* effectTemplates[] = {&em.basicImpactFX,   &em.melonImpactFX, &em.melonExplodeVFX, &em.crateExplodeVFX,
                                 &em.splashVFX,       &em.cannonVFX,     &em.coinkVFX};
    for (int i = 0; i < 7; ++i) {
        // Declared inside the loop so that an effect without a sound gets an empty clip and not
        // the one of the row before.
        AudioClipRef sound;
        // A null name means a silent effect and skips the lookup; a name that is given must be
        // found, or the build stops.
        if (effects[i].sound != nullptr) {
            sound = ctx.content.sounds.Find(effects[i].sound);
            if (!sound) throw ContentError("sounds.json", std::string("sounds.") + effects[i].sound, "missing: an effect plays it");
        }
        *effectTemplates[i] = EffectPrefab(effects[i], art.Sprite(effects[i].sprite, {0.3f, 0.3f}), std::move(sound));
    }

    const Tuning::Coin& coin = t.coin;
    const SpriteRef coinPicture = art.Sprite("coin", {0.8f, 0.8f});
    const SpriteRef sparkle = art.Sprite("particle_star", {0.3f, 0.3f});
    const auto coinAnimation = ctx.content.animations.Machine("coin");
    const Ref<Wallet> wallet = ctx.wallet;
    // Everything a coin needs is captured by value, `coin` included although it is a reference
    // here, so building one later does not depend on `ctx`. The wallet is captured as a Ref, so
    // all coins point at the same one.
    em.coinkTemplate = Prefab{"Coink", [coin, coinPicture, sparkle, coinAnimation, wallet](Object& root) {
                                  World& w = root.GetWorld();
                                  AddSprite(root, coinPicture, Layers::FOREGROUND, 0);
                                  Coink& c = root.AddComponent<Coink>();
                                  c.wallet = wallet;
                                  c.fallSpeed = coin.fallSpeed;
                                  c.coinkCollectedSpeedMultiplier = coin.collectedSpeedMultiplier;
                                  c.flyUpCurve = coin.flyUp;
                                  // The pickup area has its own child and body, so the coin's root
                                  // needs neither a collider nor a rigid body.
                                  Object& trigger = MakeChild(w, &root, "PigTrigger");
                                  CircleCollider& area = trigger.AddComponent<CircleCollider>(coin.radius);
                                  area.SetIsTrigger(true);
                                  // A kinematic body: trigger contacts need a moving body on one side.
                                  trigger.AddComponent<RigidBody>(BodyType::Kinematic);
                                  c.pigTrigger = &area;
                                  Animator& a = root.AddComponent<Animator>();
                                  a.SetStateMachine(coinAnimation);
                                  c.animator = &a;
                                  Object& trail = MakeChild(w, &root, "Trail");
                                  AddEmitter(trail,
                                             {.playOnAwake = true, .rate = 10.0f, .lifetime = 0.4f, .speedMin = 0.1f,
                                              .speedMax = 0.4f, .start = Color::FromHex(0xfff2a8),
                                              .end = Color::FromHex(0xfff2a8, 0.0f), .layer = Layers::FOREGROUND},
                                             sparkle);
                                  c.trailObject = &trail;
                                  // Built in full, then switched off: a new coin has no sparkles
                                  // until the object held in trailObject is activated. At 10 a
                                  // second living 0.4 s, about four show at once.
                                  trail.SetActive(false);
                              }};

    // The pools' own numbers come from the tuning; the three melon sizes each have their own
    // effect size.
    em.splashOffset = t.pools.splashOffset;
    em.melonFXSize = t.pools.melonFXSize;
    em.bigMelonFXSize = t.pools.bigMelonFXSize;
    em.smallMelonFXSize = t.pools.smallMelonFXSize;
    // Unlike the effects' sounds, these are optional: a clip that is not found is skipped, so the
    // list can be shorter than SPLASHES or even empty. The clips are appended, so a second call on
    // the same manager would add them again.
    for (const char* name : SoundNames::SPLASHES)
        if (AudioClipRef clip = ctx.content.sounds.Find(name)) em.splashSounds.push_back(clip);
    em.backgroundObjSlowdownCurve = t.pools.backgroundObjSlowdownCurve;
}

}  // namespace oink
