// The pilot's model of a player: it sees the play area as it was a reaction time ago, plays that
// moment forward in its head to find where the pig comes down, and pushes the boat there with the
// one input the game has.
#include "app/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "app/Session.h"
#include "entities/EntityManager.h"
#include "flow/Manager.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "play/Boat.h"
#include "play/PhysicsBody.h"
#include "play/Pig.h"
#include "ui/TutorialWindow.h"
#include "ui/UIScript.h"

namespace oink {

namespace {
constexpr std::int64_t FINGER = 7;
constexpr std::int64_t TAP_FINGER = 8;
constexpr float FRAME = 1.0f / 60.0f;
constexpr float PI = 3.14159265f;
// How far ahead the pilot plays a moment forward; a pig's whole flight is under two seconds.
constexpr int FORESIGHT_STEPS = 200;
// The pilot pushes towards where the boat will be this long from now, not where it is.
constexpr float LEAD = 0.12f;
}  // namespace

Autopilot::Autopilot(std::uint64_t seed, float s)
    : random(seed ^ 0x5eedf00dULL), skill(std::clamp(s, 0.0f, 1.0f)),
      reactionFrames(9 + static_cast<int>(std::lround((1.0f - skill) * 15.0f))),
      fingerFrames(4 + static_cast<int>(std::lround((1.0f - skill) * 4.0f))),
      aimSpread(0.05f + (1.0f - skill) * 0.6f),
      watched(1 + static_cast<std::size_t>(std::lround(skill * 4.0f))),
      lapsesPerSecond(0.002f + 0.12f * (1.0f - skill) * (1.0f - skill)),
      lapseLongest(0.35f + (1.0f - skill) * 0.8f) {}

void Autopilot::SetHolding(World& world, bool hold) {
    if (hold == holding) return;
    holding = hold;
    framesSinceChange = 0;
    if (hold) {
        world.GetInput().TouchDown(FINGER);
    } else {
        world.GetInput().TouchUp(FINGER);
    }
}

bool Autopilot::Tap(World& world, const std::string& name) {
    Object* o = world.FindObject(name);
    if (o == nullptr || !o->ActiveInHierarchy()) return false;
    const Button* button = o->GetComponent<Button>();
    const RectTransform* rect = o->GetComponent<RectTransform>();
    if (button == nullptr || rect == nullptr || !button->IsInteractable()) return false;
    const RenderBackend& screen = world.GetRender();
    const Vec2 at = rect->ScreenRect(screen.ScreenWidth(), screen.ScreenHeight()).Center();
    // A tap is a touch like any other: down now, up a couple of frames later.
    world.GetInput().PushPointer({PointerEvent::Type::Down, at});
    world.GetInput().TouchDown(TAP_FINGER);
    pendingRelease = 2;
    tapPosition = at;
    return true;
}

void Autopilot::LearnRules(const Session& session) {
    // What a practised player knows by feel: how big things are, how high they bounce off the
    // deck, how hard they knock the pig, where the walls are.
    const Tuning& t = session.GetContent().tuning;
    const BodyTuning& pig = t.pig;
    const float pigMass = pig.density * PI * pig.radius * pig.radius;
    pigRadius = pig.radius;
    pigBounce = pigMass > 0.0f ? pig.bounceForce / pigMass : 0.0f;
    auto learn = [&](PhysicsBodyType type, const BodyTuning& body) {
        Kind& k = kinds[static_cast<std::size_t>(type)];
        k.crate = body.box;
        const float mass = body.density * (body.box ? body.size.x * body.size.y : PI * body.radius * body.radius);
        // A box knocks like a circle between the one inside it and the one around it.
        k.radius = body.box ? 0.25f * (body.size.x + std::sqrt(body.size.x * body.size.x + body.size.y * body.size.y))
                            : body.radius;
        k.boatCap = body.maxVelocityFromBoat;
        k.deckBounce = std::min(mass > 0.0f ? body.bounceForce / mass : 0.0f, k.boatCap);
        k.knockCap = pig.maxVelocityFromPhysicsBody *
                     (type == PhysicsBodyType::SmallMelon ? pig.maxVelocityFromSmallMelonMultiplier : 1.0f);
    };
    learn(PhysicsBodyType::Pig, pig);
    learn(PhysicsBodyType::Melon, t.melon);
    learn(PhysicsBodyType::Crate, t.crate);
    learn(PhysicsBodyType::SmallMelon, t.smallMelon);
    learn(PhysicsBodyType::BigMelon, t.bigMelon);
    deckTop = t.boat.position.y + t.boat.deckY + t.boat.deckSize.y * 0.5f;
    deckHalf = t.boat.deckSize.x * 0.5f;
    wallX = t.world.wallX;
    rulesLearned = true;
}

void Autopilot::Look(Session& session, Sight& sight) const {
    sight.valid = false;
    sight.count = 0;
    Manager* manager = session.Scene().manager.Get();
    const Pig* pig = manager->InGamePigs().empty() ? nullptr : manager->InGamePigs().front().Get();
    const PhysicsBody* pigBody = pig != nullptr ? pig->GetComponent<PhysicsBody>() : nullptr;
    const RigidBody* rb = pig != nullptr ? pig->GetComponent<RigidBody>() : nullptr;
    if (rb == nullptr) return;
    const float g = -session.GetWorld().GetPhysics().Gravity().y;
    sight.pigPosition = pig->GetTransform().Position().XY();
    sight.pigVelocity = rb->Velocity();
    sight.pigGravity = g * rb->GravityScale();
    sight.pigCap = pigBody != nullptr ? pigBody->maxVelocity : 1e6f;
    sight.valid = true;

    EntityManager* pools = session.Scene().entities.Get();
    if (pools == nullptr) return;
    // The eye goes to what is near the pig or near where it was last seen coming down.
    const Vec2 landing{foreseenLanding, deckTop};
    auto nearness = [&](Vec2 p) {
        return std::min(Vec2::Distance(p, sight.pigPosition), Vec2::Distance(p, landing));
    };
    std::array<float, MAX_SEEN> keys{};
    for (const Ref<PhysicsBody>& ref : pools->PhysicsBodiesInUse()) {
        const PhysicsBody* body = ref.Get();
        if (body == nullptr || body == pigBody || body->IsLeavingPlay() || body->Rb() == nullptr) continue;
        SeenBody seen{body->GetTransform().Position().XY(), body->Rb()->Velocity(), g * body->Rb()->GravityScale(),
                      body->maxVelocity, static_cast<int>(body->PhysicsBodyType())};
        const float key = nearness(seen.position);
        // Kept nearest first; once the look is full, a farther body is not taken in.
        std::size_t at = sight.count;
        while (at > 0 && keys[at - 1] > key) --at;
        if (at >= MAX_SEEN) continue;
        const std::size_t last = std::min(sight.count, MAX_SEEN - 1);
        for (std::size_t i = last; i > at; --i) {
            sight.bodies[i] = sight.bodies[i - 1];
            keys[i] = keys[i - 1];
        }
        sight.bodies[at] = seen;
        keys[at] = key;
        sight.count = std::min(sight.count + 1, MAX_SEEN);
    }
}

Autopilot::Forecast Autopilot::Foresee(const Sight& sight, float boatX, Vec2 boatUp) const {
    Vec2 p = sight.pigPosition;
    Vec2 v = sight.pigVelocity;
    float cap = sight.pigCap;
    const std::size_t n = std::min(watched, sight.count);
    std::array<SeenBody, MAX_SEEN> bodies{};
    std::copy_n(sight.bodies.begin(), n, bodies.begin());
    const float landY = deckTop + pigRadius;
    Forecast f;
    for (int step = 0; step < FORESIGHT_STEPS; ++step) {
        if (v.y < 0.0f && p.y <= landY) {
            f.x = p.x;
            f.time = static_cast<float>(step) * FRAME;
            return f;
        }
        v.y -= sight.pigGravity * FRAME;
        if (const float speed = v.Length(); speed > cap) v *= cap / speed;
        p += v * FRAME;
        if (std::fabs(p.x) > wallX - pigRadius) {
            p.x = std::copysign(wallX - pigRadius, p.x);
            v.x = 0.0f;
        }
        // One knock is as far as a person sees ahead; after it the pig's flight is all that counts.
        for (std::size_t i = 0; i < n && !f.knocked; ++i) {
            SeenBody& b = bodies[i];
            const Kind& k = kinds[static_cast<std::size_t>(b.type)];
            b.velocity.y -= b.gravity * FRAME;
            if (const float speed = b.velocity.Length(); speed > b.cap) b.velocity *= b.cap / speed;
            b.position += b.velocity * FRAME;
            const bool overDeck = std::fabs(b.position.x - boatX) < deckHalf + k.radius * 0.5f;
            if (b.velocity.y < 0.0f && overDeck && b.position.y - k.radius <= deckTop &&
                b.position.y > deckTop - k.radius) {
                b.velocity = boatUp * k.deckBounce;
                b.cap = k.boatCap;
            }
            if (Vec2::Distance(p, b.position) < pigRadius + k.radius) {
                // The game's knock: away from a melon's centre, straight up off a crate, then capped.
                v = (k.crate ? Vec2{0.0f, 1.0f} : p - b.position) * pigBounce;
                cap = k.knockCap;
                if (const float speed = v.Length(); speed > cap) v *= cap / speed;
                f.knocked = true;
            }
        }
    }
    f.x = p.x;
    f.time = static_cast<float>(FORESIGHT_STEPS) * FRAME;
    return f;
}

void Autopilot::NewAim() {
    // Each flight is judged afresh; the first read of it is rough and sharpens as the pig nears.
    const float u1 = std::max(1e-6f, random.Value());
    const float u2 = random.Value();
    aimError = std::sqrt(-2.0f * std::log(u1)) * std::cos(2.0f * PI * u2) * aimSpread;
}

void Autopilot::Steer(Session& session) {
    World& world = session.GetWorld();
    Boat* boat = session.Scene().boat.Get();
    if (!rulesLearned) LearnRules(session);
    Sight& now = history[head];
    Look(session, now);
    const std::size_t seenIndex = (head + history.size() - static_cast<std::size_t>(reactionFrames)) % history.size();
    head = (head + 1) % history.size();
    ++framesSinceChange;
    if (boat == nullptr || !now.valid) return;

    const float dt = world.GetTime().DeltaTime();
    if (lapseFrames > 0) {
        --lapseFrames;  // looking away: the finger stays as it was
        return;
    }
    if (random.Value() < lapsesPerSecond * dt) {
        lapseFrames = static_cast<int>(std::lround(random.Range(0.15f, lapseLongest) / FRAME));
        return;
    }

    const Sight* seen = &history[seenIndex];
    Sight fresh;
    if (!seen->valid) {
        // A player knows the new pig starts on the boat: until the eyes catch up, hold it there.
        fresh.pigPosition = now.pigPosition;
        fresh.pigGravity = now.pigGravity;
        fresh.pigCap = now.pigCap;
        fresh.valid = true;
        seen = &fresh;
    } else {
        // A bounce: the pig starts rising again. Judge the next landing afresh.
        if (lastVy <= 0.0f && seen->pigVelocity.y > 0.5f) NewAim();
        lastVy = seen->pigVelocity.y;
    }

    const float x = boat->GetTransform().Position().x;
    const float v = boat->Velocity().x;
    const Forecast forecast = Foresee(*seen, x, boat->GetTransform().Up());
    foreseenLanding = forecast.x;
    // The misjudgement of this flight shrinks to about a third over the pig's last second.
    const float ahead = std::max(0.0f, forecast.time - static_cast<float>(reactionFrames) * FRAME);
    const float sharpening = 0.35f + 0.65f * std::min(1.0f, ahead);
    const float reach = wallX - deckHalf;
    target = std::clamp(forecast.x + aimError * sharpening, -reach, reach);

    // A finger cannot go down and up again faster than a person can tap.
    const bool want = x + v * LEAD < target;
    if (want != holding && framesSinceChange >= fingerFrames) SetHolding(world, want);
}

void Autopilot::Step(Session& session) {
    World& world = session.GetWorld();
    Manager* manager = session.Scene().manager.Get();
    if (manager == nullptr) return;
    const double clock = world.GetTime().UnscaledElapsed();

    if (pendingRelease > 0 && --pendingRelease == 0) {
        world.GetInput().PushPointer({PointerEvent::Type::Up, tapPosition});
        world.GetInput().TouchUp(TAP_FINGER);
        waitUntil = clock + 0.6;  // a person takes a moment between taps
    }
    if (pendingRelease > 0) return;

    switch (manager->GS()) {
        case Manager::GameState::SplashScreen:
            SetHolding(world, false);
            break;
        case Manager::GameState::Menu: {
            const TutorialWindow* tutorial = manager->GetTutorialWindow();
            if (tutorial != nullptr && tutorial->GetObject().ActiveInHierarchy() && !tutorial->IsClosing()) {
                SetHolding(world, false);
                if (clock >= waitUntil && !Tap(world, "TutorialClose")) Tap(world, "TutorialNext");
                break;
            }
            const UIScript* ui = manager->UIScript();
            if (ui == nullptr || ui->GetAnimState() != UIScript::AnimState::Hiding) {
                SetHolding(world, false);
                break;
            }
            // The start gesture: hold until the boat passes the right mark, then let go.
            SetHolding(world, !manager->BoatHitScreenRightOnMenu());
            break;
        }
        case Manager::GameState::WarmingUp:
        case Manager::GameState::GameStarted:
            Steer(session);
            break;
        case Manager::GameState::GameOver: {
            SetHolding(world, false);
            // A misjudged last bounce or a look away says nothing about the next run.
            lastVy = 0.0f;
            aimError = 0.0f;
            lapseFrames = 0;
            for (Sight& sight : history) sight.valid = false;
            Object* screen = world.FindObject("GameOverCanvas");
            if (screen == nullptr || !screen->ActiveInHierarchy()) {
                waitUntil = clock + 1.0;
                break;
            }
            if (playAgain && clock >= waitUntil) Tap(world, "PlayAgainButton");
            break;
        }
    }
}

}  // namespace oink
