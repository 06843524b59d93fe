// Plays the game in a browser page: the canvas, the browser's storage, its main loop.
#pragma once

namespace oink {

struct Options;

/// The persistent data folder inside the page: kept in the browser's IndexedDB.
inline constexpr const char* BROWSER_DATA_FOLDER = "/data";
/// Where the page's packed data puts the font.
inline constexpr const char* BROWSER_FONT = "/fonts/DejaVuSans-Bold.ttf";

/// Starts the game and hands its frames to the browser; returns at once (the page keeps
/// running). Returns non-zero, with the reason shown on the page, if the game cannot start.
int RunInBrowser(const Options& options);

}  // namespace oink
