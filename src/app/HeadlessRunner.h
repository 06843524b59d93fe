// Runs the game without window or sound device, at fixed 1/60 s frames as fast as possible.
#pragma once

#include <iosfwd>

namespace oink {

struct Options;

/// Returns the process exit code. Run lines go to out, diagnostics to err.
int RunHeadless(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace oink
