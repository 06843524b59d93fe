// The HUD's layout: the score's four digit slots centred at the top, the coins at the top right,
// the pause button at the top left.
#include "scene/screens/HudScreen.h"

#include "coins/CoinkCounter.h"
#include "flow/Score.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "scene/art/ArtLibrary.h"
#include "scene/screens/CenteredRow.h"
#include "scene/screens/ClearOfSidePosts.h"
#include "scene/content/Content.h"
#include "scene/screens/MenuKit.h"
#include "platform/ui/UiWorldAnchor.h"

namespace oink {

namespace {
constexpr int HUD_ORDER = 0;
constexpr int COINS_ORDER = 2;
constexpr int PAUSE_ORDER = 5;
constexpr Vec2 SCORE_AT{0.0f, -200.0f};
constexpr Vec2 SCORE{600.0f, 220.0f};
constexpr float DIGIT_STEP = 140.0f;
constexpr Vec2 DIGIT{140.0f, 220.0f};
constexpr float DIGIT_FONT = 200.0f;
constexpr Vec2 COUNTER_AT{-40.0f, -60.0f};
constexpr Vec2 COUNTER{360.0f, 120.0f};
constexpr Vec2 COIN_ICON{110.0f, 110.0f};
constexpr Vec2 COIN_TEXT_AT{-130.0f, 0.0f};
constexpr Vec2 COIN_TEXT{240.0f, 110.0f};
constexpr float COIN_FONT = 84.0f;
constexpr Vec2 PAUSE_AT{40.0f, -60.0f};
constexpr Vec2 PAUSE{150.0f, 150.0f};
constexpr Vec2 PAUSE_ICON{80.0f, 80.0f};

// A corner element moves in from behind the side posts on screens wider than the play area.
void KeepClearOfPosts(SceneContext& ctx, Object& element, int side) {
    ClearOfSidePosts& clear = element.AddComponent<ClearOfSidePosts>();
    clear.element = element.GetComponent<RectTransform>();
    clear.side = side;
    clear.postInnerX = ctx.content.tuning.world.wallX;
    clear.Remember();
}

// Four digit slots side by side, each with its own bounce.
Score& BuildScore(SceneContext& ctx, Object& hud) {
    World& w = ctx.world;
    Object& display = MakeUiAt(w, hud, "Score", TOP_CENTER, SCORE_AT, SCORE);
    Score& score = display.AddComponent<Score>();
    display.AddComponent<CenteredRow>().spacing = DIGIT_STEP;
    Animator& stretch = display.AddComponent<Animator>();
    stretch.SetStateMachine(ctx.content.animations.Machine("score_display"));
    score.parentAnimator = &stretch;
    // Slots hold the score's characters from the left; the display is laid out for four.
    for (std::size_t i = 0; i < Score::SLOTS; ++i) {
        Object& slot = MakeUiAt(w, display, "Digit" + std::to_string(i), {0.0f, 0.5f},
                                {90.0f + DIGIT_STEP * static_cast<float>(i), 0.0f}, DIGIT);
        score.text[i] = &AddText(slot, "0", DIGIT_FONT, MenuColors::CREAM, TextAlign::Center, MenuColors::INK);
        Animator& bounce = slot.AddComponent<Animator>();
        bounce.SetStateMachine(ctx.content.animations.Machine("score_digit"));
        score.animator[i] = &bounce;
        score.digit[i] = &slot;
    }
    return score;
}

CoinCounterScreen BuildCoinCounter(SceneContext& ctx) {
    World& w = ctx.world;
    CoinCounterScreen coins;
    Object& canvas = MakeCanvas(w, "CoinkCanvas", Layers::UI, COINS_ORDER);
    coins.canvas = canvas.GetComponent<Canvas>();
    Object& counter = MakeUiAt(w, canvas, "CoinCounter", TOP_RIGHT, COUNTER_AT, COUNTER);
    KeepClearOfPosts(ctx, counter, 1);
    Object& icon = MakeUiAt(w, counter, "CoinIcon", RIGHT, {}, COIN_ICON);
    AddImage(icon, ctx.art.UiSprite("coin_icon", COIN_ICON));
    coins.text = &MenuLabel(w, counter, "CoinText", RIGHT, COIN_TEXT_AT, COIN_TEXT, "0", COIN_FONT, MenuColors::CREAM,
                            TextAlign::Right, MenuColors::INK);
    Animator& pulse = counter.AddComponent<Animator>();
    pulse.SetStateMachine(ctx.content.animations.Machine("coin_counter"));
    coins.animator = &pulse;
    CoinkCounter& view = counter.AddComponent<CoinkCounter>();
    view.wallet = ctx.wallet;
    view.label = coins.text;
    view.animator = &pulse;
    coins.view = &view;
    Object& target = MakeChild(w, nullptr, "CoinIconTarget");
    target.AddComponent<UiWorldAnchor>().element = icon.GetComponent<RectTransform>();
    coins.iconTarget = &target;
    return coins;
}
}  // namespace

HudScreen BuildHudScreen(SceneContext& ctx) {
    World& w = ctx.world;
    HudScreen screen;
    Object& hud = MakeCanvas(w, "HudCanvas", Layers::UI, HUD_ORDER);
    screen.score = &BuildScore(ctx, hud);
    screen.coins = BuildCoinCounter(ctx);

    Object& pauseCanvas = MakeCanvas(w, "PauseButtonCanvas", Layers::UI, PAUSE_ORDER);
    Button& pause = MakeIconButton(w, pauseCanvas, "PauseButton", TOP_LEFT, PAUSE_AT, PAUSE,
                                   ctx.art.UiSprite("button_round", {200.0f, 200.0f}), PAUSE_ICON,
                                   ctx.art.UiSprite("icon_pause", {100.0f, 100.0f}), nullptr);
    pause.GetObject().GetComponent<RectTransform>()->pivot = TOP_LEFT;
    KeepClearOfPosts(ctx, pause.GetObject(), -1);
    screen.pauseButtonCanvas = &pauseCanvas;
    screen.pauseButton = &pause;
    return screen;
}

}  // namespace oink
