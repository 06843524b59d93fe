// The game-over screens sit below the sea's surface band, which takes the top 800 canvas units on
// the tallest shape (less on wider ones): nothing is drawn over the boats or the waves.
#include "scene/screens/GameOverScreen.h"

#include "coins/RunCoinks.h"
#include "environment/RawImagePan.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiParticleSystem.h"
#include "scene/art/ArtLibrary.h"
#include "scene/content/Content.h"
#include "scene/screens/MenuKit.h"
#include "ui/GameOverPig.h"

namespace oink {

namespace {
constexpr int SCREEN_ORDER = 10;
constexpr int COINS_ORDER = 11;
constexpr Vec2 RAYS_TOP{0.0f, 430.0f};  // from the centre: the light starts at the surface
constexpr float RAYS_HEIGHT = 1150.0f;
constexpr float RAYS_REPEATS = 1.6f;  // beams across the screen
constexpr Vec2 PANEL_AT{0.0f, -150.0f};
constexpr Vec2 PANEL_SIZE{900.0f, 960.0f};  // its top edge at +330
// Each element's top edge, from the panel's top edge.
constexpr float TITLE_TOP = -84.0f;  // clear of the paper's top edge
constexpr float CAPTION_TOP = -200.0f;
constexpr float SCORE_TOP = -272.0f;  // clear of the caption above it
constexpr float BEST_TOP = -438.0f;
constexpr float NEW_BEST_TOP = -536.0f;
constexpr float BUTTONS_BOTTOM = 90.0f;  // from the panel's bottom edge
constexpr float BUTTONS_X = 190.0f;
constexpr Vec2 BUTTON{200.0f, 200.0f};
constexpr Vec2 BUTTON_ICON{100.0f, 100.0f};
// Close under the panel: the sea floor below is the pig's, and its thought bubbles'.
constexpr Vec2 COINS_AT{0.0f, -705.0f};
constexpr Vec2 COINS_SIZE{680.0f, 130.0f};
constexpr Vec2 PIG{190.0f, 190.0f};

Text& Line(World& w, Object& parent, const char* name, float top, Vec2 size, const char* text, float fontSize,
           Color colour) {
    return MenuLabel(w, parent, name, TOP_CENTER, {0.0f, top}, size, text, fontSize, colour, TextAlign::Center,
                     MenuColors::INK);
}

// Stars burst around the new-best badge and a puff of dust settles under it as it lands.
void BuildCelebration(SceneContext& ctx, Object& panel, GameOverScreen& screen) {
    World& w = ctx.world;
    Object& at = MakeUiAt(w, panel, "NewBestBurst", TOP_CENTER, {0.0f, NEW_BEST_TOP - 55.0f}, {10.0f, 10.0f});
    UiParticleSystem& stars = AddUiParticles(at,
                                             {.loop = false,
                                              .duration = 0.2f,
                                              .rate = 0.0f,
                                              .burst = 18,
                                              .lifetime = 0.8f,
                                              .speedMin = 300.0f,
                                              .speedMax = 650.0f,
                                              .sizeMin = 26.0f,
                                              .sizeMax = 44.0f,
                                              .radius = 120.0f,
                                              .start = MenuColors::GOLD},
                                             ctx.art.UiSprite("particle_star", {40.0f, 40.0f}));
    screen.sparkle = &stars;
    Object& below = MakeUiAt(w, panel, "NewBestDust", TOP_CENTER, {0.0f, NEW_BEST_TOP - 100.0f}, {10.0f, 10.0f});
    UiParticleSystem& dust = AddUiParticles(below,
                                            {.loop = false,
                                             .duration = 0.2f,
                                             .rate = 0.0f,
                                             .burst = 14,
                                             .lifetime = 0.9f,
                                             .speedMin = 80.0f,
                                             .speedMax = 220.0f,
                                             .sizeMin = 40.0f,
                                             .sizeMax = 80.0f,
                                             .spread = 160.0f,
                                             .radius = 200.0f,
                                             .start = Color::FromHex(0xfff1d6, 0.8f),
                                             .end = Color::FromHex(0xfff1d6, 0.0f)},
                                            ctx.art.UiSprite("particle_dot", {40.0f, 40.0f}));
    screen.dustCloud = &dust;
}

Button& RoundButton(SceneContext& ctx, Object& panel, const char* name, float x, const char* icon) {
    return MakeIconButton(ctx.world, panel, name, BOTTOM_CENTER, {x, BUTTONS_BOTTOM}, BUTTON,
                          ctx.art.UiSprite("button_round", BUTTON), BUTTON_ICON, ctx.art.UiSprite(icon, BUTTON_ICON),
                          nullptr);
}
}  // namespace

GameOverScreen BuildGameOverScreen(SceneContext& ctx) {
    World& w = ctx.world;
    GameOverScreen screen;
    Object& canvas = MakeCanvas(w, "GameOverCanvas", Layers::UI, SCREEN_ORDER);
    screen.canvas = &canvas;
    // Sunlight through the water, drifting sideways.
    Object& rays =
        MakeUi(w, canvas, "LightRays", {0.0f, 0.5f}, {1.0f, 0.5f}, TOP_CENTER, RAYS_TOP, {0.0f, RAYS_HEIGHT});
    Image& light = AddImage(rays, ctx.art.UiSprite("light_rays", {600.0f, 400.0f}), Color::White().WithAlpha(0.5f));
    light.raycastTarget = false;
    light.wrapTexture = true;
    light.uvRect = {0.0f, 0.0f, RAYS_REPEATS, 1.0f};
    RawImagePan& pan = rays.AddComponent<RawImagePan>();
    pan.targetImage = &light;
    pan.xSpeed = ctx.content.tuning.scenery.lightRaysPan;

    Object& panel = MakeUiAt(w, canvas, "Panel", CENTER, PANEL_AT, PANEL_SIZE);
    AddImage(panel, ctx.art.UiSprite("panel", {900.0f, 900.0f}));
    Line(w, panel, "Title", TITLE_TOP, {800.0f, 130.0f}, "Game Over", 100.0f, MenuColors::GOLD);
    Line(w, panel, "ScoreCaption", CAPTION_TOP, {800.0f, 80.0f}, "Score", 64.0f, MenuColors::CREAM);
    screen.score = &Line(w, panel, "GameOverScore", SCORE_TOP, {800.0f, 170.0f}, "0", 160.0f, MenuColors::CREAM);
    screen.highScore = &Line(w, panel, "HighScore", BEST_TOP, {800.0f, 110.0f}, "", 84.0f, MenuColors::GOLD);
    // The new-best badge pops in under the best score.
    Text& badge = Line(w, panel, "NewBest", NEW_BEST_TOP, {760.0f, 110.0f}, "New Best!", 90.0f, MenuColors::GOLD);
    badge.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    Animator& pop = badge.GetObject().AddComponent<Animator>();
    pop.SetStateMachine(ctx.content.animations.Machine("new_best"));
    screen.newBest = &pop;
    BuildCelebration(ctx, panel, screen);
    screen.menu = &RoundButton(ctx, panel, "MenuButton", -BUTTONS_X, "icon_home");
    screen.playAgain = &RoundButton(ctx, panel, "PlayAgainButton", BUTTONS_X, "icon_retry");
    // The pig that was lost, between the buttons; it shows whoever is equipped when the screen opens.
    Object& pig = MakeUiAt(w, panel, "GameOverPig", BOTTOM_CENTER, {0.0f, BUTTONS_BOTTOM}, PIG);
    AddImage(pig, nullptr, Color::Clear());  // the whole square takes the tap
    screen.pig = &pig.AddComponent<Button>();
    Object& holder = MakeUiAt(w, pig, "PigHolder", CENTER, {}, PIG);
    Image& picture = MenuPicture(w, holder, "Picture", CENTER, {}, PIG, nullptr);
    pig.AddComponent<GameOverPig>().picture = &picture;
    Animator& bounce = holder.AddComponent<Animator>();
    bounce.SetStateMachine(ctx.content.animations.Machine("pig_bounce"));
    screen.pigAnimator = &bounce;

    // A plaque, not a button: what the run brought in.
    Object& coins = MakeCanvas(w, "GameOverCoinkCanvas", Layers::UI, COINS_ORDER);
    Object& plaque = MakeUiAt(w, coins, "CoinPanel", CENTER, COINS_AT, COINS_SIZE);
    AddImage(plaque, ctx.art.UiSprite("banner", COINS_SIZE)).raycastTarget = false;
    MenuPicture(w, plaque, "CoinIcon", LEFT, {40.0f, 0.0f}, {96.0f, 96.0f},
                ctx.art.UiSprite("coin_icon", {110.0f, 110.0f}));
    screen.coinksSaved = &MenuLabel(w, plaque, "CoinksSaved", LEFT, {160.0f, 0.0f}, {500.0f, 110.0f},
                                    RunCoinks::Line(0), 52.0f, MenuColors::CREAM, TextAlign::Left, MenuColors::INK);
    plaque.AddComponent<RunCoinks>().label = screen.coinksSaved;
    screen.coinCanvas = &coins;
    canvas.SetActive(false);
    coins.SetActive(false);
    return screen;
}

}  // namespace oink
