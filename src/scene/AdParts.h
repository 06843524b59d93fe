// The rewarded-ad part of the scene: the ad manager with its sounds, thoughts and tuning, and the
// three screens it drives (the game-over bubbles, the reward window, the desktop's house ad).
#pragma once

#include "platform/core/Ref.h"
#include "scene/screens/GameOverBubblesScreen.h"
#include "scene/screens/HouseAdScreen.h"
#include "scene/screens/RewardWindowScreen.h"
#include "scene/SceneParts.h"

namespace oink {

class AdManager;
class Manager;

struct AdParts {
    Ref<AdManager> ads;
    GameOverBubblesScreen bubbles;
    RewardWindowScreen reward;
    HouseAdScreen houseAd;
};

/// Builds the ad manager and its screens, and hands the manager to the game controller.
AdParts BuildAds(SceneContext& ctx, Manager& manager);

}  // namespace oink
