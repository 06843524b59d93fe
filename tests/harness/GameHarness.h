// Builds the real game scene with null backends and recorders, steps frames, touches the screen,
// presses controls by name and reads state. Behaviour tests go through it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/Session.h"
#include "flow/Manager.h"
#include "model/Wallet.h"
#include "platform/device/AdService.h"
#include "platform/device/Haptics.h"
#include "platform/device/Network.h"
#include "platform/io/Log.h"
#include "platform/io/Preferences.h"
#include "platform/math/Vector.h"
#include "play/PhysicsBody.h"

namespace oink {

class Boat;
class SaveManager;
class EntityManager;
class UIScript;
class Pig;
class NullRenderBackend;
class RigidBody;
struct SaveFile;

struct HarnessOptions {
    std::uint64_t seed = 1;
    /// A JSON object merged into tuning.json (RFC 7386 merge patch), e.g. R"({"splash":{"showTime":0}})".
    std::string tuningPatch;
    /// Keep an existing data folder (to test a second start on the same save); empty makes a fresh one.
    std::string dataFolder;
    /// The running game's version; a save last written by another version is rewritten at load.
    std::string appVersion = "1.0-test";
    int screenWidth = 1080;
    int screenHeight = 2340;
    /// Preferences to start with (the legacy "Coinks"/"HighScore" entries).
    std::function<void(Preferences&)> preferences;
    /// A save file to start with: a new record changed by this, written before the game starts.
    std::function<void(SaveFile&)> save;
    /// No network reachable, as with --offline.
    bool offline = false;
    /// The desktop's house ad instead of the scriptable fake (Ads() is then unavailable).
    bool houseAds = false;
    /// Sprites carry their art, so that a display can draw the world (an offscreen SdlDisplay).
    bool drawable = false;
};

/// A window shape for the tests of how screens fit.
struct ScreenShape {
    const char* name;
    int width;
    int height;
};

/// The default options on a screen of that shape.
inline HarnessOptions OnScreen(const ScreenShape& shape) {
    HarnessOptions options;
    options.screenWidth = shape.width;
    options.screenHeight = shape.height;
    return options;
}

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
    /// The balance and the prices the content gave.
    [[nodiscard]] Wallet& GetWallet();
    [[nodiscard]] const Economy& Prices() { return GetWallet().Prices(); }
    [[nodiscard]] EntityManager& GetEntities();
    [[nodiscard]] UIScript& GetUI();
    /// The pig in play, or nullptr.
    [[nodiscard]] Pig* PigInPlay();
    [[nodiscard]] RecordingHaptics& Haptics() { return *haptics; }
    /// The scriptable ad service; only without houseAds.
    [[nodiscard]] FakeAdService& Ads();
    [[nodiscard]] SettingNetwork& Network() { return *network; }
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
    /// The centre of a UI element on the screen (pixels from the top-left), for pointer events.
    [[nodiscard]] Vec2 ScreenPoint(const Object& element);
    /// A finger tap through the UI router: down, a frame, up, a frame.
    void Tap(Vec2 screen);
    void Tap(const Object& element) { Tap(ScreenPoint(element)); }
    /// A finger dragged from one screen point to another, one move a frame over steps frames, then lifted.
    void Drag(Vec2 from, Vec2 to, int steps);
    /// Mouse-wheel notches over a screen point (positive: away from the player), then a frame.
    void Wheel(Vec2 screen, float notches);

    /// Frames until the splash has faded and the menu panel has collapsed.
    bool ReachMenu();
    /// From the menu: the start gesture, until the run has begun (state WarmingUp). A first
    /// launch's how-to-play window is sent away (SendTutorialAway), as no run starts under it.
    bool StartRun();
    /// Closes the how-to-play window if it is open, with its back button (newGame stays set).
    void SendTutorialAway();
    bool RunUntilState(Manager::GameState state, double maxSeconds = 30.0);
    /// From a run: hands off until the pig is lost and the game-over screen shows.
    bool ReachGameOverScreen();

    /// The object with this name, active or not, or nullptr.
    [[nodiscard]] Object* Find(const std::string& name);
    /// Whether the object with this name exists and is shown (it and every parent active).
    [[nodiscard]] bool Shown(const std::string& name);
    /// Takes a body of the kind from its pool, waits the two frames of its registration and puts
    /// it into play at the position. nullptr if the kind has no pool (Pig).
    PhysicsBody* PutInPlay(PhysicsBodyType type, Vec3 position);
    /// Puts a rigid body at a position with no velocity.
    static void Teleport(RigidBody& body, Vec2 position);
    /// How many times a sound with this clip name has been started (of the engine's last 4096 plays).
    [[nodiscard]] int CountPlayed(std::string_view clip);

private:
    std::unique_ptr<LogCapture> log;
    std::string dataFolder;
    std::string contentFolder;
    bool ownsDataFolder = false;
    RecordingHaptics* haptics = nullptr;
    FakeAdService* ads = nullptr;
    SettingNetwork* network = nullptr;
    NullRenderBackend* screen = nullptr;
    std::unique_ptr<Session> session;
    bool holding = false;
};

/// A fresh empty folder under the system's temporary folder.
std::string MakeTempFolder(const std::string& prefix);
void RemoveFolder(const std::string& path);

}  // namespace oink
