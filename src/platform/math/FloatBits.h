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

/// The bits in which two kept inputs differ, 0 when they are the same: fields folded with `|`
/// into one test, where a compare of a whole record just stored field by field would stall.
[[nodiscard]] inline std::uint32_t BitDifference(float a, float b) { return FloatBits(a) ^ FloatBits(b); }
[[nodiscard]] inline std::uint32_t BitDifference(int a, int b) { return static_cast<std::uint32_t>(a ^ b); }

/// The same bytes: the exact "is it what it was" check for kept inputs (a float, an array or a
/// struct of numbers with no padding), where -0 against +0 and NaN count as changes.
template <class T>
[[nodiscard]] bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace oink
