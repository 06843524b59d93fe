// Session options from the command line.
#include "app/SessionSetup.h"

#include <random>

#include "app/Options.h"
#include "platform/device/Application.h"

namespace oink {

SessionOptions MakeSessionOptions(const Options& options, bool windowed) {
    SessionOptions s;
    s.contentFolder = options.contentDir.value_or("");
    s.dataFolder = Application::ResolveDataFolder(options.dataDir);
    // Without --seed each start plays differently; the seed is the only entropy the game sees.
    s.seed = options.seed ? *options.seed : std::random_device{}();
    s.rasterizeArt = windowed || options.screenshot.has_value();
    s.synthesizeSounds = windowed && !options.headless;
    s.offline = options.offline;
    if (options.noSave) s.savingOff = "--no-save";
    return s;
}

}  // namespace oink
