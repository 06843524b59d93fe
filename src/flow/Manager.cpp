// The run's fixed sequences. Each step list keeps the order the game's flow depends on.
#include "flow/Manager.h"

#include <algorithm>

#include "ads/AdManager.h"
#include "coins/CoinkCounter.h"
#include "collection/Showcase.h"
#include "enemy/EnemyBoat.h"
#include "entities/EntityManager.h"
#include "flow/CameraMovement.h"
#include "flow/Score.h"
#include "model/AnimatorParameters.h"
#include "model/Feedback.h"
#include "model/Wallet.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Singleton.h"
#include "platform/core/World.h"
#include "platform/math/MathHelpers.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/Graphic.h"
#include "play/Boat.h"
#include "play/DeadPig.h"
#include "play/Pig.h"
#include "play/PigIDList.h"
#include "save/SaveManager.h"
#include "ui/UIScript.h"

namespace oink {

namespace {
// The record exists once the save manager's first frame has loaded it.
bool SaveLoaded() { return !SaveManager::Instance().SavePath().empty(); }

// An empty reference is passed over, so the sequences below can switch optional scene objects
// without testing each one.
void SetShown(const Ref<Object>& o, bool shown) {
    if (Object* obj = o.Get()) obj->SetActive(shown);
}
}  // namespace

// Gives a reference, creating the manager if there is none, so callers need no null test.
Manager& Manager::Instance() { return FindOrCreateSingleton<Manager>("Manager"); }

// ---- Start-up ----

void Manager::Awake() {
    SetShown(gameOverCanvas, false);
    SetShown(gameOverCoinkCanvas, false);
    SetShown(offscreenPointer, false);
}

// The label filled here is hidden two lines later and stays so until EndGame, which writes it
// afresh. The music volume is taken now because a pause lowers it and needs the original to go
// back to.
void Manager::Start() {
    StartRoutine(DelayedStart());
    if (AudioSource* music = bgm.Get()) musicVolumeCache = music->volume;
    if (oink::UIScript* ui = uiScript.Get()) ui->GetObject().SetActive(true);
    GetWorld().GetTime().SetTargetFrameRate(60);
    if (Text* label = highScore.Get()) label->text = showHighScore();
    if (Score* score = scoreUI.Get()) score->GetObject().SetActive(false);
    if (Text* label = highScore.Get()) label->GetObject().SetActive(false);
    SetShown(pauseButtonCanvas, false);
}

Routine Manager::DelayedStart() {
    // The frame's wait lets the save manager load the record first; without it the counter would
    // be skipped.
    co_await WaitForFrame();
    if (SaveLoaded()) RefreshCoinkCounter();
    ScreenResolutionAdjustment();
}

// Fits the camera and side borders to the window. The size used is remembered first, and Update
// compares it with the current one to know when to fit again.
void Manager::ScreenResolutionAdjustment() {
    RenderBackend& screen = GetWorld().GetRender();
    laidOutWidth = screen.ScreenWidth();
    laidOutHeight = screen.ScreenHeight();
    const float ratio = static_cast<float>(screen.ScreenWidth()) / static_cast<float>(screen.ScreenHeight());
    Camera* camera = Camera::Main();
    if (camera != nullptr) {
        camera->orthographicSize = MathHelpers::Map(ratio, TALL_ASPECT, SHORT_ASPECT, 10.0f, 8.1f);
        // The drop is measured from the full size of 10: a camera fitted to 8.1 is lowered by 1.9,
        // so the bottom edge of the view stays where it was.
        LowerFramings(10.0f - camera->orthographicSize);
    }
    if (ratio <= HIDE_SIDES_RATIO) {
        SetShown(leftBorder, false);
        SetShown(rightBorder, false);
        SetShown(leftBorderGold, false);
        SetShown(rightBorderGold, false);
    } else {
        SetShown(leftBorder, true);
        SetShown(rightBorder, true);
    }
}

void Manager::LowerFramings(float drop) {
    oink::CameraMovement* movement = cameraMovement.Get();
    if (movement == nullptr) return;
    // Only the change since the last fit is applied, so repeated fits do not add up. Going from a
    // drop of 0 to 1.9 gives by = -1.9 and moves both markers down 3.8; fitting again at the same
    // size moves them by 0.
    const float by = movement->FramingDrop() - drop;
    movement->SetFramingDrop(drop);
    // The marker above the top of the view and the pointer under it follow the view's top, which
    // drops twice as far: the centre goes down by the drop and the half-height shrinks by it.
    for (Object* o : {offscreen.Get(), offscreenPointer.Get()}) {
        if (o == nullptr) continue;
        const Vec3 p = o->GetTransform().Position();
        o->GetTransform().SetPosition({p.x, p.y + 2.0f * by, p.z});
    }
}

void Manager::ToggleCapitalistPigBorders(bool turnOn) {
    SetShown(leftBorderGold, turnOn);
    SetShown(rightBorderGold, turnOn);
    SetShown(leftBorder, !turnOn);
    SetShown(rightBorder, !turnOn);
}

// Compares counts, not the pigs themselves. Without a UI or a pig list the catalogue counts as 0,
// so the answer is then true only if no pig is unlocked.
bool Manager::AreAllPigsUnlocked() const {
    const oink::UIScript* ui = uiScript.Get();
    const std::size_t catalogue = ui != nullptr && ui->Pigs() ? ui->Pigs()->PigList.size() : 0;
    return static_cast<std::size_t>(SaveManager::Instance().GetUnlockedPigsCount()) == catalogue;
}

// ---- The start gesture and the logo ----

void Manager::SetBoatHitScreenRightMenu(bool b) {
    boatHitScreenRightOnMenu = b;
    if (!b) return;
    if (oink::UIScript* ui = uiScript.Get()) {
        ui->HideTabs();
        if (oink::Showcase* showcase = ui->Showcase()) showcase->SetShowcaseEnabled(false);
        const UIScript::AnimState state = ui->GetAnimState();
        ui->Hide(state == UIScript::AnimState::PigSelect || state == UIScript::AnimState::Options, false);
    }
}

void Manager::HideLogo() {
    if (Animator* logo = logoAnimator.Get()) logo->SetBool(AnimParams::MOVE_UP, true);
}

void Manager::ShowLogo() { StartRoutine(LogoRoutine()); }

// Started by ShowLogo and also by the splash fader, which runs it on this manager because the
// fader destroys its own object straight afterwards. The wait is in real time, so the time scale
// does not delay the oink.
Routine Manager::LogoRoutine() {
    if (Animator* logo = logoAnimator.Get()) logo->SetBool(AnimParams::SHOW, true);
    co_await WaitForSecondsRealtime(0.75);
    if (EntityManager* em = EntityManager::Instance())
        PlaySound(em->GetOinkByPigID(SaveManager::Instance().CurrentPig()));
}

// ---- A run ----

void Manager::StartGame() {
    MelonsSmashed = 0;
    CratesSmashed = 0;
    HideNewBest();
    // CoinksThisRun subtracts this balance, so it has to be taken before the run can earn
    // anything.
    BeginRunCoinks();
    if (CameraMovement* camera = cameraMovement.Get()) camera->MainMenuToGame();
    CreatePig();
    if (oink::Boat* b = boatScript.Get()) b->DisableBoatPigSprites();
    if (Score* score = scoreUI.Get()) score->GetObject().SetActive(true);
    if (SaveManager::Instance().CurrentSaveFile().MusicOn)
        if (AudioSource* music = bgm.Get()) music->Play();
    runState->Set(GameState::WarmingUp);
    if (oink::EnemyBoat* enemy = enemyBoat.Get()) {
        enemy->ResetBoat(false);
        enemy->StartBoat();
    }
    if (oink::UIScript* ui = uiScript.Get()) {
        ui->Hide(false, false);
        ui->HideTabs();
        if (oink::Showcase* showcase = ui->Showcase()) showcase->SetShowcaseEnabled(false);
    }
    if (Text* label = highScore.Get()) {
        label->text.clear();
        label->GetObject().SetActive(false);
    }
    SetShown(pauseButtonCanvas, true);
}

// Puts the chosen pig where the boat's pig sprite is, or at the origin if there is no sprite. With
// a piece missing it returns without adding to inGamePigs, and Update then ends the run on the
// first frame it finds the state GameStarted.
void Manager::CreatePig() {
    const oink::UIScript* ui = uiScript.Get();
    if (ui == nullptr || !ui->Pigs()) return;
    const Pig* definition = ui->Pigs()->Find(SaveManager::Instance().CurrentPig());
    if (definition == nullptr || !definition->prefab) return;
    oink::Boat* b = boatScript.Get();
    const Transform* spot = b != nullptr ? b->GetBoatPigSpriteTransform() : nullptr;
    const Vec3 position = spot != nullptr ? spot->Position() : Vec3{};
    Object& copy = GetWorld().Instantiate(definition->prefab, position, 0.0f);
    Pig* pig = copy.GetComponent<Pig>();
    if (pig == nullptr) return;
    // Update, RunInPlay and RemoveAllPigs know a run's pigs only through this list.
    inGamePigs.emplace_back(pig);
    // The boat is usually racing away when the pig appears; riding through its toss keeps the
    // first bounce fair.
    if (b != nullptr) pig->RideBoat(*b);
}

void Manager::Update() {
    // A resized window (or F11) is fitted again at once, once the first fit has been made.
    if (laidOutWidth != 0) {
        const RenderBackend& screen = GetWorld().GetRender();
        if (screen.ScreenWidth() != laidOutWidth || screen.ScreenHeight() != laidOutHeight) ScreenResolutionAdjustment();
    }
    // Dead references go first: the emptiness test below means no pig is left, and front() is then
    // followed without a null test.
    PruneDead(inGamePigs);
    // The state test makes this happen once a run, since EndGame moves the state to GameOver. In
    // WarmingUp or Menu an empty list ends nothing.
    if (inGamePigs.empty() && runState->State() == GameState::GameStarted) EndGame();
    Object* pointer = offscreenPointer.Get();
    if (inGamePigs.empty()) {
        if (pointer != nullptr) pointer->SetActive(false);
        return;
    }
    // The pointer follows the first pig in the list only. It shows while that pig is above the
    // marker and takes the pig's x but keeps its own height.
    const Vec3 pig = inGamePigs.front()->GetTransform().Position();
    const Object* marker = offscreen.Get();
    if (pointer == nullptr || marker == nullptr) return;
    if (pig.y > marker->GetTransform().Position().y) {
        if (!pointer->ActiveSelf()) pointer->SetActive(true);
        const Vec3 p = pointer->GetTransform().Position();
        pointer->GetTransform().SetPosition({pig.x, p.y, 0.0f});
    } else if (pointer->ActiveSelf()) {
        pointer->SetActive(false);
    }
}

// Closes a run: effects and clean-up first, then the score and the record, then the state, then
// the save. The order matters where a later step reads what an earlier one wrote.
void Manager::EndGame() {
    // Comes first so that the game-over sequence does not start with a pause's time scale or
    // lowered music still in force.
    EndPause();
    FireHaptic(HapticKind::Failure);
    oink::EnemyBoat* enemy = enemyBoat.Get();
    if (enemy != nullptr) enemy->StartRoutine(enemy->DelayResetPos());
    // Read once, so the ads, the record and the progress update all work from the same number.
    const int score = scoreUI ? scoreUI->GetScore() : 0;
    if (oink::AdManager* ads = adManager.Get()) ads->PlaceBubblesAndRunBubbleLogic(score);
    if (CameraMovement* camera = cameraMovement.Get()) camera->GameToGameOver();
    for (const Ref<ParticleSystem>* fx : {&bubbleFX, &bubbleFXL, &bubbleFXR})
        if (ParticleSystem* ps = fx->Get()) ps->Play();
    if (EntityManager* em = EntityManager::Instance()) {
        em->ClearBackgroundObjectsInUse();
        em->ClearPhysicsBodiesInUse();
        em->ClearCoinks();
    }
    if (Score* s = scoreUI.Get()) s->SetGameOverScore();
    if (Text* label = highScore.Get()) label->GetObject().SetActive(true);
    SetShown(pauseButtonCanvas, false);
    if (AudioSource* music = bgm.Get()) music->Stop();
    SaveManager& save = SaveManager::Instance();
    // Strictly greater: equalling a record of 40 is no new best, 41 is. The handle is kept so that
    // HideNewBest can stop the celebration if the player moves on early.
    if (score > save.CurrentSaveFile().HighScore) {
        save.SetSaveField(SaveFields::HIGH_SCORE, score, false);
        highScoreRoutine = StartRoutine(DelayHighScoreAnim());
    }
    save.UpdatePlayerProgress(score, MelonsSmashed, CratesSmashed);
    // Written after the record is set, so a new best already shows its own number.
    if (Text* label = highScore.Get()) label->text = showHighScore();
    // From here on Update no longer sees GameStarted, so the empty pig list cannot end the run a
    // second time.
    runState->Set(GameState::GameOver);
    if (enemy != nullptr) enemy->ResetBoat(false);
    StartRoutine(GameOverScreenRoutine());
    // Saves after both the record and the progress update, so one write covers the two.
    save.SaveGame();
    RefreshCoinkCounter();
}

// Waits in real time, so a slowed time scale does not hold the screen back.
Routine Manager::GameOverScreenRoutine() {
    co_await WaitForSecondsRealtime(gameOverScreenDelay);
    // The screen shows the score itself; the heads-up one would sit over the boat.
    if (Score* score = scoreUI.Get()) score->GetObject().SetActive(false);
    SetShown(gameOverCanvas, true);
    SetShown(gameOverCoinkCanvas, true);
    if (oink::UIScript* ui = uiScript.Get()) ui->UpdateCoinks();
}

// All three systems are stopped before the first is cleared, so none is still emitting when its
// bubbles are removed.
void Manager::StopBubbles() {
    for (const Ref<ParticleSystem>* fx : {&bubbleFX, &bubbleFXL, &bubbleFXR})
        if (ParticleSystem* ps = fx->Get()) ps->Stop();
    for (const Ref<ParticleSystem>* fx : {&bubbleFX, &bubbleFXL, &bubbleFXR})
        if (ParticleSystem* ps = fx->Get()) ps->Clear();
}

// Walks the list from the back and empties it at the end, so no reference to a destroyed pig is
// left for Update.
void Manager::RemoveAllPigs() {
    for (auto it = inGamePigs.rbegin(); it != inGamePigs.rend(); ++it)
        if (Pig* pig = it->Get()) GetWorld().DestroyImmediate(pig->GetObject());
    inGamePigs.clear();
}

// Leaves a run or the game-over screen for the menu. Everything happens in this one call, so
// Update does not run with the scene half reset.
void Manager::ResetGame() {
    EndPause();
    FireHaptic(HapticKind::Selection);
    if (oink::UIScript* ui = uiScript.Get()) ui->CheckEnableMenuTabUpgradePrompt();
    if (oink::AdManager* ads = adManager.Get()) ads->CheckToResetAdShowing();
    uiSounds->Play(UiSound::CloseMenu);
    if (oink::DeadPig* dead = deadPig.Get()) dead->Uninitialize(AnimParams::FALL);
    if (oink::DeadPig* ghost = risingGhostPig.Get()) ghost->Uninitialize(AnimParams::RISE);
    StopBubbles();
    HideNewBest();
    if (CameraMovement* camera = cameraMovement.Get()) camera->GameOverToMainMenu();
    if (Score* score = scoreUI.Get()) score->GetObject().SetActive(false);
    SetShown(pauseButtonCanvas, false);
    if (oink::EnemyBoat* enemy = enemyBoat.Get()) enemy->ResetBoat(true);
    // Left set, it would make RunOnItsWay report a coming run on the menu, and losing focus there
    // would arm a pause for later.
    boatHitScreenRightOnMenu = false;
    if (Animator* logo = logoAnimator.Get()) logo->SetBool(AnimParams::MOVE_UP, false);
    if (oink::Boat* b = boatScript.Get()) b->EnableBoatPigSprites();
    if (Score* score = scoreUI.Get()) score->Reset();
    SetShown(gameOverCanvas, false);
    SetShown(gameOverCoinkCanvas, false);
    // Must stay in the same call as the change to Menu below: an Update in between could find no
    // pigs while the state is still GameStarted and end the run.
    RemoveAllPigs();
    runState->Set(GameState::Menu);
    if (oink::Boat* b = boatScript.Get()) b->ResetInstructionText();
    if (oink::UIScript* ui = uiScript.Get()) ui->ShowTabs();
    if (Text* label = highScore.Get()) {
        label->text.clear();
        label->GetObject().SetActive(false);
    }
}

void Manager::RestartGame() {
    // Needed before RestartAsync, which waits on scaled time: with the scale left at 0 by a pause,
    // its wait would not end.
    EndPause();
    FireHaptic(HapticKind::Selection);
    if (oink::AdManager* ads = adManager.Get()) ads->CheckToResetAdShowing();
    MelonsSmashed = 0;
    CratesSmashed = 0;
    uiSounds->Play(UiSound::GameStart);
    // The handle tells RunOnItsWay that a restart is under way while the state still reads
    // GameOver.
    restartRoutine = StartRoutine(RestartAsync());
}

// Runs the restart in two halves around the camera's glide: the screens go and the score resets at
// once, while the old pigs stay until the camera has arrived. The new pig comes a frame after they
// are removed.
Routine Manager::RestartAsync() {
    StopBubbles();
    HideNewBest();
    CameraMovement* camera = cameraMovement.Get();
    if (camera != nullptr) camera->GameOverToGame();
    if (Score* score = scoreUI.Get()) {
        score->Reset();
        score->GetObject().SetActive(true);
    }
    SetShown(gameOverCanvas, false);
    SetShown(gameOverCoinkCanvas, false);
    // Without a camera movement the wait is 0 s and the second half follows directly.
    co_await WaitForSeconds(camera != nullptr ? camera->GameOverToGameTime() : 0.0f);
    RemoveAllPigs();
    co_await WaitForFrame();
    if (SaveManager::Instance().CurrentSaveFile().MusicOn)
        if (AudioSource* music = bgm.Get()) music->Play();
    CreatePig();
    SetShown(pauseButtonCanvas, true);
    if (oink::Boat* b = boatScript.Get()) b->DisableBoatPigSprites();
    BeginRunCoinks();
    runState->Set(GameState::WarmingUp);
    if (oink::EnemyBoat* enemy = enemyBoat.Get()) {
        enemy->ResetBoat(false);
        enemy->StartBoat();
    }
    if (Text* label = highScore.Get()) {
        label->text.clear();
        label->GetObject().SetActive(false);
    }
    if (oink::DeadPig* dead = deadPig.Get()) dead->Uninitialize(AnimParams::FALL);
    if (oink::DeadPig* ghost = risingGhostPig.Get()) ghost->Uninitialize(AnimParams::RISE);
    if (oink::UIScript* ui = uiScript.Get()) ui->DisablePrompt();
    // Marks the restart as finished; from here WarmingUp alone makes RunOnItsWay answer true.
    restartRoutine.Clear();
}

// ---- Pause and resume ----

void Manager::SetGameState(GameState state) {
    runState->Set(state);
    if (state == GameState::GameStarted && pauseWhenInPlay && RunInPlay()) {
        pauseWhenInPlay = false;
        PauseGame();
    }
}

bool Manager::RunInPlay() const {
    // The pig leaves the list a frame before the run's end is handled: in that frame the run is over.
    return runState->State() == GameState::GameStarted &&
           std::any_of(inGamePigs.begin(), inGamePigs.end(), [](const Ref<Pig>& pig) { return bool(pig); });
}

// Tells whether play is coming without a further press, so that a loss of focus now can be turned
// into a pause later.
bool Manager::RunOnItsWay() const {
    switch (runState->State()) {
        case GameState::WarmingUp: return true;
        case GameState::Menu: return boatHitScreenRightOnMenu;  // let go, the boat sails back and starts it
        case GameState::GameOver: return restartRoutine.IsRunning();
        case GameState::GameStarted:
        case GameState::SplashScreen: break;
    }
    return false;
}

// Works as a toggle: the first call pauses, the next starts the countdown, and calls during the
// countdown do nothing. Outside play it is ignored.
void Manager::PauseGame() {
    if (!RunInPlay()) return;
    if (paused) {
        if (!unpauseRoutine.IsRunning()) unpauseRoutine = StartRoutine(UnpauseRoutine());
        return;
    }
    SetShown(pauseButtonCanvas, false);
    // A quarter of the volume taken in Start: 0.8 becomes 0.2. Working from the stored value keeps
    // repeated pauses from lowering it further.
    if (AudioSource* music = bgm.Get()) music->volume = musicVolumeCache * 0.25f;
    PlaySound(pauseSound);
    paused = true;
    SetShown(pauseCanvas, true);
    SetShown(pauseIconOnScreen, true);
    if (tips && !tips->stringArray.empty()) {
        // The draw stops short of count - 1, so the last tip is never shown (one tip always is).
        const int count = static_cast<int>(tips->stringArray.size());
        const int i = GetWorld().GetRandom().Range(0, count - 1);
        if (Text* label = pauseScreenText.Get())
            label->text = "\"" + tips->stringArray[static_cast<std::size_t>(i)] + "\"";
    }
    uiSounds->Play(UiSound::Select);
    GetWorld().GetTime().SetTimeScale(0.0f);
}

// Counts down three steps and then lets time run. All its waits are in real time, because the time
// scale is 0 until the third has passed.
Routine Manager::UnpauseRoutine() {
    if (Animator* countdown = unpauseAnimator.Get()) countdown->SetTrigger(AnimParams::COUNTDOWN);
    SetShown(pauseIconOnScreen, false);
    PlaySound(unpauseBeeps);
    co_await WaitForSecondsRealtime(COUNTDOWN_STEP);
    PlaySound(unpauseBeeps);
    co_await WaitForSecondsRealtime(COUNTDOWN_STEP);
    PlaySound(unpauseBeeps);
    co_await WaitForSecondsRealtime(COUNTDOWN_STEP);
    PlaySound(unpauseSound);
    GetWorld().GetTime().SetTimeScale(1.0f);
    if (AudioSource* music = bgm.Get()) music->volume = musicVolumeCache;
    SetShown(pauseCanvas, false);
    uiSounds->Play(UiSound::Select);
    // Stays true through the countdown, so a loss of focus in that time stops the countdown
    // instead of starting a second pause.
    paused = false;
    SetShown(pauseButtonCanvas, true);
    // The handle still counts as running for this half second, so a pause made in it can be lifted
    // only once the wait is over.
    co_await WaitForSecondsRealtime(0.5);
    unpauseRoutine.Clear();
}

// Three cases: before play, a run on its way is marked to pause once it starts; in play, the game
// pauses; already paused, a running countdown is called off so that play does not resume unseen.
void Manager::OnApplicationFocusLost() {
    if (!RunInPlay()) {
        if (RunOnItsWay()) pauseWhenInPlay = true;
        return;
    }
    if (!paused) {
        PauseGame();
        return;
    }
    if (unpauseRoutine.IsRunning()) StopCountdown();
}

// Goes back to the full pause: paused stays true and the time scale is not touched, so PauseGame
// can start a new countdown from the top.
void Manager::StopCountdown() {
    StopRoutine(unpauseRoutine);
    unpauseRoutine.Clear();
    SetShown(pauseIconOnScreen, true);
    // Hiding the display puts its animation back in its entry state: no digit left showing.
    if (Animator* countdown = unpauseAnimator.Get()) {
        // A trigger set but not yet taken up by the animator could otherwise start the countdown
        // display on its own.
        countdown->ResetTrigger(AnimParams::COUNTDOWN);
        countdown->GetObject().SetActive(false);
        countdown->GetObject().SetActive(true);
    }
}

// Drops a pause without a countdown, for the calls that end, leave or restart a run. The pause
// button is left to the caller: EndGame and ResetGame hide it, RestartAsync shows it.
void Manager::EndPause() {
    // Cleared even when nothing is paused, so a pause meant for this run cannot strike the next
    // one.
    pauseWhenInPlay = false;
    if (unpauseRoutine.IsRunning()) StopCountdown();
    if (!paused) return;
    paused = false;
    // Only a pause's own time scale is put back: a hit's slow-down ends by itself.
    GetWorld().GetTime().SetTimeScale(1.0f);
    if (AudioSource* music = bgm.Get()) music->volume = musicVolumeCache;
    SetShown(pauseCanvas, false);
}

// ---- Score and high score ----

int Manager::GetHighScore() const {
    return SaveLoaded() ? SaveManager::Instance().CurrentSaveFile().HighScore : 0;
}

std::string Manager::showHighScore() const {
    std::string text = HIGH_SCORE_PREFIX;
    text += std::to_string(GetHighScore());
    return text;
}

void Manager::AddPoint(float delay) {
    if (addPointBufferedRoutine.IsRunning()) return;
    addPointBufferedRoutine = StartRoutine(AddPointBuffered(delay));
}

Routine Manager::AddPointBuffered(float delay) {
    if (Score* score = scoreUI.Get()) score->AddPoint();
    co_await WaitForSeconds(delay);
    addPointBufferedRoutine.Clear();
}

// Stopping the routine matters as much as clearing the flag: one still waiting out stingerDelay
// would otherwise set it again during the next run.
void Manager::HideNewBest() {
    StopRoutine(highScoreRoutine);
    highScoreRoutine.Clear();
    if (Animator* stinger = highScoreStinger.Get()) stinger->SetBool(AnimParams::NEW_BEST, false);
}

// The gain since BeginRunCoinks: a balance of 120 then and 135 now gives 15. Coinks spent in
// between would lower it.
int Manager::CoinksThisRun() const { return wallet->Balance() - coinksAtRunStart; }

void Manager::BeginRunCoinks() { coinksAtRunStart = wallet->Balance(); }

int Manager::PurchaseAmount() const { return wallet->Prices().rollPrice; }

int Manager::UpgradeAmount() const { return wallet->Prices().rankPrice; }

// Spreads the celebration out: the stinger after stingerDelay, the sound and particles 0.1 s
// later, the applause 0.3 s after that. HideNewBest can stop it at any of the waits.
Routine Manager::DelayHighScoreAnim() {
    co_await WaitForSeconds(stingerDelay);
    if (Animator* stinger = highScoreStinger.Get()) stinger->SetBool(AnimParams::NEW_BEST, true);
    co_await WaitForSeconds(0.1);
    PlaySound(newHighScoreSound);
    if (ParticleEmitter* fx = newHighScoreSparkle.Get()) fx->Play();
    if (ParticleEmitter* fx = newHighScoreDustCloud.Get()) fx->Play();
    co_await WaitForSeconds(0.3);
    PlaySound(newHighScoreApplause);
    highScoreRoutine.Clear();
}

// ---- Coin counter ----

void Manager::RefreshCoinkCounter() {
    if (oink::CoinkCounter* counter = coinkCounter.Get()) counter->ShowBalance();
}

// Shows a number of the caller's choosing and leaves the wallet alone; the next
// RefreshCoinkCounter puts the real balance back.
void Manager::FakeCoinkCounter(int coink) {
    if (oink::CoinkCounter* counter = coinkCounter.Get()) counter->ShowNumber(coink);
}

void Manager::AnimateCoinkCounter() {
    if (oink::CoinkCounter* counter = coinkCounter.Get()) counter->Pulse();
}

// Changes the wallet only; showing the new balance is up to RefreshCoinkCounter or
// AnimateCoinkCounter's callers.
void Manager::AddCoink() { wallet->Add(1); }

// Each reference is followed by its own field name, and the two must stay paired. A reference
// added to the class is reported only if it is listed here too; the sequences above mostly skip an
// empty one without a word.
void Manager::ListEmptyReferences(ReferenceList& out) const {
    out.NeedAll(runState, "runState", wallet, "wallet", uiSounds, "uiSounds");
    out.NeedAll(adManager, "adManager", enemyBoat, "enemyBoat", boat, "boat", boatScript, "boatScript", cameraShake,
                "cameraShake", cameraMovement, "cameraMovement", bgm, "bgm", uiScript, "uiScript", tutorialWindow,
                "tutorialWindow");
    out.NeedAll(gameOverCanvas, "gameOverCanvas", gameOverCoinkCanvas, "gameOverCoinkCanvas", scoreUI, "scoreUI",
                highScore, "highScore", highScoreStinger, "highScoreStinger", newHighScoreSparkle,
                "newHighScoreSparkle", newHighScoreDustCloud, "newHighScoreDustCloud");
    out.NeedAll(offscreenPointer, "offscreenPointer", offscreen, "offscreen", coinkText, "coinkText", coinkIcon,
                "coinkIcon", coinkAnimator, "coinkAnimator", logoAnimator, "logoAnimator", deadPig, "deadPig",
                risingGhostPig, "risingGhostPig");
    out.Need(coinkCounter, "coinkCounter");
    out.NeedAll(pauseButtonCanvas, "pauseButtonCanvas", pauseCanvas, "pauseCanvas", pauseIconOnScreen,
                "pauseIconOnScreen", pauseScreenText, "pauseScreenText", tips, "tips", unpauseAnimator,
                "unpauseAnimator");
    out.NeedAll(leftBorder, "leftBorder", rightBorder, "rightBorder", leftBorderGold, "leftBorderGold",
                rightBorderGold, "rightBorderGold", bubbleFX, "bubbleFX", bubbleFXL, "bubbleFXL", bubbleFXR,
                "bubbleFXR");
    out.NeedAll(pauseSound, "pauseSound", unpauseSound, "unpauseSound", unpauseBeeps, "unpauseBeeps",
                newHighScoreSound, "newHighScoreSound", newHighScoreApplause, "newHighScoreApplause");
}

}  // namespace oink
