// One running game: content, the world with its services, and the scene built from them. The
// app's runners and the test harness both drive a Session.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/World.h"
#include "platform/io/DataFolderLock.h"
#include "scene/art/ArtLibrary.h"
#include "scene/content/Content.h"
#include "scene/GameScene.h"

namespace oink {

struct SessionOptions {
    std::string contentFolder;    // empty: Content::DefaultFolder()
    std::string dataFolder;       // where save.json and prefs.json live
    std::uint64_t seed = 0;
    bool rasterizeArt = false;    // only when something draws
    bool synthesizeSounds = false;
    bool offline = false;
    /// The font text is drawn in, for measuring text before it is drawn (the leaderboard's names):
    /// empty finds it as the display does. No font found leaves the world without one.
    std::string fontPath;
    /// Set: the save is read but never written, and the data folder is not locked (the reason is
    /// logged). Unset: the session locks the data folder and fails to start while another copy
    /// of the game holds it.
    std::optional<std::string> savingOff;
    /// The data folder's lock, if already taken (LockDataFolder); else Session::Create takes it.
    std::unique_ptr<DataFolderLock> lock;
    Services services;            // backends and device services; empty ones get defaults
};

/// Takes the lock on options.dataFolder into options.lock, unless saving is off or it is held
/// already. False with a message when another copy of the game holds it. A folder that cannot be
/// locked at all (a folder named oinkahoy.lock, a read-only disk) is logged and passes with
/// saving off, so that nothing is written or removed there. A runner calls this before opening a
/// window, so a second copy stops before it shows anything.
[[nodiscard]] bool LockDataFolder(SessionOptions& options, std::string& error);

class Session {
public:
    /// Loads the content, locks the data folder and builds the scene; nullptr with a message on
    /// bad content or when another copy of the game is using the data folder.
    [[nodiscard]] static std::unique_ptr<Session> Create(SessionOptions options, std::string& error);

    [[nodiscard]] World& GetWorld() { return *world; }
    [[nodiscard]] const Content& GetContent() const { return content; }
    [[nodiscard]] const GameScene& Scene() const { return scene; }
    /// One frame of dt seconds; a scene load asked for during it is carried out afterwards.
    void Frame(double dt);
    /// Builds the scene afresh in the same world (the game's "reload scene 0").
    void ReloadScene();

private:
    Session() = default;
    void ApplySaving();

    std::unique_ptr<DataFolderLock> lock;  // first member: released only after everything else
    std::optional<std::string> savingOff;
    Content content;
    std::unique_ptr<ArtLibrary> art;
    std::unique_ptr<World> world;
    GameScene scene;
};

}  // namespace oink
