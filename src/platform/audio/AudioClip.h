// A sound: float PCM samples, interleaved by channel. The samples are either held at once or
// made later (see PendingSamples); readers go through Samples(), which has them in either case.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/PendingSamples.h"

namespace oink {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    /// The samples of a clip made at once.
    std::vector<float> samples;
    /// Set for a clip whose samples are made later; samples above then stay empty.
    std::shared_ptr<const PendingSamples> pending;
    /// Set for clips that exist without samples (headless content): their length in seconds.
    double declaredLength = 0.0;

    /// The samples, waited for (or made on this thread) if they are pending.
    [[nodiscard]] const std::vector<float>& Samples() const { return pending ? pending->Get() : samples; }

    [[nodiscard]] double Length() const {
        const std::vector<float>& s = Samples();
        if (s.empty()) return declaredLength;
        return static_cast<double>(s.size()) / channels / sampleRate;
    }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace oink
