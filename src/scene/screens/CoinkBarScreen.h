// The coin progress bar on the pig-select page: the piggy bank's button, the bar filling towards
// the price of a roll with its label, and the small pig at its end that turns "Full".
#pragma once

#include <functional>

#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "scene/SceneParts.h"

namespace oink {

class Button;
class CoinkProgressBar;

struct CoinkBarScreen {
    Ref<Object> row;
    Ref<CoinkProgressBar> bar;
    Ref<Button> openBank;  ///< the round piggy-bank button
    Ref<Button> barButton; ///< the bar itself leads to the bank too
};

/// Builds the row at `position` (its centre, from the top centre of parent); both buttons run
/// openBank.
CoinkBarScreen BuildCoinkBar(SceneContext& ctx, Object& parent, Vec2 position, std::function<void()> openBank);

}  // namespace oink
