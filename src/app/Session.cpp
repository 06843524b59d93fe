// Building a session: content first (a bad file stops here), then the world and the scene.
#include "app/Session.h"

#include "platform/device/Application.h"
#include "platform/device/Network.h"
#include "platform/io/FilePreferences.h"
#include "platform/io/Files.h"
#include "platform/io/Log.h"
#include "platform/render/FontRasterizer.h"
#include "platform/ui/UiEventSystem.h"
#include "save/SaveManager.h"
#include "scene/content/ContentReader.h"

namespace oink {

bool LockDataFolder(SessionOptions& options, std::string& error) {
    if (options.savingOff || options.lock) return true;
    auto lock = std::make_unique<DataFolderLock>(options.dataFolder);
    switch (lock->State()) {
        case DataFolderLock::Result::InUse:
            error = "the data folder " + (options.dataFolder.empty() ? std::string(".") : options.dataFolder) +
                    " is in use by another copy of the game" +
                    (lock->Holder() > 0 ? " (process " + std::to_string(lock->Holder()) + ")" : std::string()) +
                    "; close that one first, or run headless with --no-save";
            return false;
        case DataFolderLock::Result::Unavailable:
            // Without the lock another copy may be playing on this folder: as on a save that cannot
            // be read, the session plays on but writes nothing there and removes nothing.
            Log::Line("Data folder " + (options.dataFolder.empty() ? std::string(".") : options.dataFolder) +
                      " not locked (" + lock->Error() + "); nothing is written or removed in it this session.");
            options.savingOff = "the data folder cannot be locked";
            return true;
        case DataFolderLock::Result::Held: break;
    }
    options.lock = std::move(lock);
    return true;
}

std::unique_ptr<Session> Session::Create(SessionOptions options, std::string& error) {
    std::unique_ptr<Session> s(new Session());
    ContentOptions contentOptions;
    contentOptions.folder = options.contentFolder.empty() ? Content::DefaultFolder() : options.contentFolder;
    contentOptions.synthesizeSounds = options.synthesizeSounds;
    auto content = Content::Load(contentOptions, error);
    if (!content) return nullptr;
    s->content = std::move(*content);

    if (!LockDataFolder(options, error)) return nullptr;
    s->lock = std::move(options.lock);
    s->savingOff = options.savingOff;
    const std::string prefsPath = Files::Join(options.dataFolder, "prefs.json");
    // Only the holder of the lock may tidy: another copy's write could be in flight.
    if (s->lock && s->lock->Held()) Files::RemoveTemporaries(prefsPath);

    Services services = std::move(options.services);
    if (!services.application) services.application = std::make_unique<Application>(options.dataFolder);
    if (!services.preferences)
        services.preferences = std::make_unique<FilePreferences>(prefsPath);
    if (!services.network) services.network = std::make_unique<SettingNetwork>(!options.offline);
    if (!services.text) {
        // Measuring is a nicety: without a font the game still runs (and has nothing to show text with).
        std::string fontError;
        const std::string font = FontRasterizer::FindFontFile(options.fontPath, &fontError);
        if (!font.empty()) services.text = FontRasterizer::Open(font, &fontError);
    }
    WorldConfig config;
    config.seed = options.seed;
    config.gravity = {0.0f, s->content.tuning.world.gravity};
    s->world = std::make_unique<World>(config, std::move(services));
    s->world->SetPointerRouter(&UiEventSystem::Route);
    s->art = std::make_unique<ArtLibrary>(s->content.folder, options.rasterizeArt);
    try {
        s->scene = BuildGameScene(*s->world, s->content, *s->art);
    } catch (const ContentError& e) {
        error = e.what();
        return nullptr;
    }
    s->ApplySaving();
    return s;
}

// Acts on the scene's own save object, so it must follow each build; without it a reloaded scene
// would write despite savingOff.
void Session::ApplySaving() {
    if (savingOff && scene.save) scene.save->TurnWritesOff(*savingOff);
}

void Session::Frame(double dt) {
    world->Frame(dt);
    // Looked at once the world's frame has returned, so DestroyAll doesn't pull objects away while
    // they are being updated.
    if (auto request = world->GetApplication().TakeSceneRequest()) {
        if (*request == 0) {
            ReloadScene();
        } else {
            // Scene 1 is a device-haptics test scene of the phone build; the game has only scene 0.
            Log::Line("Scene " + std::to_string(*request) + " is not part of this game; staying in the game scene.");
        }
    }
}

void Session::ReloadScene() {
    // The old objects go before their replacements are built. Content and art are reused, so a
    // reload doesn't read the content again.
    world->DestroyAll();
    scene = BuildGameScene(*world, content, *art);
    ApplySaving();
}

}  // namespace oink
