// The desktop's house ad: a full-screen poster for the game with a countdown and a skip button,
// shown while the ad service runs a show.
#pragma once

#include "platform/core/Ref.h"
#include "scene/SceneParts.h"

namespace oink {

class Button;
class HouseAdPanel;

struct HouseAdScreen {
    Ref<Object> canvas;
    Ref<HouseAdPanel> panel;
    Ref<Object> cover;
    Ref<Text> countdown;
    Ref<Button> skip;
};

HouseAdScreen BuildHouseAd(SceneContext& ctx);

}  // namespace oink
