// The screens --show can open, and the wait for the menu.
#include "app/ScreenShow.h"

#include <array>
#include <ostream>

#include "app/Session.h"
#include "collection/PigSelectMenu.h"
#include "collection/Rarity.h"
#include "collection/Showcase.h"
#include "flow/Manager.h"
#include "play/Pig.h"
#include "save/SaveManager.h"
#include "ui/FakeLeaderboard.h"
#include "ui/TutorialWindow.h"
#include "ui/UIScript.h"

namespace oink {

namespace {
UIScript* Menu(Session& session) { return session.Scene().ui.Get(); }

// The menu's screens: the how-to-play window of a first launch is closed first, as its back
// button does (the save is not touched).
bool MenuReady(Session& session) {
    if (!ScreenShow::MenuIsUp(session)) return false;
    if (TutorialWindow* tutorial = session.Scene().tutorial.Get();
        tutorial != nullptr && tutorial->GetObject().ActiveSelf() && !tutorial->IsClosing()) {
        if (!tutorial->OnFirstPage()) tutorial->BackButton();  // back to the first page
        tutorial->BackButton();                                // then closed
    }
    return true;
}

// The how-to-play window: one a first launch opened is kept, so the wait is only for a closing one.
bool TutorialReady(Session& session) {
    if (!ScreenShow::MenuIsUp(session)) return false;
    const TutorialWindow* tutorial = session.Scene().tutorial.Get();
    return tutorial != nullptr && !tutorial->IsClosing();
}

bool RunInPlay(Session& session) {
    const Manager* manager = session.Scene().manager.Get();
    return manager != nullptr && manager->GS() == Manager::GameState::GameStarted;
}

// The first run pauses as soon as it is in play, and stays paused.
void OpenPause(Session& session, std::ostream& /*err*/) {
    if (Manager* manager = session.Scene().manager.Get()) manager->PauseGame();
}

void OpenPigSelect(Session& session, std::ostream& /*err*/) {
    if (UIScript* ui = Menu(session); ui != nullptr && ui->GetAnimState() != UIScript::AnimState::PigSelect)
        ui->PigSelectButton();
}

void OpenShowcase(Session& session, std::ostream& err) {
    OpenPigSelect(session, err);
    if (UIScript* ui = Menu(session))
        if (PigSelectMenu* page = ui->PigSelect()) page->OpenShowcase();
}

void OpenOptions(Session& session, std::ostream& /*err*/) {
    if (UIScript* ui = Menu(session); ui != nullptr && ui->GetAnimState() != UIScript::AnimState::Options)
        ui->OptionsButton();
}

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
    if (!tutorial->GetObject().ActiveSelf()) ui->HowToPlayButton();
}

void OpenTutorialSecondPage(Session& session, std::ostream& err) {
    OpenTutorial(session, err);
    if (TutorialWindow* tutorial = session.Scene().tutorial.Get(); tutorial != nullptr && tutorial->OnFirstPage())
        tutorial->NextButton();
}

// The rank widget shows on an owned pig that has ranks: the first such pig of the catalogue.
void OpenRank(Session& session, std::ostream& err) {
    OpenPigSelect(session, err);
    UIScript* ui = Menu(session);
    if (ui == nullptr || !ui->Pigs() || ui->Showcase() == nullptr) return;
    const SaveManager& save = *session.Scene().save;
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
    if (chosen == nullptr) {
        err << "--show rank: this save owns no pig with ranks; the showcase shows a locked one, without the widget\n";
        chosen = firstRanked;
    }
    if (chosen == nullptr) return;
    ui->Showcase()->PopulateInfoScreen(&chosen->GetObject());
    ui->Showcase()->SetShowcaseEnabled(true);
}

constexpr std::array<ShowableScreen, 9> SCREENS{{
    {"pig-select", "the menu panel open on the pig list", &MenuReady, &OpenPigSelect},
    {"showcase", "the showcase of the equipped pig", &MenuReady, &OpenShowcase},
    {"rank", "the showcase of the first owned pig with ranks, with its rank widget", &MenuReady, &OpenRank},
    {"options", "the menu panel open on the options page", &MenuReady, &OpenOptions},
    {"credits", "the credits, over the options page", &MenuReady, &OpenCredits},
    {"tutorial", "the how-to-play window on its first page", &TutorialReady, &OpenTutorial},
    {"tutorial-2", "the how-to-play window on its second page", &TutorialReady, &OpenTutorialSecondPage},
    {"leaderboard", "the leaderboard around the player's best", &MenuReady, &OpenLeaderboard},
    {"pause", "pauses the first run as soon as it is in play", &RunInPlay, &OpenPause},
}};
}  // namespace

std::span<const ShowableScreen> ShowableScreens() { return SCREENS; }

const ShowableScreen* FindShowableScreen(std::string_view name) {
    for (const ShowableScreen& s : SCREENS)
        if (s.name == name) return &s;
    return nullptr;
}

bool ScreenShow::MenuIsUp(Session& session) {
    const Manager* manager = session.Scene().manager.Get();
    UIScript* ui = Menu(session);
    const PigSelectMenu* page = ui != nullptr ? ui->PigSelect() : nullptr;
    return manager != nullptr && manager->GS() == Manager::GameState::Menu && page != nullptr && page->ListBuilt() &&
           !ui->IsMoving();
}

void ScreenShow::Frame(Session& session, std::ostream& err) {
    if (opened || !screen->ready(session)) return;
    screen->open(session, err);
    opened = true;
}

}  // namespace oink
