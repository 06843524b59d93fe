// The windowed game loop.
#include "app/WindowRunner.h"

#include <ostream>

#include "app/Options.h"

namespace oink {

int RunWindowed(const Options& /*options*/, std::ostream& /*out*/, std::ostream& err) {
    err << "oinkahoy: the window is not available in this build yet; use --headless\n";
    return 1;
}

}  // namespace oink
