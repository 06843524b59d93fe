// Numbers to and from text, alike on every standard library. std::from_chars and std::to_chars
// do it, but the web compiler's libc++ has them for integers only: there floating point goes
// through strtod and snprintf, held to what the standard functions accept and write (no spaces,
// no '+', no hexadecimal; the shortest text that reads back as the same value).
#pragma once

#include <charconv>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace oink {

/// The strtod and snprintf forms, used where the library has no floating-point charconv, and
/// compiled everywhere so that they are tested everywhere.
namespace fallback {
/// fixed: as chars_format::fixed, no exponent; else as chars_format::general.
std::from_chars_result FromChars(const char* first, const char* last, double& value, bool fixed = false);
std::from_chars_result FromChars(const char* first, const char* last, float& value, bool fixed = false);
/// fixed: plain digits without an exponent, else the shorter of plain and scientific.
std::to_chars_result ToChars(char* first, char* last, double value, bool fixed);
std::to_chars_result ToChars(char* first, char* last, float value, bool fixed);
}  // namespace fallback

/// std::from_chars for integers and floating point (general format).
template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
#if !defined(__cpp_lib_to_chars)
    if constexpr (std::is_floating_point_v<T>) {
        return fallback::FromChars(first, last, value);
    } else
#endif
    {
        return std::from_chars(first, last, value);
    }
}

/// std::from_chars of a float or double as chars_format::fixed (no exponent read).
template <class T>
std::from_chars_result FromCharsFixed(const char* first, const char* last, T& value) {
    static_assert(std::is_floating_point_v<T>);
#if !defined(__cpp_lib_to_chars)
    return fallback::FromChars(first, last, value, true);
#else
    return std::from_chars(first, last, value, std::chars_format::fixed);
#endif
}

/// std::to_chars of a float or double, shortest round trip; fixed as chars_format::fixed.
template <class T>
std::to_chars_result ToChars(char* first, char* last, T value, bool fixed = false) {
    static_assert(std::is_floating_point_v<T>);
#if !defined(__cpp_lib_to_chars)
    return fallback::ToChars(first, last, value, fixed);
#else
    return fixed ? std::to_chars(first, last, value, std::chars_format::fixed) : std::to_chars(first, last, value);
#endif
}

/// True when all of text is one number that fits T; out is set only then.
template <class T>
[[nodiscard]] bool ParseWhole(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    T value{};
    const auto [ptr, ec] = FromChars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return false;
    out = value;
    return true;
}

}  // namespace oink
