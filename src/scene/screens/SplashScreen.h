// The splash at launch: the picture and the title, faded out by the CanvasFader.
#pragma once

#include "platform/core/Ref.h"

namespace oink {

class CanvasFader;
struct SceneContext;

struct SplashScreen {
    Ref<CanvasFader> fader;
};

SplashScreen BuildSplashScreen(SceneContext& ctx);

}  // namespace oink
