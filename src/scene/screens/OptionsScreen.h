// The options page of the menu panel: a switch for the music, the sound effects, the screen
// shake and the vibration (which hides itself the first time it starts), and buttons for the
// how-to-play window, the credits and the privacy policy.
#pragma once

#include "platform/core/Ref.h"

namespace oink {

class Button;
class Object;
class OptionsToggle;
class Toggle;
class UIScript;
struct SceneContext;

struct OptionsScreen {
    Ref<OptionsToggle> music, sounds, shake, vibration;
    Ref<Button> howToPlay, credits, privacy;
};

/// Fills the page (a full-size element inside the panel's frame); the buttons act on ui.
OptionsScreen BuildOptionsPage(SceneContext& ctx, Object& page, UIScript& ui);

}  // namespace oink
