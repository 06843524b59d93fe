// The angle follows the game clock rather than adding up frame steps, so it never drifts.
#include "ui/JustRotate.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace oink {

void JustRotate::Update() {
    // Wrapped to one turn: a float angle that grows for hours loses its fractions.
    const double angle = std::fmod(GetTime().Elapsed() * static_cast<double>(rotationSpeed), 360.0);
    GetTransform().SetLocalRotation(static_cast<float>(counterClockwise ? angle : -angle));
}

}  // namespace oink
