// The enemy boat: the attack of a run. Its progression plays the boar's opening, the tutorial
// scripts and then scenario scripts chosen by difficulty; each script line waits or fires a volley
// from the five cannons. Between volleys the pirate boat bobs and the boar roars at each rise.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "enemy/LevelData.h"
#include "enemy/VolleyLine.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Required.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

class Animator;
class ParticleSystem;
class BackgroundObject;
class UiSounds;

class EnemyBoat : public Component, public WiredComponent {
    // What the bob reads every frame comes first, next to the component's own flags: on the line
    // the frame's pass has already loaded, not on a cold one far into the object.
    float pirateBoatTick = 0.0f;

public:
    static constexpr int CANNON_COUNT = VolleyAction::CANNONS;
    // The boar's animation parameters.
    static constexpr const char* START_GAME = "Start Game";
    static constexpr const char* DIFFICULTY_CHANGE = "DifficultyChange";
    static constexpr const char* BIG_ROAR = "BigRoar";

    Required<UiSounds> sounds;  ///< set with the scene: a volley's launch

    // The pirate boat's bob.
    bool usingTransitionAnimation = false;  // switches the bobbing off
    Ref<Object> pirateBobSprite;
    /// Local height of the picture over one bob cycle (seconds).
    AnimationCurve pirateBobAnimation = AnimationCurve::Constant(0.0f);

    // Progression tuning, set with the scene.
    float initialWait = 1.0f;  // seconds before the opening
    LevelDataRef tutorial1, tutorial2;
    std::vector<LevelDataRef> babyScenarios, easyScenarios, mediumScenarios, hardScenarios, hogwildScenarios;
    ScenarioDifficulty debugStartingScenarioDifficulty = ScenarioDifficulty::Baby;
    int difficultyIncrease = 3;  // percent added after each scenario
    AudioClipRef boarRoar, breachSplashSound, splashingSplashSound;
    std::vector<Ref<ParticleSystem>> breachingSplash, jumpDrip, splashingSplash, boarWake;
    Ref<Animator> boarAnimator;

    // Cannons: entry i of each list belongs to cannon i.
    std::vector<Ref<Object>> cannonBarrels;
    /// The muzzle smoke; a shot starts where it is.
    std::vector<Ref<ParticleSystem>> cannonSmokes;
    /// Where each cannon's shot drops into play; a flight rises to its spot's height.
    std::vector<Ref<Object>> spawnSpots;
    /// The barrel's vertical scale over a shot.
    AnimationCurve cannonAnimation = AnimationCurve::Constant(1.0f);
    /// Cannons free for random volleys. Never reset: the order carries over volleys and runs.
    std::vector<std::uint8_t> randomNumbersPool{0, 1, 2, 3, 4};

    // The boat's and the boar's looks.
    AudioClipRef boarRoar2, boarRoar3;
    std::vector<Ref<ParticleSystem>> breachSplashFinal, splashingSplashFinal;

    [[nodiscard]] const std::vector<Ref<Object>>& SpawnSpots() const { return spawnSpots; }
    /// World position of spawn spot i, or the origin for an index out of range.
    [[nodiscard]] Vec2 SpawnSpotPosition(int i) const;

    [[nodiscard]] ScenarioDifficulty CurrentDifficulty() const { return currentDifficulty; }
    [[nodiscard]] int PercentageToNextDifficulty() const { return percentageToNextDifficulty; }
    [[nodiscard]] int ProgressionIndex() const { return progressionIndex; }
    [[nodiscard]] const LevelData* CurrentLevel() const { return currentLevel.get(); }
    [[nodiscard]] bool ProgressionRunning() const { return progressionRoutine.IsRunning(); }
    [[nodiscard]] RoutineHandle TransitionAnimationRoutine() const { return transitionAnimationRoutine; }
    [[nodiscard]] float PirateBoatTick() const { return pirateBoatTick; }
    [[nodiscard]] const std::vector<std::uint8_t>& SelectedNumbers() const { return selectedNumbers; }
    /// The scenario list that serves a level.
    [[nodiscard]] const std::vector<LevelDataRef>& Scenarios(ScenarioDifficulty difficulty) const;

    /// Starts the progression routine and keeps its handle.
    void StartBoat();
    /// Clears (or, with nuke, destroys) the pooled bodies and shots, puts the run state back to
    /// the start and stops the progression. A running line or roar plays on.
    void ResetBoat(bool nuke);
    /// Runs one script line: a wait line waits; a volley fires in this frame and ends at once.
    /// The text is read before the routine's first wait, so it need not outlive the call.
    Routine StartAction(std::string_view action);
    /// Squashes one barrel along cannonAnimation, then puts its scale back.
    Routine CannonAnimation(Ref<Object> barrel);
    Routine PeekAndRoarAnim();
    Routine BigRoarAnim();
    /// The boar sinks back a second after a run.
    Routine DelayResetPos();
    void ResetBoarPos();
    static void PlayAllFX(const std::vector<Ref<ParticleSystem>>& effects);
    static void StopAllFX(const std::vector<Ref<ParticleSystem>>& effects);

    void ListEmptyReferences(ReferenceList& out) const override;

protected:
    void Awake() override;
    void Update() override;

private:
    Routine GameProgression();
    void PirateBoatBob();
    void PositionalVolley(const VolleyAction& action);
    void RandomVolley(int count);
    void Fire(int cannon, BackgroundObject* shot);
    [[nodiscard]] BackgroundObject* TakeShot(ShotKind kind) const;
    void Shake(float duration) const;
    /// Starts a roar as the transition animation the scenario loop waits for.
    void StartTransition(bool big);

    ScenarioDifficulty currentDifficulty = ScenarioDifficulty::Baby;
    int percentageToNextDifficulty = 0;
    LevelDataRef currentLevel;
    int progressionIndex = 0;
    RoutineHandle progressionRoutine;
    RoutineHandle transitionAnimationRoutine;
    std::vector<std::uint8_t> selectedNumbers;
    /// The boar is up for a run: from the opening's breach until it sinks after the run. A roar
    /// plays to its end after the run, but lights the wake only while the boar is still up.
    bool boarUp = false;
};

}  // namespace oink
