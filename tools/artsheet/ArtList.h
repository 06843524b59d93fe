// The sprites the scene asks ArtLibrary for: file name, size and whether the size is in world
// units (about 117 px each on a 1080 x 2340 screen; the sheet draws them at 128) or canvas units
// of the 1080 x 2340 screen (1 px each).
#pragma once

#include <array>
#include <string_view>

#include "platform/math/Vector.h"

namespace oink {

// A compile-time table of pictures in which each entry pairs a name with a size and the space that
// size is measured in. The space decides how a size becomes pixels: world sizes are multiplied by
// the scale constant, while canvas sizes are pixels already. Code that walks the table therefore
// has to look at the space of each entry before it uses the size. Nothing here loads or draws; the
// table only says what is expected.
enum class ArtSpace { World, Canvas };

// Entries are written in braces in the order of these fields, so reordering the fields means
// rewriting every row of the table. The name is a view and owns no text, which works because the
// table fills it from string literals that live as long as the program. The size is width first,
// then height: a cannon of 0.42 by 0.68 is taller than it is wide.
struct ArtItem {
    std::string_view name;
    Vec2 size;
    ArtSpace space;
};

// Applies to world sizes only. A boat of 3.0 by 1.5 units becomes 384 by 192 pixels, but a coin of
// 0.8 becomes 102.4, so code that needs whole pixels has to round. Multiplying a canvas size by it
// would turn the 620 pixel banner into one of 79360.
inline constexpr float WORLD_PIXELS_PER_UNIT = 128.0f;

// The element type is spelled out because it cannot be deduced from nested braces, while the
// number of entries is counted by the compiler, so a row can be added without touching a length.
// World and canvas entries are mixed: the rocks and gulls sit between canvas rows, so position
// says nothing about the space. States of one picture share a size, such as the whole, damaged and
// broken melon at 1 by 1, or the button_wide rows at 520 by 170. Keep them equal when changing
// one, so that swapping states does not change the size.
inline constexpr auto ART_ITEMS = std::to_array<ArtItem>({
    {"sky", {10.0f, 40.0f}, ArtSpace::World},
    {"sea_back", {12.0f, 3.0f}, ArtSpace::World},
    {"sea_mid", {12.0f, 3.0f}, ArtSpace::World},
    {"sea_front", {12.0f, 3.0f}, ArtSpace::World},
    {"boat", {3.0f, 1.5f}, ArtSpace::World},
    {"enemy_boat", {5.2f, 2.6f}, ArtSpace::World},
    {"boar", {1.6f, 1.6f}, ArtSpace::World},
    {"cannon", {0.42f, 0.68f}, ArtSpace::World},
    {"melon", {1.0f, 1.0f}, ArtSpace::World},
    {"melon_damaged", {1.0f, 1.0f}, ArtSpace::World},
    {"melon_broken", {1.0f, 1.0f}, ArtSpace::World},
    {"crate", {1.0f, 1.0f}, ArtSpace::World},
    {"crate_damaged", {1.0f, 1.0f}, ArtSpace::World},
    {"crate_broken", {1.0f, 1.0f}, ArtSpace::World},
    {"coin", {0.8f, 0.8f}, ArtSpace::World},
    {"border_left", {1.2f, 24.0f}, ArtSpace::World},
    {"border_right", {1.2f, 24.0f}, ArtSpace::World},
    {"border_left_gold", {1.2f, 24.0f}, ArtSpace::World},
    {"border_right_gold", {1.2f, 24.0f}, ArtSpace::World},
    {"pointer", {0.9f, 0.9f}, ArtSpace::World},
    {"halo", {1.0f, 0.35f}, ArtSpace::World},
    {"horns", {1.1f, 0.5f}, ArtSpace::World},
    {"wake", {1.2f, 0.5f}, ArtSpace::World},
    {"cloud", {3.0f, 1.5f}, ArtSpace::World},
    {"particle_dot", {0.25f, 0.25f}, ArtSpace::World},
    {"particle_drop", {0.25f, 0.25f}, ArtSpace::World},
    {"particle_star", {0.3f, 0.3f}, ArtSpace::World},
    {"particle_shard", {0.3f, 0.3f}, ArtSpace::World},
    {"particle_splinter", {0.3f, 0.3f}, ArtSpace::World},
    {"bubble", {0.4f, 0.4f}, ArtSpace::World},
    {"splash", {1080.0f, 2340.0f}, ArtSpace::Canvas},
    {"logo_badge", {900.0f, 420.0f}, ArtSpace::Canvas},
    {"button_round", {200.0f, 200.0f}, ArtSpace::Canvas},
    {"button_wide", {520.0f, 170.0f}, ArtSpace::Canvas},
    {"panel", {900.0f, 900.0f}, ArtSpace::Canvas},
    {"coin_icon", {110.0f, 110.0f}, ArtSpace::Canvas},
    {"icon_pause", {100.0f, 100.0f}, ArtSpace::Canvas},
    {"icon_play", {100.0f, 100.0f}, ArtSpace::Canvas},
    {"icon_home", {100.0f, 100.0f}, ArtSpace::Canvas},
    {"icon_retry", {100.0f, 100.0f}, ArtSpace::Canvas},
    {"hand", {160.0f, 160.0f}, ArtSpace::Canvas},
    {"phone", {300.0f, 520.0f}, ArtSpace::Canvas},
    {"rock_far", {3.0f, 1.6f}, ArtSpace::World},
    {"rock_horizon", {2.4f, 2.0f}, ArtSpace::World},
    {"rock_near", {3.4f, 2.95f}, ArtSpace::World},
    {"gull_up", {1.6f, 0.96f}, ArtSpace::World},
    {"gull_down", {1.6f, 0.96f}, ArtSpace::World},
    {"pause_pattern", {200.0f, 200.0f}, ArtSpace::Canvas},
    {"light_rays", {600.0f, 400.0f}, ArtSpace::Canvas},
    {"banner", {620.0f, 160.0f}, ArtSpace::Canvas},
    // The menus.
    {"menu_panel", {1040.0f, 1900.0f}, ArtSpace::Canvas},
    {"popup_panel", {900.0f, 1200.0f}, ArtSpace::Canvas},
    {"tab", {470.0f, 176.0f}, ArtSpace::Canvas},
    {"tab_fill", {470.0f, 176.0f}, ArtSpace::Canvas},
    {"tab_arrow", {70.0f, 46.0f}, ArtSpace::Canvas},
    {"icon_pigs", {100.0f, 100.0f}, ArtSpace::Canvas},
    {"icon_options", {100.0f, 100.0f}, ArtSpace::Canvas},
    {"badge_alert", {84.0f, 84.0f}, ArtSpace::Canvas},
    {"header_card", {900.0f, 320.0f}, ArtSpace::Canvas},
    {"icon_backing", {150.0f, 150.0f}, ArtSpace::Canvas},
    {"notch_slot", {62.0f, 30.0f}, ArtSpace::Canvas},
    {"notch", {62.0f, 30.0f}, ArtSpace::Canvas},
    {"level_badge", {80.0f, 80.0f}, ArtSpace::Canvas},
    {"magnifier", {124.0f, 124.0f}, ArtSpace::Canvas},
    {"speech_bubble", {250.0f, 130.0f}, ArtSpace::Canvas},
    {"list_well", {900.0f, 1340.0f}, ArtSpace::Canvas},
    {"plank", {880.0f, 190.0f}, ArtSpace::Canvas},
    {"plank_overlay", {880.0f, 190.0f}, ArtSpace::Canvas},
    {"marker_circle", {96.0f, 96.0f}, ArtSpace::Canvas},
    {"marker_check", {96.0f, 96.0f}, ArtSpace::Canvas},
    {"marker_lock", {96.0f, 96.0f}, ArtSpace::Canvas},
    {"coin_pile", {300.0f, 200.0f}, ArtSpace::Canvas},
    {"button_wide_down", {520.0f, 170.0f}, ArtSpace::Canvas},
    {"button_wide_selected", {520.0f, 170.0f}, ArtSpace::Canvas},
    {"button_wide_flash", {520.0f, 170.0f}, ArtSpace::Canvas},
    {"button_wide_flash_down", {520.0f, 170.0f}, ArtSpace::Canvas},
    {"button_round_down", {200.0f, 200.0f}, ArtSpace::Canvas},
    {"shine", {120.0f, 260.0f}, ArtSpace::Canvas},
    {"sunburst", {700.0f, 700.0f}, ArtSpace::Canvas},
    {"sound_wave", {150.0f, 210.0f}, ArtSpace::Canvas},
    {"icon_speaker", {100.0f, 100.0f}, ArtSpace::Canvas},
    {"icon_back", {100.0f, 100.0f}, ArtSpace::Canvas},
    {"rank_ring", {150.0f, 150.0f}, ArtSpace::Canvas},
    {"rank_pip", {64.0f, 64.0f}, ArtSpace::Canvas},
    {"switch_off", {150.0f, 84.0f}, ArtSpace::Canvas},
    {"switch_on", {150.0f, 84.0f}, ArtSpace::Canvas},
    {"gold_ribbon", {760.0f, 200.0f}, ArtSpace::Canvas},
});

}  // namespace oink
