// Voice bookkeeping.
#include "platform/audio/AudioSystem.h"

namespace oink {

void AudioSystem::Advance(double /*realDt*/) {}

}  // namespace oink
