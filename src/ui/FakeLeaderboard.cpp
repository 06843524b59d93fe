// The leaderboard screen shows while its object is active.
#include "ui/FakeLeaderboard.h"

#include "platform/core/Object.h"

namespace oink {

bool FakeLeaderboard::IsShowing() const { return GetObject().ActiveInHierarchy(); }

}  // namespace oink
