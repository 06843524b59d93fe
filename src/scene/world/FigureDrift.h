// The lost pig's two figures drift rather than play a clip: the dead pig falls at a speed until it
// rests on a floor that follows the camera (the screen's shape sets how far down that is), and
// the ghost rises. A clip of fixed keys could not land in view on every shape.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/animation/Animator.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"

namespace oink {

/// While the bool `flag` is true the target moves by velocity (world units per second) and spins
/// (degrees per second); when it turns false the target stops where it is. With a floor (a world
/// height, asked each frame) a falling target comes to rest on it.
std::unique_ptr<AnimatorController> MakeDrift(Ref<Object> target, std::string_view flag, Vec2 velocity, float spin,
                                              std::function<float()> floor = nullptr);

}  // namespace oink
