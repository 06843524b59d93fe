// Whole decimal numbers from text, alike on every standard library. std::from_chars does it,
// but the web compiler's libc++ has it for integers only; floating point goes through strtold
// there, held to what from_chars accepts (no spaces, no '+', no hexadecimal).
#pragma once

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace oink {

/// The floating-point parse of a library without floating-point from_chars (tested everywhere).
template <class T>
[[nodiscard]] bool ParseFloatByStrtold(std::string_view text, T& out) {
    static_assert(std::is_floating_point_v<T>);
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())) != 0 || text.front() == '+') return false;
    const std::string_view digits = text.front() == '-' ? text.substr(1) : text;
    if (digits.size() > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) return false;
    const std::string copy(text);  // strtold needs the terminating zero
    char* end = nullptr;
    errno = 0;
    const long double value = std::strtold(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || errno == ERANGE) return false;
    // Out of T's range reads as a failure, as from_chars reports it.
    if (std::isfinite(value) && std::fabs(value) > static_cast<long double>(std::numeric_limits<T>::max())) return false;
    out = static_cast<T>(value);
    return true;
}

/// True when all of text is one number that fits T; out is set only then.
template <class T>
[[nodiscard]] bool ParseWhole(std::string_view text, T& out) {
#if !defined(__cpp_lib_to_chars)
    if constexpr (std::is_floating_point_v<T>) {
        return ParseFloatByStrtold(text, out);
    } else
#endif
    {
        const char* end = text.data() + text.size();
        T value{};
        const auto [ptr, ec] = std::from_chars(text.data(), end, value);
        if (ec != std::errc() || ptr != end) return false;
        out = value;
        return true;
    }
}

}  // namespace oink
