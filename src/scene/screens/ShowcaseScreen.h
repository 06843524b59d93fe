// The showcase screen on its own canvas over the menu panel: the pig on its stage, its texts,
// the oink and equip buttons, the rank widget or the locked message or the special pig's extras,
// and the upgrade confirmation.
#pragma once

#include "platform/core/Ref.h"
#include "scene/screens/RankWidgetScreen.h"
#include "scene/screens/UpgradeConfirmScreen.h"

namespace oink {

class Object;

class Button;
class Showcase;
class UIScript;
struct SceneContext;

struct ShowcaseScreen {
    Ref<Showcase> showcase;
    Ref<Button> back, equip, oink;
    RankWidgetScreen rank;
    UpgradeConfirmScreen confirm;
};

/// Builds the screen switched off; menu is the shell it belongs to.
ShowcaseScreen BuildShowcase(SceneContext& ctx, UIScript& menu);

}  // namespace oink
