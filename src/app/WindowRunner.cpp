// The windowed game loop, and screenshots (in a window, or offscreen with --headless).
#include "app/WindowRunner.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <thread>
#include <vector>

#include "app/GamepadState.h"
#include "app/Options.h"
#include "app/RunDriver.h"
#include "app/ScratchSave.h"
#include "app/Session.h"
#include "app/SessionSetup.h"
#include "flow/Manager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/device/DesktopAdService.h"
#include "platform/device/Haptics.h"
#include "platform/device/LinkOpener.h"
#include "platform/device/Network.h"
#include "platform/input/Gamepads.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/SdlDisplay.h"

namespace oink {

namespace {
// Drives a Session frame by frame through a RunDriver, either in a window paced by the wall clock
// or offscreen in fixed steps up to the screenshot time. Both paths turn the command line into
// SessionOptions, put their render backend into its services, then move it into Session::Create,
// so nothing may be read from or added to the options after that. The display is declared before
// the session and so is destroyed after it. A failed setup step writes its reason to err and
// returns 1.
constexpr double FIXED_FRAME = 1.0 / 60.0;

// Replaces the ads and network that MakeSessionOptions put in. The ad service keeps a raw pointer
// to the network, so it is built before the move; moving the unique_ptr leaves the object at the
// same address. Assigning ads first also destroys the old ad service before the old network it was
// given.
void AddDesktopServices(SessionOptions& s, bool offline) {
    auto network = std::make_unique<SettingNetwork>(!offline);
    s.services.ads = std::make_unique<DesktopAdService>(network.get());
    s.services.network = std::move(network);
    s.services.haptics = std::make_unique<DesktopHaptics>();
    s.services.links = std::make_unique<DesktopLinkOpener>();
}

// Takes the times by value because sorting reorders them. The percentile index rounds down: with
// 200 frames the median is entry 99 (0.5 * 199 = 99.5) and the 99th percentile entry 197. Fewer
// than two frames print nothing.
void ReportFrameTimes(std::vector<double> times, std::ostream& err) {
    if (times.size() < 2) return;
    std::sort(times.begin(), times.end());
    auto at = [&](double q) { return times[static_cast<std::size_t>(q * static_cast<double>(times.size() - 1))]; };
    err << "frames: " << times.size() << ", frame time median " << at(0.5) * 1000.0 << " ms, 99th percentile "
        << at(0.99) * 1000.0 << " ms\n";
}

// --headless --screenshot: the frames run with the null screen, and the one frame wanted is drawn
// offscreen at the same size, so a screenshot costs one software-rendered frame.
int DrawHeadlessScreenshot(const Options& options, std::ostream& out, std::ostream& err) {
    std::string error;
    const int width = options.width > 0 ? options.width : 1080;
    const int height = options.height > 0 ? options.height : 2340;
    auto display = SdlDisplay::CreateOffscreen(width, height, &error);
    if (!display) {
        err << "oinkahoy: cannot draw offscreen: " << error << "\n";
        return 1;
    }
    SessionOptions s = MakeSessionOptions(options, false);
    std::unique_ptr<ScratchFolder> scratch;  // outlives the session
    if (!UseScratchSaveUnlessNamed(options, s, scratch, error)) {
        err << "oinkahoy: " << error << "\n";
        return 1;
    }
    s.rasterizeArt = true;
    // The frames run against the play area the offscreen surface will draw into, and the view
    // around it.
    const PlayArea area = FitPlayArea(width, height);
    s.services.render = std::make_unique<NullRenderBackend>(area.width, area.height, FitView(width, height).width);
    auto session = Session::Create(std::move(s), error);
    if (!session) {
        err << "oinkahoy: " << error << "\n";
        return 1;
    }
    RunDriver driver(*session, options, out, err);
    double clock = 0.0;
    // The small tolerance absorbs the rounding error of adding 1/60 repeatedly, which could
    // otherwise cost one extra frame. A time of 0.51 s runs 31 frames; a time of 0 runs none, and
    // the scene is drawn as built.
    while (clock + 1e-9 < options.screenshotAt) {
        driver.Frame(FIXED_FRAME);
        clock += FIXED_FRAME;
    }
    display->Render(session->GetWorld());
    if (!display->SaveScreenshot(*options.screenshot, &error)) {
        err << "oinkahoy: cannot save the screenshot: " << error << "\n";
        return 1;
    }
    err << "screenshot: " << *options.screenshot << " at " << clock << " s" << (scratch ? SCRATCH_SAVE_NOTE : "") << "\n";
    return 0;
}
}  // namespace

void ApplyWindowState(Session& session, bool focusLost, bool hidden) {
    if (focusLost)
        if (Manager* manager = session.Scene().manager.Get()) manager->OnApplicationFocusLost();
    // Written on every call, so the sound returns by itself once the window shows again, and a
    // volume set elsewhere lasts only until the next frame. Losing focus alone does not mute.
    session.GetWorld().GetAudio().masterVolume = hidden ? 0.0f : 1.0f;
}

int RunHeadlessScreenshot(const Options& options, std::ostream& out, std::ostream& err) {
    return DrawHeadlessScreenshot(options, out, err);
}

int RunWindowed(const Options& options, std::ostream& out, std::ostream& err) {
    std::string error;
    SessionOptions s = MakeSessionOptions(options, true);
    // Session::Create calls this again, but returns early there because the lock, or the reason
    // saving is off, is already in the options.
    if (!LockDataFolder(s, error)) {
        err << "oinkahoy: " << error << "\n";
        return 1;
    }
    DisplayOptions displayOptions;
    displayOptions.width = options.width;
    displayOptions.height = options.height;
    auto display = SdlDisplay::CreateWindow(displayOptions, &error);
    if (!display) {
        err << "oinkahoy: cannot open the game window: " << error << "\n"
            << "(without a display, try --headless, or run under xvfb-run)\n";
        return 1;
    }
    AddDesktopServices(s, options.offline);
    display->SetScreenshotFolder(s.dataFolder);
    s.services.render = display->MakeRenderBackend();
    s.services.audio = display->MakeAudioBackend();
    auto session = Session::Create(std::move(s), error);
    if (!session) {
        err << "oinkahoy: " << error << "\n";
        return 1;
    }

    RunDriver driver(*session, options, out, err);
    Gamepads pads;
    std::vector<double> frameTimes;
    // Room for ten minutes at 60 frames a second, so the vector does not reallocate during that
    // time.
    frameTimes.reserve(60 * 600);
    using Clock = std::chrono::steady_clock;
    // The wall clock paces the window and measures frames; the game itself only sees frame times.
    auto last = Clock::now();
    double gameSeconds = 0.0;
    int exitCode = 0;
    bool firstFrameReported = false;
    while (display->PumpEvents(session->GetWorld().GetInput())) {
        pads.Pump(session->GetWorld().GetInput());
        // Window and gamepad state are applied before the frame runs, so a pause takes effect in
        // this frame rather than the next.
        ApplyWindowState(*session, display->TakeFocusLost(), display->IsHidden());
        ApplyGamepadState(*session, pads);
        const auto now = Clock::now();
        const double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        // dt spans the previous pass of the loop, so the first pass has no frame behind it to
        // measure.
        if (gameSeconds > 0.0) frameTimes.push_back(dt);
        // The first frame runs at a nominal length: start-up time is not game time.
        const double frame = gameSeconds == 0.0 ? FIXED_FRAME : std::min(dt, 1.0 / 3.0);
        driver.Frame(frame);
        // Counts the capped time, not the wall clock: a 2 s stall adds only 1/3 s. The screenshot
        // time and the seconds limit are both compared with this sum.
        gameSeconds += frame;
        if (options.screenshot && gameSeconds + 1e-9 >= options.screenshotAt) {
            // A failed save still leaves the loop, so the frame times are reported before the exit
            // code of 1 is returned.
            if (!display->SaveScreenshot(*options.screenshot, &error)) {
                err << "oinkahoy: cannot save the screenshot: " << error << "\n";
                exitCode = 1;
            }
            break;
        }
        display->Present();
        if (options.reportFirstFrame && !firstFrameReported) {
            // endl flushes, so a process reading this output through a pipe sees the line at once.
            out << "first frame" << std::endl;
            firstFrameReported = true;
        }
        if (options.seconds && gameSeconds >= *options.seconds) break;
        if (driver.RunsDone()) break;
        // Without vsync (a virtual display) keep to the target frame rate rather than spinning.
        const int fps = std::max(1, session->GetWorld().GetTime().TargetFrameRate());
        // The deadline counts from the start of the pass, so work already done is part of it: at
        // 60 fps it falls about 16.2 ms after now. If Present has already waited for a 60 Hz
        // refresh, the deadline is past and the sleep returns immediately.
        std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(0.97 / fps)));
    }
    ReportFrameTimes(std::move(frameTimes), err);
    return exitCode;
}

}  // namespace oink
