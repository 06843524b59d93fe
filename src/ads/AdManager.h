// The rewarded-ad controller: the game-over thought bubbles and the coin reward.
#pragma once

#include "platform/core/Component.h"

namespace oink {

class AdManager : public Component {
public:
    void PlaceBubblesAndRunBubbleLogic(int score);
    void CheckToResetAdShowing();
    [[nodiscard]] int LastScore() const { return lastScore; }

private:
    int lastScore = 0;
};

}  // namespace oink
