// Opens a web link outside the game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace oink {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    /// Returns false if the link was refused (not http/https) or could not be handed over.
    virtual bool Open(std::string_view url) = 0;
};

/// Records the links it was asked to open, for tests; refuses what the desktop one refuses.
class RecordingLinkOpener final : public LinkOpener {
public:
    bool Open(std::string_view url) override;
    [[nodiscard]] const std::vector<std::string>& Opened() const { return opened; }

private:
    std::vector<std::string> opened;
};

/// Hands web links to the desktop's browser (SDL_OpenURL); refuses anything IsWebLink rejects.
class DesktopLinkOpener final : public LinkOpener {
public:
    bool Open(std::string_view url) override;
};

/// Only web links leave the game: anything else could start a program or open a local file.
/// True for "http://" or "https://" (any case) followed by at least one character, with no spaces,
/// control characters, quotes or backslashes anywhere.
[[nodiscard]] bool IsWebLink(std::string_view url);

}  // namespace oink
