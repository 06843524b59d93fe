// Plays the game in a window (or renders offscreen for a screenshot).
#pragma once

#include <iosfwd>

namespace oink {

struct Options;
class Session;

int RunWindowed(const Options& options, std::ostream& out, std::ostream& err);
/// What the window's state means for the game: a lost focus (or a minimised window) pauses a run
/// in play, and a hidden window is silent until it shows again.
void ApplyWindowState(Session& session, bool focusLost, bool hidden);
/// --headless --screenshot: runs at fixed frames without a display and draws one frame offscreen.
int RunHeadlessScreenshot(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace oink
