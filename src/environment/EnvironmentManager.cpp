// Rock lanes and seagulls on the scaled clock.
#include "environment/EnvironmentManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "enemy/EnemyBoat.h"
#include "environment/ScenerySpace.h"
#include "flow/Manager.h"
#include "model/AnimatorParameters.h"
#include "model/SoundPlayer.h"
#include "platform/animation/Animator.h"
#include "platform/core/Singleton.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderBackend.h"

namespace oink {

namespace {
// Keeps the gull's own height and depth and swaps only x: a start of (9, 3, 1) gives (20, 3, 1).
Vec3 WaitingPlace(Vec3 start) { return {EnvironmentManager::SEAGULL_WAIT_XPOS, start.y, start.z}; }
}  // namespace

EnvironmentManager* EnvironmentManager::Instance() { return RegisteredSingleton<EnvironmentManager>(); }

const std::vector<Ref<Object>>& EnvironmentManager::Rocks(Lane lane) const {
    switch (lane) {
        case Lane::Background: return backgroundRocks;
        case Lane::Horizon: return horizonRocks;
        case Lane::Foreground: break;
    }
    return foregroundRocks;
}

// Leaving and Drifting both count, so a rock taken this frame is in use before it has moved.
int EnvironmentManager::RocksInUse(Lane lane) const {
    int n = 0;
    const std::size_t i = Index(lane);
    for (std::size_t r = laneStart[i]; r < laneStart[i + 1]; ++r) n += rocks[r].state != RockState::Waiting ? 1 : 0;
    return n;
}

// Lays the three lanes out in one array and records where each begins: lists of 4, 3 and 2 rocks
// give laneStart 0, 4, 7, 9. An empty lane gets two equal bounds, so loops over it do nothing and
// GetRock answers -1.
void EnvironmentManager::Awake() {
    RegisterSingleton(*this);
    // In the order of the Lane values, because Index(lane) picks the speed.
    const float speeds[] = {backgroundRockSpeed, horizonRockSpeed, foregroundRockSpeed};
    rocks.clear();
    for (Lane lane : {Lane::Background, Lane::Horizon, Lane::Foreground}) {
        laneStart[Index(lane)] = rocks.size();
        rocks.resize(rocks.size() + Rocks(lane).size());
        speedVector[Index(lane)] = {speeds[Index(lane)], 0.0f, 0.0f};
    }
    laneStart[3] = rocks.size();
    // The fresh entries hold no transforms yet; clearing the flag makes the next FindRocks look
    // them up even if the hierarchy version has not moved.
    rocksFound = false;
    Random& random = GetWorld().GetRandom();
    // The first background run starts on the first frame and the first horizon run 2 s in.
    time[Index(Lane::Background)] = 0.0f;
    time[Index(Lane::Horizon)] = 2.0f;
    // The first foreground interval uses the Easy bounds whatever the level; ForegroundBounds
    // takes over from the first run that starts.
    time[Index(Lane::Foreground)] = random.Range(minimumForegroundRockTimeEasy, maximumForegroundRockTimeEasy);
    seagullTime = random.Range(seagullMinimum, seagullMaximum);
    seagullsInUse.assign(seagulls.size(), false);
    seagullRest.clear();
    for (const Ref<Object>& gull : seagulls) {
        // An empty reference still gets an entry, so seagulls, seagullRest and seagullsInUse share
        // one index. The start is read before the next line moves the gull away from it.
        seagullRest.push_back(gull ? gull->GetTransform().Position() : Vec3{});
        if (gull) SceneryPlace(gull->GetTransform()).SetPosition(WaitingPlace(seagullRest.back()));
    }
}

void EnvironmentManager::Update() {
    const float dt = GetTime().DeltaTime();
    Random& random = GetWorld().GetRandom();

    const std::size_t back = Index(Lane::Background), horizon = Index(Lane::Horizon), front = Index(Lane::Foreground);
    tick[back] += dt;
    if (time[back] <= tick[back]) StartRockRunWhenFree(Lane::Background, minimumBackgroundRockTime, maximumBackgroundRockTime);
    tick[horizon] += dt;
    if (time[horizon] <= tick[horizon]) StartRockRunWhenFree(Lane::Horizon, minimumHorizonRockTime, maximumHorizonRockTime);
    tick[front] += dt;
    // The bounds are worked out only after ForegroundRocksCome has said yes, which is also what
    // guarantees an enemy boat to ask for its level.
    if (time[front] <= tick[front]) {
        if (ForegroundRocksCome()) {
            float lo = 0.0f, hi = 0.0f;
            ForegroundBounds(Manager::Instance().EnemyBoat()->CurrentDifficulty(), lo, hi);
            StartRockRunWhenFree(Lane::Foreground, lo, hi);
        } else {
            // Not in a run, or still at Baby: the interval stays and the lane asks again after it.
            tick[front] = 0.0f;
        }
    }
    DriftRocks(dt);

    seagullTick += dt;
    if (seagullTime <= seagullTick) {
        seagullTick = 0.0f;
        seagullTime = random.Range(seagullMinimum, seagullMaximum);
        // The draw gives 0, 1 or 2, so about one call in three is a double.
        if (random.Range(0, 3) == 0) {
            StartRoutine(DoubleSeagull());
        } else {
            Call();
        }
    }
}

void EnvironmentManager::StartRockRunWhenFree(Lane lane, float nextMinimum, float nextMaximum) {
    // With every rock of the lane on its way the lane waits, its clock running on, for the first
    // one back: a run started now would only wait for it, and one more would start each frame.
    const int rock = GetRock(lane);
    if (rock < 0) return;
    const std::size_t i = Index(lane);
    // The clock restarts from 0 and drops any overshoot. On the early return above it is left
    // alone, so Update's test passes again next frame and the run starts as soon as a rock is
    // free.
    tick[i] = 0.0f;
    time[i] = GetWorld().GetRandom().Range(nextMinimum, nextMaximum);
    ++runs[i];
}

int EnvironmentManager::GetRock(Lane lane) {
    Rock* const begin = LaneBegin(lane);
    Rock* const end = LaneEnd(lane);
    int free = 0;
    for (const Rock* r = begin; r != end; ++r) free += r->state == RockState::Waiting ? 1 : 0;
    if (free == 0) return -1;
    // A uniform pick among the free rocks: a rock already running is never picked twice.
    int k = GetWorld().GetRandom().Range(0, free);
    // k counts down on waiting rocks only. With states Waiting, Drifting, Waiting and k = 1, the
    // first rock takes k to 0, the second is skipped and index 2 is returned, counted from the
    // lane's start.
    for (Rock* r = begin; r != end; ++r) {
        if (r->state != RockState::Waiting) continue;
        if (k-- == 0) {
            r->state = RockState::Leaving;
            return static_cast<int>(r - begin);
        }
    }
    return -1;
}

void EnvironmentManager::FindRocks() {
    const std::uint64_t version = GetWorld().HierarchyVersion();
    if (rocksFound && rocksFoundAt == version) return;
    for (Lane lane : {Lane::Background, Lane::Horizon, Lane::Foreground}) {
        const std::vector<Ref<Object>>& refs = Rocks(lane);
        Rock* r = LaneBegin(lane);
        for (std::size_t i = 0; r != LaneEnd(lane); ++i, ++r) {
            // An entry with no object behind it gets a null transform, which AnimateBackgroundRock
            // turns back into a waiting rock.
            Object* o = i < refs.size() ? refs[i].Get() : nullptr;
            r->transform = o != nullptr ? &o->GetTransform() : nullptr;
        }
    }
    rocksFoundAt = version;
    rocksFound = true;
}

void EnvironmentManager::DriftRocks(float dt) {
    // Has to come before the loop: the transforms are raw pointers, and one kept past its object's
    // destruction would dangle.
    FindRocks();
    PlainRoots roots;  // the rocks share their parent: asked about once for the lot
    for (Lane lane : {Lane::Background, Lane::Horizon, Lane::Foreground}) {
        const Vec3 step = speedVector[Index(lane)] * dt;
        for (Rock* r = LaneBegin(lane); r != LaneEnd(lane); ++r) AnimateBackgroundRock(*r, step, roots);
    }
}

// The transform is touched only for a drifting rock, so waiting ones cost a single comparison. At
// the default speeds the 40 units from 20 to -20 take a background rock about 80 s and a
// foreground rock about 13 s.
void EnvironmentManager::AnimateBackgroundRock(Rock& rock, Vec3 step, PlainRoots& roots) {
    if (rock.state == RockState::Waiting) return;
    if (rock.state == RockState::Leaving) {
        rock.state = RockState::Drifting;
        return;
    }
    if (rock.transform == nullptr) {
        rock.state = RockState::Waiting;
        return;
    }
    SceneryPlace place(*rock.transform, roots);
    const Vec3 p = place.Position();
    // Tested before the step, so a rock may end a frame slightly past the exit and is recycled on
    // the next. It goes back to exactly DEFAULT_ROCK_XPOS, so no overshoot carries into its next
    // trip.
    if (p.x <= ROCK_EXIT_XPOS) {
        place.SetPosition({DEFAULT_ROCK_XPOS, p.y, 0.0f});
        rock.state = RockState::Waiting;
        return;
    }
    place.SetPosition(p - step);
}

bool EnvironmentManager::ForegroundRocksCome() const {
    const Manager& manager = Manager::Instance();
    const oink::EnemyBoat* enemy = manager.EnemyBoat();
    return enemy != nullptr && enemy->CurrentDifficulty() != ScenarioDifficulty::Baby &&
           manager.GS() == Manager::GameState::GameStarted;
}

// Baby shares Easy's bounds, though Update does not ask at that level. Hogwild leaves the switch
// for the lines after it, so lo and hi are set on every path.
void EnvironmentManager::ForegroundBounds(ScenarioDifficulty level, float& lo, float& hi) const {
    switch (level) {
        case ScenarioDifficulty::Baby:
        case ScenarioDifficulty::Easy:
            lo = minimumForegroundRockTimeEasy;
            hi = maximumForegroundRockTimeEasy;
            return;
        case ScenarioDifficulty::Medium:
            lo = minimumForegroundRockTimeMedium;
            hi = maximumForegroundRockTimeMedium;
            return;
        case ScenarioDifficulty::Hard:
            lo = minimumForegroundRockTimeHard;
            hi = maximumForegroundRockTimeHard;
            return;
        case ScenarioDifficulty::Hogwild:
            break;
    }
    lo = minimumForegroundRockTimeHogwild;
    hi = maximumForegroundRockTimeHogwild;
}

// The sound comes before the search for a gull, so a call is heard even when every gull is already
// in flight.
void EnvironmentManager::Call() {
    if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->PlaySFX(seagullCall, true, 0.8f, 1.2f);
    int free = 0;
    for (bool u : seagullsInUse) free += u ? 0 : 1;
    if (free == 0) return;
    int k = GetWorld().GetRandom().Range(0, free);
    for (std::size_t g = 0; g < seagullsInUse.size(); ++g) {
        // The short circuit lets k drop only for free gulls, the same pick as in GetRock.
        if (seagullsInUse[g] || k-- != 0) continue;
        // Marked before the flight starts, so the second call of a double cannot send the same
        // gull; FlyPast clears the mark.
        seagullsInUse[g] = true;
        StartRoutine(FlyPast(static_cast<int>(g)));
        return;
    }
}

Routine EnvironmentManager::DoubleSeagull() {
    Call();
    co_await WaitForSeconds(GetWorld().GetRandom().Range(0.2f, 0.5f));
    Call();
}

float EnvironmentManager::ViewRightEdge() const {
    const Camera* camera = Camera::Main(GetWorld());
    if (camera == nullptr) return 0.0f;
    const RenderBackend& screen = GetWorld().GetRender();
    return camera->GetTransform().Position().x + camera->HalfWidth(screen.ViewWidth(), screen.ScreenHeight());
}

// Flies one gull from rest.x to -rest.x, then parks it. With a start at 8 and a view edge at 9,
// the clearance of 1 moves the start to 10, and the 20 units at 3.5 a second take about 5.7 s.
Routine EnvironmentManager::FlyPast(int gull) {
    const std::size_t g = static_cast<std::size_t>(gull);
    Vec3 rest = seagullRest[g];
    // Out of sight when it sets off, however far past the screen's sides the world is drawn.
    rest.x = std::max(rest.x, ViewRightEdge() + SEAGULL_CLEARANCE);
    if (Object* o = seagulls[g].Get()) {
        SceneryPlace(o->GetTransform()).SetPosition(rest);
        if (Animator* wings = o->GetComponent<Animator>()) wings->SetBool(AnimParams::FLY, true);
    }
    float flown = 0.0f;
    for (;;) {
        // Looked up again after every wait, because the gull may have been destroyed between
        // frames.
        Object* o = seagulls[g].Get();
        if (o == nullptr) break;
        SceneryPlace place(o->GetTransform());
        const Vec3 p = place.Position();
        if (p.x <= -rest.x) {
            place.SetPosition(WaitingPlace(rest));
            if (Animator* wings = o->GetComponent<Animator>()) wings->SetBool(AnimParams::FLY, false);
            break;
        }
        const float dt = GetTime().DeltaTime();
        flown += dt;
        // The bob is added to the resting height, not to the current one, so it cannot build up
        // over the flight. One full rise and dip takes 1 / 0.7, about 1.4 s.
        const float bob = SEAGULL_BOB * std::sin(2.0f * std::numbers::pi_v<float> * SEAGULL_BOB_RATE * flown);
        place.SetPosition({p.x - seagullSpeed * dt, rest.y + bob, rest.z});
        co_await WaitForFrame();
    }
    // Both ways out of the loop come here, so a gull destroyed in flight does not stay marked as
    // in use.
    seagullsInUse[g] = false;
}

void EnvironmentManager::ListEmptyReferences(ReferenceList& out) const {
    out.NeedList(backgroundRocks, "backgroundRocks");
    out.NeedList(horizonRocks, "horizonRocks");
    out.NeedList(foregroundRocks, "foregroundRocks");
    out.NeedList(seagulls, "seagulls");
    out.Need(seagullCall, "seagullCall");
}

}  // namespace oink
