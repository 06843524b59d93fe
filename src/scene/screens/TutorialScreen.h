// The how-to-play window: two pages on a strip that slides across (a phone with a tapping
// pointer; the pig bouncing on the boat), the rules under each, and its buttons.
#pragma once

#include "platform/core/Ref.h"

namespace oink {

class Button;
class Object;
class TutorialWindow;
struct SceneContext;

struct TutorialScreen {
    Ref<TutorialWindow> window;
    Ref<Button> next, close, back;
    Ref<Object> firstPage, secondPage;
};

/// Built hidden; the splash opens it on a first launch, the options page's button later.
TutorialScreen BuildTutorialScreen(SceneContext& ctx);

}  // namespace oink
