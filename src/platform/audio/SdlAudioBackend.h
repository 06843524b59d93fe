// The sound card: SDL2 audio, 48 kHz float stereo, fed from the AudioSystem's mix once a frame
// on the game's thread (SDL's queue, no callback thread).
#pragma once

#include <memory>

#include "platform/audio/AudioBackend.h"

namespace oink {

class SdlAudioBackend final : public AudioBackend {
public:
    static constexpr int SAMPLE_RATE = 48000;

    /// The device backend, or the null backend (with a log line saying why) when the machine
    /// has no usable sound device. Never fails.
    [[nodiscard]] static std::unique_ptr<AudioBackend> Open();

    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    /// Queues what the system mixed during this frame's Advance.
    void Consume(AudioSystem& system) override;

private:
    explicit SdlAudioBackend(unsigned device);
    unsigned device;
    bool primed = false;
};

}  // namespace oink
