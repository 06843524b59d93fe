// The enemy boat's progression, line runner and the boar's timed animations.
#include "enemy/EnemyBoat.h"

#include "enemy/Difficulty.h"
#include "entities/BackgroundObject.h"
#include "entities/EntityManager.h"
#include "environment/CameraShake.h"
#include "flow/Manager.h"
#include "model/Feedback.h"
#include "model/UiSounds.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"

namespace oink {

// Runs the enemy's side of a game as timed routines. StartBoat launches one long progression: the
// boar's opening, the tutorial scripts when the level is Baby, then scenario scripts until the
// game state leaves GameStarted. Each script line runs as a routine of its own that either waits
// or fires, and firing borrows a shot from the entity manager's pools and sends it off from a
// muzzle. Roars run beside the progression and hold the next script back until they end. ResetBoat
// returns the level, progress and line index to their start, so it belongs between two runs.
void EnemyBoat::Awake() {
    currentDifficulty = debugStartingScenarioDifficulty;
    // Room for every cannon up front: volleys then move numbers between the lists in place.
    randomNumbersPool.reserve(CANNON_COUNT);
    selectedNumbers.reserve(CANNON_COUNT);
}

void EnemyBoat::Update() { PirateBoatBob(); }

Vec2 EnemyBoat::SpawnSpotPosition(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= spawnSpots.size() || !spawnSpots[static_cast<std::size_t>(i)])
        return {};
    return spawnSpots[static_cast<std::size_t>(i)]->GetTransform().Position().XY();
}

const std::vector<LevelDataRef>& EnemyBoat::Scenarios(ScenarioDifficulty difficulty) const {
    switch (difficulty) {
        case ScenarioDifficulty::Baby: return babyScenarios;
        case ScenarioDifficulty::Easy: return easyScenarios;
        case ScenarioDifficulty::Medium: return mediumScenarios;
        case ScenarioDifficulty::Hard: return hardScenarios;
        case ScenarioDifficulty::Hogwild: break;
    }
    return hogwildScenarios;
}

// Stopping the old routine first keeps two progressions from stepping the same index and level.
// Nothing else is reset here: the first tutorial starts at the stored progressionIndex, and the
// scenarios at the stored level and percentage.
void EnemyBoat::StartBoat() {
    StopRoutine(progressionRoutine);
    progressionRoutine = StartRoutine(GameProgression());
}

void EnemyBoat::ResetBoat(bool nuke) {
    // Bodies may go before shots because parking a shot hands over no body, and both happen in one
    // call, so no flight can land in between.
    if (EntityManager* em = EntityManager::Instance()) {
        if (nuke) {
            em->NukePhysicsBodies();
            em->NukeBackgroundObjects();
        } else {
            em->ClearPhysicsBodiesInUse();
            em->ClearBackgroundObjectsInUse();
        }
    }
    progressionIndex = 0;
    percentageToNextDifficulty = 0;
    currentDifficulty = debugStartingScenarioDifficulty;
    StopRoutine(progressionRoutine);
    progressionRoutine.Clear();
}

void EnemyBoat::Shake(float duration) const {
    if (oink::CameraShake* shake = Manager::Instance().CameraShake()) shake->Shake(duration, false);
}

void EnemyBoat::StartTransition(bool big) {
    transitionAnimationRoutine = StartRoutine(big ? BigRoarAnim() : PeekAndRoarAnim());
}

// ---- Progression ----

Routine EnemyBoat::GameProgression() {
    co_await WaitForSeconds(initialWait);
    // This pause counts towards the opening's 4 s: 0.36 + 0.3 + 0.66 + 1.88 + 0.8 = 4.0. The steps
    // share one timeline, so lengthening one wait delays every effect after it.
    co_await WaitForSeconds(0.36);
    // The opening: the boar breaches, drips, splashes back and swims, over 4 s.
    if (Animator* boar = boarAnimator.Get()) boar->SetBool(START_GAME, true);
    boarUp = true;
    PlaySound(boarRoar);
    FireHaptic(HapticKind::Warning);
    PlaySound(breachSplashSound);
    PlayAllFX(breachingSplash);
    Shake(1.0f);
    co_await WaitForSeconds(0.3);
    PlayAllFX(jumpDrip);
    co_await WaitForSeconds(0.66);
    PlaySound(splashingSplashSound);
    FireHaptic(HapticKind::Warning);
    PlayAllFX(splashingSplash);
    co_await WaitForSeconds(1.88);
    PlayAllFX(boarWake);
    co_await WaitForSeconds(0.8);

    if (currentDifficulty == ScenarioDifficulty::Baby) {
        // The tutorial stops with the run; the scenario loop below does not look between lines.
        for (int part = 0; part < 2; ++part) {
            const LevelDataRef script = part == 0 ? tutorial1 : tutorial2;  // held while it runs
            const std::size_t lines = script ? script->levelData.size() : 0;
            // The run state is checked before each line, so ending the run lets the current line
            // finish but starts no other. A missing script counts as zero lines.
            while (static_cast<std::size_t>(progressionIndex) < lines && Manager::Instance().GameIsRunning()) {
                const RoutineHandle line = StartRoutine(StartAction(script->levelData[static_cast<std::size_t>(progressionIndex)]));
                co_await WaitForRoutine(line);
                ++progressionIndex;
            }
            progressionIndex = 0;
        }
    }
    StartTransition(false);

    Random& random = GetWorld().GetRandom();
    do {
        // Wait on the roar itself: its handle reads empty however it ended.
        if (transitionAnimationRoutine.IsRunning()) {
            co_await WaitForFrame();
            // In a do-while this jumps to the condition at the bottom, so the game state is looked
            // at in each frame of the roar, and a run that ends meanwhile starts no further
            // script.
            continue;
        }
        const std::uint64_t passFrame = GetTime().FrameCount();
        const ScenarioDifficulty level = Difficulty::GetDifficulty(currentDifficulty, percentageToNextDifficulty, random);
        const std::vector<LevelDataRef>& list = Scenarios(level);
        // An empty list gives no script: the pass runs zero lines, still adds to the percentage
        // and then waits a frame.
        currentLevel = list.empty() ? nullptr : list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
        const LevelDataRef script = currentLevel;
        const std::size_t lines = script ? script->levelData.size() : 0;
        progressionIndex = 0;
        while (static_cast<std::size_t>(progressionIndex) < lines) {
            const RoutineHandle line = StartRoutine(StartAction(script->levelData[static_cast<std::size_t>(progressionIndex)]));
            co_await WaitForRoutine(line);
            ++progressionIndex;
        }
        progressionIndex = 0;
        percentageToNextDifficulty += difficultyIncrease;
        // With the default increase of 3, 33 scenarios reach 99 and the 34th reaches 102, the
        // first value above 100: the level rises and the count restarts at 0, dropping the 2 left
        // over. Hogwild fails the second test, so the cast below never leaves the enum.
        if (percentageToNextDifficulty > 100 && currentDifficulty <= ScenarioDifficulty::Hard) {
            percentageToNextDifficulty = 0;
            currentDifficulty = static_cast<ScenarioDifficulty>(static_cast<int>(currentDifficulty) + 1);
            StartTransition(currentDifficulty == ScenarioDifficulty::Hogwild);
        }
        // A script that never waits would fire again and again within this frame.
        if (GetTime().FrameCount() == passFrame) co_await WaitForFrame();
    } while (Manager::Instance().GS() == Manager::GameState::GameStarted);
    progressionRoutine.Clear();
}

// ---- Line runner ----

Routine EnemyBoat::StartAction(std::string_view action) {
    const VolleyAction parsed = ParseVolleyLine(action);
    if (parsed.kind == VolleyKind::Wait) {
        co_await WaitForSeconds(parsed.waitSeconds);
        co_return;
    }
    if (parsed.kind == VolleyKind::Random) {
        RandomVolley(parsed.randomCount);
    } else {
        // Positional lines sound the launch here, once for the whole volley; RandomVolley plays it
        // itself, after its draw.
        sounds->Play(UiSound::Launch);
        PositionalVolley(parsed);
    }
}

BackgroundObject* EnemyBoat::TakeShot(ShotKind kind) const {
    EntityManager* em = EntityManager::Instance();
    if (em == nullptr) return nullptr;
    switch (kind) {
        case ShotKind::Melon: return em->GetBackgroundMelon();
        case ShotKind::SmallMelon: return em->GetBackgroundSmallMelon();
        case ShotKind::BigMelon: return em->GetBackgroundBigMelon();
        case ShotKind::Crate: return em->GetBackgroundCrate();
        case ShotKind::None: break;
    }
    return nullptr;
}

void EnemyBoat::Fire(int cannon, BackgroundObject* shot) {
    // The cannon number picks the barrel, the smoke and the spawn spot alike. Barrel and smoke
    // play even when there is no shot, so an empty pool template costs only the projectile. With
    // no smoke the shot leaves from the boat's own position.
    const auto i = static_cast<std::size_t>(cannon);
    if (i < cannonBarrels.size() && cannonBarrels[i]) StartRoutine(CannonAnimation(cannonBarrels[i]));
    ParticleSystem* smoke = i < cannonSmokes.size() ? cannonSmokes[i].Get() : nullptr;
    if (smoke != nullptr) smoke->Play();
    if (shot == nullptr) return;
    const Vec3 from = smoke != nullptr ? smoke->GetTransform().Position() : GetTransform().Position();
    shot->Initialize(from, cannon);
}

void EnemyBoat::PositionalVolley(const VolleyAction& action) {
    // Only the boat's own cannons: a longer line's extra characters take nothing from the pools.
    for (int i = 0; i < CANNON_COUNT; ++i) {
        // For "O.C.B" the array holds Melon, None, Crate, None, BigMelon, so cannons 0, 2 and 4
        // fire in this one frame. A shorter line leaves the rest at None.
        const ShotKind kind = action.shots[static_cast<std::size_t>(i)];
        if (kind == ShotKind::None) continue;
        Fire(i, TakeShot(kind));
    }
}

void EnemyBoat::RandomVolley(int count) {
    // A digit above the cannons left draws them all and no more.
    Random& random = GetWorld().GetRandom();
    // Worked through for a count of 3 on {0, 1, 2, 3, 4}: picks 1, 0 and 1 take cannons 1, 0 and
    // 3, and the pool shrinks to {2, 4}. Firing puts them back at the end, giving {2, 4, 1, 0, 3}.
    // Cannon 3 is now last, so the next volley passes it over unless it draws all five. A count of
    // 0 or -1 draws nothing.
    for (int n = 0; n < count && !randomNumbersPool.empty(); ++n) {
        // The range excludes count - 1: the pool's last entry is drawn only when it is alone.
        const int last = static_cast<int>(randomNumbersPool.size()) - 1;
        const auto pick = static_cast<std::size_t>(random.Range(0, last));
        selectedNumbers.push_back(randomNumbersPool[pick]);
        randomNumbersPool.erase(randomNumbersPool.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    sounds->Play(UiSound::Launch);
    for (const std::uint8_t cannon : selectedNumbers) {
        EntityManager* em = EntityManager::Instance();
        Fire(cannon, em != nullptr ? em->GetBackgroundMelon() : nullptr);
        randomNumbersPool.push_back(cannon);
    }
    selectedNumbers.clear();
}

Routine EnemyBoat::CannonAnimation(Ref<Object> barrel) {
    const float end = cannonAnimation.LastKeyTime();
    float timer = 0.0f;
    while (timer < end) {
        Object* b = barrel.Get();
        if (b == nullptr) co_return;
        b->GetTransform().SetLocalScale({1.0f, cannonAnimation.Evaluate(timer), 1.0f});
        co_await WaitForFrame();
        timer += GetTime().DeltaTime();
    }
    // The last frame step usually passes the curve's end without evaluating it, so the resting
    // scale is set outright.
    if (Object* b = barrel.Get()) b->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

// ---- The boat's and the boar's animations ----

void EnemyBoat::PirateBoatBob() {
    // Returning before the tick moves pauses the cycle, and the bob later goes on from the same
    // phase.
    if (usingTransitionAnimation) return;
    if (Object* picture = pirateBobSprite.Get()) {
        Transform& t = picture->GetTransform();
        t.SetLocalPosition({t.LocalPosition().x, pirateBobAnimation.Evaluate(pirateBoatTick), 0.0f});
    }
    pirateBoatTick += GetTime().DeltaTime();
    // Back to exactly 0: the time past the end is not carried over.
    if (pirateBoatTick >= pirateBobAnimation.LastKeyTime()) pirateBoatTick = 0.0f;
}

Routine EnemyBoat::PeekAndRoarAnim() {
    if (Animator* boar = boarAnimator.Get()) boar->SetTrigger(DIFFICULTY_CHANGE);
    co_await WaitForSeconds(0.42);
    PlaySound(boarRoar2);
    Shake(1.4f);
    co_await WaitForSeconds(1.6);
    transitionAnimationRoutine.Clear();
}

Routine EnemyBoat::BigRoarAnim() {
    StopAllFX(boarWake);
    if (Animator* boar = boarAnimator.Get()) boar->SetTrigger(BIG_ROAR);
    co_await WaitForSeconds(0.65);
    PlaySound(breachSplashSound);
    PlayAllFX(breachSplashFinal);
    co_await WaitForSeconds(0.2);
    PlaySound(boarRoar3);
    Shake(1.41f);
    co_await WaitForSeconds(0.9);
    PlaySound(splashingSplashSound);
    PlayAllFX(splashingSplashFinal);
    // Reached 1.75 s into the roar (0.65 + 0.2 + 0.9). If ResetBoarPos was called 0.5 s into it,
    // the boar went down at 1.5 s and the wake was stopped there, so it must not be lit again.
    if (boarUp) PlayAllFX(boarWake);
    co_await WaitForSeconds(0.71);
    transitionAnimationRoutine.Clear();
}

// The handle is not kept, so a pending reset cannot be cancelled through it. It lands 1.0 s after
// the call, while a run started at the same moment breaches after initialWait + 0.36 s, 1.36 s
// with the default wait. For such a run initialWait has to stay above 0.64 s, so that the reset
// lands before the breach.
void EnemyBoat::ResetBoarPos() { StartRoutine(DelayResetPos()); }

Routine EnemyBoat::DelayResetPos() {
    co_await WaitForSeconds(1.0);
    if (Animator* boar = boarAnimator.Get()) boar->SetBool(START_GAME, false);
    boarUp = false;
    StopAllFX(boarWake);
}

void EnemyBoat::PlayAllFX(const std::vector<Ref<ParticleSystem>>& effects) {
    for (const Ref<ParticleSystem>& fx : effects)
        if (ParticleSystem* ps = fx.Get()) ps->Play();
}

void EnemyBoat::StopAllFX(const std::vector<Ref<ParticleSystem>>& effects) {
    for (const Ref<ParticleSystem>& fx : effects)
        if (ParticleSystem* ps = fx.Get()) ps->Stop();
}

void EnemyBoat::ListEmptyReferences(ReferenceList& out) const {
    out.Need(sounds, "sounds");
    out.Need(tutorial1, "tutorial1");
    out.Need(tutorial2, "tutorial2");
    out.Need(!babyScenarios.empty(), "babyScenarios");
    out.Need(!easyScenarios.empty(), "easyScenarios");
    out.Need(!mediumScenarios.empty(), "mediumScenarios");
    out.Need(!hardScenarios.empty(), "hardScenarios");
    out.Need(!hogwildScenarios.empty(), "hogwildScenarios");
    out.Need(boarRoar, "boarRoar");
    out.Need(boarRoar2, "boarRoar2");
    out.Need(boarRoar3, "boarRoar3");
    out.Need(breachSplashSound, "breachSplashSound");
    out.Need(splashingSplashSound, "splashingSplashSound");
    out.NeedList(breachingSplash, "breachingSplash");
    out.NeedList(jumpDrip, "jumpDrip");
    out.NeedList(splashingSplash, "splashingSplash");
    out.NeedList(boarWake, "boarWake");
    out.NeedList(breachSplashFinal, "breachSplashFinal");
    out.NeedList(splashingSplashFinal, "splashingSplashFinal");
    out.Need(boarAnimator, "boarAnimator");
    // Entry i of each list belongs to cannon i.
    out.Need(static_cast<int>(cannonBarrels.size()) == CANNON_COUNT, "cannonBarrels");
    // Fire skips a missing barrel or smoke and SpawnSpotPosition answers with the origin, so a gap
    // in these lists shows up here and not as an error in play.
    out.NeedEach(cannonBarrels, "cannonBarrels");
    out.Need(static_cast<int>(cannonSmokes.size()) == CANNON_COUNT, "cannonSmokes");
    out.NeedEach(cannonSmokes, "cannonSmokes");
    out.Need(static_cast<int>(spawnSpots.size()) == CANNON_COUNT, "spawnSpots");
    out.NeedEach(spawnSpots, "spawnSpots");
    out.Need(pirateBobSprite, "pirateBobSprite");
}

}  // namespace oink
