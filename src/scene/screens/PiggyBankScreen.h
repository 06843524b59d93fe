// The piggy-bank screen: the bank on its card with its price tag and tap prompt, the effects of
// paying and breaking it, the result (the pig on its rays, its name and description, equip and
// roll again) and the odds of each tier.
#pragma once

#include "platform/core/Ref.h"
#include "scene/SceneParts.h"

namespace oink {

class Animator;
class Button;
class PiggyBank;
class UIScript;

struct PiggyBankScreen {
    Ref<Object> canvas;
    Ref<PiggyBank> bank;
    Ref<Button> back, tapBank, equip, rollAgain, oink, odds;
    Ref<Animator> bankAnimator;  ///< piggy_bank.json
    Ref<Object> result;
};

/// Builds the screen (hidden) and wires its PiggyBank to the menu.
PiggyBankScreen BuildPiggyBank(SceneContext& ctx, UIScript& menu);

}  // namespace oink
