// Scrolls a layer of the sea (or the sky) to the left and puts it back where it started once it
// has gone past its reset position, so a layer drawn as repeating tiles seems endless.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace oink {

class OceanScroller : public Component {
public:
    // Set with the scene.
    float scrollSpeed = 1.0f;     // world units per second of scaled time, to the left
    float resetPosition = -12.0f; // local x below which the layer goes back to where it started

    [[nodiscard]] Vec3 StartPos() const { return startPos; }

protected:
    void Awake() override;
    void Update() override;

private:
    Vec3 startPos{};
};

}  // namespace oink
