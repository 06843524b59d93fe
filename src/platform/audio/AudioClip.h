// A sound: float PCM samples, interleaved by channel.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace oink {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<float> samples;
    /// Set for clips that exist without samples (headless content): their length in seconds.
    double declaredLength = 0.0;

    [[nodiscard]] double Length() const {
        if (samples.empty()) return declaredLength;
        return static_cast<double>(samples.size()) / channels / sampleRate;
    }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace oink
