// --show NAME: opens a named screen once the menu is up, so a screenshot or a test reaches any
// screen without steering through the menus. A new screen is one more row in the table in
// ScreenShow.cpp; --help lists the rows.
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
    /// Opens the screen on the menu; notes for the player go to err.
    void (*open)(Session& session, std::ostream& err);
};

/// Every screen --show knows, in the order --help lists them.
[[nodiscard]] std::span<const ShowableScreen> ShowableScreens();
[[nodiscard]] const ShowableScreen* FindShowableScreen(std::string_view name);

/// Watches a session and opens the screen in the first frame the menu is up: the splash gone,
/// the pig list built and the panel at rest. A how-to-play window open on a first launch is
/// closed first, as its back button does (the save is not touched).
class ScreenShow {
public:
    explicit ScreenShow(const ShowableScreen& screen) : screen(&screen) {}
    /// Call after each frame of the session.
    void Frame(Session& session, std::ostream& err);
    [[nodiscard]] bool Opened() const { return opened; }
    /// Whether the menu is up in this session (what Frame waits for).
    [[nodiscard]] static bool MenuIsUp(Session& session);

private:
    const ShowableScreen* screen;
    bool opened = false;
};

}  // namespace oink
