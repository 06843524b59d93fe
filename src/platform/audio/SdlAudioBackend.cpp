// SDL audio through its queue. The engine mixes exactly the frame time it advanced, so on
// average the queue gets as much as the device plays; a short cushion of silence absorbs frame
// jitter, and a queue that has grown too long (the game ran ahead) is cut back.
#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/io/Log.h"

namespace oink {

namespace {
constexpr int BYTES_PER_FRAME = 2 * static_cast<int>(sizeof(float));
constexpr Uint32 CUSHION_FRAMES = SdlAudioBackend::SAMPLE_RATE / 20;  // 50 ms
constexpr Uint32 MAX_QUEUED_FRAMES = SdlAudioBackend::SAMPLE_RATE / 4;
}  // namespace

std::unique_ptr<AudioBackend> SdlAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Line(std::string("audio: no sound (") + SDL_GetError() + "), playing silently");
        return std::make_unique<NullAudioBackend>();
    }
    SDL_AudioSpec want{};
    want.freq = SAMPLE_RATE;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the device really takes.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        Log::Line(std::string("audio: cannot open a sound device (") + SDL_GetError() + "), playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<NullAudioBackend>();
    }
    SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<AudioBackend>(new SdlAudioBackend(device));
}

SdlAudioBackend::SdlAudioBackend(unsigned d) : device(d) {}

SdlAudioBackend::~SdlAudioBackend() {
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Consume(AudioSystem& system) {
    if (system.MixRate() != SAMPLE_RATE) {
        system.EnableMixing(SAMPLE_RATE);  // sound starts with the next frame
        return;
    }
    const Uint32 queued = SDL_GetQueuedAudioSize(device) / BYTES_PER_FRAME;
    if (queued > MAX_QUEUED_FRAMES) {
        SDL_ClearQueuedAudio(device);
        primed = false;
    }
    if (!primed || queued == 0) {
        static const std::vector<float> silence(static_cast<std::size_t>(CUSHION_FRAMES) * 2, 0.0f);
        SDL_QueueAudio(device, silence.data(), CUSHION_FRAMES * BYTES_PER_FRAME);
        primed = true;
    }
    const std::vector<float>& mixed = system.Mixed();
    if (!mixed.empty()) SDL_QueueAudio(device, mixed.data(), static_cast<Uint32>(mixed.size() * sizeof(float)));
    system.ClearMixed();
}

}  // namespace oink
