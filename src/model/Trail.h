// A pig's unique trail: up to three templates, for play, the showcase and the upgrade screen.
#pragma once

#include <memory>

#include "platform/core/Prefab.h"

namespace oink {

struct Trail {
    Prefab inGameTrail;
    Prefab showcaseTrail;
    Prefab upgradeTrail;
};

using TrailRef = std::shared_ptr<const Trail>;

}  // namespace oink
