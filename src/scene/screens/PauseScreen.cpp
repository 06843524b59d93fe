// The pause screen's objects and its countdown display. Canvas units on the 1080 x 2340 reference;
// every supported shape is 2340 tall, so the column below reads the same on each.
#include "scene/screens/PauseScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "flow/Manager.h"
#include "model/AnimatorParameters.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScreenKeys.h"
#include "platform/ui/Selectable.h"
#include "scene/art/ArtLibrary.h"
#include "scene/screens/MenuKit.h"
#include "scene/screens/UiAnchors.h"

namespace oink {

namespace {
const Color INK = Color::FromHex(0x3b2530);
const Color CREAM = Color::FromHex(0xfff8e7);
const Color GOLD = Color::FromHex(0xffd23f);
const Color DIM = Color::FromHex(0x0b2a4a).WithAlpha(0.62f);
const Color PATTERN = Color::White().WithAlpha(0.09f);

constexpr int CANVAS_ORDER = 30;              // over the HUD and the menus, under the how-to-play window
constexpr Vec2 PATTERN_SIZE{1800.0f, 2400.0f};  // larger than the widest screen, so tiles stay square
constexpr float PATTERN_TILE = 200.0f;
constexpr float TITLE_Y = 600.0f;
constexpr float ICON_Y = 220.0f;
constexpr float ICON_SIZE = 360.0f;
constexpr Vec2 SYMBOL{170.0f, 170.0f};  // the pause sign on the resume button
constexpr float RESUME_HINT_Y = -200.0f;  // below the control, from the icon group's centre
constexpr float TIP_Y = -440.0f;
constexpr Vec2 TIP_PANEL{940.0f, 600.0f};
// The heading and the tip stay well inside the panel's paper (its edge is 69 units in from the
// panel's sides and 44 from its top and bottom); a tip of up to 120 letters takes six lines.
constexpr float TIP_HEADING_Y = -66.0f;  // the heading's top, from the panel's
constexpr Vec2 TIP_TEXT_AT{0.0f, -50.0f};
constexpr Vec2 TIP_TEXT{740.0f, 360.0f};
constexpr float TIP_FONT = 50.0f;

// Three numbers, one per beep of the resume countdown, each popping in as its beep sounds.
class Countdown final : public AnimatorController {
public:
    Countdown(Ref<Object> target, Ref<Text> label) : object(std::move(target)), digit(std::move(label)) {}
    void Tick(Animator& animator, float dt) override {
        if (animator.ConsumeTrigger(AnimParams::COUNTDOWN)) clock = 0.0f;
        Object* o = object.Get();
        if (o == nullptr) return;
        if (clock < 0.0f) {
            o->GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
            return;
        }
        const double step = Manager::COUNTDOWN_STEP;
        const int shown = 3 - static_cast<int>(clock / step);
        if (shown <= 0) {
            clock = -1.0f;
            o->GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
            return;
        }
        if (Text* t = digit.Get()) t->text = std::to_string(shown);
        const float u = static_cast<float>(std::fmod(clock, step) / step);
        const float pop = u < 0.25f ? 0.6f + 1.8f * u : 1.05f - 0.05f * std::min(1.0f, (u - 0.25f) * 4.0f);
        o->GetTransform().SetLocalScale({pop, pop, 1.0f});
        clock += dt;
    }
    void Reset(Animator& /*animator*/) override {
        clock = -1.0f;
        if (Object* o = object.Get()) o->GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    }

private:
    Ref<Object> object;
    Ref<Text> digit;
    float clock = -1.0f;  // seconds into the countdown; negative when none runs
};
}  // namespace

PauseScreen BuildPauseScreen(SceneContext& ctx) {
    World& w = ctx.world;
    PauseScreen screen;
    Object& canvas = MakeCanvas(w, "PauseCanvas", Layers::UI, CANVAS_ORDER);
    screen.canvas = &canvas;

    // The backdrop takes every touch: nothing under the pause screen can be pressed.
    Object& backdrop = MakeUi(w, canvas, "Backdrop", {0.0f, 0.0f}, {1.0f, 1.0f}, CENTER, {}, {});
    AddImage(backdrop, nullptr, DIM).raycastTarget = true;
    Object& pattern = MakeUiAt(w, canvas, "Pattern", CENTER, {}, PATTERN_SIZE);
    Image& tiles = AddImage(pattern, ctx.art.UiSprite("pause_pattern", {PATTERN_TILE, PATTERN_TILE}), PATTERN);
    tiles.raycastTarget = false;
    tiles.wrapTexture = true;
    tiles.uvRect = {0.0f, 0.0f, PATTERN_SIZE.x / PATTERN_TILE, PATTERN_SIZE.y / PATTERN_TILE};

    Object& title = MakeUiAt(w, canvas, "PausedTitle", CENTER, {0.0f, TITLE_Y}, {1000.0f, 170.0f});
    AddText(title, "Paused", 140.0f, GOLD, TextAlign::Center, INK);

    Object& icon = MakeUiAt(w, canvas, "PauseIcon", CENTER, {0.0f, ICON_Y}, {ICON_SIZE, ICON_SIZE + 200.0f});
    Button& resume = MakeIconButton(w, icon, "ResumeButton", CENTER, {0.0f, 100.0f}, {ICON_SIZE, ICON_SIZE},
                                    ctx.art.UiSprite("button_round", {ICON_SIZE, ICON_SIZE}), SYMBOL,
                                    ctx.art.UiSprite("icon_pause", SYMBOL), nullptr);
    Object& hint = MakeUiAt(w, icon, "ResumeHint", CENTER, {0.0f, RESUME_HINT_Y}, {900.0f, 100.0f});
    AddText(hint, "Tap to play on", 64.0f, CREAM, TextAlign::Center, INK);
    screen.icon = &icon;
    screen.resume = &resume;

    Object& digits = MakeUiAt(w, canvas, "Countdown", CENTER, {0.0f, ICON_Y + 100.0f}, {500.0f, 420.0f});
    Text& number = AddText(digits, "3", 360.0f, GOLD, TextAlign::Center, INK);
    digits.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    Animator& countdown = digits.AddComponent<Animator>();
    countdown.unscaledTime = true;  // it runs while the game is still paused
    countdown.SetController(std::make_unique<Countdown>(&digits, &number));
    screen.countdown = &countdown;

    Object& panel = MakeUiAt(w, canvas, "TipPanel", CENTER, {0.0f, TIP_Y}, TIP_PANEL);
    AddImage(panel, ctx.art.UiSprite("panel", TIP_PANEL)).raycastTarget = false;
    Object& heading = MakeUiAt(w, panel, "TipHeading", {0.5f, 1.0f}, {0.0f, TIP_HEADING_Y}, {700.0f, 90.0f});
    AddText(heading, "Did you know?", 64.0f, GOLD, TextAlign::Center, INK);
    Object& tipText = MakeUiAt(w, panel, "Tip", CENTER, TIP_TEXT_AT, TIP_TEXT);
    screen.tip = &AddText(tipText, "", TIP_FONT, INK);

    // Esc is the resume control's twin, as it is the pause button's (and, like it, does nothing
    // while the countdown runs).
    ScreenKeys& keys = canvas.AddComponent<ScreenKeys>();
    keys.onCancel = [r = Ref<Button>(&resume)] {
        if (Button* b = r.Get()) {
            b->PointerDown();
            b->PointerUp(true);
        }
    };
    keys.defaultFocus = {&resume};

    canvas.SetActive(false);
    return screen;
}

}  // namespace oink
