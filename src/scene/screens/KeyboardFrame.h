// The frame that shows where the keyboard is: in front of every screen, hidden until a key is
// used, around the control Enter or Space will press.
#pragma once

#include "platform/core/Ref.h"
#include "scene/SceneParts.h"

namespace oink {

class FocusRing;

struct KeyboardFrame {
    Ref<Object> canvas;
    Ref<FocusRing> ring;
};

KeyboardFrame BuildKeyboardFrame(SceneContext& ctx);

}  // namespace oink
