// Trail parts follow the trail object's world position scaled by their curve's factor.
#include "play/TrailModFX.h"

#include "platform/core/World.h"

namespace oink {

// Moves two trail parts on each physics step, each by its own curve read at elapsed time
// multiplied by timeScale.
void TrailModFX::Awake() {
    if (!pig) pig = &GetObject();
}

void TrailModFX::FixedUpdate() {
    if (!pig) return;
    const auto t = static_cast<float>(GetTime().Elapsed()) * timeScale;
    const Vec3 p = GetTransform().Position();
    auto place = [&](const Ref<Object>& part, const AnimationCurve& curve) {
        if (Object* o = part.Get()) {
            const float f = curve.Evaluate(t);
            // Scaled from the world origin: with the trail at (2, 4), factor 0.5 gives (1, 2).
            // Depth stays unscaled.
            o->GetTransform().SetPosition({p.x * f, p.y * f, p.z});
        }
    };
    place(mainTrail, trailCurveMain);
    place(smolTrail, trailCurveSmol);
}

void TrailModFX::ListEmptyReferences(ReferenceList& out) const {
    out.Need(mainTrail, "mainTrail");
}

}  // namespace oink
