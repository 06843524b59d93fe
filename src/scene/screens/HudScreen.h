// The heads-up display: the score at the top, the coin counter on a canvas of its own (the menus
// move it in front of their panels), and the pause button's layer.
#pragma once

#include "platform/core/Ref.h"

namespace oink {

class Animator;
class Button;
class Canvas;
class CoinkCounter;
class Object;
class Score;
class Text;
struct SceneContext;

struct CoinCounterScreen {
    Ref<Canvas> canvas;
    Ref<Text> text;
    Ref<Animator> animator;  // trigger "Increase"
    Ref<CoinkCounter> view;  // writes the text and pulses the animator as the balance changes
    Ref<Object> iconTarget;  // a world point that follows the icon: coins fly to it
};

struct HudScreen {
    Ref<Score> score;
    Ref<Object> pauseButtonCanvas;
    Ref<Button> pauseButton;
    CoinCounterScreen coins;
};

HudScreen BuildHudScreen(SceneContext& ctx);

}  // namespace oink
