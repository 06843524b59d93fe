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
    if (!windowed) return;
    const WindowPlace was = *windowed;
    windowed.reset();
    window.MoveTo(was);
    // A window manager may put the frame, not the window, where it was asked: the window lands a
    // title bar's height off. Asked once more, as far the other way, it lands where it was.
    const WindowPlace landed = window.Place();
    if (landed.x != was.x || landed.y != was.y)
        window.MoveTo({2 * was.x - landed.x, 2 * was.y - landed.y, was.width, was.height});
}

}  // namespace oink
