// The boar's clips, as a controller reacting to its animator's parameters: "Start Game" brings it
// up with a leap and a splash (and down again when it turns false), "DifficultyChange" makes it
// peek out and roar, "BigRoar" makes it dive and breach high out of the water.
#pragma once

#include <memory>

#include "platform/animation/Animator.h"
#include "platform/core/Ref.h"

namespace oink {

/// Local heights of the boar's poses, in world units.
struct BoarPoses {
    float down;    // under the waves
    float up;      // head above the water, swimming
    float peek;    // risen for a roar
    float breach;  // the top of the big leap
};

[[nodiscard]] std::unique_ptr<AnimatorController> MakeBoar(Ref<Object> target, BoarPoses poses);

}  // namespace oink
