// Plays the game in a window (or renders offscreen for a screenshot).
#pragma once

#include <iosfwd>

namespace oink {

struct Options;

int RunWindowed(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace oink
