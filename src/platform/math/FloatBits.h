// A float's bit pattern, for exact "has it changed" checks (-0 and NaN included). The web
// toolchain's standard library has no std::bit_cast, so this copies the bytes.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace oink {

[[nodiscard]] inline std::uint32_t FloatBits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

/// The same bytes: the exact "is it what it was" check for kept inputs (a float, an array or a
/// struct of numbers with no padding), where -0 against +0 and NaN count as changes.
template <class T>
[[nodiscard]] bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace oink
