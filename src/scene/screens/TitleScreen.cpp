// The logo's badge sits in a holder the animation moves it in: it pops in, and rises out of view
// while the boat makes the start gesture.
#include "scene/screens/TitleScreen.h"

#include "platform/animation/Animator.h"
#include "scene/art/ArtLibrary.h"
#include "scene/content/Content.h"
#include "scene/screens/MenuKit.h"

namespace oink {

namespace {
constexpr int TITLE_ORDER = 1;
constexpr float INSTRUCTION_Y = 700.0f;  // above the enemy boat's sail, below the how-to-play window
constexpr Vec2 INSTRUCTION{1000.0f, 120.0f};
constexpr float INSTRUCTION_FONT = 72.0f;
constexpr Vec2 LOGO_AT{0.0f, -520.0f};
constexpr Vec2 LOGO{900.0f, 420.0f};
// One line on the ribbon's band (its middle is 48 units above the badge's centre, and some 700
// wide between the tails); the box is wide enough that the title never wraps.
constexpr Vec2 LOGO_TITLE_AT{0.0f, 48.0f};
constexpr Vec2 LOGO_TITLE{860.0f, 150.0f};
constexpr float LOGO_FONT = 100.0f;  // one line on the arched band, clear of its edges
}  // namespace

TitleScreen BuildTitleScreen(SceneContext& ctx) {
    World& w = ctx.world;
    TitleScreen screen;
    Object& canvas = MakeCanvas(w, "MenuCanvas", Layers::UI, TITLE_ORDER);
    screen.moveRightText =
        &MenuLabel(w, canvas, "MoveRightText", BOTTOM_CENTER, {0.0f, INSTRUCTION_Y}, INSTRUCTION,
                   "Hold to sail right  >>", INSTRUCTION_FONT, MenuColors::CREAM, TextAlign::Center, MenuColors::INK)
             .GetObject();
    screen.moveLeftText =
        &MenuLabel(w, canvas, "MoveLeftText", BOTTOM_CENTER, {0.0f, INSTRUCTION_Y}, INSTRUCTION,
                   "<<  Let go to sail left", INSTRUCTION_FONT, MenuColors::CREAM, TextAlign::Center, MenuColors::INK)
             .GetObject();

    Object& logo = MakeUiAt(w, canvas, "Logo", TOP_CENTER, LOGO_AT, LOGO);
    Object& badge = MakeUi(w, logo, "Badge", {0.0f, 0.0f}, {1.0f, 1.0f}, CENTER, {}, {});
    AddImage(badge, ctx.art.UiSprite("logo_badge", LOGO)).raycastTarget = false;
    MenuLabel(w, badge, "LogoTitle", CENTER, LOGO_TITLE_AT, LOGO_TITLE, "Oink Ahoy", LOGO_FONT, MenuColors::GOLD,
              TextAlign::Center, MenuColors::INK);
    badge.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    Animator& animator = logo.AddComponent<Animator>();
    animator.SetStateMachine(ctx.content.animations.Machine("logo"));
    screen.logo = &animator;
    return screen;
}

}  // namespace oink
