// The house ad covers everything, the splash included: while it runs nothing else can be tapped.
#include "scene/screens/HouseAdScreen.h"

#include "ads/HouseAdPanel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "scene/art/ArtLibrary.h"
#include "scene/screens/UiAnchors.h"

namespace oink {

namespace {
const Color INK = Color::FromHex(0x3b2530);
const Color CREAM = Color::FromHex(0xfff8e7);
const Color GOLD = Color::FromHex(0xffd23f);
const Color NIGHT = Color::FromHex(0x0d1b2e);
constexpr int CANVAS_ORDER = 150;  // over the splash (100)
constexpr Vec2 POSTER_AT{0.0f, 80.0f};
constexpr Vec2 POSTER_SIZE{900.0f, 1200.0f};
constexpr float HEADLINE_Y = 800.0f;
constexpr float TAGLINE_Y = -640.0f;
constexpr Vec2 CORNER_INSET{-60.0f, -80.0f};
constexpr Vec2 SKIP_AT{0.0f, -860.0f};
constexpr Vec2 SKIP_SIZE{420.0f, 150.0f};
// Labels on a button sit on its face, a little above the lip at its bottom.
constexpr Vec2 ON_FACE{0.0f, 6.0f};
constexpr float SKIP_FONT = 56.0f;
constexpr float COUNTDOWN_FONT = 54.0f;
}  // namespace

HouseAdScreen BuildHouseAd(SceneContext& ctx) {
    World& w = ctx.world;
    HouseAdScreen screen;
    Object& canvas = MakeCanvas(w, "HouseAdCanvas", Layers::OVERLAY, CANVAS_ORDER);
    screen.canvas = &canvas;
    HouseAdPanel& panel = canvas.AddComponent<HouseAdPanel>();
    screen.panel = &panel;

    Object& cover = MakeUi(w, canvas, "HouseAd", {0.0f, 0.0f}, {1.0f, 1.0f}, CENTER, {}, {});
    AddImage(cover, nullptr, NIGHT).raycastTarget = true;
    Object& poster = MakeUiAt(w, cover, "Poster", CENTER, POSTER_AT, POSTER_SIZE);
    AddImage(poster, ctx.art.UiSprite("house_ad", POSTER_SIZE)).raycastTarget = false;
    AddText(MakeUiAt(w, cover, "Headline", CENTER, {0.0f, HEADLINE_Y}, {1000.0f, 160.0f}), "Oink Ahoy!", 130.0f, GOLD,
            TextAlign::Center, INK)
        .raycastTarget = false;
    AddText(MakeUiAt(w, cover, "Tagline", CENTER, {0.0f, TAGLINE_Y}, {900.0f, 150.0f}),
            "Bounce the pig, smash the melons, collect every pig!", 54.0f, CREAM, TextAlign::Center, INK)
        .raycastTarget = false;
    AddText(MakeUiAt(w, cover, "AdBadge", TOP_LEFT, {170.0f, CORNER_INSET.y}, {200.0f, 90.0f}), "Ad", 64.0f, CREAM,
            TextAlign::Center, INK)
        .raycastTarget = false;
    Object& clock = MakeUiAt(w, cover, "Countdown", TOP_RIGHT, {CORNER_INSET.x - 60.0f, CORNER_INSET.y}, {130.0f, 130.0f});
    AddImage(clock, ctx.art.UiSprite("button_round", {130.0f, 130.0f})).raycastTarget = false;
    Object& seconds = MakeUiAt(w, clock, "Seconds", CENTER, ON_FACE, {130.0f, 110.0f});
    screen.countdown = &AddText(seconds, "5", COUNTDOWN_FONT, CREAM, TextAlign::Center, INK);
    screen.countdown->raycastTarget = false;

    HouseAdPanel* p = &panel;
    Button& skip = MakeButton(w, cover, "HouseAdSkip", CENTER, SKIP_AT, SKIP_SIZE,
                              ctx.art.UiSprite("button_wide", {520.0f, 170.0f}), [p] { p->SkipButton(); });
    AddText(MakeUiAt(w, skip.GetObject(), "Label", CENTER, ON_FACE, {380.0f, 120.0f}), "Skip  >", SKIP_FONT, CREAM,
            TextAlign::Center, INK)
        .raycastTarget = false;
    skip.GetObject().SetActive(false);
    screen.skip = &skip;
    screen.cover = &cover;
    cover.SetActive(false);

    panel.panel = &cover;
    panel.countdown = screen.countdown;
    panel.skipButton = &skip;
    return screen;
}

}  // namespace oink
