// F11: a window switched to fullscreen and back, given back as it was with any window manager or
// none. Without a window manager nothing acts on a fullscreen request: SDL then takes the window
// for the desktop's size while it stays as it was, and keeps that size after leaving. So the
// toggle moves the window over the desktop itself before asking for fullscreen, and puts it back
// where it was after leaving; a window manager that does the same first changes nothing.
#pragma once

#include <optional>

namespace oink {

/// A window's place on the desktop, in screen points.
struct WindowPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowPlace&) const = default;
};

/// What the toggle asks of a window.
class ToggledWindow {
public:
    virtual ~ToggledWindow() = default;
    /// Where the window says it is.
    [[nodiscard]] virtual WindowPlace Place() const = 0;
    /// The desktop the window is on.
    [[nodiscard]] virtual WindowPlace Desktop() const = 0;
    [[nodiscard]] virtual bool IsFullscreen() const = 0;
    virtual void MoveTo(const WindowPlace& place) = 0;
    virtual void SetFullscreen(bool on) = 0;
};

class FullscreenToggle {
public:
    /// Fullscreen if the window is not, else back to where it was before.
    void Toggle(ToggledWindow& window);

private:
    std::optional<WindowPlace> windowed;  // where the window was before fullscreen
};

}  // namespace oink
