// Writes a clip as a 16-bit PCM WAV file: a 44-byte RIFF header and the samples, little-endian.
#pragma once

#include <string>

#include "platform/audio/AudioClip.h"

namespace oink {

/// False with error filled in when the file cannot be written. Samples beyond [-1, 1] are clamped.
[[nodiscard]] bool WriteWav(const AudioClip& clip, const std::string& path, std::string& error);

}  // namespace oink
