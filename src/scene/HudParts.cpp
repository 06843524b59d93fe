// The canvases: heads-up display (score, best, coins, pause), instructions, title logo, the
// game-over screens, the splash, the how-to-play window and the menu shell's objects.
#include <array>

#include "ads/AdManager.h"
#include "flow/CanvasFader.h"
#include "flow/Manager.h"
#include "flow/Score.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "play/Boat.h"
#include "scene/Animations.h"
#include "scene/ArtLibrary.h"
#include "scene/Builders.h"
#include "scene/CenteredRow.h"
#include "scene/Content.h"
#include "scene/MenuPanelScreen.h"
#include "scene/ShowcaseScreen.h"
#include "scene/UiWorldAnchor.h"
#include "ui/FakeLeaderboard.h"
#include "ui/TutorialWindow.h"
#include "ui/UIScript.h"

namespace oink {

namespace {
const Color INK = Color::FromHex(0x3b2530);
const Color CREAM = Color::FromHex(0xfff8e7);
const Color GOLD = Color::FromHex(0xffd23f);
constexpr Vec2 TOP_CENTER{0.5f, 1.0f};
constexpr Vec2 CENTER{0.5f, 0.5f};
constexpr Vec2 BOTTOM_CENTER{0.5f, 0.0f};
constexpr Vec2 TOP_LEFT{0.0f, 1.0f};
constexpr Vec2 TOP_RIGHT{1.0f, 1.0f};

Object& Label(World& w, Object& parent, std::string name, Vec2 anchor, Vec2 pos, Vec2 size, std::string text,
              float fontSize, Color colour = CREAM) {
    Object& o = MakeUiAt(w, parent, std::move(name), anchor, pos, size);
    AddText(o, std::move(text), fontSize, colour, TextAlign::Center, INK);
    return o;
}

// The HUD score: four digit slots side by side, each with its own bounce.
void BuildScore(SceneContext& ctx, Object& hud, Manager& manager) {
    World& w = ctx.world;
    Object& display = MakeUiAt(w, hud, "Score", TOP_CENTER, {0.0f, -200.0f}, {600.0f, 220.0f});
    Score& score = display.AddComponent<Score>();
    display.AddComponent<CenteredRow>().spacing = 140.0f;
    Animator& parent = display.AddComponent<Animator>();
    parent.SetController(MakePulse(&display, "Stretch", 0.15f, 0.25f));
    score.parentAnimator = &parent;
    // Slots hold the score's characters from the left; the display is laid out for four.
    for (std::size_t i = 0; i < Score::SLOTS; ++i) {
        Object& slot = MakeUiAt(w, display, "Digit" + std::to_string(i), {0.0f, 0.5f},
                                {90.0f + 140.0f * static_cast<float>(i), 0.0f}, {140.0f, 220.0f});
        score.text[i] = &AddText(slot, "0", 200.0f, CREAM, TextAlign::Center, INK);
        Animator& bounce = slot.AddComponent<Animator>();
        bounce.SetController(MakePulse(&slot, "Bounce_01", 0.3f, 0.25f));
        score.animator[i] = &bounce;
        score.digit[i] = &slot;
    }
    manager.scoreUI = &score;
}

// The counter has a canvas of its own: the menus move it in front of their panels and back.
Canvas& BuildCoinCounter(SceneContext& ctx, Manager& manager) {
    World& w = ctx.world;
    Object& canvas = MakeCanvas(w, "CoinkCanvas", Layers::UI, 2);
    Object& counter = MakeUiAt(w, canvas, "CoinCounter", TOP_RIGHT, {-40.0f, -60.0f}, {360.0f, 120.0f});
    Object& icon = MakeUiAt(w, counter, "CoinIcon", {1.0f, 0.5f}, {0.0f, 0.0f}, {110.0f, 110.0f});
    AddImage(icon, ctx.art.Sprite("coin_icon", {110.0f, 110.0f}));
    Object& text = MakeUiAt(w, counter, "CoinText", {1.0f, 0.5f}, {-130.0f, 0.0f}, {240.0f, 110.0f});
    manager.coinkText = &AddText(text, "0", 84.0f, CREAM, TextAlign::Right, INK);
    Animator& pulse = counter.AddComponent<Animator>();
    pulse.SetController(MakePulse(&icon, "Increase", 0.35f, 0.3f));
    manager.coinkAnimator = &pulse;
    // Coins fly to a world point that follows the icon on the screen.
    Object& target = MakeChild(w, nullptr, "CoinIconTarget");
    target.AddComponent<UiWorldAnchor>().element = icon.GetComponent<RectTransform>();
    manager.coinkIcon = &target;
    return *canvas.GetComponent<Canvas>();
}

void BuildGameOver(SceneContext& ctx, Manager& manager) {
    World& w = ctx.world;
    Object& canvas = MakeCanvas(w, "GameOverCanvas", Layers::UI, 10);
    Object& panel = MakeUiAt(w, canvas, "Panel", CENTER, {0.0f, -90.0f}, {900.0f, 900.0f});
    AddImage(panel, ctx.art.Sprite("panel", {900.0f, 900.0f}));
    Label(w, panel, "Title", TOP_CENTER, {0.0f, -115.0f}, {800.0f, 130.0f}, "Game Over", 100.0f, GOLD);
    Label(w, panel, "ScoreCaption", CENTER, {0.0f, 175.0f}, {800.0f, 80.0f}, "Score", 64.0f);
    Object& scoreText = Label(w, panel, "GameOverScore", CENTER, {0.0f, 40.0f}, {800.0f, 170.0f}, "0", 160.0f);
    if (Score* score = manager.scoreUI.Get()) score->gameOverScoreText = scoreText.GetComponent<Text>();
    Manager* m = &manager;
    MakeButton(w, panel, "MenuButton", BOTTOM_CENTER, {-190.0f, 150.0f}, {200.0f, 200.0f},
               ctx.art.Sprite("button_round", {200.0f, 200.0f}), [m] { m->ResetGame(); });
    MakeButton(w, panel, "PlayAgainButton", BOTTOM_CENTER, {190.0f, 150.0f}, {200.0f, 200.0f},
               ctx.art.Sprite("button_round", {200.0f, 200.0f}), [m] { m->RestartGame(); });
    Object* menu = w.FindObject("MenuButton");
    Object* again = w.FindObject("PlayAgainButton");
    AddImage(MakeUiAt(w, *menu, "Icon", CENTER, {}, {100.0f, 100.0f}), ctx.art.Sprite("icon_home", {100.0f, 100.0f}))
        .raycastTarget = false;
    AddImage(MakeUiAt(w, *again, "Icon", CENTER, {}, {100.0f, 100.0f}), ctx.art.Sprite("icon_retry", {100.0f, 100.0f}))
        .raycastTarget = false;
    manager.gameOverCanvas = &canvas;

    Object& coins = MakeCanvas(w, "GameOverCoinkCanvas", Layers::UI, 11);
    Object& coinPanel = MakeUiAt(w, coins, "CoinPanel", CENTER, {0.0f, -690.0f}, {620.0f, 160.0f});
    AddImage(coinPanel, ctx.art.Sprite("button_wide", {520.0f, 170.0f}));
    AddImage(MakeUiAt(w, coinPanel, "CoinIcon", {0.0f, 0.5f}, {60.0f, 0.0f}, {96.0f, 96.0f}),
             ctx.art.Sprite("coin_icon", {110.0f, 110.0f}))
        .raycastTarget = false;
    Label(w, coinPanel, "Caption", CENTER, {60.0f, 0.0f}, {440.0f, 110.0f}, "Coinks saved", 56.0f, CREAM);
    manager.gameOverCoinkCanvas = &coins;

    // The new-best badge pops in over the best score.
    Object& stingerCanvas = MakeCanvas(w, "StingerCanvas", Layers::UI, 12);
    Object& stinger = Label(w, stingerCanvas, "NewBest", TOP_CENTER, {0.0f, -560.0f}, {700.0f, 120.0f}, "New Best!",
                            96.0f, GOLD);
    stinger.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    Animator& a = stingerCanvas.AddComponent<Animator>();
    a.SetController(MakeShowWhile(&stinger, "New Best"));
    manager.highScoreStinger = &a;
}

void BuildSplash(SceneContext& ctx) {
    World& w = ctx.world;
    Object& canvas = MakeCanvas(w, "SplashCanvas", Layers::OVERLAY, 100);
    CanvasGroup& group = canvas.AddComponent<CanvasGroup>();
    Object& picture = MakeUi(w, canvas, "SplashArt", {0.0f, 0.0f}, {1.0f, 1.0f}, CENTER, {}, {});
    AddImage(picture, ctx.art.Sprite("splash", {1080.0f, 2340.0f}));
    Label(w, canvas, "SplashTitle", CENTER, {0.0f, 520.0f}, {1000.0f, 240.0f}, "Oink Ahoy", 180.0f, GOLD);
    CanvasFader& fader = canvas.AddComponent<CanvasFader>();
    fader.showTime = ctx.content.tuning.splash.showTime;
    fader.fadeTime = ctx.content.tuning.splash.fadeTime;
    fader.canvasGroup = &group;
}

void BuildTutorial(SceneContext& ctx, Manager& manager) {
    World& w = ctx.world;
    Object& canvas = MakeCanvas(w, "TutorialCanvas", Layers::UI, 40);
    TutorialWindow& window = canvas.AddComponent<TutorialWindow>();
    Object& panel = MakeUiAt(w, canvas, "Panel", CENTER, {0.0f, 0.0f}, {900.0f, 1200.0f});
    AddImage(panel, ctx.art.Sprite("panel", {900.0f, 900.0f}));
    Label(w, panel, "Title", TOP_CENTER, {0.0f, -120.0f}, {800.0f, 120.0f}, "How to play", 96.0f, GOLD);
    Object& phone = MakeUiAt(w, panel, "Phone", CENTER, {0.0f, 120.0f}, {270.0f, 468.0f});
    AddImage(phone, ctx.art.Sprite("phone", {300.0f, 520.0f})).raycastTarget = false;
    Object& hand = MakeUiAt(w, phone, "Hand", CENTER, {60.0f, -120.0f}, {160.0f, 160.0f});
    AddImage(hand, ctx.art.Sprite("hand", {160.0f, 160.0f})).raycastTarget = false;
    Label(w, panel, "Hint", CENTER, {0.0f, -250.0f}, {820.0f, 210.0f},
          "Hold to sail right,\nlet go to sail left.\nKeep the pig bouncing!", 52.0f);
    Animator& popup = canvas.AddComponent<Animator>();
    popup.SetController(MakeShowWhile(&panel, "Show Popup"));
    window.popupAnimator = &popup;
    window.phoneAnimator = &phone.AddComponent<Animator>();
    TutorialWindow* tw = &window;
    const SpriteRef wide = ctx.art.Sprite("button_wide", {520.0f, 170.0f});
    Button& next = MakeButton(w, panel, "TutorialNext", BOTTOM_CENTER, {130.0f, 130.0f}, {340.0f, 140.0f}, wide,
                              [tw] { tw->NextButton(); });
    Button& close = MakeButton(w, panel, "TutorialClose", BOTTOM_CENTER, {130.0f, 130.0f}, {340.0f, 140.0f}, wide,
                               [tw] { tw->CloseButton(); });
    MakeButton(w, panel, "TutorialBack", BOTTOM_CENTER, {-230.0f, 130.0f}, {300.0f, 140.0f}, wide,
               [tw] { tw->BackButton(); });
    Label(w, next.GetObject(), "Label", CENTER, {}, {300.0f, 110.0f}, "Next", 64.0f);
    Label(w, close.GetObject(), "Label", CENTER, {}, {300.0f, 110.0f}, "Got it!", 64.0f);
    Label(w, *w.FindObject("TutorialBack"), "Label", CENTER, {}, {280.0f, 110.0f}, "Back", 64.0f);
    window.nextButton = &next.GetObject();
    window.closeButton = &close.GetObject();
    close.GetObject().SetActive(false);
    canvas.SetActive(false);
    manager.tutorialWindow = &window;
}

}  // namespace

void BuildHud(SceneContext& ctx, Manager& manager, const PigIDListRef& catalogue) {
    World& w = ctx.world;
    Object& hud = MakeCanvas(w, "HudCanvas", Layers::UI, 0);
    BuildScore(ctx, hud, manager);
    Canvas& coinCanvas = BuildCoinCounter(ctx, manager);
    Object& best = Label(w, hud, "HighScore", TOP_CENTER, {0.0f, -420.0f}, {900.0f, 140.0f}, "", 100.0f, GOLD);
    manager.highScore = best.GetComponent<Text>();

    Object& pauseCanvas = MakeCanvas(w, "PauseButtonCanvas", Layers::UI, 5);
    Button& pause = MakeButton(w, pauseCanvas, "PauseButton", TOP_LEFT, {40.0f, -60.0f}, {150.0f, 150.0f},
                               ctx.art.Sprite("button_round", {200.0f, 200.0f}), nullptr);
    pause.GetObject().GetComponent<RectTransform>()->pivot = {0.0f, 1.0f};
    AddImage(MakeUiAt(w, pause.GetObject(), "Icon", CENTER, {}, {80.0f, 80.0f}),
             ctx.art.Sprite("icon_pause", {100.0f, 100.0f}))
        .raycastTarget = false;
    manager.pauseButtonCanvas = &pauseCanvas;

    // The start gesture's two instructions and the title logo.
    Object& menuCanvas = MakeCanvas(w, "MenuCanvas", Layers::UI, 1);
    Object& right = Label(w, menuCanvas, "MoveRightText", BOTTOM_CENTER, {0.0f, 520.0f}, {1000.0f, 120.0f},
                          "Hold to sail right  >>", 72.0f);
    Object& left = Label(w, menuCanvas, "MoveLeftText", BOTTOM_CENTER, {0.0f, 520.0f}, {1000.0f, 120.0f},
                         "<<  Let go to sail left", 72.0f);
    if (Boat* boat = manager.boatScript.Get()) {
        boat->moveRightText = &right;
        boat->moveLeftText = &left;
    }
    Object& logo = MakeUiAt(w, menuCanvas, "Logo", TOP_CENTER, {0.0f, -520.0f}, {900.0f, 420.0f});
    AddImage(logo, ctx.art.Sprite("logo_badge", {900.0f, 420.0f})).raycastTarget = false;
    Label(w, logo, "LogoTitle", CENTER, {0.0f, 10.0f}, {820.0f, 220.0f}, "Oink Ahoy", 170.0f, GOLD);
    logo.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    Animator& logoAnimator = logo.AddComponent<Animator>();
    logoAnimator.SetController(MakeLogo(&logo, 1400.0f));
    manager.logoAnimator = &logoAnimator;

    BuildGameOver(ctx, manager);
    BuildTutorial(ctx, manager);
    BuildSplash(ctx);

    // The menu shell: switched on by the Manager's first frame.
    const MenuPanelScreen menu = BuildMenuPanel(ctx, catalogue, coinCanvas);
    const ShowcaseScreen showcase = BuildShowcase(ctx, *menu.ui);
    menu.ui->showcase = showcase.showcase;
    Object& leaderboard = MakeUiAt(w, *menu.canvas, "Leaderboard", CENTER, {}, {900.0f, 1600.0f});
    menu.ui->leaderboard = &leaderboard.AddComponent<FakeLeaderboard>();
    leaderboard.SetActive(false);
    manager.uiScript = menu.ui;

    manager.adManager = &MakeChild(w, nullptr, "AdManager").AddComponent<AdManager>();
}

}  // namespace oink
