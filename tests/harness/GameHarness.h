// Builds the real game scene with null backends and recorders, steps frames, touches the screen,
// presses controls by name and reads state. Behaviour tests go through it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/Session.h"
#include "platform/device/AdService.h"
#include "platform/device/Haptics.h"
#include "platform/io/Log.h"
#include "platform/io/Preferences.h"

namespace oink {

class Manager;
class Boat;
class SaveManager;
class EntityManager;
class UIScript;
class Pig;
class NullRenderBackend;

struct HarnessOptions {
    std::uint64_t seed = 1;
    /// A JSON object merged into tuning.json (RFC 7386 merge patch), e.g. R"({"splash":{"showTime":0}})".
    std::string tuningPatch;
    /// Keep an existing data folder (to test a second start on the same save); empty makes a fresh one.
    std::string dataFolder;
    int screenWidth = 1080;
    int screenHeight = 2340;
    /// Preferences to start with (the legacy "Coinks"/"HighScore" entries).
    std::function<void(Preferences&)> preferences;
};

class GameHarness {
public:
    explicit GameHarness(HarnessOptions options = {});
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;
    ~GameHarness();

    [[nodiscard]] Session& GetSession() { return *session; }
    [[nodiscard]] World& GetWorld() { return session->GetWorld(); }
    [[nodiscard]] Manager& GetManager();
    [[nodiscard]] Boat& GetBoat();
    [[nodiscard]] SaveManager& GetSave();
    [[nodiscard]] EntityManager& GetEntities();
    [[nodiscard]] UIScript& GetUI();
    /// The pig in play, or nullptr.
    [[nodiscard]] Pig* PigInPlay();
    [[nodiscard]] RecordingHaptics& Haptics() { return *haptics; }
    [[nodiscard]] FakeAdService& Ads() { return *ads; }
    [[nodiscard]] NullRenderBackend& Screen() { return *screen; }
    [[nodiscard]] const LogCapture& Logs() const { return *log; }
    [[nodiscard]] const std::string& DataFolder() const { return dataFolder; }
    [[nodiscard]] std::string SavePath() const;

    void Frames(int n = 1);
    void Seconds(double s);
    /// Steps frames until the condition holds; false if it did not within maxSeconds.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds = 30.0);
    void Hold();
    void Release();
    /// Presses and releases the UI control with this object name (a Button); false if absent or hidden.
    bool Press(const std::string& name);

    /// Frames until the splash has faded and the menu panel has collapsed.
    bool ReachMenu();
    /// From the menu: the start gesture, until the run has begun (state WarmingUp).
    bool StartRun();

private:
    std::unique_ptr<LogCapture> log;
    std::string dataFolder;
    std::string contentFolder;
    bool ownsDataFolder = false;
    RecordingHaptics* haptics = nullptr;
    FakeAdService* ads = nullptr;
    NullRenderBackend* screen = nullptr;
    std::unique_ptr<Session> session;
    bool holding = false;
};

/// A fresh empty folder under the system's temporary folder.
std::string MakeTempFolder(const std::string& prefix);
void RemoveFolder(const std::string& path);

}  // namespace oink
