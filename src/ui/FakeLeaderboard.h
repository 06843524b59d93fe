// The leaderboard screen; while it shows, the boat glides home instead of steering.
#pragma once

#include "platform/core/Component.h"

namespace oink {

class FakeLeaderboard : public Component {
public:
    [[nodiscard]] bool IsShowing() const;
};

}  // namespace oink
