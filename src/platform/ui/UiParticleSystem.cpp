// Defaults scaled for canvas units; the simulation itself is the shared one.
#include "platform/ui/UiParticleSystem.h"

namespace oink {

UiParticleSystem::UiParticleSystem() {
    startSizeMin = 20.0f;
    startSizeMax = 40.0f;
    startSpeedMin = 200.0f;
    startSpeedMax = 400.0f;
}

}  // namespace oink
