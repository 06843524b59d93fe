// The scenery half of the world: sky, clouds, the sea bands, the rock lanes and the gulls, and
// the water thrown up around the player's boat.
#pragma once

#include "platform/core/Ref.h"
#include "scene/SceneParts.h"

namespace oink {

class EnvironmentManager;
class BoatSpeedFX;
class Boat;

struct SceneryParts {
    Ref<EnvironmentManager> environment;
    Ref<Object> root;  // every scenery object hangs below it
};

/// Sky, clouds, sea bands (each scrolling), the deep water, the three rock lanes and the gulls.
SceneryParts BuildSeaAndSky(SceneContext& ctx);
/// Foam, base water and spray on the boat's wake object, driven from the boat's speed.
BoatSpeedFX& BuildBoatWater(SceneContext& ctx, Boat& boat);

}  // namespace oink
