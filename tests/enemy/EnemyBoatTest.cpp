// The enemy boat through the real scene: the opening, the tutorial, the choice of scenarios and
// the rise of difficulty with its roars, and the end of a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "enemy/EnemyBoat.h"
#include "environment/CameraShake.h"
#include "flow/Manager.h"
#include "harness/GameHarness.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/RigidBody.h"
#include "play/Pig.h"

namespace oink {
namespace {

using State = Manager::GameState;
using D = ScenarioDifficulty;

// Builds a script directly in memory, without the checks ReadScript makes on a file.
LevelDataRef Script(std::string name, std::vector<std::string> lines) {
    auto s = std::make_shared<LevelData>();
    s->name = std::move(name);
    s->levelData = std::move(lines);
    return s;
}

EnemyBoat& Enemy(GameHarness& h) { return *h.GetSession().Scene().enemy; }

/// Every list holds one script of one wait line, named after its level, so the level each
/// scenario came from can be read off the boat.
void OneWaitPerLevel(EnemyBoat& enemy, const char* wait = "1") {
    // The tutorials last 1.5 s in all and, with the default wait, each scenario lasts one second.
    // The time bounds in the tests below are built from these lengths, so changing a line here
    // means recalculating them.
    enemy.tutorial1 = Script("tutorial1", {"0.5", "0.5"});
    enemy.tutorial2 = Script("tutorial2", {"0.5"});
    enemy.babyScenarios = {Script("Baby", {wait})};
    enemy.easyScenarios = {Script("Easy", {wait})};
    enemy.mediumScenarios = {Script("Medium", {wait})};
    enemy.hardScenarios = {Script("Hard", {wait})};
    enemy.hogwildScenarios = {Script("Hogwild", {wait})};
}

/// A run under way with the pig held still far from every shot, so it lasts.
bool StartHeldRun(GameHarness& h) {
    // Each step needs the one before it: the pig is looked up only once the game has started, and
    // any failure returns false so that the caller's ASSERT stops the test.
    if (!h.ReachMenu() || !h.StartRun() || !h.RunUntilState(State::GameStarted, 1.0)) return false;
    Pig* pig = h.PigInPlay();
    if (pig == nullptr) return false;
    RigidBody& body = *pig->PhysicsBody()->Rb();
    // Without gravity the pig stays where the teleport puts it; with it, the pig would fall back
    // and the run could end in the middle of a test.
    body.SetGravityScale(0.0f);
    GameHarness::Teleport(body, {-4.2f, 14.0f});
    return true;
}

Animator& Boar(GameHarness& h) { return *Enemy(h).boarAnimator; }

/// The scenarios that finish within `seconds` (each adds to the percentage), by the name of the
/// level the boat then holds.
std::vector<std::string> ScenariosFinished(GameHarness& h, double seconds) {
    // Polls once a frame and takes a changed percentage as a finished scenario. A reset counts
    // too: 100 going to 0 is one change. A scenario that starts from 0 and ends back at 0 within
    // the same frame goes unseen, so pick the increase with that in mind.
    std::vector<std::string> levels;
    int percentage = Enemy(h).PercentageToNextDifficulty();
    for (int f = 0; f < static_cast<int>(seconds * 60.0); ++f) {
        h.Frames(1);
        if (Enemy(h).PercentageToNextDifficulty() == percentage) continue;
        percentage = Enemy(h).PercentageToNextDifficulty();
        levels.emplace_back(Enemy(h).CurrentLevel() != nullptr ? Enemy(h).CurrentLevel()->name : "none");
    }
    return levels;
}

TEST(EnemyBoat, TheOpeningBringsTheBoarUpWithRoarsSplashesHapticsAndAShake) {
    GameHarness h;
    ASSERT_TRUE(StartHeldRun(h));
    EnemyBoat& enemy = Enemy(h);
    ASSERT_FALSE(Boar(h).GetBool(EnemyBoat::START_GAME));
    // Drops whatever fired on the way to the start, so the Warning counts below cover the opening
    // alone.
    h.Haptics().Clear();
    // The run started two frames ago; the boar comes up initialWait + 0.36 s after the start.
    ASSERT_TRUE(h.RunUntil([&] { return Boar(h).GetBool(EnemyBoat::START_GAME); }, enemy.initialWait + 0.5));
    EXPECT_EQ(h.CountPlayed("boarRoar"), 1);
    EXPECT_EQ(h.CountPlayed("breachSplash"), 1);
    EXPECT_EQ(h.CountPlayed("splashingSplash"), 0);
    EXPECT_TRUE(h.GetManager().CameraShake()->IsShaking());
    EXPECT_TRUE(enemy.breachingSplash.front()->IsPlaying());
    EXPECT_EQ(std::count(h.Haptics().Fired().begin(), h.Haptics().Fired().end(), HapticKind::Warning), 1);
    h.Seconds(1.0);
    EXPECT_EQ(h.CountPlayed("splashingSplash"), 1);
    // The count is cumulative: one Warning with the breach and a second within the following
    // second.
    EXPECT_EQ(std::count(h.Haptics().Fired().begin(), h.Haptics().Fired().end(), HapticKind::Warning), 2);
    EXPECT_FALSE(enemy.boarWake.front()->IsPlaying());
    h.Seconds(2.0);
    EXPECT_TRUE(enemy.boarWake.front()->IsPlaying());
    EXPECT_EQ(Boar(h).TriggerCount(EnemyBoat::DIFFICULTY_CHANGE), 0) << "the opening lasts 4 s after initialWait";
}

TEST(EnemyBoat, TheTutorialPlaysThenAPeekThenTheFirstScenarioComesFromEasy) {
    GameHarness h;
    OneWaitPerLevel(Enemy(h));
    ASSERT_TRUE(StartHeldRun(h));
    EnemyBoat& enemy = Enemy(h);
    // The opening's 4 s and the first half-second line make 4.5 s, inside the bound of 5. The next
    // bound, 1.1 s, covers the two lines left, 1.0 s.
    ASSERT_TRUE(h.RunUntil([&] { return enemy.ProgressionIndex() == 1; }, enemy.initialWait + 5.0));
    EXPECT_EQ(enemy.CurrentLevel(), nullptr) << "still in tutorial1";
    EXPECT_EQ(Boar(h).TriggerCount(EnemyBoat::DIFFICULTY_CHANGE), 0);
    // Three half-second tutorial lines, then the peek (2.02 s) before the first scenario.
    ASSERT_TRUE(h.RunUntil([&] { return Boar(h).TriggerCount(EnemyBoat::DIFFICULTY_CHANGE) == 1; }, 1.1));
    EXPECT_EQ(enemy.CurrentLevel(), nullptr);
    // Stops just short of the 2.02 s peek; the 0.2 s allowed next reaches 2.15 s and so brackets
    // its end.
    h.Seconds(1.95);
    EXPECT_EQ(enemy.CurrentLevel(), nullptr) << "the scenario loop waits for the roar";
    ASSERT_TRUE(h.RunUntil([&] { return enemy.CurrentLevel() != nullptr; }, 0.2));
    EXPECT_EQ(enemy.CurrentLevel()->name, "Easy") << "progress 0: always the level above";
    EXPECT_EQ(h.CountPlayed("boarRoar2"), 1);
}

TEST(EnemyBoat, TheDifficultyRisesOnlyPastOneHundredAndEachRiseRoars) {
    GameHarness h;
    EnemyBoat& enemy = Enemy(h);
    OneWaitPerLevel(enemy);
    enemy.difficultyIncrease = 50;
    ASSERT_TRUE(StartHeldRun(h));
    // The 4 s opening, 1.5 s of tutorials and the 2.02 s peek add up to 7.52 s, just inside the 8
    // s allowed.
    ASSERT_TRUE(h.RunUntil([&] { return enemy.CurrentLevel() != nullptr; }, enemy.initialWait + 8.0));
    // 50, then exactly 100 (no rise), then 150: the rise comes after the third scenario.
    h.Seconds(1.05);
    // The readings fall about 1.05, 2.05 and 3.05 s into the scenarios, each shortly after a
    // one-second wait has ended and well before the next one does.
    EXPECT_EQ(enemy.PercentageToNextDifficulty(), 50);
    h.Seconds(1.0);
    EXPECT_EQ(enemy.PercentageToNextDifficulty(), 100);
    EXPECT_EQ(enemy.CurrentDifficulty(), D::Baby);
    h.Seconds(1.0);
    EXPECT_EQ(enemy.CurrentDifficulty(), D::Easy);
    EXPECT_EQ(enemy.PercentageToNextDifficulty(), 0);
    // One for the peek after the tutorial and one for the rise to Easy.
    EXPECT_EQ(Boar(h).TriggerCount(EnemyBoat::DIFFICULTY_CHANGE), 2);
    EXPECT_EQ(Boar(h).TriggerCount(EnemyBoat::BIG_ROAR), 0);
}

TEST(EnemyBoat, FromHardTheBoarRoarsBigAndAtHogwildEveryScenarioIsHogwild) {
    GameHarness h;
    EnemyBoat& enemy = Enemy(h);
    OneWaitPerLevel(enemy);
    enemy.debugStartingScenarioDifficulty = D::Hard;
    // A single scenario takes the percentage from 0 to 101, past the limit, so the first one to
    // finish brings the rise.
    enemy.difficultyIncrease = 101;
    ASSERT_TRUE(StartHeldRun(h));
    // No tutorial away from Baby: the opening's peek, then straight to the scenarios.
    ASSERT_TRUE(h.RunUntil([&] { return Boar(h).TriggerCount(EnemyBoat::DIFFICULTY_CHANGE) == 1; },
                           enemy.initialWait + 4.2));
    ASSERT_TRUE(h.RunUntil([&] { return enemy.CurrentLevel() != nullptr; }, 2.2));
    // The boat is still at Hard here; with a percentage of 0 the scenario is drawn from the level
    // above.
    EXPECT_EQ(enemy.CurrentLevel()->name, "Hogwild");
    ASSERT_TRUE(h.RunUntil([&] { return enemy.CurrentDifficulty() == D::Hogwild; }, 1.2));
    EXPECT_EQ(Boar(h).TriggerCount(EnemyBoat::BIG_ROAR), 1);
    // Still the one from the opening's peek: the rise to Hogwild plays the big roar in place of
    // the ordinary one.
    EXPECT_EQ(Boar(h).TriggerCount(EnemyBoat::DIFFICULTY_CHANGE), 1);
    EXPECT_FALSE(enemy.boarWake.front()->IsEmitting()) << "the big roar dives first";
    h.Seconds(2.5);
    EXPECT_TRUE(enemy.boarWake.front()->IsEmitting());
    EXPECT_EQ(h.CountPlayed("boarRoar3"), 1);
    const std::vector<std::string> levels = ScenariosFinished(h, 8.0);
    // Eight seconds have room for about eight one-second scripts, so five is a loose floor. It
    // also shows that the percentage keeps changing at the top level, without which the helper
    // would count nothing.
    ASSERT_GE(levels.size(), 5u);
    for (const std::string& level : levels) EXPECT_EQ(level, "Hogwild");
    EXPECT_EQ(enemy.CurrentDifficulty(), D::Hogwild);
    EXPECT_EQ(Boar(h).TriggerCount(EnemyBoat::BIG_ROAR), 1) << "Hogwild is the top: no more rises";
}

TEST(EnemyBoat, ARoarEndedAnyOtherWayDoesNotStopTheScenarios) {
    GameHarness h;
    EnemyBoat& enemy = Enemy(h);
    OneWaitPerLevel(enemy);
    enemy.debugStartingScenarioDifficulty = D::Easy;
    enemy.difficultyIncrease = 3;  // no rise, and so no other roar, in the seconds watched
    ASSERT_TRUE(StartHeldRun(h));
    // Starting at Easy skips the tutorial, so the peek's roar begins right after the 4 s opening.
    ASSERT_TRUE(h.RunUntil([&] { return enemy.TransitionAnimationRoutine().IsRunning(); }, enemy.initialWait + 4.2));
    // The roar is cut short before its last step could clear anything.
    enemy.StopRoutine(enemy.TransitionAnimationRoutine());
    // Two frames are far less than the roar's own length, so a level held by now means the
    // scenario loop went on because the routine had stopped, not because the roar had run its
    // course.
    h.Frames(2);
    ASSERT_NE(enemy.CurrentLevel(), nullptr);
    // One-second scripts end at about 1, 2 and 3 s; the fourth would need 4 s, beyond the 3.5 s
    // watched.
    EXPECT_EQ(ScenariosFinished(h, 3.5).size(), 3u);
}

TEST(EnemyBoat, TheEndOfARunStopsTheProgressionAndTheBoarSinksASecondLater) {
    GameHarness h;
    EnemyBoat& enemy = Enemy(h);
    // The long wait makes sure the run ends in the middle of a line, so the progression has to be
    // stopped from outside rather than run out.
    OneWaitPerLevel(enemy, "30");
    ASSERT_TRUE(StartHeldRun(h));
    ASSERT_TRUE(h.RunUntil([&] { return enemy.CurrentLevel() != nullptr; }, enemy.initialWait + 8.0));
    ASSERT_TRUE(enemy.boarWake.front()->IsEmitting());
    // Dropping the pig far below its usual height loses it, which ends the run within the second
    // allowed.
    GameHarness::Teleport(*h.PigInPlay()->PhysicsBody()->Rb(), {0.0f, -6.0f});
    ASSERT_TRUE(h.RunUntilState(State::GameOver, 1.0));
    EXPECT_FALSE(enemy.ProgressionRunning()) << "stopped during its 30 s wait line";
    EXPECT_EQ(enemy.CurrentDifficulty(), D::Baby);
    EXPECT_EQ(enemy.ProgressionIndex(), 0);
    h.Seconds(0.9);
    // The progression is reset at once but the boar stays up for a while: the checks at 0.9 s and
    // 1.05 s bracket the one-second delay.
    EXPECT_TRUE(Boar(h).GetBool(EnemyBoat::START_GAME));
    h.Seconds(0.15);
    EXPECT_FALSE(Boar(h).GetBool(EnemyBoat::START_GAME));
    EXPECT_FALSE(enemy.boarWake.front()->IsEmitting());
}

TEST(EnemyBoat, ARunEndedDuringABigRoarLeavesTheWakeDarkOnceTheBoarHasSunk) {
    // The roar dives, then lights the wake again 1.75 s after it began; the boar sinks 1 s after
    // the end of the run. Ends before, around and after the point where the two cross.
    for (const double endAfter : {0.1, 0.6, 0.74, 0.8, 1.2}) {
        SCOPED_TRACE("the run ends " + std::to_string(std::lround(endAfter * 1000.0)) + " ms into the roar");
        GameHarness h;
        EnemyBoat& enemy = Enemy(h);
        OneWaitPerLevel(enemy);
        enemy.debugStartingScenarioDifficulty = D::Hard;
        enemy.difficultyIncrease = 101;
        ASSERT_TRUE(StartHeldRun(h));
        ASSERT_TRUE(h.RunUntil([&] { return Boar(h).TriggerCount(EnemyBoat::BIG_ROAR) == 1; }, enemy.initialWait + 8.0));
        h.Seconds(endAfter);
        GameHarness::Teleport(*h.PigInPlay()->PhysicsBody()->Rb(), {0.0f, -6.0f});
        ASSERT_TRUE(h.RunUntilState(State::GameOver, 1.0));
        h.Seconds(2.5);  // past the boar's sinking and the roar's end
        EXPECT_FALSE(Boar(h).GetBool(EnemyBoat::START_GAME));
        EXPECT_FALSE(enemy.TransitionAnimationRoutine().IsRunning()) << "the roar played to its end";
        for (const Ref<ParticleSystem>& wake : enemy.boarWake) EXPECT_FALSE(wake->IsEmitting());
        ASSERT_TRUE(h.Press("MenuButton"));
        h.Seconds(1.0);
        for (const Ref<ParticleSystem>& wake : enemy.boarWake) EXPECT_FALSE(wake->IsEmitting()) << "on the menu";
    }
}

TEST(EnemyBoat, ThePirateBoatBobsOnItsCurveAndItsClockRestartsAtZero) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    EnemyBoat& enemy = Enemy(h);
    // A short curve makes the wrap come soon: 0.25 s is about 15 frames, so the 40 frames below
    // pass its end at least twice.
    enemy.pirateBobAnimation = AnimationCurve::Linear(0.0f, 0.0f, 0.25f, 0.5f);
    Object& ship = *enemy.pirateBobSprite;
    bool wrapped = false;
    for (int f = 0; f < 40; ++f) {
        // The ship is placed from the clock as it stood before the frame advanced it, so the old
        // value is the one to evaluate.
        const float before = enemy.PirateBoatTick();
        h.Frames(1);
        EXPECT_FLOAT_EQ(ship.GetTransform().LocalPosition().y, enemy.pirateBobAnimation.Evaluate(before));
        EXPECT_LT(enemy.PirateBoatTick(), 0.25f);
        if (enemy.PirateBoatTick() < before) {
            EXPECT_EQ(enemy.PirateBoatTick(), 0.0f) << "the time past the end is not carried over";
            wrapped = true;
        }
    }
    EXPECT_TRUE(wrapped);
    // While this flag is set the bob leaves the ship alone, so its position must not change by
    // even a rounding step.
    enemy.usingTransitionAnimation = true;
    const Vec3 still = ship.GetTransform().LocalPosition();
    h.Frames(20);
    EXPECT_EQ(ship.GetTransform().LocalPosition(), still);
}

}  // namespace
}  // namespace oink
