// World positions of scenery that sits under a plain root: one at the origin, unturned, unscaled
// and itself without a parent. Composing a finite pose through such a root and back changes
// nothing but the sign of a zero, so these work in local space and land on the very bits the
// transform's own composition gives; anything else goes through the transform.
#pragma once

#include "platform/math/Vector.h"

namespace oink {

class Transform;

/// The same as t.Position().
[[nodiscard]] Vec3 SceneryPosition(const Transform& t);
/// The same as t.SetPosition(world).
void SetSceneryPosition(Transform& t, Vec3 world);

}  // namespace oink
