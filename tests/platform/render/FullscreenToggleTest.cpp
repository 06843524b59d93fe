// F11 and back, on desktops that behave as X servers do with a window manager and without one:
// in fullscreen the window truly covers the desktop, and leaving gives back the window it was.
#include <gtest/gtest.h>

#include "platform/render/FullscreenToggle.h"

namespace oink {
namespace {

constexpr WindowPlace DESKTOP{0, 0, 1600, 900};
constexpr WindowPlace WINDOW{623, 67, 353, 765};

// A window as SDL sees it (told) and as the X server has it (real).
class DesktopWindow : public ToggledWindow {
public:
    explicit DesktopWindow(bool windowManager) : windowManager(windowManager) {}
    [[nodiscard]] WindowPlace Place() const override { return told; }
    [[nodiscard]] WindowPlace Desktop() const override { return DESKTOP; }
    [[nodiscard]] bool IsFullscreen() const override { return fullscreen; }
    void MoveTo(const WindowPlace& place) override {
        if (fullscreen) return;  // SDL only remembers it for later
        real = place;
        // A window manager puts its frame where the window was asked to go; the window sits
        // inside it, below the title bar.
        if (windowManager) {
            real.x += 1;
            real.y += 20;
        }
        told = real;
    }
    void SetFullscreen(bool on) override {
        if (on == fullscreen) return;
        fullscreen = on;
        if (windowManager) {
            // The manager keeps the window's place, covers the desktop, and puts it back after.
            if (on) kept = real;
            real = on ? DESKTOP : kept;
            told = real;
            return;
        }
        // Nobody answers the request: SDL takes the window for the desktop's size on the way in
        // and keeps that on the way out; the window itself stays where it was.
        if (on) told = DESKTOP;
    }

    bool windowManager;
    WindowPlace real = WINDOW;
    WindowPlace told = WINDOW;
    WindowPlace kept;
    bool fullscreen = false;
};

TEST(FullscreenToggle, TheWindowCoversTheDesktopAndComesBackAsItWasWithOrWithoutAWindowManager) {
    for (const bool manager : {false, true}) {
        SCOPED_TRACE(manager ? "a window manager" : "no window manager");
        DesktopWindow window(manager);
        FullscreenToggle toggle;
        for (int round = 0; round < 2; ++round) {
            toggle.Toggle(window);
            EXPECT_TRUE(window.IsFullscreen());
            EXPECT_EQ(window.real, DESKTOP) << "the window covers the desktop";
            EXPECT_EQ(window.told, window.real) << "and is drawn at the size it has";
            toggle.Toggle(window);
            EXPECT_FALSE(window.IsFullscreen());
            EXPECT_EQ(window.real, WINDOW) << "the window is back where it was";
            EXPECT_EQ(window.told, WINDOW) << "and drawn at its own size";
        }
    }
}

TEST(FullscreenToggle, AWindowStartedFullscreenKeepsTheDesktopWhenLeaving) {
    DesktopWindow window(false);
    window.fullscreen = true;
    window.real = window.told = DESKTOP;
    FullscreenToggle toggle;
    toggle.Toggle(window);
    EXPECT_FALSE(window.IsFullscreen());
    EXPECT_EQ(window.told, window.real);
}

}  // namespace
}  // namespace oink
