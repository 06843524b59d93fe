// The leaderboard screen (100 players in a scrolling list, the player on top) and the menu's
// button that opens it.
#pragma once

#include "platform/core/Ref.h"

namespace oink {

class Button;
class FakeLeaderboard;
class Object;
class ScrollView;
class Text;
struct SceneContext;

struct LeaderboardScreen {
    Ref<FakeLeaderboard> leaderboard;  // on the screen's canvas, shown while open
    Ref<ScrollView> scroll;
    Ref<Text> names, scores;
    Ref<Button> close;
    Ref<Button> open;  // the menu's button, on the panel above its tabs
};

/// Built hidden; the open button goes on the menu panel (it moves with it and its tabs).
LeaderboardScreen BuildLeaderboardScreen(SceneContext& ctx, Object& menuPanel);

}  // namespace oink
