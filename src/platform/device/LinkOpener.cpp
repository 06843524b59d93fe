// Link checks shared by the desktop and recording openers, and the desktop opener itself.
#include "platform/device/LinkOpener.h"

#include <SDL.h>

#include <cctype>
#include <string>

#include "platform/io/Log.h"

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
    for (char ch : url) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x21 || byte == 0x7F || ch == '"' || ch == '\\') return false;  // no spaces or controls
    }
    return true;
}

namespace {
// A refused link may hold anything; keep its control characters from splitting the log line.
std::string Printable(std::string_view text) {
    std::string out(text.substr(0, 200));
    for (char& ch : out)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) ch = '?';
    return out;
}
}  // namespace

bool DesktopLinkOpener::Open(std::string_view url) {
    if (!IsWebLink(url)) {
        Log::Line("Link refused (not a web link): " + Printable(url));
        return false;
    }
    // SDL hands the text to the desktop's opener as one argument, never through a shell.
    if (SDL_OpenURL(std::string(url).c_str()) == 0) return true;
    Log::Line("Link not opened: " + Printable(url) + ": " + SDL_GetError());
    return false;
}

bool RecordingLinkOpener::Open(std::string_view url) {
    if (!IsWebLink(url)) return false;
    opened.emplace_back(url);
    return true;
}

}  // namespace oink
