// oinks.json against the game's own catalogue and sounds: read whole or refused with the file,
// the key and the reason.
#include <optional>

#include "FuzzCheck.h"
#include "scene/content/Content.h"

namespace {
// The files the oink sets refer to, read once.
const oink::Content& GameContent() {
    static const oink::Content content = [] {
        oink::ContentOptions options;
        options.folder = oink::Content::DefaultFolder();
        std::string error;
        std::optional<oink::Content> c = oink::Content::Load(options, error);
        oink::fuzz::Check(c.has_value(), "the game's own content loads");
        return std::move(*c);
    }();
    return content;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const oink::Content& content = GameContent();
    oink::fuzz::ReadContent(data, size, "oinks.json", [&](const oink::ContentNode& root) {
        const auto list = oink::ReadOinkSets(root, content.sounds, content.pigs);
        oink::fuzz::Check(list && !list->oinks.empty(), "a default set");
    });
    return 0;
}
