// Where mixed sound goes. The engine keeps every voice's position itself; a backend only takes
// what was mixed, so whether a source is playing never depends on the device.
#pragma once

namespace oink {

class AudioSystem;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// Called once a frame after the voices have advanced.
    virtual void Consume(AudioSystem& system) = 0;
};

class NullAudioBackend final : public AudioBackend {
public:
    void Consume(AudioSystem& /*system*/) override {}
};

}  // namespace oink
