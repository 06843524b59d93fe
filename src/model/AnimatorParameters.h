// The animator parameters the game's code sets, said once. The scene's animations (state
// machines in data/animations/) must define each one the code sets on them; the content check
// and a test hold them to it, so a renamed parameter fails at load instead of doing nothing.
// (The enemy boat's own parameters are constants of EnemyBoat.)
#pragma once

#include <string_view>

namespace oink::AnimParams {

// The menu shell and the pig-select page.
inline constexpr std::string_view TOGGLED = "Toggled";        // bool: a menu tab is the open one
inline constexpr std::string_view SHOW_POPUP = "Show Popup";  // bool: popups and windows
inline constexpr std::string_view EVEN = "Even";              // bool: a list plank mirrors its neighbour

// Buttons, the showcase and the rank widget.
inline constexpr std::string_view BOUNCE = "Bounce";  // bool on buttons that want attention; trigger on pigs and bodies
inline constexpr std::string_view PLAY_SOUND_WAVES = "PlaySoundWaves";  // trigger: an oink is heard
inline constexpr std::string_view RANK_DEFAULT = "Default";             // bool: a rank not reached
inline constexpr std::string_view RANK_FLASH = "Flash";                 // bool: the next rank, affordable
inline constexpr std::string_view RANK_HIGHLIGHT = "Highlight";         // bool: a rank reached
inline constexpr std::string_view NEXT_LEVEL = "Next Level";            // int: the rank an upgrade reaches

// The heads-up display, the title and the game-over screen.
inline constexpr std::string_view STRETCH = "Stretch";      // trigger: the score grew a digit
inline constexpr std::string_view BOUNCE_01 = "Bounce_01";  // trigger: a score digit changed
inline constexpr std::string_view INCREASE = "Increase";    // trigger: a coin reached the counter
inline constexpr std::string_view SHOW = "Show";            // bool: the title logo is shown
inline constexpr std::string_view MOVE_UP = "Move Up";      // bool: the title logo moves out of the way
inline constexpr std::string_view NEW_BEST = "New Best";    // bool: the new-best badge
inline constexpr std::string_view COUNTDOWN = "Countdown";  // trigger: the resume countdown starts
inline constexpr std::string_view PLAY = "Play";            // bool: the how-to-play window's phone
inline constexpr std::string_view ROLL = "Roll";            // bool: the leaderboard's mascot rolls about

// The piggy bank, its price tag and tap prompt, and the coin progress bar's pig.
inline constexpr std::string_view SHAKE = "Shake";            // int: taps on the bank so far
inline constexpr std::string_view TAP = "Tap";                // int: the tap prompt's step
inline constexpr std::string_view IS_ACTIVE = "Is Active";    // bool: the bank can be tapped
inline constexpr std::string_view EXPLODE = "Explode";        // trigger: the bank breaks
inline constexpr std::string_view ROLL_AGAIN = "Roll Again";  // trigger: a roll from the result screen
inline constexpr std::string_view HIDE_PRICE = "Hide Price";  // bool: the price tag tucked away
inline constexpr std::string_view FULL = "Full";              // bool: a roll can be paid
inline constexpr std::string_view SHORT = "Short";            // trigger: a tap on the bank without the coinks

// The ad reward window.
inline constexpr std::string_view COLLECT = "Collect";  // bool: the reward has been collected

// The world.
inline constexpr std::string_view DIRECTION = "Direction";  // int: the boat steers left 1, right 2, or neither 0
inline constexpr std::string_view FALL = "Fall";            // bool: the dead pig falls
inline constexpr std::string_view RISE = "Rise";            // bool: the ghost rises
inline constexpr std::string_view RELEASE = "Release";      // trigger: a dropped coin starts to fall
inline constexpr std::string_view COLLECTED = "Collected";  // trigger: a coin was caught
inline constexpr std::string_view RESET = "Reset";          // trigger: a coin goes back to its pool
inline constexpr std::string_view FLY = "Fly";              // bool: a seagull flaps

}  // namespace oink::AnimParams
