// --show NAME: opens a named screen by itself, so a screenshot or a test reaches any screen
// without steering through the menus. Menu screens open once the menu is up, the pause screen
// once a run is in play. A new screen is one more row in the table in ScreenShow.cpp; --help
// lists the rows.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace oink {

class Session;

struct ShowableScreen {
    std::string_view name;
    std::string_view description;  // for --help
    /// Whether the screen can open now (the menu is up, a run is in play).
    bool (*ready)(Session& session);
    /// Opens the screen; notes for the player go to err.
    void (*open)(Session& session, std::ostream& err);
};

/// Every screen --show knows, in the order --help lists them.
[[nodiscard]] std::span<const ShowableScreen> ShowableScreens();
[[nodiscard]] const ShowableScreen* FindShowableScreen(std::string_view name);

/// Watches a session and opens the screen in the first frame it is ready, once. A menu screen waits
/// for the splash to be gone, the pig list built and the panel at rest; a how-to-play window open
/// on a first launch is closed first, as its back button does (the save is not touched).
class ScreenShow {
public:
    explicit ScreenShow(const ShowableScreen& screen) : screen(&screen) {}
    /// Call after each frame of the session.
    void Frame(Session& session, std::ostream& err);
    [[nodiscard]] bool Opened() const { return opened; }
    /// Whether the menu is up in this session (what the menu screens wait for).
    [[nodiscard]] static bool MenuIsUp(Session& session);

private:
    const ShowableScreen* screen;
    bool opened = false;
};

}  // namespace oink
