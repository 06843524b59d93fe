// The upgrade confirmation over the showcase: what the next rank brings, a preview of the unique
// oink or trail, and the two answers.
#pragma once

#include "platform/core/Ref.h"

namespace oink {

class Object;

class Button;
class Showcase;
struct SceneContext;

struct UpgradeConfirmScreen {
    Ref<Object> window;
    Ref<Button> letsDoIt, nah, oinkPreview;
};

/// Builds the popup as the last child of the showcase's root and wires the showcase's fields.
UpgradeConfirmScreen BuildUpgradeConfirm(SceneContext& ctx, Object& showcaseRoot, Showcase& showcase);

}  // namespace oink
