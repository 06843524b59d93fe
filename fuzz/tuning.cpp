// tuning.json: read whole or refused with the file, the key and the reason.
#include "FuzzCheck.h"
#include "scene/content/Tuning.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    oink::fuzz::ReadContent(data, size, "tuning.json", [](const oink::ContentNode& root) {
        const oink::Tuning t = oink::Tuning::Read(root);
        oink::fuzz::Check(t.world.gravity < 0.0f, "gravity pulls down");
    });
    return 0;
}
