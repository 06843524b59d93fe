// The clips of the scene's animated objects, as small controllers reacting to animator parameters.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"

namespace oink {

/// On each firing of `trigger`, the target's scale swells (or squashes) and settles back.
/// squash: x grows while y shrinks, like a body landing; otherwise both axes swell.
std::unique_ptr<AnimatorController> MakePulse(Ref<Object> target, std::string trigger, float amount, float duration,
                                              bool squash = false);

/// While `flag` is true the target moves by velocity (units per second) and spins; when it turns
/// false the target stops where it is. With a floor (a world height, asked each frame) a falling
/// target comes to rest on it.
std::unique_ptr<AnimatorController> MakeDrift(Ref<Object> target, std::string flag, Vec2 velocity, float spin,
                                              std::function<float()> floor = nullptr);

/// The title logo: hidden until "Show", then pops in; "Move Up" sends it up out of view; both
/// false again brings it back to its place. Works on a RectTransform (canvas units).
std::unique_ptr<AnimatorController> MakeLogo(Ref<Object> target, float riseDistance);

/// Shows the target while `flag` is true, with a pop.
std::unique_ptr<AnimatorController> MakeShowWhile(Ref<Object> target, std::string flag);

}  // namespace oink
