// The pause screen: a dimmed, patterned backdrop, the tip of the moment, a big pause control that
// resumes, and the countdown that takes its place.
#pragma once

#include "platform/core/Ref.h"
#include "scene/SceneParts.h"

namespace oink {

class Manager;
class Animator;
class Button;

struct PauseScreen {
    Ref<Object> canvas;
    Ref<Object> icon;        // the pause symbol with its resume control; hidden while counting down
    Ref<Button> resume;
    Ref<Text> tip;
    Ref<Animator> countdown; // trigger "Countdown": 3, 2, 1 in real time
};

/// Builds the screen (hidden) and hands the manager its pause objects.
PauseScreen BuildPauseScreen(SceneContext& ctx, Manager& manager);

}  // namespace oink
