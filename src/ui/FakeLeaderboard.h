// The leaderboard screen: 100 players with their points, the player on top as "You" with their
// best score. No server: the other 99 are made up from the name lists and the player's best, so
// that the player leads by a small margin; the same best always makes the same board. While it
// shows, the boat glides home instead of steering.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Required.h"
#include "platform/math/Random.h"
#include "platform/wiring/ReferenceCheck.h"
#include "ui/LeaderboardNameContainer.h"

namespace oink {

class Animator;
class RectTransform;
class Text;
class TextMetrics;
class UiSounds;

class FakeLeaderboard : public Component, public WiredComponent {
public:
    static constexpr int ROWS = 100;
    /// Draws of a made-up name before the board settles for a shorter one.
    static constexpr int NAME_TRIES = 40;
    /// A name is measured at the column's font size and must leave this share of the column free,
    /// so that it also fits where a screen's scale rounds the font a pixel larger.
    static constexpr float NAME_SLACK = 0.08f;

    // Set with the scene.
    Required<UiSounds> sounds;
    LeaderboardNamesRef names;
    Ref<Text> playerNames;   // the names column, one line per row
    Ref<Text> playerScores;  // the points column, line for line
    Ref<Animator> pigAnimator;  // bool "Roll"
    Ref<RectTransform> content;  // the scrolled list
    /// The names column's width and its names' font size, canvas units: made-up names fit it.
    float nameColumnWidth = 0.0f;
    float nameFontSize = 0.0f;

    struct Columns {
        std::string names;
        std::string scores;
    };
    /// Whether a made-up name fits the names column; empty lets every name in.
    using NameFits = std::function<bool(const std::string&)>;
    /// The two columns for a player whose best is highScore: "You" and 99 made-up rows, each line
    /// ended by a line break; no score below 0. Draws from random: the same seed gives the same
    /// board. A name that does not fit is drawn again (then shortened to a first and last name,
    /// then to a first name).
    [[nodiscard]] static Columns Generate(const LeaderboardNameContainer& names, int highScore, Random& random,
                                          const NameFits& fits = {});
    /// The generator a board is made from: one of its own for each best score.
    [[nodiscard]] static Random BoardRandom(int highScore);
    /// Names measured with these metrics against a column of this width, both in canvas units at
    /// one pixel a unit; every name fits when there are no metrics or no width.
    [[nodiscard]] static NameFits FitsColumn(TextMetrics* metrics, float columnWidth, float fontSize);

    /// Bound to the menu's leaderboard button: the board, from the top.
    void OpenFakeLeaderboard();
    /// Bound to the screen's close button.
    void CloseFakeLeaderboard();
    /// Fills both columns from the save file's high score.
    void GenerateNamesAndScores();
    [[nodiscard]] bool IsShowing() const;

    void ListEmptyReferences(ReferenceList& out) const override;

private:
    // The mascot's roll at each opening: a stream of its own, never the game's.
    Random rollRandom{0x6c6561646572ULL};
};

}  // namespace oink
