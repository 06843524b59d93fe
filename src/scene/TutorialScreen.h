// The how-to-play window: a phone with a tapping hand, the rules, and its buttons.
#pragma once

#include "platform/core/Ref.h"

namespace oink {

class Button;
class TutorialWindow;
struct SceneContext;

struct TutorialScreen {
    Ref<TutorialWindow> window;
    Ref<Button> next, close, back;
};

/// Built hidden; the splash opens it on a first launch.
TutorialScreen BuildTutorialScreen(SceneContext& ctx);

}  // namespace oink
