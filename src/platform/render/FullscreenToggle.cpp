// The fullscreen switch: the window's place is kept on the way in and given back on the way out.
#include "platform/render/FullscreenToggle.h"

namespace oink {

void FullscreenToggle::Toggle(ToggledWindow& window) {
    if (!window.IsFullscreen()) {
        windowed = window.Place();
        window.MoveTo(window.Desktop());
        window.SetFullscreen(true);
        return;
    }
    window.SetFullscreen(false);
    // Fullscreen from elsewhere (the command line) has no place to go back to: the window
    // manager's, if any, stands.
    if (windowed) window.MoveTo(*windowed);
    windowed.reset();
}

}  // namespace oink
