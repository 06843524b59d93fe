// pigs.json: read whole or refused with the file, the key and the reason.
#include "FuzzCheck.h"
#include "scene/content/PigCatalogueFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    oink::fuzz::ReadContent(data, size, "pigs.json", [](const oink::ContentNode& root) {
        const auto pigs = oink::ReadPigCatalogue(root);
        oink::fuzz::Check(pigs.size() >= oink::NamedPigIds().size(), "the named pigs are there");
    });
    return 0;
}
