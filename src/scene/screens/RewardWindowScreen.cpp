// The reward window sits over every menu and the game-over screen, under the house ad. Its heap of
// coins breathes until collected (coin_reward.json), then pops and a stamp says so.
#include "scene/screens/RewardWindowScreen.h"

#include "ads/AdManager.h"
#include "model/Wallet.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiParticleSystem.h"
#include "scene/art/ArtLibrary.h"
#include "scene/content/Content.h"
#include "scene/screens/ChunkyButton.h"
#include "scene/screens/MenuKit.h"

namespace oink {

namespace {
constexpr int CANVAS_ORDER = 45;  // over the menus and the showcase, under the house ad
constexpr Color BACKDROP = Color::FromHex(0x10202e, 0.72f);
constexpr Vec2 PANEL_AT{0.0f, 60.0f};
constexpr Vec2 PANEL_SIZE{900.0f, 1100.0f};
constexpr float TITLE_TOP = -80.0f;  // from the panel's top edge
constexpr Vec2 PILE_AT{0.0f, 170.0f};  // from the panel's centre
constexpr Vec2 PILE_SIZE{360.0f, 264.0f};
constexpr Vec2 AMOUNT_AT{0.0f, -40.0f};
constexpr Vec2 STAMP{640.0f, 140.0f};
constexpr float STAMP_TILT = -8.0f;
constexpr Vec2 COLLECT{460.0f, 170.0f};
constexpr float COLLECT_BOTTOM = 230.0f;  // the buttons' bottom edges, from the panel's
constexpr Vec2 WAY_OUT{340.0f, 150.0f};
constexpr float WAYS_OUT_BOTTOM = 70.0f;
constexpr float WAYS_OUT_X = 200.0f;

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
    AddImage(window, nullptr, BACKDROP).raycastTarget = true;
    Object& panel = MakeUiAt(w, window, "Panel", CENTER, PANEL_AT, PANEL_SIZE);
    AddImage(panel, ctx.art.UiSprite("popup_panel", PANEL_SIZE));
    MenuLabel(w, panel, "Title", TOP_CENTER, {0.0f, TITLE_TOP}, {800.0f, 120.0f}, "Thanks for watching!", 62.0f,
              MenuColors::GOLD, TextAlign::Center, MenuColors::INK);
    MenuPicture(w, panel, "CoinPile", CENTER, PILE_AT, PILE_SIZE, ctx.art.UiSprite("reward_coins", PILE_SIZE));
    MenuLabel(w, panel, "Amount", CENTER, AMOUNT_AT, {700.0f, 130.0f},
              "+" + std::to_string(ctx.wallet->Prices().adReward) + " coinks", 100.0f, MenuColors::GOLD,
              TextAlign::Center, MenuColors::INK);
    Object& stamp = MakeUiAt(w, panel, "Collected", CENTER, {0.0f, PILE_AT.y - 30.0f}, STAMP);
    AddText(stamp, "Collected!", 96.0f, MenuColors::CREAM, TextAlign::Center, MenuColors::INK).raycastTarget = false;
    stamp.GetTransform().SetLocalRotation(STAMP_TILT);

    screen.coinBurst = &Burst(ctx, panel, "CoinBurst", ctx.art.UiSprite("coin_icon", {80.0f, 80.0f}), 26);
    screen.sparkle = &Burst(ctx, panel, "Sparkle", ctx.art.UiSprite("particle_star", {60.0f, 60.0f}), 18);

    AdManager* manager = &ads;
    const ChunkyButton collect =
        MakeChunkyButton(ctx, panel, "RewardCollectButton", BOTTOM_CENTER, {0.0f, COLLECT_BOTTOM}, COLLECT,
                         WideButtonFaces(ctx.art, COLLECT), {.text = "Collect!", .fontSize = 66.0f, .withShine = true},
                         [manager] { manager->RewardCoinks(); });
    screen.collect = collect.button;
    // coin_reward.json fades it once collected: it takes no second tap, and looks it.
    collect.button->GetObject().AddComponent<CanvasGroup>();
    // The phone build's second way out; only "Nice!" is ever shown, centred.
    const ChunkyButton back =
        MakeChunkyButton(ctx, panel, "RewardBackButton", BOTTOM_CENTER, {-WAYS_OUT_X, WAYS_OUT_BOTTOM}, WAY_OUT,
                         WideButtonFaces(ctx.art, WAY_OUT), {.text = "Back", .fontSize = 60.0f},
                         [manager] { manager->BackButton(); });
    screen.back = back.button;
    const ChunkyButton nice =
        MakeChunkyButton(ctx, panel, "RewardNiceButton", BOTTOM_CENTER, {0.0f, WAYS_OUT_BOTTOM}, WAY_OUT,
                         WideButtonFaces(ctx.art, WAY_OUT), {.text = "Nice!", .fontSize = 60.0f},
                         [manager] { manager->CloseAdWindow(); });
    screen.nice = nice.button;
    // A button of the phone build that the game never shows.
    const ChunkyButton twice =
        MakeChunkyButton(ctx, panel, "DoubleRewardButton", BOTTOM_CENTER, {0.0f, WAYS_OUT_BOTTOM}, COLLECT,
                         WideButtonFaces(ctx.art, COLLECT), {.text = "Double it!", .fontSize = 60.0f}, nullptr);
    screen.doubleReward = &twice.button->GetObject();

    Animator& animator = window.AddComponent<Animator>();
    animator.SetStateMachine(ctx.content.animations.Machine("coin_reward"));
    screen.animator = &animator;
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
