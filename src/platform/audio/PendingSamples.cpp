#include "platform/audio/PendingSamples.h"

namespace oink {

const std::vector<float>& PendingSamples::Get() const {
    std::call_once(once, [this] {
        samples = make();
        make = nullptr;  // what it captured is no longer needed
    });
    return samples;
}

}  // namespace oink
