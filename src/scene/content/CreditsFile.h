// text/credits.json: the credits screen's entries and the game's web links, checked at load.
#pragma once

#include "ui/Credits.h"

namespace oink {

class ContentNode;

/// Reads and checks the credits: every entry titled, every link setting a web link (or empty),
/// every entry's link a setting that exists, the game's own link names present. A fault throws
/// ContentError.
[[nodiscard]] Credits ReadCredits(const ContentNode& root);

}  // namespace oink
