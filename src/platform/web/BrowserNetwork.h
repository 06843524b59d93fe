// Network reachability in a browser: what the browser reports (navigator.onLine), unless the
// page was opened offline on purpose.
#pragma once

#include "platform/device/Network.h"

namespace oink {

class BrowserNetwork final : public Network {
public:
    /// forcedOffline: behave as if no network were reachable, whatever the browser says.
    explicit BrowserNetwork(bool forcedOffline = false) : forcedOffline(forcedOffline) {}
    [[nodiscard]] bool IsReachable() const override;

private:
    bool forcedOffline;
};

}  // namespace oink
