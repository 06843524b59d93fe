// The status is a plain object on the page; the first frame and the first menu frame are
// stamped with performance.now(), which counts from the page's load.
#include "app/web/PageStatus.h"

#include <emscripten.h>

#include "app/Session.h"
#include "flow/Manager.h"
#include "flow/Score.h"
#include "platform/input/Input.h"
#include "platform/render/SdlDisplay.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "save/SaveManager.h"

namespace {

EM_JS(void, oink_publish_status,
      (int state, int score, int best, int coins, int runs, int touches, int felt, int paused, int markPassed,
       double workMs, double intervalMs, const char* notKept), {
    const names = ['Menu', 'WarmingUp', 'GameStarted', 'GameOver', 'SplashScreen'];
    const s = Module['oink'] = Module['oink'] || {frames: 0, feltFrames: 0, work: [], intervals: []};
    const now = performance.now();
    if (s.frames === 0) s.firstFrameAt = now;
    if (names[state] === 'Menu' && s.firstMenuFrameAt === undefined) s.firstMenuFrameAt = now;
    s.frames++;
    s.state = names[state] || String(state);
    s.score = score;
    s.best = best;
    s.coins = coins;
    s.runs = runs;
    s.touches = touches;
    // Frames whose physics steps felt a touch: a tap has reached the boat once this counts it.
    if (felt !== 0) s.feltFrames++;
    s.paused = paused !== 0;
    s.menuMarkPassed = markPassed !== 0;
    // Why progress is not being kept (the notice on screen says the same), or empty.
    s.notKept = UTF8ToString(notKept);
    // Ten minutes of frames at most, so a page left open does not grow without end.
    if (s.work.length >= 36000) { s.work.splice(0, 6000); s.intervals.splice(0, 6000); }
    s.work.push(workMs);
    s.intervals.push(intervalMs);
});

EM_JS(void, oink_set_located, (double x, double y), {
    Module['oinkLocated'] = {x: x, y: y};
});

// Borrowed, not owned. Both are null until SetPageGame runs, and a lookup before that returns 0.
oink::Session* pageSession = nullptr;
oink::SdlDisplay* pageDisplay = nullptr;

// A page without a showProblem function simply shows nothing. The text is copied into a JavaScript
// string during the call, so the pointer needn't outlive it.
EM_JS(void, oink_show_start_error, (const char* message), {
    if (typeof Module['showProblem'] === 'function') Module['showProblem'](UTF8ToString(message));
});

}  // namespace

namespace oink {

void PublishPageStatus(Session& session, int finishedRuns, double workMs, double intervalMs) {
    Manager* manager = session.Scene().manager.Get();
    SaveManager* save = session.Scene().save.Get();
    const int state = manager != nullptr ? static_cast<int>(manager->GS()) : -1;
    const int score = manager != nullptr && manager->ScoreUI() != nullptr ? manager->ScoreUI()->GetScore() : 0;
    const int best = save != nullptr ? save->CurrentSaveFile().HighScore : 0;
    const int coins = save != nullptr ? save->CurrentSaveFile().coinksValue : 0;
    const bool paused = manager != nullptr && manager->Paused();
    const bool markPassed = manager != nullptr && manager->BoatHitScreenRightOnMenu();
    const Input& input = session.GetWorld().GetInput();
    const bool felt = input.TouchCount() > 0 && input.SampleFelt();
    oink_publish_status(state, score, best, coins, finishedRuns, input.TouchCount(), felt ? 1 : 0, paused ? 1 : 0,
                        markPassed ? 1 : 0, workMs, intervalMs, save != nullptr ? save->NotKeptReason().c_str() : "");
}

void SetPageGame(Session* session, SdlDisplay* display) {
    pageSession = session;
    pageDisplay = display;
}

void ShowStartError(const char* message) { oink_show_start_error(message); }

}  // namespace oink

// The centre of the named button, as fractions of the canvas (0..1 across and down), in
// Module.oinkLocated; 1 if it is shown and can be pressed, else 0.
extern "C" EMSCRIPTEN_KEEPALIVE int oink_locate_control(const char* name) {
    if (pageSession == nullptr || pageDisplay == nullptr || name == nullptr) return 0;
    oink::World& world = pageSession->GetWorld();
    oink::Object* o = world.FindObject(name);
    // A button that is active itself but sits under an inactive parent counts as not shown.
    if (o == nullptr || !o->ActiveInHierarchy()) return 0;
    const auto* button = o->GetComponent<oink::Button>();
    const auto* rect = o->GetComponent<oink::RectTransform>();
    if (button == nullptr || rect == nullptr || !button->IsInteractable()) return 0;
    const oink::PlayArea area = pageDisplay->Area();
    const int width = pageDisplay->OutputWidth();
    const int height = pageDisplay->OutputHeight();
    // Both sizes are divisors below.
    if (width <= 0 || height <= 0) return 0;
    const oink::Vec2 at = rect->ScreenRect(area.width, area.height).Center();
    // The rectangle is relative to the play area, so the area's offset is added before dividing by
    // the whole output. With an area starting at x = 100 in an output 1000 wide, a centre at 400
    // gives 0.5.
    oink_set_located((static_cast<double>(area.x) + at.x) / width, (static_cast<double>(area.y) + at.y) / height);
    return 1;
}
