// Reading one volley line.
#include "enemy/VolleyLine.h"

#include <charconv>
#include <cmath>

#include "platform/math/CharConv.h"

namespace oink {

namespace {
// from_chars ignores the locale and, with the fixed format, takes no exponent; it does read
// "inf" and "nan", which are no waits, and it must consume the whole line.
bool ParseWait(std::string_view line, double& seconds) {
    if (line.empty()) return false;
    const char* begin = line.data();
    const char* end = line.data() + line.size();
    // from_chars takes a minus sign only; a plus is read here, and a sign must be followed by the number.
    const char* digits = begin + ((*begin == '+' || *begin == '-') ? 1 : 0);
    if (digits == end || (*digits != '.' && (*digits < '0' || *digits > '9'))) return false;
    if (*begin == '+') ++begin;
    double value = 0.0;
    const auto [stop, error] = FromCharsFixed(begin, end, value);
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return false;
    seconds = value;
    return true;
}
}  // namespace

ShotKind ShotOf(char c) {
    switch (c) {
        case 'O': return ShotKind::Melon;
        case 'S': return ShotKind::SmallMelon;
        case 'B': return ShotKind::BigMelon;
        case 'C': return ShotKind::Crate;
        default: return ShotKind::None;
    }
}

VolleyAction ParseVolleyLine(std::string_view line) {
    VolleyAction action;
    double seconds = 0.0;
    if (ParseWait(line, seconds) && seconds > 0.0) {
        action.kind = VolleyKind::Wait;
        action.waitSeconds = seconds;
        return action;
    }
    if (!line.empty() && line[0] == '?') {
        action.kind = VolleyKind::Random;
        if (line.size() >= 2 && line[1] >= '0' && line[1] <= '9') action.randomCount = line[1] - '0';
        return action;
    }
    action.kind = VolleyKind::Positional;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const ShotKind shot = ShotOf(line[i]);
        if (shot == ShotKind::None) continue;
        action.lastFiringPosition = static_cast<int>(i);
        if (i < action.shots.size()) action.shots[i] = shot;
    }
    return action;
}

}  // namespace oink
