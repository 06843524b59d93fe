// A particle effect in the world: particles move in world units from where they were born (so
// the effect can move without dragging them along); the object's scale (the mean of its x and
// y) scales their size, speed and the emission disc. Drawn by sorting layer and order among the
// sprites. Settings and playback: ParticleEmitter.
#pragma once

#include <string>

#include "platform/particles/ParticleEmitter.h"

namespace oink {

class ParticleSystem : public ParticleEmitter {
public:
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

protected:
    [[nodiscard]] EmitFrame EmissionFrame() const override;
};

}  // namespace oink
