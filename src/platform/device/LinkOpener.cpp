// Link checks shared by the desktop and recording openers.
#include "platform/device/LinkOpener.h"

#include <cctype>

namespace oink {

bool IsWebLink(std::string_view url) {
    auto startsWith = [&](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    const std::size_t scheme = startsWith("https://") ? 8 : startsWith("http://") ? 7 : 0;
    if (scheme == 0 || url.size() == scheme) return false;
    for (char ch : url)
        if (static_cast<unsigned char>(ch) < 0x21 || ch == '"' || ch == '\\') return false;  // no spaces or controls
    return true;
}

bool RecordingLinkOpener::Open(std::string_view url) {
    if (!IsWebLink(url)) return false;
    opened.emplace_back(url);
    return true;
}

}  // namespace oink
