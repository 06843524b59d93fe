// Session options from the command line.
#include "app/SessionSetup.h"

#include <memory>
#include <random>

#include "app/Options.h"
#include "platform/device/Application.h"
#include "platform/device/DesktopAdService.h"
#include "platform/device/Network.h"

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
    // The house ad in every mode, so a headless run offers and plays ads as a window does.
    auto network = std::make_unique<SettingNetwork>(!options.offline);
    s.services.ads = std::make_unique<DesktopAdService>(network.get());
    s.services.network = std::move(network);
    return s;
}

}  // namespace oink
