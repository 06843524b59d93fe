// The pause screen: a dimmed, patterned backdrop, the tip of the moment, a big pause control that
// resumes, and the countdown that takes its place.
#pragma once

#include "platform/core/Ref.h"
#include "scene/SceneParts.h"

namespace oink {

class Animator;
class Button;

struct PauseScreen {
    Ref<Object> canvas;
    Ref<Object> icon;        // the pause symbol with its resume control; hidden while counting down
    Ref<Button> resume;
    Ref<Text> tip;
    Ref<Animator> countdown; // trigger "Countdown": 3, 2, 1 in real time
};

/// Builds the screen hidden; the resume control does nothing until the scene wires it.
PauseScreen BuildPauseScreen(SceneContext& ctx);

}  // namespace oink
