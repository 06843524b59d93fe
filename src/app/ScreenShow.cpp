// The screens --show can open, and the wait for the menu.
#include "app/ScreenShow.h"

#include <array>
#include <ostream>

#include "ads/AdManager.h"
#include "app/Session.h"
#include "collection/PigSelectMenu.h"
#include "collection/Showcase.h"
#include "flow/Manager.h"
#include "model/Rarity.h"
#include "model/Wallet.h"
#include "piggybank/PiggyBank.h"
#include "platform/physics/RigidBody.h"
#include "play/PhysicsBody.h"
#include "play/Pig.h"
#include "save/SaveManager.h"
#include "ui/FakeLeaderboard.h"
#include "ui/TutorialWindow.h"
#include "ui/UIScript.h"

namespace oink {

namespace {
// May be null, so each caller tests the result before using it.
UIScript* Menu(Session& session) { return session.Scene().ui.Get(); }

// The menu's screens: the how-to-play window of a first launch is closed first, as its back
// button does (the save is not touched).
bool MenuReady(Session& session) {
    // Comes first, so the window is not touched while the panel still moves or the pig list is
    // unbuilt.
    if (!ScreenShow::MenuIsUp(session)) return false;
    if (TutorialWindow* tutorial = session.Scene().tutorial.Get();
        tutorial != nullptr && tutorial->GetObject().ActiveSelf() && !tutorial->IsClosing()) {
        if (!tutorial->OnFirstPage()) tutorial->BackButton();  // back to the first page
        tutorial->BackButton();                                // then closed
    }
    // Does not wait for the window to finish closing: a window that is already closing is left
    // alone and the screen opens in the same frame.
    return true;
}

// The how-to-play window: one a first launch opened is kept, so the wait is only for a closing one.
bool TutorialReady(Session& session) {
    if (!ScreenShow::MenuIsUp(session)) return false;
    const TutorialWindow* tutorial = session.Scene().tutorial.Get();
    // Without a tutorial window this stays false, and the screen is never opened.
    return tutorial != nullptr && !tutorial->IsClosing();
}

// Only watches the state and starts nothing: the run has to come from the player or the pilot.
// Warm-up does not count yet.
bool RunInPlay(Session& session) {
    const Manager* manager = session.Scene().manager.Get();
    return manager != nullptr && manager->GS() == Manager::GameState::GameStarted;
}

// The first run pauses as soon as it is in play, and stays paused.
void OpenPause(Session& session, std::ostream& /*err*/) {
    if (Manager* manager = session.Scene().manager.Get()) manager->PauseGame();
}

// The button is pressed only when the panel is not already in this state. The showcase, rank and
// piggy bank openers call this first to get to the page they build on.
void OpenPigSelect(Session& session, std::ostream& /*err*/) {
    if (UIScript* ui = Menu(session); ui != nullptr && ui->GetAnimState() != UIScript::AnimState::PigSelect)
        ui->PigSelectButton();
}

// The pig list is opened before the showcase, which belongs to that page.
void OpenShowcase(Session& session, std::ostream& err) {
    OpenPigSelect(session, err);
    if (UIScript* ui = Menu(session))
        if (PigSelectMenu* page = ui->PigSelect()) page->OpenShowcase();
}

void OpenOptions(Session& session, std::ostream& /*err*/) {
    if (UIScript* ui = Menu(session); ui != nullptr && ui->GetAnimState() != UIScript::AnimState::Options)
        ui->OptionsButton();
}

// Goes through the options page first, since the credits lie over it.
void OpenCredits(Session& session, std::ostream& err) {
    OpenOptions(session, err);
    if (UIScript* ui = Menu(session)) ui->OpenCredits();
}

void OpenLeaderboard(Session& session, std::ostream& /*err*/) {
    if (UIScript* ui = Menu(session))
        if (FakeLeaderboard* board = ui->Leaderboard()) board->OpenFakeLeaderboard();
}

void OpenTutorial(Session& session, std::ostream& /*err*/) {
    TutorialWindow* tutorial = session.Scene().tutorial.Get();
    UIScript* ui = Menu(session);
    if (tutorial == nullptr || ui == nullptr) return;
    // A window that is already open is kept. TutorialReady has ruled out one that is closing, so
    // an active window here is there to stay.
    if (!tutorial->GetObject().ActiveSelf()) ui->HowToPlayButton();
}

void OpenTutorialSecondPage(Session& session, std::ostream& err) {
    OpenTutorial(session, err);
    // Next is pressed only from the first page, so a window already on its second page stays
    // there.
    if (TutorialWindow* tutorial = session.Scene().tutorial.Get(); tutorial != nullptr && tutorial->OnFirstPage())
        tutorial->NextButton();
}

// The rank widget shows on an owned pig that has ranks: the first such pig of the catalogue. A
// save that owns none (a fresh one) is lent the first pig with ranks for the session, in memory
// only: the session then saves nothing, and the save stays as it was.
void OpenRank(Session& session, std::ostream& err) {
    OpenPigSelect(session, err);
    UIScript* ui = Menu(session);
    if (ui == nullptr || !ui->Pigs() || ui->Showcase() == nullptr) return;
    SaveManager& save = *session.Scene().save;
    const Pig* chosen = nullptr;
    const Pig* firstRanked = nullptr;
    for (const Ref<Pig>& pig : ui->Pigs()->PigList) {
        if (!pig || !HasRanks(pig->Rarity())) continue;
        if (firstRanked == nullptr) firstRanked = pig.Get();
        if (save.IsPigUnlocked(pig->PigID())) {
            chosen = pig.Get();
            break;
        }
    }
    if (chosen == nullptr && firstRanked != nullptr) {
        save.TurnWritesOff("--show rank lent the save a pig");
        save.UnlockPig(firstRanked->PigID());
        err << "--show rank: this save owns no pig with ranks, so it is lent " << firstRanked->PigName()
            << " for this session, which saves nothing\n";
        chosen = firstRanked;
    }
    if (chosen == nullptr) return;
    ui->Showcase()->PopulateInfoScreen(&chosen->GetObject());
    ui->Showcase()->SetShowcaseEnabled(true);
}

// Null both when there is no menu script and when the script has no bank.
PiggyBank* Bank(Session& session) {
    const UIScript* ui = Menu(session);
    return ui != nullptr ? ui->PiggyBank() : nullptr;
}

void OpenPiggyBank(Session& session, std::ostream& err) {
    OpenPigSelect(session, err);
    if (UIScript* ui = Menu(session)) ui->OpenPiggyBankCanvas();
    const Wallet& wallet = session.Scene().save->GetWallet();
    if (const int coinks = wallet.Balance(); coinks < wallet.Prices().rollPrice)
        err << "--show piggy-bank: this save has " << coinks << " coinks; a roll needs " << wallet.Prices().rollPrice
            << "\n";
}

// Three taps, each as soon as the bank takes one (the payment's count-down ignores taps). Short of
// coinks, one tap: the bank says what is missing.
bool TapThreeTimes(Session& session, std::ostream& /*err*/) {
    PiggyBank* bank = Bank(session);
    if (bank == nullptr || bank->NewPig() != nullptr) return true;
    const Wallet& wallet = session.Scene().save->GetWallet();
    if (!wallet.CanAfford(wallet.Prices().rollPrice) && bank->TapCount() == 0) {
        bank->TapPig();
        return true;
    }
    if (!bank->TapIsBusy()) bank->TapPig();
    return bank->NewPig() != nullptr;
}

// A run that ends at once: started from the menu, its pig dropped into the sea as soon as it is
// in play, so it is lost as any pig is.
void StartShortRun(Session& session, std::ostream& /*err*/) {
    if (Manager* manager = session.Scene().manager.Get()) {
        manager->HideLogo();
        manager->StartGame();
    }
}

// Repeated each frame until the game-over state is seen. Before the run is in play it only waits,
// so the pig is not moved during warm-up.
bool EndTheRun(Session& session, std::ostream& /*err*/) {
    Manager* manager = session.Scene().manager.Get();
    if (manager == nullptr || manager->GS() == Manager::GameState::GameOver) return true;
    if (manager->GS() != Manager::GameState::GameStarted) return false;
    for (const Ref<Pig>& pig : manager->InGamePigs())
        if (pig)
            if (RigidBody* body = pig->PhysicsBody() != nullptr ? pig->PhysicsBody()->Rb() : nullptr) {
                // Keeps the pig's x and puts it one unit below the height at which it counts as
                // lost. The speed is cleared as well, so a bounce under way does not carry it back
                // up.
                body->MovePosition({pig->GetTransform().Position().x, Pig::LOSS_HEIGHT - 1.0f});
                body->SetVelocity({0.0f, 0.0f});
            }
    // Not done yet even though the pigs were moved: the state change shows in a later call, and
    // until then they are put down again.
    return false;
}

void OpenReward(Session& session, std::ostream& /*err*/) {
    if (AdManager* ads = session.Scene().ads.Get()) ads->ShowRewardedVideo();
}

constexpr std::array<ShowableScreen, 13> SCREENS{{
    {"pig-select", "the menu panel open on the pig list", &MenuReady, &OpenPigSelect, nullptr},
    {"showcase", "the showcase of the equipped pig", &MenuReady, &OpenShowcase, nullptr},
    {"rank", "the showcase of the first owned pig with ranks, with its rank widget", &MenuReady, &OpenRank, nullptr},
    {"options", "the menu panel open on the options page", &MenuReady, &OpenOptions, nullptr},
    {"credits", "the credits, over the options page", &MenuReady, &OpenCredits, nullptr},
    {"tutorial", "the how-to-play window on its first page", &TutorialReady, &OpenTutorial, nullptr},
    {"tutorial-2", "the how-to-play window on its second page", &TutorialReady, &OpenTutorialSecondPage, nullptr},
    {"leaderboard", "the leaderboard around the player's best", &MenuReady, &OpenLeaderboard, nullptr},
    {"pause", "pauses the first run as soon as it is in play", &RunInPlay, &OpenPause, nullptr},
    {"piggy-bank", "the piggy bank, ready to be tapped (with 100 coinks or more)", &MenuReady, &OpenPiggyBank, nullptr},
    {"piggy-bank-roll", "the piggy bank tapped three times: its breaking, then the pig it gave (short of coinks: one tap, and what is missing)", &MenuReady,
     &OpenPiggyBank, &TapThreeTimes},
    {"reward", "the house ad of a rewarded video (5 s), then its reward window", &MenuReady, &OpenReward, nullptr},
    {"bubbles", "the game-over screen of a run that ends at once, with its bubbles", &MenuReady, &StartShortRun,
     &EndTheRun},
}};
}  // namespace

// The span views the constant table itself, so it stays valid for the whole program.
std::span<const ShowableScreen> ShowableScreens() { return SCREENS; }

// The name must match exactly, case included. The pointer leads into the constant table, so
// ScreenShow can keep it; null means an unknown name.
const ShowableScreen* FindShowableScreen(std::string_view name) {
    for (const ShowableScreen& s : SCREENS)
        if (s.name == name) return &s;
    return nullptr;
}

bool ScreenShow::MenuIsUp(Session& session) {
    const Manager* manager = session.Scene().manager.Get();
    UIScript* ui = Menu(session);
    const PigSelectMenu* page = ui != nullptr ? ui->PigSelect() : nullptr;
    // The page can be non-null only if ui is, which is why ui needs no test of its own before
    // IsMoving.
    return manager != nullptr && manager->GS() == Manager::GameState::Menu && page != nullptr && page->ListBuilt() &&
           !ui->IsMoving();
}

// Waits until the screen is ready, opens it once, then runs its step in later frames until that
// returns true. A screen ready in frame 10 opens in frame 10 and has its first step in frame 11.
void ScreenShow::Frame(Session& session, std::ostream& err) {
    if (opened) {
        if (!stepped && screen->step != nullptr) stepped = screen->step(session, err);
        return;
    }
    if (!screen->ready(session)) return;
    screen->open(session, err);
    // Set whatever the opener managed to do, so an opener that found a piece missing is not tried
    // again.
    opened = true;
}

}  // namespace oink
