// A particle effect drawn inside a canvas, in the canvas's order: after the elements before it
// and under the elements after it (later siblings and their children), so confetti can burst
// over one panel and under the popup above it. Add it to an element with a RectTransform:
//
//   Object& fx = ...;                          // a child of the panel, placed like any element
//   auto& burst = fx.AddComponent<UiParticleSystem>();
//   burst.burstCount = 40; burst.startSpeedMin = 300; burst.startSpeedMax = 700;
//   burst.Play();
//
// Units are canvas units (the canvas's reference resolution): sizes, speeds, gravity and the
// emission disc. Particles are born at the element's pivot and live in the element's own space,
// so they move, turn and scale with the element and its parents, and fade with the CanvasGroups
// above it. Masks above it clip them. They catch no pointer. Playback: ParticleEmitter.
#pragma once

#include "platform/particles/ParticleEmitter.h"

namespace oink {

class UiParticleSystem : public ParticleEmitter {
public:
    /// Canvas-sized defaults: 20 to 40 units across, 200 to 400 units per second.
    UiParticleSystem();

protected:
    [[nodiscard]] EmitFrame EmissionFrame() const override { return {}; }
};

}  // namespace oink
