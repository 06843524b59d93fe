// The animator parameters the game's code sets, said once. The scene's animations (state
// machines in data/animations/) must define each one the code sets on them; the content check
// and a test hold them to it, so a renamed parameter fails at load instead of doing nothing.
#pragma once

#include <string_view>

namespace oink::AnimParams {

// The menu shell and the pig-select page.
inline constexpr std::string_view TOGGLED = "Toggled";        // bool: a menu tab is the open one
inline constexpr std::string_view SHOW_POPUP = "Show Popup";  // bool: popups and windows
inline constexpr std::string_view EVEN = "Even";              // bool: a list plank mirrors its neighbour

// Buttons, the showcase and the rank widget.
inline constexpr std::string_view BOUNCE = "Bounce";  // bool on buttons that want attention; trigger on pigs
inline constexpr std::string_view PLAY_SOUND_WAVES = "PlaySoundWaves";  // trigger: an oink is heard
inline constexpr std::string_view RANK_DEFAULT = "Default";             // bool: a rank not reached
inline constexpr std::string_view RANK_FLASH = "Flash";                 // bool: the next rank, affordable
inline constexpr std::string_view RANK_HIGHLIGHT = "Highlight";         // bool: a rank reached
inline constexpr std::string_view NEXT_LEVEL = "Next Level";            // int: the rank an upgrade reaches

}  // namespace oink::AnimParams
