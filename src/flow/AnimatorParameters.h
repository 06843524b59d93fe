// The animator parameters the game's code sets, said once. The scene's animations must define
// each one the code sets on them.
#pragma once

#include <string_view>

namespace oink::AnimParams {

// The piggy bank, its price tag and tap prompt, and the coin progress bar's pig.
inline constexpr std::string_view SHAKE = "Shake";            // int: taps on the bank so far
inline constexpr std::string_view TAP = "Tap";                // int: the tap prompt's step
inline constexpr std::string_view IS_ACTIVE = "Is Active";    // bool: the bank can be tapped
inline constexpr std::string_view EXPLODE = "Explode";        // trigger: the bank breaks
inline constexpr std::string_view ROLL_AGAIN = "Roll Again";  // trigger: a roll from the result screen
inline constexpr std::string_view HIDE_PRICE = "Hide Price";  // bool: the price tag tucked away
inline constexpr std::string_view FULL = "Full";              // bool: a roll can be paid

// The ad reward window.
inline constexpr std::string_view COLLECT = "Collect";  // bool: the reward has been collected

}  // namespace oink::AnimParams
