// The confirmation popup's layout, top to bottom: title, the pig on its stage with the preview,
// its name, the next rank and what it brings, the two buttons.
#include "scene/screens/UpgradeConfirmScreen.h"

#include "collection/Showcase.h"
#include "platform/animation/Animator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "scene/art/ArtLibrary.h"
#include "scene/content/Content.h"
#include "scene/screens/ChunkyButton.h"
#include "scene/screens/MenuKit.h"
#include "ui/JustRotate.h"

namespace oink {

namespace {
constexpr Vec2 WINDOW{900.0f, 1320.0f};
// The title hangs from the window's top edge, so its y counts down from there. The name, badge,
// meter, description and buttons are placed from the window's centre.
constexpr float TITLE_Y = -120.0f;
constexpr Vec2 STAGE_AT{0.0f, 250.0f};
constexpr Vec2 RAYS{560.0f, 560.0f};
constexpr Vec2 PICTURE{340.0f, 340.0f};
constexpr Vec2 WAVES_AT{210.0f, 40.0f};
constexpr Vec2 WAVE{120.0f, 170.0f};
constexpr Vec2 OINK_BUTTON{140.0f, 140.0f};
constexpr Vec2 OINK_BUTTON_AT{230.0f, -150.0f};
constexpr float NAME_Y = -10.0f;
constexpr Vec2 LEVEL_BADGE{150.0f, 150.0f};
constexpr Vec2 LEVEL_BADGE_AT{-250.0f, -170.0f};
constexpr Vec2 METER_AT{90.0f, -170.0f};
constexpr Vec2 METER_NOTCH{110.0f, 50.0f};
// Centre to centre: notches 110 wide leave a gap of 15 between them.
constexpr float METER_STEP = 125.0f;
constexpr float DESC_Y = -300.0f;
constexpr Vec2 NAH{300.0f, 150.0f};
constexpr Vec2 NAH_AT{-220.0f, -510.0f};
constexpr Vec2 YES{400.0f, 150.0f};
// The two buttons differ in width, so their centres aren't symmetric: "Nah" covers x from -370 to
// -70 and this one from -40 to 360, which leaves 30 between them, inside the window's half width
// of 450.
constexpr Vec2 YES_AT{160.0f, -510.0f};
}  // namespace

// Builds the popup under the showcase's root and hands its changing parts to the Showcase, which
// also receives the button presses. The returned struct keeps just the window and the three
// buttons. The Showcase must already exist, as its fields are filled in along the way.
UpgradeConfirmScreen BuildUpgradeConfirm(SceneContext& ctx, Object& showcaseRoot, Showcase& showcase) {
    World& w = ctx.world;
    UpgradeConfirmScreen screen;
    PopupFrame popup = MakePopup(ctx, showcaseRoot, "ConfirmationWindow", WINDOW);
    Object& window = *popup.window;
    screen.window = popup.root;
    showcase.confirmationWindow = popup.root;
    showcase.confirmationAnimator = popup.animator;

    MenuLabel(w, window, "Title", TOP, {0.0f, TITLE_Y}, {780.0f, 130.0f}, "Rank up!", 96.0f, MenuColors::GOLD,
              TextAlign::Center, MenuColors::INK);
    // The button callbacks copy this pointer and run long after the builder returns, so the
    // Showcase has to stay alive as long as the buttons can be pressed.
    Showcase* owner = &showcase;
    const PigStage stage = MakePigStage(ctx, window, "UpgradeOink",
                                        {.position = STAGE_AT,
                                         .size = RAYS,
                                         .picture = PICTURE,
                                         .wavesAt = WAVES_AT,
                                         .wave = WAVE,
                                         .buttonAt = OINK_BUTTON_AT,
                                         .button = OINK_BUTTON,
                                         .raysAlpha = 0.6f,
                                         .raysSpeed = 18.0f},
                                        [owner] { owner->UpgradeOinkButton(); });
    // The stage comes from a shared builder; its trail holder gets a name of its own here, to tell
    // it apart within this popup.
    stage.trailParent->SetName("UpgradeTrailParent");
    showcase.upgradeTrailParent = stage.trailParent->GetComponent<RectTransform>();
    showcase.upgradeOinkAnimator = stage.bounce;
    showcase.confirmationPigSprite = stage.picture;
    showcase.upgradeSoundwaveAnimator = stage.waves;
    screen.oinkPreview = stage.oinkButton;

    // Starts empty, as the pig isn't known while the screen is built; the Showcase keeps the
    // label. The description below works the same way.
    showcase.confirmationPigName =
        &MenuLabel(w, window, "PigName", CENTER, {0.0f, NAME_Y}, {800.0f, 110.0f}, "", 68.0f, MenuColors::DARK_BROWN);
    Image& badge = MenuPicture(w, window, "LevelBadge", CENTER, LEVEL_BADGE_AT, LEVEL_BADGE,
                               ctx.art.UiSprite("level_badge", LEVEL_BADGE));
    // A child of the badge, so the number moves and scales with it. The "2" is only the starting
    // text.
    showcase.nextLevelNumber = &MenuLabel(w, badge.GetObject(), "NextLevelNumber", CENTER, {0.0f, 4.0f}, LEVEL_BADGE,
                                          "2", 90.0f, MenuColors::CREAM, TextAlign::Center, MenuColors::INK);
    Object& meter = MakeUiAt(w, window, "NextLevelMeter", CENTER, METER_AT, {3.0f * METER_STEP, METER_NOTCH.y});
    const SpriteRef notch = ctx.art.UiSprite("notch", METER_NOTCH);
    for (int i = 0; i < 3; ++i) {
        // Offsets from the meter's centre: i = 0, 1, 2 gives x = -125, 0, 125. With half a notch
        // on either side the row spans -180 to 180, within the meter's width of 375.
        const Vec2 at{METER_STEP * (static_cast<float>(i) - 1.0f), 0.0f};
        // The slot is made before the notch at the same spot, so the notch lies over it and the
        // slot shows where the notch doesn't cover it. Names count from 1.
        MenuPicture(w, meter, "Slot" + std::to_string(i + 1), CENTER, at, METER_NOTCH,
                    ctx.art.UiSprite("notch_slot", METER_NOTCH));
        MenuPicture(w, meter, "Notch" + std::to_string(i + 1), CENTER, at, METER_NOTCH, notch);
    }
    // Sits on the notches' parent, so one state machine can drive the whole row, and the Showcase
    // needs only this animator to control the meter.
    Animator& meterAnimator = meter.AddComponent<Animator>();
    meterAnimator.SetStateMachine(ctx.content.animations.Machine("next_level_meter"));
    showcase.nextLevelMeter = &meterAnimator;
    showcase.confirmationDesc = &MenuLabel(w, window, "Description", CENTER, {0.0f, DESC_Y}, {800.0f, 100.0f}, "",
                                           58.0f, MenuColors::PAPER_TEXT);

    // The faces are made for each button's own size, so the narrower "Nah" and the wider "Let's do
    // it!" don't share a stretched picture.
    ChunkyButton nah = MakeChunkyButton(ctx, window, "NahButton", CENTER, NAH_AT, NAH, WideButtonFaces(ctx.art, NAH),
                                        {.text = "Nah", .fontSize = 60.0f}, [owner] { owner->Nah(); });
    // Only the accepting button has the shine, and it runs from the start without waiting to be
    // switched on.
    ChunkyButton yes = MakeChunkyButton(
        ctx, window, "LetsDoItButton", CENTER, YES_AT, YES, WideButtonFaces(ctx.art, YES),
        {.text = "Let's do it!", .fontSize = 58.0f, .withShine = true, .shineFromStart = true},
        [owner] { owner->LetsDoIt(); });
    screen.nah = nah.button;
    screen.letsDoIt = yes.button;
    return screen;
}

}  // namespace oink
