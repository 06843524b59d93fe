// The canonical WAV layout: "RIFF" chunk, "fmt " chunk for PCM, "data" chunk.
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace oink {

namespace {
// Shifting writes the lowest byte first whatever the machine's own byte order: 0x1234 in 2 bytes
// becomes 34 12.
void Put(std::vector<char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
// The tag must have four characters; its terminating zero is not copied.
void Put(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }
}  // namespace

bool WriteWav(const AudioClip& clip, const std::string& path, std::string& error) {
    const auto channels = static_cast<std::uint32_t>(clip.channels);
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
    // Samples() holds all channels, so two bytes each is the whole data size.
    const auto dataBytes = static_cast<std::uint32_t>(clip.Samples().size() * 2);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    Put(out, "RIFF");
    // The RIFF size leaves out the tag and this field, 8 of the 44 header bytes: 100 samples make
    // 236.
    Put(out, 36 + dataBytes, 4);
    Put(out, "WAVE");
    Put(out, "fmt ");
    Put(out, 16, 4);                    // size of the PCM format block
    Put(out, 1, 2);                     // PCM
    Put(out, channels, 2);
    Put(out, rate, 4);
    Put(out, rate * channels * 2, 4);   // bytes per second
    Put(out, channels * 2, 2);          // bytes per frame
    Put(out, 16, 2);                    // bits per sample
    Put(out, "data");
    Put(out, dataBytes, 4);
    for (float s : clip.Samples()) {
        // Clamping comes before scaling so that the result fits 16 bits; -1 becomes -32767, not
        // -32768.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        Put(out, static_cast<std::uint16_t>(v), 2);
    }
    // Binary mode stops Windows from expanding sample bytes that equal a newline.
    std::ofstream file(path, std::ios::binary);
    if (!file || !file.write(out.data(), static_cast<std::streamsize>(out.size()))) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace oink
