// The canvases: heads-up display (score, best, coins, pause), instructions, title logo, the
// game-over screens, the splash, the how-to-play window and the menu shell's objects.
#include <array>

#include "ads/AdManager.h"
#include "collection/Showcase.h"
#include "environment/RawImagePan.h"
#include "flow/CanvasFader.h"
#include "flow/Manager.h"
#include "flow/Score.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenKeys.h"
#include "platform/ui/Selectable.h"
#include "play/Boat.h"
#include "scene/Animations.h"
#include "scene/ArtLibrary.h"
#include "scene/Builders.h"
#include "scene/CenteredRow.h"
#include "scene/Content.h"
#include "scene/PauseScreen.h"
#include "scene/UiWorldAnchor.h"
#include "ui/FakeLeaderboard.h"
#include "ui/TutorialWindow.h"
#include "ui/UIScript.h"

namespace oink {

namespace {
// Builds the canvases from back to front by their order numbers and stores the handles in the
// Manager's fields. BuildHud is the entry: it makes the score first, because the game-over screen
// later reads manager.scoreUI to attach its own text. The boat script has to be in the Manager
// beforehand if the boat is to receive its instruction lines. Buttons and keys call back through
// plain pointers to the Manager or the tutorial window, so those must outlive the handlers.
const Color INK = Color::FromHex(0x3b2530);
const Color CREAM = Color::FromHex(0xfff8e7);
const Color GOLD = Color::FromHex(0xffd23f);
constexpr Vec2 TOP_CENTER{0.5f, 1.0f};
constexpr Vec2 CENTER{0.5f, 0.5f};
constexpr Vec2 BOTTOM_CENTER{0.5f, 0.0f};
constexpr Vec2 TOP_LEFT{0.0f, 1.0f};
constexpr Vec2 TOP_RIGHT{1.0f, 1.0f};
constexpr float INSTRUCTION_Y = 700.0f;  // the start gesture's lines, from the bottom edge

// Returns the object and not the Text, so a caller that wants to change the words later fetches
// the component with GetComponent<Text>(), as the score and best-score lines do.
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
    // The same 140 as the step between the slots below; the two have to change together.
    display.AddComponent<CenteredRow>().spacing = 140.0f;
    Animator& parent = display.AddComponent<Animator>();
    // This pulse acts on the whole display, while each digit has an animator on its own object, so
    // a stretch and a bounce can run at the same time.
    parent.SetController(MakePulse(&display, "Stretch", 0.15f, 0.25f));
    score.parentAnimator = &parent;
    // Slots hold the score's characters from the left; the display is laid out for four.
    for (std::size_t i = 0; i < Score::SLOTS; ++i) {
        Object& slot = MakeUiAt(w, display, "Digit" + std::to_string(i), {0.0f, 0.5f},
                                {90.0f + 140.0f * static_cast<float>(i), 0.0f}, {140.0f, 220.0f});
        // Text, animator and object at one index must belong to the same slot. The offsets run 90,
        // 230, 370 and 510 for four slots; their middle is (90 + 510) / 2 = 300, half of the
        // display's width of 600.
        score.text[i] = &AddText(slot, "0", 200.0f, CREAM, TextAlign::Center, INK);
        Animator& bounce = slot.AddComponent<Animator>();
        bounce.SetController(MakePulse(&slot, "Bounce_01", 0.3f, 0.25f));
        score.animator[i] = &bounce;
        score.digit[i] = &slot;
    }
    // Has to be set before BuildGameOver runs, which looks the score up through this field.
    manager.scoreUI = &score;
}

void BuildCoinCounter(SceneContext& ctx, Object& hud, Manager& manager) {
    World& w = ctx.world;
    Object& counter = MakeUiAt(w, hud, "CoinCounter", TOP_RIGHT, {-40.0f, -60.0f}, {360.0f, 120.0f});
    Object& icon = MakeUiAt(w, counter, "CoinIcon", {1.0f, 0.5f}, {0.0f, 0.0f}, {110.0f, 110.0f});
    AddImage(icon, ctx.art.UiSprite("coin_icon", {110.0f, 110.0f}));
    // Right-aligned and placed left of the icon, so a longer number grows to the left, away from
    // the coin.
    Object& text = MakeUiAt(w, counter, "CoinText", {1.0f, 0.5f}, {-130.0f, 0.0f}, {240.0f, 110.0f});
    manager.coinkText = &AddText(text, "0", 84.0f, CREAM, TextAlign::Right, INK);
    Animator& pulse = counter.AddComponent<Animator>();
    // The animator sits on the counter, but the pulse is made for the icon, so the number beside
    // it keeps its size.
    pulse.SetController(MakePulse(&icon, "Increase", 0.35f, 0.3f));
    manager.coinkAnimator = &pulse;
    // Coins fly to a world point that follows the icon on the screen.
    Object& target = MakeChild(w, nullptr, "CoinIconTarget");
    // The target has no parent and so lies outside the canvas; the anchor needs the icon's
    // RectTransform to follow it.
    target.AddComponent<UiWorldAnchor>().element = icon.GetComponent<RectTransform>();
    manager.coinkIcon = &target;
}

// The game-over screens sit below the sea's surface band, which takes the top 800 canvas units
// on the tallest shape (less on wider ones): nothing is drawn over the boats or the waves.
namespace over {
constexpr Vec2 RAYS_TOP{0.0f, 430.0f};         // from the centre: the light starts at the surface
constexpr float RAYS_HEIGHT = 1150.0f;
constexpr float RAYS_REPEATS = 1.6f;           // beams across the screen
constexpr Vec2 PANEL_AT{0.0f, -150.0f};
constexpr Vec2 PANEL_SIZE{900.0f, 960.0f};     // its top edge at +330
// Each element's top edge, from the panel's top edge.
constexpr float TITLE_TOP = -72.0f;
constexpr float CAPTION_TOP = -195.0f;
// The score's box is 170 high and ends at -255 - 170 = -425, exactly at BEST_TOP. A taller box
// needs the lines below it moved down.
constexpr float SCORE_TOP = -255.0f;
constexpr float BEST_TOP = -425.0f;
constexpr float NEW_BEST_TOP = -525.0f;
constexpr float BUTTONS_BOTTOM = 90.0f;        // from the panel's bottom edge
// Centres at -190 and +190 with buttons 200 wide leave 190 - 100 = 90 on each side of the middle,
// a gap of 180.
constexpr float BUTTONS_X = 190.0f;
// The plaque's top edge is at -790 + 75 = -715 and the panel's bottom edge at -150 - 480 = -630,
// so 85 units stay free between them.
constexpr Vec2 COINS_AT{0.0f, -790.0f};
constexpr Vec2 COINS_SIZE{680.0f, 150.0f};
}  // namespace over

// Makes two canvases, so the plaque with the coins can be shown apart from the score panel and is
// drawn one order above it.
void BuildGameOver(SceneContext& ctx, Manager& manager) {
    World& w = ctx.world;
    Object& canvas = MakeCanvas(w, "GameOverCanvas", Layers::UI, 10);
    // Sunlight through the water, drifting sideways.
    Object& rays = MakeUi(w, canvas, "LightRays", {0.0f, 0.5f}, {1.0f, 0.5f}, TOP_CENTER, over::RAYS_TOP,
                          {0.0f, over::RAYS_HEIGHT});
    Image& light = AddImage(rays, ctx.art.UiSprite("light_rays", {600.0f, 400.0f}), Color::White().WithAlpha(0.5f));
    light.raycastTarget = false;
    // The uv width of 1.6 reaches past the texture's edge at 1, so the image has to repeat there
    // to fill the screen with beams.
    light.wrapTexture = true;
    light.uvRect = {0.0f, 0.0f, over::RAYS_REPEATS, 1.0f};
    RawImagePan& pan = rays.AddComponent<RawImagePan>();
    pan.targetImage = &light;
    pan.xSpeed = ctx.content.tuning.scenery.lightRaysPan;

    Object& panel = MakeUiAt(w, canvas, "Panel", CENTER, over::PANEL_AT, over::PANEL_SIZE);
    AddImage(panel, ctx.art.UiSprite("panel", {900.0f, 900.0f}));
    Label(w, panel, "Title", TOP_CENTER, {0.0f, over::TITLE_TOP}, {800.0f, 130.0f}, "Game Over", 100.0f, GOLD);
    Label(w, panel, "ScoreCaption", TOP_CENTER, {0.0f, over::CAPTION_TOP}, {800.0f, 80.0f}, "Score", 64.0f);
    Object& scoreText =
        Label(w, panel, "GameOverScore", TOP_CENTER, {0.0f, over::SCORE_TOP}, {800.0f, 170.0f}, "0", 160.0f);
    // Without a Score in the Manager the link is skipped, and the label keeps its starting "0".
    if (Score* score = manager.scoreUI.Get()) score->gameOverScoreText = scoreText.GetComponent<Text>();
    Object& best = Label(w, panel, "HighScore", TOP_CENTER, {0.0f, over::BEST_TOP}, {800.0f, 110.0f}, "", 84.0f, GOLD);
    manager.highScore = best.GetComponent<Text>();

    // The new-best badge pops in under the best score.
    Object& stinger =
        Label(w, panel, "NewBest", TOP_CENTER, {0.0f, over::NEW_BEST_TOP}, {760.0f, 110.0f}, "New Best!", 90.0f, GOLD);
    // Zero width and height keep the badge out of sight although its object is active; the
    // animator below brings it up to size.
    stinger.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    Animator& a = stinger.AddComponent<Animator>();
    // The name is the animator's parameter and has to match, letter for letter, the one that the
    // code driving the badge sets.
    a.SetController(MakeShowWhile(&stinger, "New Best"));
    manager.highScoreStinger = &a;

    // The click handlers copy this pointer, so they do not depend on the function's own variables
    // once the build is over.
    Manager* m = &manager;
    const SpriteRef round = ctx.art.UiSprite("button_round", {200.0f, 200.0f});
    Button& menu = MakeButton(w, panel, "MenuButton", BOTTOM_CENTER, {-over::BUTTONS_X, over::BUTTONS_BOTTOM},
                              {200.0f, 200.0f}, round, [m] { m->ResetGame(); });
    Button& again = MakeButton(w, panel, "PlayAgainButton", BOTTOM_CENTER, {over::BUTTONS_X, over::BUTTONS_BOTTOM},
                               {200.0f, 200.0f}, round, [m] { m->RestartGame(); });
    // The icon lies over its button, so it must not catch the tap itself.
    AddImage(MakeUiAt(w, menu.GetObject(), "Icon", CENTER, {}, {100.0f, 100.0f}),
             ctx.art.UiSprite("icon_home", {100.0f, 100.0f}))
        .raycastTarget = false;
    AddImage(MakeUiAt(w, again.GetObject(), "Icon", CENTER, {}, {100.0f, 100.0f}),
             ctx.art.UiSprite("icon_retry", {100.0f, 100.0f}))
        .raycastTarget = false;
    manager.gameOverCanvas = &canvas;

    // A plaque, not a button: what the run brought in.
    Object& coins = MakeCanvas(w, "GameOverCoinkCanvas", Layers::UI, 11);
    Object& coinPanel = MakeUiAt(w, coins, "CoinPanel", CENTER, over::COINS_AT, over::COINS_SIZE);
    AddImage(coinPanel, ctx.art.UiSprite("banner", over::COINS_SIZE)).raycastTarget = false;
    AddImage(MakeUiAt(w, coinPanel, "CoinIcon", {0.0f, 0.5f}, {40.0f, 0.0f}, {96.0f, 96.0f}),
             ctx.art.UiSprite("coin_icon", {110.0f, 110.0f}))
        .raycastTarget = false;
    Object& saved = MakeUiAt(w, coinPanel, "CoinksSaved", {0.0f, 0.5f}, {160.0f, 0.0f}, {500.0f, 110.0f});
    // Starting text only; the Manager keeps the Text so that the run's own amount can replace it.
    manager.gameOverCoinkText = &AddText(saved, "0 coinks saved", 52.0f, CREAM, TextAlign::Left, INK);
    manager.gameOverCoinkCanvas = &coins;
}

void BuildSplash(SceneContext& ctx) {
    World& w = ctx.world;
    Object& canvas = MakeCanvas(w, "SplashCanvas", Layers::OVERLAY, 100);
    // The group sits on the canvas above both the picture and the title, so a fade through it
    // takes the two together.
    CanvasGroup& group = canvas.AddComponent<CanvasGroup>();
    Object& picture = MakeUi(w, canvas, "SplashArt", {0.0f, 0.0f}, {1.0f, 1.0f}, CENTER, {}, {});
    AddImage(picture, ctx.art.UiSprite("splash", {1080.0f, 2340.0f}));
    Label(w, canvas, "SplashTitle", CENTER, {0.0f, 520.0f}, {1000.0f, 240.0f}, "Oink Ahoy", 180.0f, GOLD);
    CanvasFader& fader = canvas.AddComponent<CanvasFader>();
    // Both times come from the tuning data, so the splash is adjusted there and not here.
    fader.showTime = ctx.content.tuning.splash.showTime;
    fader.fadeTime = ctx.content.tuning.splash.fadeTime;
    fader.canvasGroup = &group;
}

// The how-to-play window ends above the menu's instruction line, which stays in view below it.
namespace tutorial {
// With a height of 1240 the window's bottom edge lies at 230 - 620 = -390 from the centre. Raising
// the height or lowering the window brings it closer to the instruction line.
constexpr Vec2 PANEL_AT{0.0f, 230.0f};
constexpr Vec2 PANEL_SIZE{900.0f, 1240.0f};
constexpr float TITLE_Y = -115.0f;         // from the panel's top edge
constexpr Vec2 PHONE_AT{0.0f, 170.0f};     // from the panel's centre
constexpr Vec2 PHONE_SIZE{240.0f, 416.0f};
// The phone ends at 170 - 208 = -38 and the hint's box starts at -175 + 115 = -60, which leaves 22
// units between them.
constexpr Vec2 HINT_AT{0.0f, -175.0f};
constexpr Vec2 HINT_SIZE{820.0f, 230.0f};
constexpr float BUTTONS_Y = 110.0f;        // from the panel's bottom edge
}  // namespace tutorial

// The TutorialWindow sits on the canvas and gets its strip, pointer, sprites, animators and
// buttons as fields. The canvas is switched off at the end, once all of this is in place.
void BuildTutorial(SceneContext& ctx, Manager& manager) {
    World& w = ctx.world;
    Object& canvas = MakeCanvas(w, "TutorialCanvas", Layers::UI, 40);
    TutorialWindow& window = canvas.AddComponent<TutorialWindow>();
    Object& panel = MakeUiAt(w, canvas, "Panel", CENTER, tutorial::PANEL_AT, tutorial::PANEL_SIZE);
    AddImage(panel, ctx.art.UiSprite("panel", {900.0f, 900.0f}));
    panel.AddComponent<RectMask>();  // the page off to the side stays hidden
    Label(w, panel, "Title", TOP_CENTER, {0.0f, tutorial::TITLE_Y}, {800.0f, 120.0f}, "How to play", 96.0f, GOLD);
    // Two pages side by side on a strip; the strip's x is +half a page on the first page.
    constexpr float PAGE_W = 900.0f;
    Object& strip = MakeUiAt(w, panel, "PageStrip", CENTER, {PAGE_W * 0.5f, 0.0f}, {PAGE_W * 2.0f, 900.0f});
    window.movingWindow = strip.GetComponent<RectTransform>();
    // The curve gives the strip's x: 1 maps to +450 and 0 to -450. The first page is centred a
    // quarter along the 1800-wide strip, at -450 from its middle, so +450 brings it to the panel's
    // centre and -450 does the same for the second. Running the curve from 1 to 0 turns the page
    // forward.
    window.movementCurve = AnimationCurve::EaseInOut(0.0f, -PAGE_W * 0.5f, 1.0f, PAGE_W * 0.5f);
    Object& first = MakeUiAt(w, strip, "Page1", {0.25f, 0.5f}, {}, {PAGE_W, 900.0f});
    Object& second = MakeUiAt(w, strip, "Page2", {0.75f, 0.5f}, {}, {PAGE_W, 900.0f});
    Object& phone = MakeUiAt(w, first, "Phone", CENTER, tutorial::PHONE_AT, tutorial::PHONE_SIZE);
    AddImage(phone, ctx.art.UiSprite("phone", {300.0f, 520.0f})).raycastTarget = false;
    Object& hand = MakeUiAt(w, phone, "Hand", CENTER, {55.0f, -105.0f}, {140.0f, 140.0f});
    window.pointer = &AddImage(hand, ctx.art.UiSprite("hand", {160.0f, 160.0f}));
    window.pointer->raycastTarget = false;
    // Keeps the hand's sprite beside the hoof's, so the pointer image can switch to the hoof and
    // back again.
    window.handPointer = window.pointer->sprite;
    window.hoofPointer = ctx.art.UiSprite("hoof", {160.0f, 160.0f});
    Object& badge = MakeUiAt(w, phone, "PhoneLogo", CENTER, {0.0f, 150.0f}, {60.0f, 60.0f});
    // Starts without a sprite. The window gets one logo for each platform, and the choice between
    // them is left to it.
    window.hamPhoneLogo = &AddImage(badge, nullptr);
    window.hamPhoneLogo->raycastTarget = false;
    window.androidSprite = ctx.art.UiSprite("phone_logo_android", {60.0f, 60.0f});
    window.iosSprite = ctx.art.UiSprite("phone_logo_ios", {60.0f, 60.0f});
    Label(w, first, "Hint", CENTER, tutorial::HINT_AT, tutorial::HINT_SIZE, "Hold to sail right,\nlet go to sail left.",
          52.0f);
    Label(w, second, "Hint", CENTER, {}, tutorial::HINT_SIZE, "Keep the pig bouncing!\nEvery bounce scores.", 52.0f);
    Animator& popup = canvas.AddComponent<Animator>();
    // The animator is on the canvas, but the popup movement is made for the panel inside it.
    popup.SetController(MakeShowWhile(&panel, "Show Popup"));
    window.popupAnimator = &popup;
    window.phoneAnimator = &phone.AddComponent<Animator>();
    TutorialWindow* tw = &window;
    const SpriteRef wide = ctx.art.UiSprite("button_wide", {520.0f, 170.0f});
    // Next and close share one place, because only one of them should be visible at a time. Next
    // spans 130 - 170 = -40 to 300 and back ends at -230 + 150 = -80, so 40 units separate the
    // two.
    Button& next = MakeButton(w, panel, "TutorialNext", BOTTOM_CENTER, {130.0f, tutorial::BUTTONS_Y},
                              {340.0f, 140.0f}, wide, [tw] { tw->NextButton(); });
    Button& close = MakeButton(w, panel, "TutorialClose", BOTTOM_CENTER, {130.0f, tutorial::BUTTONS_Y},
                               {340.0f, 140.0f}, wide, [tw] { tw->CloseButton(); });
    Button& back = MakeButton(w, panel, "TutorialBack", BOTTOM_CENTER, {-230.0f, tutorial::BUTTONS_Y},
                              {300.0f, 140.0f}, wide, [tw] { tw->BackButton(); });
    Label(w, next.GetObject(), "Label", CENTER, {}, {300.0f, 110.0f}, "Next", 64.0f);
    Label(w, close.GetObject(), "Label", CENTER, {}, {300.0f, 110.0f}, "Got it!", 64.0f);
    Label(w, back.GetObject(), "Label", CENTER, {}, {280.0f, 110.0f}, "Back", 64.0f);
    window.nextButton = &next.GetObject();
    window.closeButton = &close.GetObject();
    // The window opens on its first page, where Next belongs in the place the two buttons share.
    close.GetObject().SetActive(false);
    canvas.SetActive(false);
    manager.tutorialWindow = &window;
}

}  // namespace

// The order of the calls matters: the score comes before the game-over screen, and the menu shell
// last among the canvases. The catalogue is only passed on to the UIScript.
void BuildHud(SceneContext& ctx, Manager& manager, const PigIDListRef& catalogue) {
    World& w = ctx.world;
    Object& hud = MakeCanvas(w, "HudCanvas", Layers::UI, 0);
    BuildScore(ctx, hud, manager);
    BuildCoinCounter(ctx, hud, manager);

    Object& pauseCanvas = MakeCanvas(w, "PauseButtonCanvas", Layers::UI, 5);
    Manager* m = &manager;
    Button& pause = MakeButton(w, pauseCanvas, "PauseButton", TOP_LEFT, {40.0f, -60.0f}, {150.0f, 150.0f},
                               ctx.art.UiSprite("button_round", {200.0f, 200.0f}), [m] { m->PauseGame(); });
    // With the pivot in the button's own top-left corner, the offset of 40 and -60 is the distance
    // from the screen's corner to the button's edges and not to its middle.
    pause.GetObject().GetComponent<RectTransform>()->pivot = {0.0f, 1.0f};
    // The icon lets taps through to the button under it.
    AddImage(MakeUiAt(w, pause.GetObject(), "Icon", CENTER, {}, {80.0f, 80.0f}),
             ctx.art.UiSprite("icon_pause", {100.0f, 100.0f}))
        .raycastTarget = false;
    // During a run Esc pauses.
    pauseCanvas.AddComponent<ScreenKeys>().onCancel = [m] { m->PauseGame(); };
    manager.pauseButtonCanvas = &pauseCanvas;

    // The start gesture's two instructions and the title logo.
    Object& menuCanvas = MakeCanvas(w, "MenuCanvas", Layers::UI, 1);
    // Above the enemy boat's sail, and below the how-to-play window.
    Object& right = Label(w, menuCanvas, "MoveRightText", BOTTOM_CENTER, {0.0f, INSTRUCTION_Y}, {1000.0f, 120.0f},
                          "Hold to sail right  >>", 72.0f);
    // Same place and size as the line above, so the two would cover each other if both were shown;
    // the boat is given both objects.
    Object& left = Label(w, menuCanvas, "MoveLeftText", BOTTOM_CENTER, {0.0f, INSTRUCTION_Y}, {1000.0f, 120.0f},
                         "<<  Let go to sail left", 72.0f);
    // Without a boat script in the Manager the two lines are still built, but the boat is not told
    // of them.
    if (Boat* boat = manager.boatScript.Get()) {
        boat->moveRightText = &right;
        boat->moveLeftText = &left;
    }
    Object& logo = MakeUiAt(w, menuCanvas, "Logo", TOP_CENTER, {0.0f, -520.0f}, {900.0f, 420.0f});
    AddImage(logo, ctx.art.UiSprite("logo_badge", {900.0f, 420.0f})).raycastTarget = false;
    // One line on the ribbon's band (its middle is 48 units above the badge's centre, and some
    // 700 wide between the tails); the box is wide enough that the title never wraps.
    Label(w, logo, "LogoTitle", CENTER, {0.0f, 48.0f}, {860.0f, 150.0f}, "Oink Ahoy", 108.0f, GOLD);
    // The logo and the title inside it start at no size, so nothing is seen until the animator
    // scales them up.
    logo.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    Animator& logoAnimator = logo.AddComponent<Animator>();
    logoAnimator.SetController(MakeLogo(&logo, 1400.0f));
    manager.logoAnimator = &logoAnimator;

    BuildGameOver(ctx, manager);
    BuildPauseScreen(ctx, manager);
    BuildTutorial(ctx, manager);
    BuildSplash(ctx);

    // The menu shell: switched on by the Manager's first frame.
    Object& shell = MakeCanvas(w, "MenuShell", Layers::UI, 20);
    // The UIScript sits on the shell itself, so it goes inactive along with the shell at the end
    // of this function.
    UIScript& ui = shell.AddComponent<UIScript>();
    ui.pigs = catalogue;
    Object& tabs = MakeUiAt(w, shell, "Tabs", BOTTOM_CENTER, {0.0f, 0.0f}, {1080.0f, 200.0f});
    ui.movingTabs = &tabs;
    Object& showcase = MakeUiAt(w, shell, "Showcase", CENTER, {}, {900.0f, 1400.0f});
    ui.showcase = &showcase.AddComponent<Showcase>();
    // Switched off separately from the shell: turning the shell on must not open the showcase, and
    // the same holds for the leaderboard below.
    showcase.SetActive(false);
    Object& leaderboard = MakeUiAt(w, shell, "Leaderboard", CENTER, {}, {900.0f, 1600.0f});
    ui.leaderboard = &leaderboard.AddComponent<FakeLeaderboard>();
    leaderboard.SetActive(false);
    shell.SetActive(false);
    manager.uiScript = &ui;

    // A root object of its own outside the canvases, so hiding the menu shell does not switch the
    // ads off.
    manager.adManager = &MakeChild(w, nullptr, "AdManager").AddComponent<AdManager>();
}

}  // namespace oink
