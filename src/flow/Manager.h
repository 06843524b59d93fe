// The game controller: the pig in play, and the fixed sequences that start a run, end it, return
// to the menu or start the next run; it alone moves the game state (RunState). Other parts find
// the shared scene objects here, through Instance().
#pragma once

#include <string>
#include <vector>

#include "model/RunState.h"
#include "model/StringList.h"
#include "model/UiSounds.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/RefList.h"
#include "platform/core/Required.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

class AdManager;
class EnemyBoat;
class Boat;
class CameraShake;
class AudioSource;
class Score;
class Text;
class UIScript;
class Animator;
class ParticleSystem;
class ParticleEmitter;
class DeadPig;
class CameraMovement;
class CoinkCounter;
class TutorialWindow;
class Pig;
class Camera;
class Wallet;

class Manager : public Component, public WiredComponent {
public:
    using GameState = oink::GameState;

private:
    // What is read every frame (here and by the boat's steps) comes first, next to the component's
    // own flags: on the line the frame's pass has already loaded, not spread over cold ones.
    bool boatHitScreenRightOnMenu = false;
    int laidOutWidth = 0;  // the screen the camera and borders were last fitted to; 0 before the first fit
    int laidOutHeight = 0;
    RefList<Pig> inGamePigs;

public:

    static constexpr float TALL_ASPECT = 0.4618f;
    static constexpr float SHORT_ASPECT = 0.5625f;
    static constexpr float HIDE_SIDES_RATIO = 0.5634f;
    /// Real seconds between the beeps of the resume countdown (three beeps, then play).
    static constexpr double COUNTDOWN_STEP = 0.77;
    static constexpr const char* HIGH_SCORE_PREFIX =
        "<size=75%><voffset=5><voffset=3>B</voffset>e<voffset=3>s</voffset>t</voffset></size>  ";

    // Tuning values set with the scene.
    float gameOverScreenDelay = 0.5f;
    float ghostPigDelay = 0.75f;
    float stingerDelay = 1.0f;
    float belowScreen = -7.0f;

    // Scene references set with the scene.
    Required<RunState> runState;  ///< the game state, which only this controller moves
    Required<oink::Wallet> wallet;
    Required<UiSounds> uiSounds;
    Ref<oink::UIScript> uiScript;  // these three first: read every frame
    Ref<Object> offscreenPointer;
    Ref<Object> offscreen;
    Ref<oink::AdManager> adManager;
    Ref<oink::EnemyBoat> enemyBoat;
    Ref<Object> boat;
    Ref<oink::Boat> boatScript;
    Ref<oink::CameraShake> cameraShake;
    Ref<AudioSource> bgm;
    Ref<Object> gameOverCanvas;
    Ref<Object> gameOverCoinkCanvas;
    Ref<Score> scoreUI;
    Ref<Text> highScore;
    Ref<Text> coinkText;
    Ref<Object> coinkIcon;
    Ref<Animator> coinkAnimator;
    Ref<oink::CoinkCounter> coinkCounter;  // the counter's view: it writes coinkText and pulses coinkAnimator
    Ref<Object> pauseButtonCanvas;
    Ref<Object> pauseCanvas;
    Ref<Object> pauseIconOnScreen;
    Ref<Text> pauseScreenText;
    StringListRef tips;
    Ref<Animator> unpauseAnimator;  // the countdown's display; trigger "Countdown"
    AudioClipRef pauseSound, unpauseSound, unpauseBeeps;
    Ref<Object> leftBorder, rightBorder, leftBorderGold, rightBorderGold;
    Ref<ParticleSystem> bubbleFX, bubbleFXL, bubbleFXR;
    Ref<oink::DeadPig> deadPig;
    Ref<oink::DeadPig> risingGhostPig;
    Ref<Animator> logoAnimator;
    Ref<oink::CameraMovement> cameraMovement;
    Ref<oink::TutorialWindow> tutorialWindow;
    Ref<Animator> highScoreStinger;
    Ref<ParticleEmitter> newHighScoreSparkle, newHighScoreDustCloud;
    AudioClipRef newHighScoreSound, newHighScoreApplause;

    /// The one controller: the cached one, else the first live one, else a new bare one.
    [[nodiscard]] static Manager& Instance();

    // Read-only accessors; types are qualified because several accessors share a type's name.
    [[nodiscard]] GameState GS() const { return runState->State(); }
    [[nodiscard]] bool GameIsRunning() const { return runState->GameIsRunning(); }
    [[nodiscard]] oink::AdManager* GetAdManager() const { return adManager.Get(); }
    [[nodiscard]] RefList<Pig>& InGamePigs() { return inGamePigs; }
    [[nodiscard]] oink::EnemyBoat* EnemyBoat() const { return enemyBoat.Get(); }
    [[nodiscard]] Object* Boat() const { return boat.Get(); }
    [[nodiscard]] oink::Boat* BoatScript() const { return boatScript.Get(); }
    [[nodiscard]] oink::CameraShake* CameraShake() const { return cameraShake.Get(); }
    [[nodiscard]] Score* ScoreUI() const { return scoreUI.Get(); }
    [[nodiscard]] oink::UIScript* UIScript() const { return uiScript.Get(); }
    [[nodiscard]] Object* Offscreen() const { return offscreen.Get(); }
    [[nodiscard]] float BelowScreen() const { return belowScreen; }
    [[nodiscard]] Object* CoinkIcon() const { return coinkIcon.Get(); }
    [[nodiscard]] oink::CoinkCounter* CoinkCounter() const { return coinkCounter.Get(); }
    [[nodiscard]] oink::DeadPig* DeadPig() const { return deadPig.Get(); }
    [[nodiscard]] oink::DeadPig* RisingGhostPig() const { return risingGhostPig.Get(); }
    [[nodiscard]] float GhostPigDelay() const { return ghostPigDelay; }
    [[nodiscard]] bool BoatHitScreenRightOnMenu() const { return boatHitScreenRightOnMenu; }
    [[nodiscard]] bool Paused() const { return paused; }
    [[nodiscard]] const AudioClipRef& GameStart() const { return uiSounds->Clip(UiSound::GameStart); }
    [[nodiscard]] const AudioClipRef& OptionBlip() const { return uiSounds->Clip(UiSound::OptionBlip); }
    [[nodiscard]] const AudioClipRef& CloseMenu() const { return uiSounds->Clip(UiSound::CloseMenu); }
    [[nodiscard]] const AudioClipRef& OpenMenu() const { return uiSounds->Clip(UiSound::OpenMenu); }
    [[nodiscard]] const AudioClipRef& Select() const { return uiSounds->Clip(UiSound::Select); }
    [[nodiscard]] const AudioClipRef& LaunchSound() const { return uiSounds->Clip(UiSound::Launch); }
    [[nodiscard]] oink::TutorialWindow* GetTutorialWindow() const { return tutorialWindow.Get(); }
    /// The price of a roll and of a rank step: the wallet's.
    [[nodiscard]] int PurchaseAmount() const;
    [[nodiscard]] int UpgradeAmount() const;
    /// Coinks picked up since the current (or last) run started: the game-over plaque's number.
    [[nodiscard]] int CoinksThisRun() const;

    /// Objects smashed in the current run.
    int MelonsSmashed = 0;
    int CratesSmashed = 0;

    void StartGame();
    void EndGame();
    void ResetGame();
    void RestartGame();
    void SetBoatHitScreenRightMenu(bool b);
    void HideLogo();
    void ShowLogo();
    /// Sets the state directly. A run that comes into play while a pause waits for it (the window
    /// lost the focus as it was on its way) pauses at once.
    void SetGameState(GameState state);
    /// Fits the camera and the side borders to the screen shape; a later change of the screen size
    /// fits them again in the frame it is seen.
    void ScreenResolutionAdjustment();
    void ToggleCapitalistPigBorders(bool turnOn);
    [[nodiscard]] bool AreAllPigsUnlocked() const;

    // Pause and resume.
    /// A run is in play: started, and its pig not yet lost. Only then can the game pause.
    [[nodiscard]] bool RunInPlay() const;
    /// In a run in play: pauses (time scale 0, music at a quarter, the pause screen with a tip), or,
    /// when paused, starts the resume countdown; a countdown already running is left alone.
    void PauseGame();
    /// The window lost focus or was minimised: a run in play pauses as if PauseGame were called,
    /// and a countdown in progress stops, so the game never resumes while nobody is looking. A run
    /// on its way (the boat sailing back to start it, the warm-up, the restart glide) pauses as
    /// soon as it is in play.
    void OnApplicationFocusLost();
    /// The resume countdown, including the half second after the game has resumed.
    [[nodiscard]] bool UnpauseRunning() const { return unpauseRoutine.IsRunning(); }

    // Score and high score.
    [[nodiscard]] int GetHighScore() const;
    [[nodiscard]] std::string showHighScore() const;
    /// One point now, then nothing for `delay` seconds of scaled time.
    void AddPoint(float delay);

    // Coin counter. It follows the balance by itself; these are for the moments that choose what it
    // shows: a coin's landing, a count-up or count-down, and the end of one.
    /// The balance now, ending a number of its own.
    void RefreshCoinkCounter();
    /// A number that is not the balance, until the balance changes or RefreshCoinkCounter.
    void FakeCoinkCounter(int coink);
    void AnimateCoinkCounter();
    /// One more coin in the balance; the counter shows it.
    void AddCoink();

    /// Runs the logo routine: "Show", then the equipped pig's oink 0.75 s of real time later.
    Routine LogoRoutine();

    void ListEmptyReferences(ReferenceList& out) const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void CreatePig();
    void RemoveAllPigs();
    void StopBubbles();
    Routine DelayedStart();
    Routine GameOverScreenRoutine();
    Routine RestartAsync();
    Routine DelayHighScoreAnim();
    /// Takes the new-best badge off (and cancels one still on its way): it belongs to one run.
    void HideNewBest();
    /// What a run starting now counts its coinks from.
    void BeginRunCoinks();
    /// Lowers the framings (and the offscreen marker and pointer) by what a shorter view lost.
    void LowerFramings(float drop);
    Routine AddPointBuffered(float delay);
    Routine UnpauseRoutine();
    /// A run will come into play without another touch from the player.
    [[nodiscard]] bool RunOnItsWay() const;
    /// Stops the resume countdown and puts the pause screen back as it was before it began.
    void StopCountdown();
    /// Undoes whatever a pause left: the clock runs, the music is back at its volume, the pause
    /// screen is down, no countdown runs and no pause waits for the next run.
    void EndPause();

    bool paused = false;
    bool pauseWhenInPlay = false;
    RoutineHandle unpauseRoutine;
    RoutineHandle restartRoutine;
    float musicVolumeCache = 1.0f;
    RoutineHandle addPointBufferedRoutine;
    RoutineHandle highScoreRoutine;
    int coinksAtRunStart = 0;
};

}  // namespace oink
