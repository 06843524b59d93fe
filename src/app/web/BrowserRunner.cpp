// The browser calls one frame per display refresh (requestAnimationFrame). Everything the game
// needs lives in one heap object that the page keeps for as long as it is open.
#include "app/web/BrowserRunner.h"

#include <emscripten.h>

#include <algorithm>
#include <iostream>
#include <memory>

#include "app/Autopilot.h"
#include "app/GamepadState.h"
#include "app/Options.h"
#include "app/RunTracker.h"
#include "app/Session.h"
#include "app/SessionSetup.h"
#include "app/WindowRunner.h"
#include "app/web/PageStatus.h"
#include "flow/Manager.h"
#include "platform/device/DesktopAdService.h"
#include "platform/device/Haptics.h"
#include "platform/input/Gamepads.h"
#include "platform/io/Log.h"
#include "platform/io/Storage.h"
#include "platform/render/SdlDisplay.h"
#include "platform/web/BrowserLinkOpener.h"
#include "platform/web/BrowserNetwork.h"

namespace oink {

namespace {

constexpr double FIXED_FRAME = 1.0 / 60.0;

struct BrowserGame {
    explicit BrowserGame(const Options& o) : options(o), pilot(o.seed.value_or(0) + 1, o.pilotSkill) {
        // At game over the player chooses; the pilot only sails.
        pilot.SetPlayAgain(false);
    }
    Options options;
    Autopilot pilot;
    RunTracker tracker;
    std::unique_ptr<SdlDisplay> display;
    std::unique_ptr<Gamepads> pads;  // the browser's Gamepad API, through SDL
    std::unique_ptr<Session> session;
    double lastFrameAt = 0.0;  // ms, emscripten_get_now
    double gameSeconds = 0.0;
};

// In the page the pilot (?autoplay) only sails a run: the menus, the start gesture and the
// choice at game over are the player's own touches.
bool PilotSails(const Session& session) {
    const Manager* manager = session.Scene().manager.Get();
    if (manager == nullptr) return false;
    const Manager::GameState state = manager->GS();
    return state == Manager::GameState::WarmingUp || state == Manager::GameState::GameStarted ||
           state == Manager::GameState::GameOver;
}

void Frame(void* arg) {
    auto& game = *static_cast<BrowserGame*>(arg);
    const double started = emscripten_get_now();
    const double interval = game.lastFrameAt > 0.0 ? started - game.lastFrameAt : 0.0;
    game.lastFrameAt = started;
    game.display->PumpEvents(game.session->GetWorld().GetInput());
    // A tab sent to the back or a page that lost focus pauses a run, as the desktop window does.
    game.pads->Pump(game.session->GetWorld().GetInput());
    ApplyWindowState(*game.session, game.display->TakeFocusLost(), game.display->IsHidden());
    ApplyGamepadState(*game.session, *game.pads);
    // The first frame runs at a nominal length: loading is not game time. A hidden tab gets no
    // frames at all, and the first one back is capped like any long frame.
    const double dt = game.gameSeconds == 0.0 ? FIXED_FRAME : std::min(interval / 1000.0, 1.0 / 3.0);
    if (game.options.autoplay && PilotSails(*game.session)) game.pilot.Step(*game.session);
    game.session->Frame(dt);
    if (auto run = game.tracker.Observe(*game.session)) std::cout << run->Line() << std::endl;
    game.gameSeconds += dt;
    game.display->Present();
    PublishPageStatus(*game.session, game.tracker.FinishedRuns(), emscripten_get_now() - started, interval);
}

int Fail(const std::string& message) {
    std::cerr << "oinkahoy: " << message << "\n";
    ShowStartError(message.c_str());
    return 1;
}

}  // namespace

int RunInBrowser(const Options& options) {
    auto game = std::make_unique<BrowserGame>(options);
    std::string error;
    if (!Storage::Open(BROWSER_DATA_FOLDER, &error))
        Log::Line("Progress will not be kept after this page closes: " + error);

    DisplayOptions displayOptions;
    displayOptions.fontPath = BROWSER_FONT;
    game->display = SdlDisplay::CreateWindow(displayOptions, &error);
    if (!game->display) return Fail("cannot draw on the page: " + error);
    game->pads = std::make_unique<Gamepads>();

    SessionOptions s = MakeSessionOptions(game->options, true);
    s.dataFolder = BROWSER_DATA_FOLDER;
    s.fontPath = BROWSER_FONT;
    auto network = std::make_unique<BrowserNetwork>(options.offline);
    s.services.ads = std::make_unique<DesktopAdService>(network.get());
    s.services.network = std::move(network);
    s.services.haptics = std::make_unique<DesktopHaptics>();
    s.services.links = std::make_unique<BrowserLinkOpener>();
    s.services.render = game->display->MakeRenderBackend();
    s.services.audio = game->display->MakeAudioBackend();
    game->session = Session::Create(std::move(s), error);
    if (!game->session) return Fail(error);
    SetPageGame(game->session.get(), game->display.get());
    // fps 0: the browser's own refresh; the loop outlives main, so the game is never freed.
    emscripten_set_main_loop_arg(&Frame, game.release(), 0, 0);
    return 0;
}

}  // namespace oink
