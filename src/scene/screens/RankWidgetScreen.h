// The rank widget inside the showcase: three rank displays on a track, the pig's marker above
// the current one, the unique-oink and unique-trail switches, and the upgrade button.
#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Vector.h"

namespace oink {

class Object;

class Button;
class Image;
class PigRankScript;
class Showcase;
class Toggle;
struct SceneContext;

struct RankWidgetScreen {
    Ref<Object> group;
    Ref<PigRankScript> widget;
    Ref<Image> pigMarker;  // the showcase's pigLevelImage
    Ref<Toggle> soundToggle, trailToggle;
    Ref<Button> upgradeButton;
};

/// Builds the widget's group under parent at position (canvas units) and wires its PigRankScript.
RankWidgetScreen BuildRankWidget(SceneContext& ctx, Object& parent, Vec2 position, Showcase& showcase);

}  // namespace oink
