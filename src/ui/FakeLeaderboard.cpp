// The made-up leaderboard. Its draws come from the world's one generator, so a seeded run shows
// the same board at the same moment.
#include "ui/FakeLeaderboard.h"

#include "flow/AnimatorParameters.h"
#include "flow/Feedback.h"
#include "flow/Manager.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "save/SaveManager.h"
#include "ui/UIScript.h"

namespace oink {

namespace {
constexpr int TITLE_CHANCE = 20;  // one row in this many gets a title, and one in this many an addition

const std::string& Pick(const std::vector<std::string>& list, int end, Random& random) {
    return list[static_cast<std::size_t>(random.Range(0, end))];
}

int Count(const std::vector<std::string>& list) { return static_cast<int>(list.size()); }
}  // namespace

FakeLeaderboard::Columns FakeLeaderboard::Generate(const LeaderboardNameContainer& names, int highScore, Random& random) {
    Columns out;
    out.names = "You\n";
    // The content check keeps every list long enough; an empty one here would be a scene fault,
    // and the rows then stay nameless rather than reading past a list.
    const bool named = names.firstNames.size() >= 2 && names.lastNames.size() >= 2;
    for (int row = 1; row < ROWS; ++row) {
        if (random.Range(0, TITLE_CHANCE) == 0 && !names.prefixes.empty())
            out.names += Pick(names.prefixes, Count(names.prefixes), random) + " ";
        // The last first name and the last last name are never drawn.
        if (named) {
            out.names += Pick(names.firstNames, Count(names.firstNames) - 1, random);
            out.names += " ";
            out.names += Pick(names.lastNames, Count(names.lastNames) - 1, random);
        }
        if (random.Range(0, TITLE_CHANCE) == 0 && !names.suffixes.empty())
            out.names += " " + Pick(names.suffixes, Count(names.suffixes), random);
        out.names += "\n";
    }

    out.scores = std::to_string(highScore) + " Points\n";
    int score = highScore >= 100 ? random.Range(highScore - 20, highScore - 10) : highScore - 10;
    for (int row = 1; row < ROWS; ++row) {
        if (highScore <= 0) {
            out.scores += "-999 Points\n";
            continue;
        }
        out.scores += std::to_string(score) + " Points\n";
        score -= highScore >= 100 ? random.Range(1, 10) : random.Range(1, 4);
    }
    return out;
}

void FakeLeaderboard::GenerateNamesAndScores() {
    static const LeaderboardNameContainer NONE;
    const Columns columns =
        Generate(names ? *names : NONE, SaveManager::Instance().CurrentSaveFile().HighScore, GetWorld().GetRandom());
    if (Text* t = playerNames.Get()) t->text = columns.names;
    if (Text* t = playerScores.Get()) t->text = columns.scores;
}

void FakeLeaderboard::OpenFakeLeaderboard() {
    GenerateNamesAndScores();
    if (UIScript* ui = Manager::Instance().UIScript()) ui->ResetCoinkLayerAndOrder();
    GetObject().SetActive(true);
    if (Animator* pig = pigAnimator.Get()) pig->SetBool(AnimParams::ROLL, GetWorld().GetRandom().Range(0, 2) == 0);
    if (RectTransform* list = content.Get()) list->anchoredPosition = {0.0f, 0.0f};
    PlaySound(Manager::Instance().OpenMenu());
    FireHaptic(HapticKind::Selection);
}

void FakeLeaderboard::CloseFakeLeaderboard() {
    PlaySound(Manager::Instance().CloseMenu());
    FireHaptic(HapticKind::Selection);
    GetObject().SetActive(false);
}

bool FakeLeaderboard::IsShowing() const { return GetObject().ActiveInHierarchy(); }

void FakeLeaderboard::ListEmptyReferences(ReferenceList& out) const {
    out.Need(names, "names");
    out.NeedAll(playerNames, "playerNames", playerScores, "playerScores", pigAnimator, "pigAnimator", content, "content");
}

}  // namespace oink
