// Building a session: content first (a bad file stops here), then the world and the scene.
#include "app/Session.h"

#include "platform/device/Application.h"
#include "platform/device/Network.h"
#include "platform/io/FilePreferences.h"
#include "platform/io/Files.h"
#include "platform/io/Log.h"
#include "platform/ui/UiEventSystem.h"
#include "scene/ContentReader.h"

namespace oink {

std::unique_ptr<Session> Session::Create(SessionOptions options, std::string& error) {
    std::unique_ptr<Session> s(new Session());
    ContentOptions contentOptions;
    contentOptions.folder = options.contentFolder.empty() ? Content::DefaultFolder() : options.contentFolder;
    contentOptions.synthesizeSounds = options.synthesizeSounds;
    auto content = Content::Load(contentOptions, error);
    if (!content) return nullptr;
    s->content = std::move(*content);

    Services services = std::move(options.services);
    if (!services.application) services.application = std::make_unique<Application>(options.dataFolder);
    if (!services.preferences)
        services.preferences = std::make_unique<FilePreferences>(Files::Join(options.dataFolder, "prefs.json"));
    if (!services.network) services.network = std::make_unique<SettingNetwork>(!options.offline);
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
    return s;
}

void Session::Frame(double dt) {
    world->Frame(dt);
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
    world->DestroyAll();
    scene = BuildGameScene(*world, content, *art);
}

}  // namespace oink
