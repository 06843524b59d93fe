// A float's bit pattern, for exact "has it changed" checks (-0 and NaN included). The web
// toolchain's standard library has no std::bit_cast, so this copies the bytes.
#pragma once

#include <cstdint>
#include <cstring>

namespace oink {

[[nodiscard]] inline std::uint32_t FloatBits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace oink
