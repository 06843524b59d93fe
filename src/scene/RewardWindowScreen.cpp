// The reward window sits over every menu and the game-over screen, under the house ad.
#include "scene/RewardWindowScreen.h"

#include "ads/AdManager.h"
#include "flow/AnimatorParameters.h"
#include "platform/animation/Animator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiParticleSystem.h"
#include "scene/Animations.h"
#include "scene/ArtLibrary.h"

namespace oink {

namespace {
const Color INK = Color::FromHex(0x3b2530);
const Color CREAM = Color::FromHex(0xfff8e7);
const Color GOLD = Color::FromHex(0xffd23f);
constexpr Vec2 CENTER{0.5f, 0.5f};
constexpr Vec2 TOP_CENTER{0.5f, 1.0f};
constexpr Vec2 BOTTOM_CENTER{0.5f, 0.0f};
constexpr int CANVAS_ORDER = 45;  // over the menus (20) and the how-to-play window (40)
constexpr Vec2 PANEL_AT{0.0f, 60.0f};
constexpr Vec2 PANEL_SIZE{900.0f, 1060.0f};
constexpr float TITLE_TOP = -80.0f;  // from the panel's top edge
constexpr Vec2 PILE_AT{0.0f, 110.0f};  // from the panel's centre
constexpr Vec2 PILE_SIZE{360.0f, 264.0f};
constexpr Vec2 AMOUNT_AT{0.0f, -110.0f};
constexpr float COLLECT_BOTTOM = 250.0f;  // from the panel's bottom edge
constexpr float BUTTONS_BOTTOM = 80.0f;
constexpr Vec2 WIDE{420.0f, 150.0f};
constexpr float WAYS_OUT_X = 200.0f;

Text& Label(World& w, Object& parent, const char* name, Vec2 anchor, Vec2 at, Vec2 size, std::string text,
            float fontSize, Color colour) {
    Object& o = MakeUiAt(w, parent, name, anchor, at, size);
    Text& t = AddText(o, std::move(text), fontSize, colour, TextAlign::Center, INK);
    t.raycastTarget = false;
    return t;
}

Button& WideButton(SceneContext& ctx, Object& parent, const char* name, Vec2 at, Vec2 size, std::string text,
                   std::function<void()> onClick) {
    Button& b = MakeButton(ctx.world, parent, name, BOTTOM_CENTER, at, size, ctx.art.UiSprite("button_wide", {520.0f, 170.0f}),
                           std::move(onClick));
    Label(ctx.world, b.GetObject(), "Label", CENTER, {}, {size.x - 40.0f, size.y - 30.0f}, std::move(text), 64.0f, CREAM);
    return b;
}

// Makes a one-shot spray centred on the coin pile. With a rate of zero the particles come from the
// burst alone, and speeds, sizes and gravity are in canvas units.
UiParticleSystem& Burst(SceneContext& ctx, Object& parent, const char* name, SpriteRef sprite, int count) {
    Object& fx = MakeUiAt(ctx.world, parent, name, CENTER, PILE_AT, {10.0f, 10.0f});
    UiParticleSystem& p = fx.AddComponent<UiParticleSystem>();
    p.sprite = std::move(sprite);
    p.burstCount = count;
    p.rateOverTime = 0.0f;
    p.duration = 0.1f;
    p.startLifetime = 1.1f;
    p.startSpeedMin = 500.0f;
    p.startSpeedMax = 1100.0f;
    p.startSizeMin = 50.0f;
    p.startSizeMax = 80.0f;
    p.gravity = 1600.0f;
    p.spreadDegrees = 120.0f;
    // The cap equals the burst, so one burst fits whole: 26 coins or 18 stars.
    p.maxParticles = count;
    return p;
}
}  // namespace

RewardWindowScreen BuildRewardWindow(SceneContext& ctx, AdManager& ads) {
    World& w = ctx.world;
    RewardWindowScreen screen;
    Object& canvas = MakeCanvas(w, "RewardCanvas", Layers::UI, CANVAS_ORDER);
    screen.canvas = &canvas;
    Object& window = MakeUi(w, canvas, "RewardWindow", {0.0f, 0.0f}, {1.0f, 1.0f}, CENTER, {}, {});
    // The dim backdrop takes every tap that misses the window.
    AddImage(window, nullptr, Color::Black().WithAlpha(0.6f)).raycastTarget = true;
    Object& panel = MakeUiAt(w, window, "Panel", CENTER, PANEL_AT, PANEL_SIZE);
    AddImage(panel, ctx.art.UiSprite("panel", {900.0f, 900.0f}));
    Label(w, panel, "Title", TOP_CENTER, {0.0f, TITLE_TOP}, {800.0f, 120.0f}, "Thanks for watching!", 76.0f, GOLD);
    Object& pile = MakeUiAt(w, panel, "CoinPile", CENTER, PILE_AT, PILE_SIZE);
    AddImage(pile, ctx.art.UiSprite("coin_pile", PILE_SIZE)).raycastTarget = false;
    Label(w, panel, "Amount", CENTER, AMOUNT_AT, {700.0f, 130.0f},
          "+" + std::to_string(AdManager::REWARD_COINKS) + " coinks", 104.0f, GOLD);

    screen.coinBurst = &Burst(ctx, panel, "CoinBurst", ctx.art.UiSprite("coin_icon", {80.0f, 80.0f}), 26);
    screen.sparkle = &Burst(ctx, panel, "Sparkle", ctx.art.UiSprite("particle_star", {60.0f, 60.0f}), 18);

    AdManager* manager = &ads;
    screen.collect = &WideButton(ctx, panel, "CollectButton", {0.0f, COLLECT_BOTTOM}, WIDE, "Collect!",
                                 [manager] { manager->RewardCoinks(); });
    screen.back = &WideButton(ctx, panel, "RewardBackButton", {-WAYS_OUT_X, BUTTONS_BOTTOM}, {340.0f, 150.0f}, "Back",
                              [manager] { manager->BackButton(); });
    screen.nice = &WideButton(ctx, panel, "RewardNiceButton", {WAYS_OUT_X, BUTTONS_BOTTOM}, {340.0f, 150.0f}, "Nice!",
                              [manager] { manager->CloseAdWindow(); });
    // Collected: a stamp pops over the heap.
    Object& stamp = MakeUiAt(w, panel, "Collected", CENTER, {0.0f, PILE_AT.y - 30.0f}, {640.0f, 140.0f});
    AddText(stamp, "Collected!", 96.0f, CREAM, TextAlign::Center, INK).raycastTarget = false;
    stamp.GetTransform().SetLocalRotation(-8.0f);
    stamp.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    Animator& animator = window.AddComponent<Animator>();
    animator.SetController(MakeShowWhile(&stamp, std::string(AnimParams::COLLECT)));
    screen.animator = &animator;
    Button& twice = WideButton(ctx, panel, "DoubleRewardButton", {0.0f, BUTTONS_BOTTOM}, WIDE, "Double it!", nullptr);
    screen.doubleReward = &twice.GetObject();
    window.SetActive(false);

    ads.coinkReward = screen.animator;
    ads.coinkRewardButton = screen.collect;
    ads.coinkRewardParticles = {screen.coinBurst.Get(), screen.sparkle.Get()};
    ads.backButton = &screen.back->GetObject();
    ads.niceButton = &screen.nice->GetObject();
    ads.doubleRewardButton = screen.doubleReward;
    return screen;
}

}  // namespace oink
