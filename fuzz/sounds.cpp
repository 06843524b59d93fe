// sounds.json: read whole or refused with the file, the key and the reason.
#include "FuzzCheck.h"
#include "scene/content/SoundLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    oink::fuzz::ReadContent(data, size, "sounds.json", [](const oink::ContentNode& root) {
        const oink::SoundLibrary sounds = oink::SoundLibrary::Read(root, false);
        for (const std::string& name : oink::PlayedSoundNames())
            oink::fuzz::Check(sounds.Find(name) != nullptr, "every sound the game plays is there");
    });
    return 0;
}
