// The leaderboard screen: 100 players with their points, the player on top as "You" with their
// best score. No server: each opening makes the other 99 up from the name lists and the player's
// best, so that the player leads by a small margin. While it shows, the boat glides home
// instead of steering.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/wiring/ReferenceCheck.h"
#include "ui/LeaderboardNameContainer.h"

namespace oink {

class Animator;
class Random;
class RectTransform;
class Text;

class FakeLeaderboard : public Component, public WiredComponent {
public:
    static constexpr int ROWS = 100;

    // Set with the scene.
    LeaderboardNamesRef names;
    Ref<Text> playerNames;   // the names column, one line per row
    Ref<Text> playerScores;  // the points column, line for line
    Ref<Animator> pigAnimator;  // bool "Roll"
    Ref<RectTransform> content;  // the scrolled list

    struct Columns {
        std::string names;
        std::string scores;
    };
    /// The two columns for a player whose best is highScore: "You" and 99 made-up rows, each line
    /// ended by a line break. Draws from random: the same seed gives the same board.
    [[nodiscard]] static Columns Generate(const LeaderboardNameContainer& names, int highScore, Random& random);

    /// Bound to the menu's leaderboard button: a new board, from the top.
    void OpenFakeLeaderboard();
    /// Bound to the screen's close button.
    void CloseFakeLeaderboard();
    /// Fills both columns anew from the save file's high score.
    void GenerateNamesAndScores();
    [[nodiscard]] bool IsShowing() const;

    void ListEmptyReferences(ReferenceList& out) const override;
};

}  // namespace oink
