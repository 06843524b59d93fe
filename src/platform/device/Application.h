// The application as the game sees it: where persistent data lives, which version is running,
// and the request to load a scene by index (carried out by the app between frames).
#pragma once

#include <optional>
#include <string>

namespace oink {

class Application {
public:
    /// dataFolder: the persistent data folder (created when first written); empty means the
    /// current directory. version defaults to the build's version.
    explicit Application(std::string dataFolder = {}, std::string version = BuildVersion());
    virtual ~Application() = default;

    [[nodiscard]] const std::string& PersistentDataPath() const { return dataFolder; }
    [[nodiscard]] const std::string& Version() const { return version; }

    /// Asks for scene `index` to be loaded after the current frame.
    void LoadScene(int index) { pendingScene = index; }
    /// The requested scene, once; the app calls this between frames.
    [[nodiscard]] std::optional<int> TakeSceneRequest() {
        auto r = pendingScene;
        pendingScene.reset();
        return r;
    }

    /// This build's version: from the repository's tags when it was built from a tagged history
    /// (git describe, e.g. "1.2.0-3-gabc1234"), else the project's plain version.
    [[nodiscard]] static std::string BuildVersion();
    /// The folder that holds the running program, with a trailing '/'; empty when the system
    /// cannot say (and in the page).
    [[nodiscard]] static std::string ExecutableFolder();
    /// The per-user data folder for this game: $XDG_DATA_HOME/oinkahoy or ~/.local/share/oinkahoy.
    [[nodiscard]] static std::string DefaultDataFolder();
    /// The data folder to use: flag (--data-dir) if given, else $OINKAHOY_DATA_DIR if set and not
    /// empty, else DefaultDataFolder().
    [[nodiscard]] static std::string ResolveDataFolder(const std::optional<std::string>& flag);

private:
    std::string dataFolder;
    std::string version;
    std::optional<int> pendingScene;
};

}  // namespace oink
