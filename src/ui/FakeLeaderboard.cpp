// The made-up leaderboard. Its draws come from a generator seeded by the player's best, never
// from the world's one: the same best shows the same rivals, and opening the board leaves the
// game's own draws (and so a seeded run) as they were.
#include "ui/FakeLeaderboard.h"

#include <algorithm>
#include <cmath>

#include "flow/Manager.h"
#include "model/AnimatorParameters.h"
#include "model/Feedback.h"
#include "model/UiSounds.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLayout.h"
#include "save/SaveManager.h"
#include "ui/UIScript.h"

namespace oink {

namespace {
constexpr int TITLE_CHANCE = 20;  // one row in this many gets a title, and one in this many an addition
constexpr std::uint64_t BOARD_SEED = 0x7069672d626f6172ULL;

const std::string& Pick(const std::vector<std::string>& list, int end, Random& random) {
    return list[static_cast<std::size_t>(random.Range(0, end))];
}

int Count(const std::vector<std::string>& list) { return static_cast<int>(list.size()); }

// One made-up name: a title now and then, a first and a last name, an addition now and then.
struct Name {
    std::string title, first, last, addition;
    [[nodiscard]] std::string Full() const {
        std::string out = title.empty() ? "" : title + " ";
        out += first + " " + last;
        return addition.empty() ? out : out + " " + addition;
    }
};

Name Draw(const LeaderboardNameContainer& names, Random& random) {
    Name name;
    if (random.Range(0, TITLE_CHANCE) == 0 && !names.prefixes.empty())
        name.title = Pick(names.prefixes, Count(names.prefixes), random);
    // The last first name and the last last name are never drawn.
    name.first = Pick(names.firstNames, Count(names.firstNames) - 1, random);
    name.last = Pick(names.lastNames, Count(names.lastNames) - 1, random);
    if (random.Range(0, TITLE_CHANCE) == 0 && !names.suffixes.empty())
        name.addition = Pick(names.suffixes, Count(names.suffixes), random);
    return name;
}

// A name that fits: drawn again while it does not, then the last one drawn without its title and
// addition, then its first name alone.
std::string FittingName(const LeaderboardNameContainer& names, Random& random, const FakeLeaderboard::NameFits& fits) {
    Name name = Draw(names, random);
    if (!fits) return name.Full();
    for (int tries = 1; !fits(name.Full()) && tries < FakeLeaderboard::NAME_TRIES; ++tries) name = Draw(names, random);
    if (fits(name.Full())) return name.Full();
    name.title.clear();
    name.addition.clear();
    return fits(name.Full()) ? name.Full() : name.first;
}
}  // namespace

FakeLeaderboard::Columns FakeLeaderboard::Generate(const LeaderboardNameContainer& names, int highScore, Random& random,
                                                   const NameFits& fits) {
    Columns out;
    out.names = "You\n";
    // The content check keeps every list long enough; an empty one here would be a scene fault,
    // and the rows then stay nameless rather than reading past a list.
    const bool named = names.firstNames.size() >= 2 && names.lastNames.size() >= 2;
    for (int row = 1; row < ROWS; ++row) {
        if (named) out.names += FittingName(names, random, fits);
        out.names += "\n";
    }

    // The rows fall below the player's best and rest at 0: nobody on the board has less.
    out.scores = std::to_string(highScore) + " Points\n";
    int score = highScore >= 100 ? random.Range(highScore - 20, highScore - 10) : highScore - 10;
    for (int row = 1; row < ROWS; ++row) {
        out.scores += std::to_string(std::max(0, score)) + " Points\n";
        if (score > 0) score -= highScore >= 100 ? random.Range(1, 10) : random.Range(1, 4);
    }
    return out;
}

Random FakeLeaderboard::BoardRandom(int highScore) {
    return Random(BOARD_SEED ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(highScore)) * 0x9e3779b97f4a7c15ULL));
}

FakeLeaderboard::NameFits FakeLeaderboard::FitsColumn(TextMetrics* metrics, float columnWidth, float fontSize) {
    if (metrics == nullptr || columnWidth <= 0.0f || fontSize <= 0.0f) return {};
    const int px = std::max(1, static_cast<int>(std::lround(fontSize)));
    const float room = columnWidth * (1.0f - NAME_SLACK);
    return [metrics, px, room](const std::string& name) { return static_cast<float>(metrics->Width(name, px)) <= room; };
}

void FakeLeaderboard::GenerateNamesAndScores() {
    static const LeaderboardNameContainer NONE;
    const int best = SaveManager::Instance().CurrentSaveFile().HighScore;
    Random random = BoardRandom(best);
    const Columns columns =
        Generate(names ? *names : NONE, best, random, FitsColumn(GetWorld().GetText(), nameColumnWidth, nameFontSize));
    if (Text* t = playerNames.Get()) t->text = columns.names;
    if (Text* t = playerScores.Get()) t->text = columns.scores;
}

void FakeLeaderboard::OpenFakeLeaderboard() {
    GenerateNamesAndScores();
    if (UIScript* ui = Manager::Instance().UIScript()) ui->ResetCoinkLayerAndOrder();
    GetObject().SetActive(true);
    if (Animator* pig = pigAnimator.Get()) pig->SetBool(AnimParams::ROLL, rollRandom.Range(0, 2) == 0);
    if (RectTransform* list = content.Get()) list->anchoredPosition = {0.0f, 0.0f};
    sounds->Play(UiSound::OpenMenu);
    FireHaptic(HapticKind::Selection);
}

void FakeLeaderboard::CloseFakeLeaderboard() {
    sounds->Play(UiSound::CloseMenu);
    FireHaptic(HapticKind::Selection);
    GetObject().SetActive(false);
}

bool FakeLeaderboard::IsShowing() const { return GetObject().ActiveInHierarchy(); }

void FakeLeaderboard::ListEmptyReferences(ReferenceList& out) const {
    out.Need(sounds, "sounds");
    out.Need(names, "names");
    out.NeedAll(playerNames, "playerNames", playerScores, "playerScores", pigAnimator, "pigAnimator", content, "content");
}

}  // namespace oink
