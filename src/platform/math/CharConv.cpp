// strtold reads more than from_chars (spaces, '+', hexadecimal), so the text is vetted first;
// snprintf writes as many digits as asked, so the fewest that read back the same value are found.
#include "platform/math/CharConv.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace oink::fallback {

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The end of what the fixed format reads: [-]digits[.digits], or inf and nan as in general.
const char* FixedEnd(const char* first, const char* last) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    if (p != last && !IsDigit(*p) && *p != '.') return last;  // inf, nan or nothing: as general
    while (p != last && IsDigit(*p)) ++p;
    if (p != last && *p == '.') {
        ++p;
        while (p != last && IsDigit(*p)) ++p;
    }
    return p;
}

template <class T>
std::from_chars_result Parse(const char* first, const char* last, T& value, bool fixed) {
    if (fixed) last = FixedEnd(first, last);
    const char* p = first;
    if (p != last && *p == '-') ++p;
    if (p == last) return {first, std::errc::invalid_argument};
    const bool number = IsDigit(*p) || (*p == '.' && p + 1 != last && IsDigit(p[1]));
    if (!number && Lower(*p) != 'i' && Lower(*p) != 'n') return {first, std::errc::invalid_argument};
    // from_chars has no "0x" prefix: "0x1p3" reads as its 0.
    if (*p == '0' && p + 1 != last && Lower(p[1]) == 'x') {
        value = p == first ? T(0) : -T(0);
        return {p + 1, std::errc()};
    }
    // strtold needs a terminating zero; numbers are short, so a long text is copied only when it
    // has to be.
    char small[64];
    std::string large;
    const auto length = static_cast<std::size_t>(last - first);
    const char* text = small;
    if (length < sizeof small) {
        std::memcpy(small, first, length);
        small[length] = '\0';
    } else {
        large.assign(first, last);
        text = large.c_str();
    }
    char* end = nullptr;
    errno = 0;
    const long double read = std::strtold(text, &end);
    if (end == text) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text);
    const bool tooBig = std::isfinite(read) && std::fabs(read) > static_cast<long double>(std::numeric_limits<T>::max());
    const bool tooSmall = read != 0.0L && std::fabs(read) < static_cast<long double>(std::numeric_limits<T>::denorm_min());
    if ((errno == ERANGE && std::isfinite(read)) || tooBig || tooSmall) return {stop, std::errc::result_out_of_range};
    value = static_cast<T>(read);
    return {stop, std::errc()};
}

template <class T>
bool ReadsBack(const char* text, T value) {
    return static_cast<T>(std::strtold(text, nullptr)) == value;
}

std::to_chars_result Copy(char* first, char* last, const char* text) {
    const std::size_t length = std::strlen(text);
    if (static_cast<std::size_t>(last - first) < length) return {last, std::errc::value_too_large};
    std::memcpy(first, text, length);
    return {first + length, std::errc()};
}

template <class T>
std::to_chars_result Format(char* first, char* last, T value, bool fixed) {
    if (std::isnan(value)) return Copy(first, last, std::signbit(value) ? "-nan" : "nan");
    if (std::isinf(value)) return Copy(first, last, value < 0 ? "-inf" : "inf");
    const auto v = static_cast<double>(value);
    // Plain: the fewest decimals that read back (a double's smallest need over a thousand).
    char plain[1200];
    for (int decimals = 0; decimals <= 1100; ++decimals) {
        std::snprintf(plain, sizeof plain, "%.*f", decimals, v);
        if (ReadsBack(plain, value)) break;
    }
    if (fixed) return Copy(first, last, plain);
    char scientific[64];
    for (int digits = 0; digits <= std::numeric_limits<T>::max_digits10; ++digits) {
        std::snprintf(scientific, sizeof scientific, "%.*e", digits, v);
        if (ReadsBack(scientific, value)) break;
    }
    // The shorter of the two, plain on a tie, as std::to_chars chooses.
    return Copy(first, last, std::strlen(scientific) < std::strlen(plain) ? scientific : plain);
}

}  // namespace

std::from_chars_result FromChars(const char* first, const char* last, double& value, bool fixed) {
    return Parse(first, last, value, fixed);
}
std::from_chars_result FromChars(const char* first, const char* last, float& value, bool fixed) {
    return Parse(first, last, value, fixed);
}
std::to_chars_result ToChars(char* first, char* last, double value, bool fixed) { return Format(first, last, value, fixed); }
std::to_chars_result ToChars(char* first, char* last, float value, bool fixed) { return Format(first, last, value, fixed); }

}  // namespace oink::fallback
