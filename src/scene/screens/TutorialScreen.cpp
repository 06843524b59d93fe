// The window ends above the menu's instruction line, which stays in view below it. Its pages sit
// side by side on a strip inside a masked view; the strip's x is half a page either side of
// the centre.
#include "scene/screens/TutorialScreen.h"

#include "model/AnimatorParameters.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenKeys.h"
#include "platform/ui/Selectable.h"
#include "scene/art/ArtLibrary.h"
#include "scene/content/Content.h"
#include "scene/screens/MenuKit.h"
#include "scene/content/SoundLibrary.h"
#include "ui/TutorialWindow.h"

namespace oink {

namespace {
constexpr int WINDOW_ORDER = 40;
constexpr Vec2 PANEL_AT{0.0f, 270.0f};
constexpr Vec2 PANEL_SIZE{900.0f, 1240.0f};
constexpr float TITLE_Y = -115.0f;  // from the panel's top edge
// The pages' view: between the title and the buttons.
constexpr float VIEW_TOP = 200.0f;
constexpr float VIEW_BOTTOM = 230.0f;
constexpr float PAGE_W = PANEL_SIZE.x;
constexpr float PAGE_H = PANEL_SIZE.y - VIEW_TOP - VIEW_BOTTOM;
constexpr float SLIDE_SPEED = 3.0f;  // progress per second: a slide takes a third of a second
// The first page: the phone, its pointer and the two lines of the start gesture.
constexpr Vec2 PHONE_AT{0.0f, 120.0f};
constexpr Vec2 PHONE_SIZE{240.0f, 416.0f};
constexpr Vec2 PHONE_BOAT_AT{0.0f, -88.0f};  // the boat sailing on the phone's screen
constexpr Vec2 PHONE_BOAT{120.0f, 60.0f};
constexpr Vec2 PHONE_LOGO_AT{-70.0f, 150.0f};
constexpr Vec2 PHONE_LOGO{44.0f, 44.0f};
constexpr Vec2 HAND_AT{55.0f, -105.0f};
constexpr Vec2 HAND{140.0f, 140.0f};
// The second page: the pig over the boat, and what scores.
constexpr Vec2 BOAT_AT{0.0f, -20.0f};
constexpr Vec2 BOAT{320.0f, 160.0f};
constexpr Vec2 PIG_AT{0.0f, 120.0f};
constexpr Vec2 PIG{150.0f, 150.0f};
constexpr Vec2 SIDE_ICON{110.0f, 110.0f};
constexpr float SIDE_ICON_X = 300.0f;
// The captions: dark on the paper, so they read at any size, and kept well inside the card.
constexpr Vec2 HINT_AT{0.0f, -230.0f};
constexpr Vec2 HINT_SIZE{720.0f, 250.0f};
constexpr float HINT_FONT = 44.0f;
constexpr Color HINT_COLOUR = MenuColors::DARK_BROWN;
constexpr float BUTTONS_Y = 110.0f;  // from the panel's bottom edge
constexpr Vec2 FORWARD{320.0f, 140.0f};
constexpr float BUTTON_X = 185.0f;  // either side of the centre
constexpr Vec2 BACK{320.0f, 140.0f};

Button& WideButton(SceneContext& ctx, Object& panel, const char* name, float x, Vec2 size, const char* label,
                   std::function<void()> onClick) {
    Button& button = MakeButton(ctx.world, panel, name, BOTTOM_CENTER, {x, BUTTONS_Y}, size,
                                ctx.art.UiSprite("button_wide", {520.0f, 170.0f}), std::move(onClick));
    MenuLabel(ctx.world, button.GetObject(), "Label", CENTER, {}, {size.x - 40.0f, 110.0f}, label, 64.0f,
              MenuColors::CREAM, TextAlign::Center, MenuColors::INK);
    return button;
}

void Hint(World& w, Object& page, const char* text) {
    MenuLabel(w, page, "Hint", CENTER, HINT_AT, HINT_SIZE, text, HINT_FONT, HINT_COLOUR);
}

Object& BuildFirstPage(SceneContext& ctx, Object& strip, TutorialWindow& window) {
    World& w = ctx.world;
    Object& page = MakeUi(w, strip, "Page1", {0.25f, 0.5f}, {0.25f, 0.5f}, CENTER, {}, {PAGE_W, PAGE_H});
    Object& phone = MakeUiAt(w, page, "Phone", CENTER, PHONE_AT, PHONE_SIZE);
    AddImage(phone, ctx.art.UiSprite("phone", {300.0f, 520.0f})).raycastTarget = false;
    // The boat on the phone's screen sails right while the pointer holds, left when it lets go.
    MenuPicture(w, phone, "Boat", CENTER, PHONE_BOAT_AT, PHONE_BOAT, ctx.art.UiSprite("boat", PHONE_BOAT));
    window.hamPhoneLogo = &MenuPicture(w, phone, "PhoneLogo", CENTER, PHONE_LOGO_AT, PHONE_LOGO, nullptr);
    window.androidSprite = ctx.art.UiSprite("phone_logo_android", PHONE_LOGO);
    window.iosSprite = ctx.art.UiSprite("phone_logo_ios", PHONE_LOGO);
    window.handPointer = ctx.art.UiSprite("hand", {160.0f, 160.0f});
    window.hoofPointer = ctx.art.UiSprite("hoof", {160.0f, 160.0f});
    window.pointer = &MenuPicture(w, phone, "Hand", CENTER, HAND_AT, HAND, window.handPointer);
    Animator& taps = phone.AddComponent<Animator>();
    taps.SetStateMachine(ctx.content.animations.Machine("tutorial_phone"));
    // The pointer turns from a hand to a hoof and back at the end of each tap.
    TutorialWindow* tw = &window;
    taps.onClipEvent = [tw](std::string_view name) {
        if (name == "ChangePointer") tw->ChangePointer();
    };
    window.phoneAnimator = &taps;
    Hint(w, page, "Hold to sail right,\nlet go to sail left.");
    return page;
}

Object& BuildSecondPage(SceneContext& ctx, Object& strip) {
    World& w = ctx.world;
    Object& page = MakeUi(w, strip, "Page2", {0.75f, 0.5f}, {0.75f, 0.5f}, CENTER, {}, {PAGE_W, PAGE_H});
    Object& scene = MakeUiAt(w, page, "Bounce", CENTER, {}, {PAGE_W, PAGE_H});
    MenuPicture(w, scene, "Boat", CENTER, BOAT_AT, BOAT, ctx.art.UiSprite("boat", BOAT));
    MenuPicture(w, scene, "Pig", CENTER, PIG_AT, PIG, ctx.art.UiSprite("icon_pigs", PIG));
    MenuPicture(w, scene, "Melon", CENTER, {-SIDE_ICON_X, PIG_AT.y + 60.0f}, SIDE_ICON,
                ctx.art.UiSprite("melon", SIDE_ICON));
    MenuPicture(w, scene, "Coin", CENTER, {SIDE_ICON_X, PIG_AT.y + 60.0f}, SIDE_ICON,
                ctx.art.UiSprite("coin_icon", SIDE_ICON));
    scene.AddComponent<Animator>().SetStateMachine(ctx.content.animations.Machine("tutorial_bounce"));
    // What play does: every bounce scores, a melon or a crate breaks after a few bounces into a
    // coink, and a coink the boat or the pig touches is caught.
    Hint(w, page, "Every bounce scores a point.\nBounce off melons and crates to smash them, then catch the coinks they drop!");
    return page;
}
}  // namespace

TutorialScreen BuildTutorialScreen(SceneContext& ctx) {
    World& w = ctx.world;
    TutorialScreen screen;
    Object& canvas = MakeCanvas(w, "TutorialCanvas", Layers::UI, WINDOW_ORDER);
    TutorialWindow& window = canvas.AddComponent<TutorialWindow>();
    window.sounds = ctx.sounds;
    window.phoneChime = ctx.content.sounds.Find(SoundNames::PHONE_CHIME);
    window.animationSpeed = SLIDE_SPEED;
    screen.window = &window;
    Object& panel = MakeUiAt(w, canvas, "Panel", CENTER, PANEL_AT, PANEL_SIZE);
    panel.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    AddImage(panel, ctx.art.UiSprite("panel", {900.0f, 900.0f}));
    MenuLabel(w, panel, "Title", TOP_CENTER, {0.0f, TITLE_Y}, {800.0f, 120.0f}, "How to play", 96.0f, MenuColors::GOLD,
              TextAlign::Center, MenuColors::INK);

    Object& view = MakeUi(w, panel, "PageView", {0.0f, 0.0f}, {1.0f, 1.0f}, TOP_CENTER, {0.0f, -VIEW_TOP},
                          {0.0f, -(VIEW_TOP + VIEW_BOTTOM)});
    view.AddComponent<RectMask>();  // the page off to the side stays hidden
    Object& strip = MakeUiAt(w, view, "PageStrip", CENTER, {PAGE_W * 0.5f, 0.0f}, {PAGE_W * 2.0f, PAGE_H});
    window.movingWindow = strip.GetComponent<RectTransform>();
    window.movementCurve = AnimationCurve::EaseInOut(0.0f, -PAGE_W * 0.5f, 1.0f, PAGE_W * 0.5f);
    screen.firstPage = &BuildFirstPage(ctx, strip, window);
    screen.secondPage = &BuildSecondPage(ctx, strip);

    Animator& popup = canvas.AddComponent<Animator>();
    popup.SetStateMachine(ctx.content.animations.Machine("tutorial_window"));
    window.popupAnimator = &popup;

    TutorialWindow* tw = &window;
    screen.next = &WideButton(ctx, panel, "TutorialNext", BUTTON_X, FORWARD, "Next", [tw] { tw->NextButton(); });
    screen.close = &WideButton(ctx, panel, "TutorialClose", BUTTON_X, FORWARD, "Got it!", [tw] { tw->CloseButton(); });
    screen.back = &WideButton(ctx, panel, "TutorialBack", -BUTTON_X, BACK, "Back", [tw] { tw->BackButton(); });
    window.nextButton = &screen.next->GetObject();
    window.closeButton = &screen.close->GetObject();
    screen.close->GetObject().SetActive(false);

    // Esc steps back (and from the first page leaves); Enter goes on.
    ScreenKeys& keys = canvas.AddComponent<ScreenKeys>();
    keys.onCancel = [tw] { tw->BackButton(); };
    keys.defaultFocus = {screen.next, screen.close};
    canvas.SetActive(false);
    return screen;
}

}  // namespace oink
