// Animates the two moving parts of a pig's trail by curves of a factor over game time.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

class TrailModFX : public Component, public WiredComponent {
public:
    // Set with the trail's template.
    Ref<Object> mainTrail;
    Ref<Object> smolTrail;
    AnimationCurve trailCurveMain = AnimationCurve::Constant(1.0f);
    AnimationCurve trailCurveSmol = AnimationCurve::Constant(1.0f);
    float timeScale = 1.0f;

    void SetPig(Object* g) { pig = g; }
    [[nodiscard]] Object* GetPig() const { return pig.Get(); }

    void ListEmptyReferences(ReferenceList& out) const override;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    Ref<Object> pig;
};

}  // namespace oink
