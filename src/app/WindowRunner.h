// Plays the game in a window (or renders offscreen for a screenshot).
#pragma once

#include <iosfwd>

namespace oink {

struct Options;

int RunWindowed(const Options& options, std::ostream& out, std::ostream& err);
/// --headless --screenshot: runs at fixed frames without a display and draws one frame offscreen.
int RunHeadlessScreenshot(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace oink
