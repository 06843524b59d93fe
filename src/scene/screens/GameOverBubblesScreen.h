// The game-over bubbles: the pig's thought, the offer of a rewarded video and the piggy-bank
// hint, each a cloud with two trailing dots, and the column of three places they are laid out in.
#pragma once

#include <array>

#include "platform/core/Ref.h"
#include "scene/SceneParts.h"

namespace oink {

class AdManager;
class Button;
class RectTransform;
class ThotBubbleDotPositioner;

struct GameOverBubblesScreen {
    Ref<Object> canvas;
    Ref<Object> adBubble, thotBubble, gachaBubble, dailyRewardBubble;
    Ref<Text> thought;
    Ref<Button> watchAd;      ///< the ad bubble itself
    Ref<Button> openBank;     ///< the piggy-bank bubble itself
    std::array<Ref<RectTransform>, 3> anchors;  ///< top, middle, bottom
};

/// Builds the bubbles (hidden) and hands them to the ad manager.
GameOverBubblesScreen BuildGameOverBubbles(SceneContext& ctx, AdManager& ads);

}  // namespace oink
