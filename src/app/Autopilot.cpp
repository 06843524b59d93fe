// The pilot's model of a player: it sees the pig as it was a reaction time ago, predicts where
// the pig comes down, and pushes the boat there with the one input the game has.
#include "app/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "app/Session.h"
#include "flow/Manager.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "play/Boat.h"
#include "play/Pig.h"
#include "ui/TutorialWindow.h"
#include "ui/UIScript.h"

namespace oink {

namespace {
constexpr std::int64_t FINGER = 7;
constexpr std::int64_t TAP_FINGER = 8;
}  // namespace

Autopilot::Autopilot(std::uint64_t seed, float s)
    : random(seed ^ 0x5eedf00dULL), skill(std::clamp(s, 0.0f, 1.0f)),
      reactionFrames(9 + static_cast<int>(std::lround((1.0f - skill) * 15.0f))) {}

void Autopilot::SetHolding(World& world, bool hold) {
    if (hold == holding) return;
    holding = hold;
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

void Autopilot::NewAim() {
    // Most bounces are read well; now and then the pilot misjudges badly.
    const float spread = 0.04f + (1.0f - skill) * 0.5f;
    const float u1 = std::max(1e-6f, random.Value());
    const float u2 = random.Value();
    const float gauss = std::sqrt(-2.0f * std::log(u1)) * std::cos(6.2831853f * u2);
    aimError = gauss * spread;
    const float lapseChance = (1.0f - skill) * 0.08f;
    if (random.Value() < lapseChance) aimError += (random.Value() < 0.5f ? -1.0f : 1.0f) * random.Range(1.9f, 3.0f);
}

void Autopilot::Steer(Session& session) {
    World& world = session.GetWorld();
    Manager* manager = session.Scene().manager.Get();
    Boat* boat = session.Scene().boat.Get();
    Observation now;
    const Pig* pig = manager->InGamePigs().empty() ? nullptr : manager->InGamePigs().front().Get();
    if (pig != nullptr) {
        if (const RigidBody* rb = pig->GetComponent<RigidBody>()) {
            now = {pig->GetTransform().Position().XY(), rb->Velocity(), rb->GravityScale(), true};
            // A bounce: the pig starts rising again. Judge the next landing afresh.
            if (lastVy <= 0.0f && now.velocity.y > 0.5f) NewAim();
            lastVy = now.velocity.y;
        }
    }
    history[head] = now;
    const std::size_t seenIndex = (head + history.size() - static_cast<std::size_t>(reactionFrames)) % history.size();
    head = (head + 1) % history.size();
    Observation seen = history[seenIndex];
    if (boat == nullptr || !now.valid) return;
    // A player knows the new pig starts on the boat: until the eyes catch up, hold it there.
    if (!seen.valid) seen = {now.position, Vec2{}, now.gravityScale, true};

    // Where does the pig come down to the deck, seen from the delayed observation?
    const float g = -world.GetPhysics().Gravity().y * seen.gravityScale;
    const Transform* seat = boat->GetBoatPigSpriteTransform();
    const float landY = seat != nullptr ? seat->Position().y : 1.0f;
    const float dy = seen.position.y - landY;
    float t = 0.0f;
    if (g > 0.0f) {
        const float disc = seen.velocity.y * seen.velocity.y + 2.0f * g * dy;
        t = disc > 0.0f ? (seen.velocity.y + std::sqrt(disc)) / g : 0.0f;
    }
    float target = seen.position.x + seen.velocity.x * t + aimError;
    target = std::clamp(target, -3.4f, 3.4f);

    const float x = boat->GetTransform().Position().x;
    const float v = boat->Velocity().x;
    // Push towards where the boat will be a moment from now, not where it is.
    SetHolding(world, x + v * 0.12f < target);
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
            lastVy = 0.0f;
            aimError = 0.0f;  // a misjudged last bounce says nothing about the next run
            history.fill({});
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
