// Opens web links from the game in a new browser tab.
#pragma once

#include "platform/device/LinkOpener.h"

namespace oink {

class BrowserLinkOpener final : public LinkOpener {
public:
    /// Refuses what IsWebLink rejects; otherwise opens the link in a new tab that cannot reach
    /// back into the game's page. A popup blocker may still stop it without telling the page.
    bool Open(std::string_view url) override;
};

}  // namespace oink
