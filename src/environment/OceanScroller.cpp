// The sea's own drift.
#include "environment/OceanScroller.h"

#include "platform/core/World.h"

namespace oink {

void OceanScroller::Awake() { startPos = GetTransform().LocalPosition(); }

void OceanScroller::Update() {
    Transform& t = GetTransform();
    t.SetLocalPosition(t.LocalPosition() + Vec3{-scrollSpeed * GetTime().DeltaTime(), 0.0f, 0.0f});
    // The test is strict and reads the position just set: at exactly -12 the layer stays, at
    // -12.02 it returns to startPos.
    if (t.LocalPosition().x < resetPosition) t.SetLocalPosition(startPos);
}

}  // namespace oink
