// The title screen's layer: the two lines of the start gesture and the title logo.
#pragma once

#include "platform/core/Ref.h"

namespace oink {

class Animator;
class Object;
struct SceneContext;

struct TitleScreen {
    Ref<Object> moveRightText, moveLeftText;
    Ref<Animator> logo;  // bools "Show" and "Move Up"
};

TitleScreen BuildTitleScreen(SceneContext& ctx);

}  // namespace oink
