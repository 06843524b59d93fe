// The cannon volley language, one script line at a time: a pure function from the text of a line
// to what it does. The line runner and the content checker both read lines through it.
//
//   "2.5"    a positive decimal number: wait that many seconds, fire nothing
//   "?3"     a random volley: three distinct cannons each fire a melon
//   "O.C.B"  a positional volley: character i is cannon i ("O" melon, "S" small melon,
//            "B" big melon, "C" crate; anything else fires nothing)
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace oink {

enum class VolleyKind : std::uint8_t { Wait, Random, Positional };
enum class ShotKind : std::uint8_t { None, Melon, SmallMelon, BigMelon, Crate };

struct VolleyAction {
    /// The enemy boat's cannons; positions past the last never fire.
    static constexpr int CANNONS = 5;

    VolleyKind kind = VolleyKind::Positional;
    double waitSeconds = 0.0;  // Wait: finite and above 0
    /// Random: the digit after "?" (0 to 9), or -1 when the line has no second character or it
    /// is not a digit (such a volley fires nothing).
    int randomCount = -1;
    /// Positional: the shot of each cannon.
    std::array<ShotKind, CANNONS> shots{};
    /// Positional: the last position holding a firing character, -1 if none. At CANNONS or more
    /// the line asks for a cannon the boat does not have; those shots are not in `shots`.
    int lastFiringPosition = -1;
};

/// The shot a positional character fires; None for every character that fires nothing.
[[nodiscard]] ShotKind ShotOf(char c);

/// A wait only when the whole line is a finite decimal number above 0 (digits with an optional
/// sign and point; no exponent, no "inf" or "nan", no spaces), read the same in every locale.
/// A number of 0 or less is a positional volley in which nothing fires.
[[nodiscard]] VolleyAction ParseVolleyLine(std::string_view line);

}  // namespace oink
