// The data folder named on the command line, checked before anything plays: a session on a path
// that can never be a folder would play and keep nothing.
#pragma once

#include <string>

namespace oink {

struct Options;

/// False, with one line naming the path and the reason, when --data-dir names a file, lies under
/// a file or names a device such as /dev/null. A missing folder passes: it is made at start.
[[nodiscard]] bool CheckDataDir(const Options& options, std::string& error);

}  // namespace oink
