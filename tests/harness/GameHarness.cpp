// The harness: a Session over the real content (optionally patched), a temporary data folder,
// and recording services.
#include "harness/GameHarness.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "entities/EntityManager.h"
#include "flow/Manager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/device/DesktopAdService.h"
#include "platform/input/Input.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "play/Boat.h"
#include "play/Pig.h"
#include "save/SaveFileJson.h"
#include "save/SaveManager.h"
#include "ui/TutorialWindow.h"
#include "ui/UIScript.h"

namespace oink {

namespace {
constexpr double FRAME = 1.0 / 60.0;
constexpr std::int64_t FINGER = 1;
// A second id keeps a tap or drag apart from the finger that Hold keeps down, so lifting one does
// not lift the other.
constexpr std::int64_t TAPPING_FINGER = 2;
}  // namespace

std::string MakeTempFolder(const std::string& prefix) {
    // mkdtemp replaces the six X in place with a unique ending and creates the folder, so the
    // pattern must be a writable string, which then holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

void RemoveFolder(const std::string& path) {
    std::error_code ec;
    // The error_code overload reports instead of throwing, which matters because the destructor
    // calls this. Links are removed without being followed, so the art folders linked into a test
    // content folder stay whole.
    std::filesystem::remove_all(path, ec);
}

GameHarness::GameHarness(HarnessOptions options) : log(std::make_unique<LogCapture>()) {
    if (options.dataFolder.empty()) {
        dataFolder = MakeTempFolder("oink-data");
        ownsDataFolder = true;
    } else {
        dataFolder = options.dataFolder;
    }
    std::string folder = Content::DefaultFolder();
    if (!options.tuningPatch.empty()) {
        // Test content: the real files with the tuning patched, the art shared by a link.
        contentFolder = MakeTempFolder("oink-content");
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const auto target = std::filesystem::path(contentFolder) / entry.path().filename();
            if (entry.is_directory()) {
                // The target is made absolute because a relative link would be resolved from the
                // temporary folder that holds it.
                std::filesystem::create_directory_symlink(std::filesystem::absolute(entry.path()), target);
            } else if (entry.path().filename() != "tuning.json") {
                std::filesystem::copy_file(entry.path(), target);
            }
        }
        Json tuning = *ParseJson(*Files::ReadAll(Files::Join(folder, "tuning.json")));
        const auto patch = ParseJson(options.tuningPatch);
        if (!patch) throw std::runtime_error("bad tuning patch");
        // A merge patch changes just the keys it names: {"splash":{"showTime":0}} sets showTime
        // and leaves the rest of splash as in the real file.
        tuning.merge_patch(*patch);
        if (!Files::WriteAll(Files::Join(contentFolder, "tuning.json"), DumpCompact(tuning)))
            throw std::runtime_error("cannot write test content");
        folder = contentFolder;
    }

    // Written before the session is created, so that the game finds it at load; it replaces a
    // save.json already in a reused folder.
    if (options.save) {
        SaveFile record;
        options.save(record);
        if (!Files::WriteAll(Files::Join(dataFolder, "save.json"), ToJson(record)))
            throw std::runtime_error("cannot write the test save");
    }

    SessionOptions s;
    s.contentFolder = folder;
    s.dataFolder = dataFolder;
    s.seed = options.seed;
    s.rasterizeArt = options.drawable;
    auto render = std::make_unique<NullRenderBackend>(options.screenWidth, options.screenHeight);
    // The raw pointer is taken before ownership moves into the services; the harness reads through
    // it and does not own it. The same goes for haptics, network and ads, so none of them may be
    // used once the session is gone.
    screen = render.get();
    s.services.render = std::move(render);
    auto recorder = std::make_unique<RecordingHaptics>();
    haptics = recorder.get();
    s.services.haptics = std::move(recorder);
    // Made before the ad service, since the house ad takes a pointer to it; moving the unique_ptr
    // later leaves the object where it is.
    auto reachable = std::make_unique<SettingNetwork>(!options.offline);
    network = reachable.get();
    if (options.houseAds) {
        s.services.ads = std::make_unique<DesktopAdService>(network);
    } else {
        auto fakeAds = std::make_unique<FakeAdService>();
        ads = fakeAds.get();
        s.services.ads = std::move(fakeAds);
    }
    s.services.network = std::move(reachable);
    s.services.application = std::make_unique<Application>(dataFolder, options.appVersion);
    auto prefs = std::make_unique<MemoryPreferences>();
    if (options.preferences) options.preferences(*prefs);
    s.services.preferences = std::move(prefs);
    std::string error;
    session = Session::Create(std::move(s), error);
    if (!session) throw std::runtime_error("the scene did not build: " + error);
}

GameHarness::~GameHarness() {
    // Members would otherwise be destroyed after this body, with the folders already gone. Ending
    // the session first lets it finish while its data folder still exists.
    session.reset();
    if (ownsDataFolder) RemoveFolder(dataFolder);
    if (!contentFolder.empty()) RemoveFolder(contentFolder);
}

FakeAdService& GameHarness::Ads() {
    if (ads == nullptr) throw std::logic_error("this harness runs the house ad, not the fake ad service");
    return *ads;
}

Manager& GameHarness::GetManager() { return *session->Scene().manager; }
Boat& GameHarness::GetBoat() { return *session->Scene().boat; }
SaveManager& GameHarness::GetSave() { return *session->Scene().save; }
Wallet& GameHarness::GetWallet() { return session->Scene().save->GetWallet(); }
EntityManager& GameHarness::GetEntities() { return *session->Scene().entities; }
UIScript& GameHarness::GetUI() { return *session->Scene().ui; }
std::string GameHarness::SavePath() const { return Files::Join(dataFolder, "save.json"); }

Pig* GameHarness::PigInPlay() {
    auto& pigs = GetManager().InGamePigs();
    return pigs.empty() ? nullptr : pigs.front().Get();
}

void GameHarness::Frames(int n) {
    for (int i = 0; i < n; ++i) session->Frame(FRAME);
}

// Rounds to the nearest frame: 1.25 s gives 75 frames, 0.77 s gives 46 (from 46.2). Plain
// truncation could lose a frame when the division lands just under a whole number.
void GameHarness::Seconds(double s) { Frames(static_cast<int>(s / FRAME + 0.5)); }

// Checks the condition before each frame and once more after the last, so a condition that already
// holds takes no frame, and a limit of 1 s allows 60 frames and 61 checks. StartRun relies on this
// to act between frames from inside its condition.
bool GameHarness::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    const int limit = static_cast<int>(maxSeconds / FRAME + 0.5);
    for (int i = 0; i < limit; ++i) {
        if (condition()) return true;
        session->Frame(FRAME);
    }
    return condition();
}

void GameHarness::Hold() {
    if (!holding) GetWorld().GetInput().TouchDown(FINGER);
    holding = true;
}

void GameHarness::Release() {
    if (holding) GetWorld().GetInput().TouchUp(FINGER);
    holding = false;
}

// Calls the button directly and steps no frame, so what the click does at once can be checked on
// the next line. Whether something else covers the button is not tested; Tap goes through the
// pointer input instead.
bool GameHarness::Press(const std::string& name) {
    Object* o = GetWorld().FindObject(name);
    if (o == nullptr || !o->ActiveInHierarchy()) return false;
    Button* button = o->GetComponent<Button>();
    if (button == nullptr || !button->IsInteractable()) return false;
    button->PointerDown();
    button->PointerUp(true);
    return true;
}

Vec2 GameHarness::ScreenPoint(const Object& element) {
    const RectTransform* rect = element.GetComponent<RectTransform>();
    if (rect == nullptr) return {};
    const Rect r = rect->ScreenRect(screen->ScreenWidth(), screen->ScreenHeight());
    return {r.x + 0.5f * r.width, r.y + 0.5f * r.height};
}

void GameHarness::Tap(Vec2 at) {
    GetWorld().GetInput().PushPointer({PointerEvent::Type::Down, at, TAPPING_FINGER});
    Frames(1);
    GetWorld().GetInput().PushPointer({PointerEvent::Type::Up, at, TAPPING_FINGER});
    Frames(1);
}

void GameHarness::Drag(Vec2 from, Vec2 to, int steps) {
    Input& input = GetWorld().GetInput();
    input.PushPointer({PointerEvent::Type::Down, from, TAPPING_FINGER});
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
        // t runs from 1/steps to 1, so the last move lands on the end point: from 0 to 100 in 4
        // steps gives 25, 50, 75, 100. With 0 steps the loop is skipped and nothing is divided by
        // zero.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        input.PushPointer({PointerEvent::Type::Move, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t},
                           TAPPING_FINGER});
        Frames(1);
    }
    input.PushPointer({PointerEvent::Type::Up, to, TAPPING_FINGER});
    Frames(1);
}

void GameHarness::Wheel(Vec2 at, float notches) {
    GetWorld().GetInput().PushPointer({PointerEvent::Type::Wheel, at, PointerEvent::MOUSE, {0.0f, notches}});
    Frames(1);
}

bool GameHarness::ReachMenu() {
    return RunUntil([&] {
        return GetManager().GS() == Manager::GameState::Menu && GetUI().GetAnimState() == UIScript::AnimState::Hiding;
    });
}

void GameHarness::SendTutorialAway() {
    TutorialWindow* tutorial = GetManager().GetTutorialWindow();
    if (tutorial == nullptr || !tutorial->GetObject().ActiveInHierarchy() || tutorial->IsClosing()) return;
    // From a later page one press goes back to the first page and the next closes the window,
    // hence up to two presses. The IsClosing guard above lets StartRun call this in each frame.
    if (!tutorial->OnFirstPage()) tutorial->BackButton();
    tutorial->BackButton();
}

bool GameHarness::StartRun() {
    Hold();
    // A first launch's how-to-play window holds the boat: it is sent away as it shows.
    const bool right = RunUntil([&] {
        SendTutorialAway();
        return GetManager().BoatHitScreenRightOnMenu();
    }, 5.0);
    // Letting go sends the boat back, and its return starts the run that the second wait looks
    // for.
    Release();
    const bool started = RunUntil([&] { return GetManager().GS() == Manager::GameState::WarmingUp; }, 5.0);
    return right && started;
}

bool GameHarness::RunUntilState(Manager::GameState state, double maxSeconds) {
    return RunUntil([&] { return GetManager().GS() == state; }, maxSeconds);
}

bool GameHarness::ReachGameOverScreen() {
    // A held finger keeps the pig from being lost, so it is lifted before the wait.
    Release();
    if (!RunUntilState(Manager::GameState::GameOver)) return false;
    return RunUntil([&] {
        const Object* screen = Find("GameOverCanvas");
        return screen != nullptr && screen->ActiveSelf();
    }, 5.0);
}

Object* GameHarness::Find(const std::string& name) { return GetWorld().FindObject(name); }

bool GameHarness::Shown(const std::string& name) {
    const Object* o = Find(name);
    return o != nullptr && o->ActiveInHierarchy();
}

PhysicsBody* GameHarness::PutInPlay(PhysicsBodyType type, Vec3 position) {
    EntityManager& pools = GetEntities();
    PhysicsBody* body = nullptr;
    switch (type) {
        case PhysicsBodyType::Melon: body = pools.GetMelon(); break;
        case PhysicsBodyType::Crate: body = pools.GetCrate(); break;
        case PhysicsBodyType::SmallMelon: body = pools.GetSmallMelon(); break;
        case PhysicsBodyType::BigMelon: body = pools.GetBigMelon(); break;
        case PhysicsBodyType::Pig: return nullptr;
    }
    if (body == nullptr) return nullptr;
    // Frames run during the wait and the body may go away in them; the Ref then tests empty, where
    // the raw pointer would dangle.
    Ref<PhysicsBody> ref = body;
    RunUntil([&] { return !ref || Contains(pools.PhysicsBodies(), ref.Get()); }, 1.0);
    if (!ref) return nullptr;
    ref->Initialize(position);
    return ref.Get();
}

void GameHarness::Teleport(RigidBody& body, Vec2 position) {
    body.MovePosition(position);
    body.SetVelocity({0.0f, 0.0f});
}

int GameHarness::CountPlayed(std::string_view clip) {
    int n = 0;
    // Plays add up over the harness's life, so a test compares counts taken before and after an
    // action rather than expecting a fixed number.
    for (const PlayRecord& record : GetWorld().GetAudio().Played()) n += record.clip == clip ? 1 : 0;
    return n;
}

}  // namespace oink
