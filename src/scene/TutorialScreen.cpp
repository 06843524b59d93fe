// The window ends above the menu's instruction line, which stays in view below it.
#include "scene/TutorialScreen.h"

#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Selectable.h"
#include "scene/ArtLibrary.h"
#include "scene/Content.h"
#include "scene/MenuKit.h"
#include "scene/SoundLibrary.h"
#include "ui/TutorialWindow.h"

namespace oink {

namespace {
// Builds the how-to-play window as a tree of UI objects: a canvas holding a panel, and on it the
// title, phone, hint and buttons. TutorialWindow sits on the canvas and gets the animators, the
// chime and the two buttons it needs, while button clicks call back into it. Everything is created
// and wired first and hidden last, and the caller receives references to the window and its
// buttons.
constexpr Vec2 CENTER{0.5f, 0.5f};
constexpr Vec2 TOP_CENTER{0.5f, 1.0f};
constexpr Vec2 BOTTOM_CENTER{0.5f, 0.0f};
constexpr int WINDOW_ORDER = 40;
// Measured from the canvas centre. With the panel centred here, its bottom edge lies at 230 - 620
// = -390, which leaves the space below free.
constexpr Vec2 PANEL_AT{0.0f, 230.0f};
constexpr Vec2 PANEL_SIZE{900.0f, 1240.0f};
constexpr float TITLE_Y = -115.0f;      // from the panel's top edge
constexpr Vec2 PHONE_AT{0.0f, 170.0f};  // from the panel's centre
constexpr Vec2 PHONE_SIZE{240.0f, 416.0f};
constexpr Vec2 HAND_AT{55.0f, -105.0f};
constexpr Vec2 HAND{140.0f, 140.0f};
// From the panel's centre. The hint spans -290 to -60 and the phone -38 to 378, so they stay 22
// units apart; check this when changing either size.
constexpr Vec2 HINT_AT{0.0f, -175.0f};
constexpr Vec2 HINT_SIZE{820.0f, 230.0f};
constexpr float BUTTONS_Y = 110.0f;  // from the panel's bottom edge
constexpr Vec2 FORWARD{340.0f, 140.0f};
constexpr Vec2 BACK{300.0f, 140.0f};

// The label is a child of the button, so it moves and hides with it. Its width follows the
// button's, less 40 units: 300 for FORWARD and 260 for BACK.
Button& WideButton(SceneContext& ctx, Object& panel, const char* name, float x, Vec2 size, const char* label,
                   std::function<void()> onClick) {
    Button& button = MakeButton(ctx.world, panel, name, BOTTOM_CENTER, {x, BUTTONS_Y}, size,
                                ctx.art.UiSprite("button_wide", {520.0f, 170.0f}), std::move(onClick));
    MenuLabel(ctx.world, button.GetObject(), "Label", CENTER, {}, {size.x - 40.0f, 110.0f}, label, 64.0f,
              MenuColors::CREAM, TextAlign::Center, MenuColors::INK);
    return button;
}
}  // namespace

TutorialScreen BuildTutorialScreen(SceneContext& ctx) {
    World& w = ctx.world;
    TutorialScreen screen;
    Object& canvas = MakeCanvas(w, "TutorialCanvas", Layers::UI, WINDOW_ORDER);
    TutorialWindow& window = canvas.AddComponent<TutorialWindow>();
    window.phoneChime = ctx.content.sounds.Find(SoundNames::PHONE_CHIME);
    screen.window = &window;
    Object& panel = MakeUiAt(w, canvas, "Panel", CENTER, PANEL_AT, PANEL_SIZE);
    // Zero width and height also shrink everything under the panel to nothing, so the window stays
    // unseen until its scale is raised.
    panel.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    AddImage(panel, ctx.art.UiSprite("panel", {900.0f, 900.0f}));
    MenuLabel(w, panel, "Title", TOP_CENTER, {0.0f, TITLE_Y}, {800.0f, 120.0f}, "How to play", 96.0f, MenuColors::GOLD,
              TextAlign::Center, MenuColors::INK);
    Object& phone = MakeUiAt(w, panel, "Phone", CENTER, PHONE_AT, PHONE_SIZE);
    // The phone is only a picture, so it must not catch pointer hits.
    AddImage(phone, ctx.art.UiSprite("phone", {300.0f, 520.0f})).raycastTarget = false;
    MenuPicture(w, phone, "Hand", CENTER, HAND_AT, HAND, ctx.art.UiSprite("hand", {160.0f, 160.0f}));
    MenuLabel(w, panel, "Hint", CENTER, HINT_AT, HINT_SIZE,
              "Hold to sail right,\nlet go to sail left.\nKeep the pig bouncing!", 52.0f, MenuColors::CREAM,
              TextAlign::Center, MenuColors::INK);
    Animator& popup = canvas.AddComponent<Animator>();
    popup.SetStateMachine(ctx.content.animations.Machine("tutorial_window"));
    window.popupAnimator = &popup;
    Animator& taps = phone.AddComponent<Animator>();
    taps.SetStateMachine(ctx.content.animations.Machine("tutorial_phone"));
    window.phoneAnimator = &taps;

    // The click handlers copy this pointer instead of referring to the local screen, which is gone
    // once the function returns.
    TutorialWindow* tw = &window;
    screen.next = &WideButton(ctx, panel, "TutorialNext", 130.0f, FORWARD, "Next", [tw] { tw->NextButton(); });
    // Shares its place and size with Next, so only one of the two should be active at a time.
    screen.close = &WideButton(ctx, panel, "TutorialClose", 130.0f, FORWARD, "Got it!", [tw] { tw->CloseButton(); });
    screen.back = &WideButton(ctx, panel, "TutorialBack", -230.0f, BACK, "Back", [tw] { tw->BackButton(); });
    window.nextButton = &screen.next->GetObject();
    window.closeButton = &screen.close->GetObject();
    // Close has its own inactive flag, so showing the canvas brings up Next and Back without it.
    screen.close->GetObject().SetActive(false);
    canvas.SetActive(false);
    return screen;
}

}  // namespace oink
