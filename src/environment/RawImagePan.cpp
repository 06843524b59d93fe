// The texture rectangle follows two clocks of scaled time.
#include "environment/RawImagePan.h"

#include "platform/core/World.h"
#include "platform/ui/Graphic.h"

namespace oink {

void RawImagePan::Start() {
    xTimer = 0.0f;
    yTimer = 0.0f;
}

void RawImagePan::Update() {
    if (Image* image = targetImage.Get()) {
        Rect& uv = image->uvRect;
        uv = {xTimer * xSpeed / 60.0f, yTimer * ySpeed / 60.0f, uv.width, uv.height};
    }
    const float dt = GetTime().DeltaTime();
    xTimer += dt;
    yTimer += dt;
}

}  // namespace oink
