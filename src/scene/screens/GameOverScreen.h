// The game-over screen: the run's score and the best one, the new-best badge, the buttons back to
// the menu and into the next run, and on a layer of its own the plaque with the run's coinks.
#pragma once

#include "platform/core/Ref.h"

namespace oink {

class Animator;
class Button;
class Object;
class ParticleEmitter;
class Text;
struct SceneContext;

struct GameOverScreen {
    Ref<Object> canvas;
    Ref<Object> coinCanvas;
    Ref<Text> score;
    Ref<Text> highScore;
    Ref<Text> coinksSaved;
    Ref<Animator> newBest;                    // bool "New Best"
    Ref<ParticleEmitter> sparkle, dustCloud;  // burst around the badge as it lands
    Ref<Button> menu, playAgain;
    Ref<Button> pig;              // the equipped pig between the buttons: a tap oinks
    Ref<Animator> pigAnimator;    // trigger "Bounce"
};

/// Both layers built hidden; the game controller shows them at the end of a run.
GameOverScreen BuildGameOverScreen(SceneContext& ctx);

}  // namespace oink
