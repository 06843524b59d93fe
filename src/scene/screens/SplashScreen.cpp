// The splash covers everything, on the overlay layer, for its show time.
#include "scene/screens/SplashScreen.h"

#include "flow/CanvasFader.h"
#include "platform/ui/Canvas.h"
#include "scene/art/ArtLibrary.h"
#include "scene/content/Content.h"
#include "scene/screens/MenuKit.h"

namespace oink {

namespace {
constexpr int SPLASH_ORDER = 100;
constexpr Vec2 TITLE_AT{0.0f, 520.0f};
constexpr Vec2 TITLE{1000.0f, 240.0f};
constexpr float TITLE_FONT = 180.0f;
}  // namespace

// Puts the art and the title under one canvas with a CanvasGroup, so the fader can fade both
// through a single alpha. The caller gets only the fader.
SplashScreen BuildSplashScreen(SceneContext& ctx) {
    World& w = ctx.world;
    Object& canvas = MakeCanvas(w, "SplashCanvas", Layers::OVERLAY, SPLASH_ORDER);
    CanvasGroup& group = canvas.AddComponent<CanvasGroup>();
    // Anchors at opposite corners with zero size stretch the art over the whole canvas, whatever
    // the screen's shape; 1080 by 2340 is just the size the sprite is asked for.
    AddImage(MakeUi(w, canvas, "SplashArt", {0.0f, 0.0f}, {1.0f, 1.0f}, CENTER, {}, {}),
             ctx.art.UiSprite("splash", {1080.0f, 2340.0f}));
    MenuLabel(w, canvas, "SplashTitle", CENTER, TITLE_AT, TITLE, "Oink Ahoy", TITLE_FONT, MenuColors::GOLD,
              TextAlign::Center, MenuColors::INK);
    CanvasFader& fader = canvas.AddComponent<CanvasFader>();
    // Both times come from the content's tuning, so the splash's length changes without touching
    // this code.
    fader.showTime = ctx.content.tuning.splash.showTime;
    fader.fadeTime = ctx.content.tuning.splash.fadeTime;
    fader.canvasGroup = &group;
    return {&fader};
}

}  // namespace oink
