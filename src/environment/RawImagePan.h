// Pans the texture of an image: its texture rectangle moves by (xSpeed, ySpeed) / 60 per second of
// scaled game time and keeps its size. On an image whose texture wraps, the picture flows on
// without an edge.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace oink {

class Image;

class RawImagePan : public Component {
public:
    // Set with the scene.
    Ref<Image> targetImage;  // may be absent: the timers run all the same
    float xSpeed = 0.0f;
    float ySpeed = 0.0f;

    [[nodiscard]] float XTimer() const { return xTimer; }
    [[nodiscard]] float YTimer() const { return yTimer; }

protected:
    void Start() override;
    void Update() override;

private:
    float xTimer = 0.0f;
    float yTimer = 0.0f;
};

}  // namespace oink
