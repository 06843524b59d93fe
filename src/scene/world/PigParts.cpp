// The pig catalogue: for every pig of pigs.json an inactive definition object and the template
// that builds its copy in play (body, gimbal, sprite, coin trigger, trail).
#include <memory>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorStateMachine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "play/PhysicsBody.h"
#include "play/Pig.h"
#include "play/TrailModFX.h"
#include "scene/art/ArtLibrary.h"
#include "scene/world/Builders.h"
#include "scene/content/Content.h"
#include "scene/screens/ShowcaseTrail.h"

namespace oink {

namespace {

// A trail of soft dots in the pig's colours, one emitter per colour, left behind in the world.
Prefab TrailPrefab(const std::vector<Color>& colours, SpriteRef dot) {
    return Prefab{"Trail", [colours, dot](Object& root) {
                      World& w = root.GetWorld();
                      TrailModFX& mod = root.AddComponent<TrailModFX>();
                      Object& main = MakeChild(w, &root, "MainTrail");
                      mod.mainTrail = &main;
                      const float rate = 36.0f / static_cast<float>(colours.size());
                      for (const Color& c : colours) {
                          AddEmitter(MakeChild(w, &main, "Emitter"),
                                     {.playOnAwake = true, .rate = rate, .lifetime = 0.6f, .speedMin = 0.0f,
                                      .speedMax = 0.3f, .sizeMin = 0.25f, .sizeMax = 0.45f, .radius = 0.25f,
                                      .start = c, .end = c.WithAlpha(0.0f), .layer = Layers::PIG, .order = -1},
                                     dot);
                      }
                  }};
}

struct PigParts {
    PigEntry entry;
    SpriteRef picture;
    TrailRef trail;
    std::shared_ptr<const AnimatorStateMachine> bounce;
    BodyTuning body;
};

// Builds one pig under root: used for the definition and for every copy in play.
void BuildPigTree(Object& root, const PigParts& parts) {
    World& w = root.GetWorld();
    const BodyTuning& t = parts.body;
    RigidBody& rb = root.AddComponent<RigidBody>();
    rb.SetGravityScale(t.gravityScale);
    rb.SetBullet(true);  // fast enough to tunnel through melons otherwise
    rb.SetSleepingAllowed(false);
    CircleCollider& collider = root.AddComponent<CircleCollider>(t.radius);
    collider.SetDensity(t.density);
    collider.SetFriction(0.0f);

    PhysicsBody& body = root.AddComponent<PhysicsBody>();
    body.physicsBodyType = PhysicsBodyType::Pig;
    body.physicsBodyEffectType = PhysicsBodyEffectType::Normal;
    body.rb = &rb;
    body.c = &collider;
    ApplyBodyTuning(body, t);

    Object& gimbal = MakeChild(w, &root, "Gimbal");
    Object& spriteObject = MakeChild(w, &gimbal, "Sprite");
    SpriteRenderer& sprite = AddSprite(spriteObject, parts.picture, Layers::PIG, 0);
    body.gimbal = &gimbal;
    body.sprite = &sprite;
    Animator& animator = root.AddComponent<Animator>();
    animator.SetStateMachine(parts.bounce);
    body.animator = &animator;

    // Coins are picked up by a trigger a little larger than the pig.
    Object& pickup = MakeChild(w, &root, "CoinPickup");
    CircleCollider& trigger = pickup.AddComponent<CircleCollider>(t.radius * 1.15f);
    trigger.SetIsTrigger(true);
    trigger.SetDensity(0.0f);  // a sensor still adds mass in Box2D: keep the bounce the tuned one

    Pig& pig = root.AddComponent<Pig>();
    pig.pigID = parts.entry.id;
    pig.pigName = parts.entry.name;
    pig.description = parts.entry.description;
    pig.rarity = parts.entry.rarity;
    pig.sprite = &sprite;
    pig.spriteTransform = &spriteObject;
    pig.physicsBody = &body;
    pig.trail = parts.trail;
    pig.cameraShakeLength = parts.entry.shakeLength;
    pig.isRound = parts.entry.round;
}

}  // namespace

PigIDListRef BuildCatalogue(SceneContext& ctx) {
    World& w = ctx.world;
    auto catalogue = std::make_shared<PigIDList>();
    // Definitions live under an inactive root: they never wake, they are only read and copied.
    Object& root = MakeChild(w, nullptr, "Catalogue");
    root.SetActive(false);
    const SpriteRef dot = ctx.art.Sprite("particle_dot", {0.25f, 0.25f});
    const float size = ctx.content.tuning.pig.radius * 2.0f * ctx.content.tuning.pig.spriteScale;
    for (const PigEntry& entry : ctx.content.pigs) {
        auto parts = std::make_shared<PigParts>();
        parts->entry = entry;
        parts->picture = ctx.art.Pig(entry.id, entry.look, entry.round, size);
        parts->body = ctx.content.tuning.pig;
        parts->bounce = ctx.content.animations.Machine("pig_body");
        if (entry.trailColours) {
            auto trail = std::make_shared<Trail>();
            trail->inGameTrail = TrailPrefab(*entry.trailColours, dot);
            // The menus draw the trail as UI: bands behind the picture rather than world particles.
            trail->showcaseTrail = ShowcaseTrailPrefab(ctx.art, entry.id, *entry.trailColours);
            trail->upgradeTrail = trail->showcaseTrail;
            parts->trail = trail;
        }
        Object& definitionObject = MakeChild(w, &root, entry.id);
        BuildPigTree(definitionObject, *parts);
        Pig* definition = definitionObject.GetComponent<Pig>();
        Ref<Pig> definitionRef = definition;
        definition->prefab = Prefab{entry.id, [parts, definitionRef](Object& copy) {
                                        BuildPigTree(copy, *parts);
                                        // The copy oinks with the set its definition uses now.
                                        if (const Pig* def = definitionRef.Get())
                                            copy.GetComponent<Pig>()->SetOink(def->Oink());
                                    }};
        catalogue->PigList.emplace_back(definition);
    }
    return catalogue;
}

}  // namespace oink
