// From the command line to a session's options: folders, seed and the device services.
#pragma once

#include "app/Session.h"

namespace oink {

struct Options;

/// windowed: a display will draw, so art is rasterised and sounds synthesised.
[[nodiscard]] SessionOptions MakeSessionOptions(const Options& options, bool windowed);

}  // namespace oink
