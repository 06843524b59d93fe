// window.open with noopener: the new tab gets no handle on this page, and no referrer.
#include "platform/web/BrowserLinkOpener.h"

#include <emscripten.h>

#include <string>

#include "platform/io/Log.h"

namespace {
EM_JS(void, oink_open_link, (const char* url), {
    window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
});
}  // namespace

namespace oink {

bool BrowserLinkOpener::Open(std::string_view url) {
    if (!IsWebLink(url)) {
        Log::Line("Link refused (not a web link)");
        return false;
    }
    oink_open_link(std::string(url).c_str());
    return true;
}

}  // namespace oink
