// A spinner: turns its element to (elapsed game seconds x rotationSpeed) degrees every frame,
// counter-clockwise or clockwise. The rays behind a pig in the showcase turn with it.
#pragma once

#include "platform/core/Component.h"

namespace oink {

class JustRotate : public Component {
public:
    float rotationSpeed = 20.0f;  // degrees per second
    bool counterClockwise = true;

protected:
    void Update() override;
};

}  // namespace oink
