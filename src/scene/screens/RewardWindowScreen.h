// The reward window of a watched ad: a heap of coins, the collect button, and the two ways out
// that appear once the coins have landed.
#pragma once

#include "platform/core/Ref.h"
#include "scene/SceneParts.h"

namespace oink {

class AdManager;
class Animator;
class Button;
class UiParticleSystem;

struct RewardWindowScreen {
    Ref<Object> canvas;
    Ref<Object> window;      ///< shown from a finished ad until a way out is pressed
    Ref<Animator> animator;  ///< bool "Collect"
    Ref<Button> collect;
    Ref<Button> back, nice;
    Ref<Object> doubleReward;  ///< never shown
    Ref<UiParticleSystem> coinBurst, sparkle;
};

/// Builds the window (hidden) and hands it to the ad manager.
RewardWindowScreen BuildRewardWindow(SceneContext& ctx, AdManager& ads);

}  // namespace oink
