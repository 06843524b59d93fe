// Asked each time: a phone walks in and out of coverage while the page stays open.
#include "platform/web/BrowserNetwork.h"

#include <emscripten.h>

namespace {
EM_JS(int, oink_browser_online, (), { return navigator.onLine ? 1 : 0; });
}  // namespace

namespace oink {

bool BrowserNetwork::IsReachable() const { return !forcedOffline && oink_browser_online() != 0; }

}  // namespace oink
