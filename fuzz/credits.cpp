// text/credits.json: read whole or refused with the file, the key and the reason; every link it
// keeps is a web link or unset.
#include "FuzzCheck.h"
#include "platform/device/LinkOpener.h"
#include "scene/content/CreditsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    oink::fuzz::ReadContent(data, size, "text/credits.json", [](const oink::ContentNode& root) {
        const oink::Credits credits = oink::ReadCredits(root);
        for (const auto& [name, url] : credits.links)
            oink::fuzz::Check(url.empty() || oink::IsWebLink(url), "only web links are kept");
        oink::fuzz::Check(!credits.entries.empty(), "the game itself is credited");
    });
    return 0;
}
