// The voices of every audio source. Advanced by frame time, so playback bookkeeping is exact
// and deterministic with or without a sound device.
#pragma once

namespace oink {

class AudioSystem {
public:
    /// Moves every voice on by realDt seconds and retires those that have ended.
    void Advance(double realDt);
};

}  // namespace oink
