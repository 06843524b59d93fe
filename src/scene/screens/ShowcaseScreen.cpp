// The showcase's layout on a tall card, top to bottom: back button and name, the stage, the
// description, the equip button, then the rank widget (or the locked message, or the extras).
#include "scene/screens/ShowcaseScreen.h"

#include "collection/PigRankScript.h"
#include "collection/Showcase.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiParticleSystem.h"
#include "platform/ui/ScreenKeys.h"
#include "scene/art/ArtLibrary.h"
#include "scene/content/Content.h"
#include "scene/screens/ChunkyButton.h"
#include "scene/screens/MenuKit.h"
#include "scene/content/SoundLibrary.h"
#include "ui/GenericButton.h"
#include "ui/JustRotate.h"
#include "ui/UIScript.h"

namespace oink {

namespace {
// BuildShowcase creates the canvas with a Showcase component on it, then builds the card from top
// to bottom and stores each part in that component's fields as it goes. BuildStage and
// BuildMessages do the same for their sections, while the rank widget and the upgrade confirmation
// come from builders of their own. Button callbacks hold a plain pointer to the Showcase, so
// control runs from a tap straight into its methods. The canvas is hidden at the end, and the
// returned ShowcaseScreen gives the caller the main controls.
constexpr int SHOWCASE_ORDER = 31;  // above the menu shell; never shown with the pause screen (30)
constexpr Color BACKDROP = Color::FromHex(0x0b1a2a, 0.82f);
constexpr Vec2 CARD{1000.0f, 2080.0f};
constexpr float CARD_Y = -20.0f;
constexpr Vec2 BACK{150.0f, 150.0f};
constexpr Vec2 BACK_AT{-390.0f, 930.0f};
constexpr Vec2 BACK_ICON{90.0f, 90.0f};
// The name's box starts at 40 - 350 = -310, just 5 units right of the back button's edge at -315,
// so it can't grow to the left.
constexpr Vec2 NAME_AT{40.0f, 916.0f};  // clear of the paper's top edge
constexpr Vec2 NAME{700.0f, 130.0f};
constexpr float NAME_FONT = 72.0f;
constexpr Vec2 STAGE_AT{0.0f, 540.0f};
constexpr Vec2 RAYS{700.0f, 700.0f};
constexpr Vec2 PICTURE{440.0f, 440.0f};
constexpr Vec2 WAVES_AT{260.0f, 60.0f};
constexpr Vec2 WAVE{150.0f, 210.0f};
constexpr Vec2 OINK{150.0f, 150.0f};
constexpr Vec2 OINK_AT{250.0f, -230.0f};
constexpr Vec2 DESC_AT{0.0f, 140.0f};
constexpr Vec2 DESC{860.0f, 200.0f};
constexpr float DESC_FONT = 50.0f;
constexpr Vec2 EQUIP{540.0f, 170.0f};
constexpr Vec2 EQUIP_AT{0.0f, -70.0f};
constexpr float EQUIP_FONT = 62.0f;
// The selected look: a tick, and the word clear of it.
constexpr Vec2 EQUIPPED_TICK_AT{-170.0f, 0.0f};
constexpr Vec2 EQUIPPED_TICK{80.0f, 80.0f};
constexpr Vec2 EQUIPPED_TEXT_AT{44.0f, 0.0f};
constexpr float EQUIPPED_FONT = 56.0f;
// The group's centre on the card. The pig's marker rises 349 above it, to -181, which is 26 below
// the equip button's lower edge at -155; moving the group up by more makes them touch.
constexpr Vec2 RANK_AT{0.0f, -530.0f};
// The locked message and the special pig's extras both use this place, which overlaps the rank
// group, so only one of the three can be shown at a time.
constexpr Vec2 MESSAGE_AT{0.0f, -420.0f};
constexpr Vec2 MESSAGE{860.0f, 420.0f};
constexpr Color NAME_COLOUR = MenuColors::DARK_BROWN;
constexpr Color DESC_COLOUR = MenuColors::PAPER_TEXT;
constexpr Color SPECIAL_NAME_COLOUR = Color::FromHex(0xc98a00);
constexpr Color SPECIAL_DESC_COLOUR = Color::FromHex(0x7a5a10);

// One bob of the trail: up, down and back in two seconds, in canvas units.
AnimationCurve TrailBob() {
    // The bob peaks at 14 after half a second and bottoms at -14 after one and a half. It begins
    // and ends at 0, so repeating it gives no jump, and the equal swings keep the trail centred on
    // its resting place.
    return AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 14.0f, 0.0f, 0.0f}, {1.5f, -14.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f, 0.0f}});
}

// Makes the pig's stage with MakePigStage and spreads the result: the moving parts go to the
// Showcase, the oink button to the screen. The coin shower hangs from the stage object, so it
// follows the stage if STAGE_AT changes.
void BuildStage(SceneContext& ctx, Object& card, Showcase& showcase, ShowcaseScreen& screen) {
    World& w = ctx.world;
    Showcase* owner = &showcase;
    const PigStage stage = MakePigStage(ctx, card, "ShowcasePig",
                                        {.position = STAGE_AT,
                                         .size = RAYS,
                                         .picture = PICTURE,
                                         .wavesAt = WAVES_AT,
                                         .wave = WAVE,
                                         .buttonAt = OINK_AT,
                                         .button = OINK},
                                        [owner] { owner->OinkButton(); });
    showcase.trailParent = stage.trailParent->GetComponent<RectTransform>();
    showcase.showcasePigAnimator = stage.bounce;
    showcase.pigImage = stage.picture;
    showcase.showcaseSoundwaveAnimator = stage.waves;
    screen.oink = stage.oinkButton;
    // A shower of coinks for the special pig, from above the picture.
    Object& coins = MakeUiAt(w, *stage.stage, "CoinkParticles", {0.5f, 1.0f}, {0.0f, 40.0f}, {10.0f, 10.0f});
    // Six coins a second, each living 1.8 seconds, keep about 11 in the air at once. They start up
    // to 280 units from a point 40 above the stage's top edge and head down.
    UiParticleSystem& rain = AddUiParticles(coins,
                                            {.loop = true,
                                             .duration = 1.0f,
                                             .rate = 6.0f,
                                             .lifetime = 1.8f,
                                             .speedMin = 60.0f,
                                             .speedMax = 160.0f,
                                             .sizeMin = 46.0f,
                                             .sizeMax = 64.0f,
                                             .spread = 40.0f,
                                             .direction = {0.0f, -1.0f},
                                             .radius = 280.0f,
                                             .gravity = 300.0f},
                                            ctx.art.UiSprite("coin_icon", {64.0f, 64.0f}));
    // Hidden through its object while the Showcase holds the particle system, so the object has to
    // be switched on before the shower can be seen.
    coins.SetActive(false);
    showcase.coinkParticles = &rain;
}

// Builds the two alternatives to the rank widget, both hidden. Their texts are fixed here, and the
// Showcase gets only the group objects, so each is shown or hidden as a whole.
void BuildMessages(SceneContext& ctx, Object& card, Showcase& showcase) {
    World& w = ctx.world;
    Object& locked = MakeUiAt(w, card, "BottomMessageGroup", CENTER, MESSAGE_AT, MESSAGE);
    AddImage(locked, ctx.art.UiSprite("header_card", MESSAGE)).raycastTarget = false;
    MenuPicture(w, locked, "Lock", CENTER, {0.0f, 80.0f}, {130.0f, 130.0f},
                ctx.art.UiSprite("marker_lock", {130.0f, 130.0f}));
    MenuLabel(w, locked, "Text", CENTER, {0.0f, -80.0f}, {760.0f, 160.0f},
              "Not yours yet! Win this pig in the piggy bank.", 50.0f, MenuColors::PAPER_TEXT);
    locked.SetActive(false);
    showcase.BottomMessageGroupObj = &locked;

    Object& special = MakeUiAt(w, card, "CapitalistPigStuff", CENTER, MESSAGE_AT, MESSAGE);
    MenuPicture(w, special, "Ribbon", CENTER, {0.0f, 90.0f}, {760.0f, 200.0f},
                ctx.art.UiSprite("gold_ribbon", {760.0f, 200.0f}));
    // Sits 10 units above the ribbon's own centre at 90.
    MenuLabel(w, special, "RibbonText", CENTER, {0.0f, 100.0f}, {560.0f, 100.0f}, "Special Pig", 66.0f,
              MenuColors::CREAM, TextAlign::Center, MenuColors::INK);
    MenuLabel(w, special, "Text", CENTER, {0.0f, -90.0f}, {760.0f, 150.0f},
              "One of a kind, and it never lets you forget it.", 46.0f, SPECIAL_DESC_COLOUR);
    special.SetActive(false);
    showcase.CapitalistPigStuffObj = &special;
}
}  // namespace

// The Showcase component is made first because every later step writes into it or captures a
// pointer to it. Name and description start empty, so the screen has nothing to say until a pig is
// chosen.
ShowcaseScreen BuildShowcase(SceneContext& ctx, UIScript& menu) {
    World& w = ctx.world;
    const SoundLibrary& sounds = ctx.content.sounds;
    ShowcaseScreen screen;
    Object& canvas = MakeCanvas(w, "ShowcaseCanvas", Layers::UI, SHOWCASE_ORDER);
    Showcase& showcase = canvas.AddComponent<Showcase>();
    showcase.wallet = ctx.wallet;
    showcase.sounds = ctx.sounds;
    screen.showcase = &showcase;
    showcase.menu = &menu;
    // The ordinary colours are the same constants the labels are built with, so setting them again
    // after the special pig restores the first look exactly.
    showcase.pigNameColor = NAME_COLOUR;
    showcase.pigDescColor = DESC_COLOUR;
    showcase.capitalistNameColor = SPECIAL_NAME_COLOUR;
    showcase.capitalistDescColor = SPECIAL_DESC_COLOUR;
    showcase.trailAnimation = TrailBob();
    // Anchors from 0 to 1 with no extra size stretch the backdrop over the whole canvas, whatever
    // its shape.
    AddImage(MakeUi(w, canvas, "Backdrop", {0.0f, 0.0f}, {1.0f, 1.0f}, CENTER, {}, {}), nullptr, BACKDROP);

    Object& card = MakeUiAt(w, canvas, "Card", CENTER, {0.0f, CARD_Y}, CARD);
    AddImage(card, ctx.art.UiSprite("menu_panel", CARD));
    Showcase* owner = &showcase;
    ChunkyButton back =
        MakeChunkyButton(ctx, card, "BackButton", CENTER, BACK_AT, BACK, RoundButtonFaces(ctx.art, BACK),
                         {.icon = "icon_back", .iconSize = BACK_ICON}, [owner] { owner->BackButton(); });
    showcase.genericButton = back.look;
    screen.back = back.button;
    // Esc is the rank-up window's "Nah" while that is open, else the back button.
    ScreenKeys& keys = canvas.AddComponent<ScreenKeys>();
    // The question is asked at each press, not while building, so the one binding follows the
    // confirmation as it opens and closes.
    keys.onCancel = [owner] {
        if (owner->ConfirmationOpen())
            owner->Nah();
        else
            owner->BackButton();
    };
    keys.defaultFocus = {back.button};
    showcase.pigName = &MenuLabel(w, card, "PigName", CENTER, NAME_AT, NAME, "", NAME_FONT, NAME_COLOUR);
    BuildStage(ctx, card, showcase, screen);
    showcase.pigDesc = &MenuLabel(w, card, "PigDescription", CENTER, DESC_AT, DESC, "", DESC_FONT, DESC_COLOUR);

    // The button carries two faces: the plain word, and a selected one with a smaller word moved
    // 44 to the right. The tick ends at -170 + 40 = -130, which leaves the word its room.
    ChunkyButton equip = MakeChunkyButton(
        ctx, card, "EquipButton", CENTER, EQUIP_AT, EQUIP, WideButtonFaces(ctx.art, EQUIP),
        {.text = "Equip",
         .fontSize = EQUIP_FONT,
         .selected = SelectedMark{"Equipped", EQUIPPED_FONT, EQUIPPED_TEXT_AT, EQUIPPED_TICK_AT, EQUIPPED_TICK}},
        [owner] { owner->EquipButton(); });
    showcase.EquipButtonObj = &equip.button->GetObject();
    showcase.EquipButtonScript = equip.look;
    screen.equip = equip.button;

    // The link runs both ways: the widget receives the Showcase here, and the Showcase receives
    // the widget, its group and the marker's image just below. The group isn't hidden, unlike the
    // two messages.
    screen.rank = BuildRankWidget(ctx, card, RANK_AT, showcase);
    showcase.PigRankGroupObj = screen.rank.group;
    showcase.PigRankScriptObj = screen.rank.widget;
    showcase.pigLevelImage = screen.rank.pigMarker;
    BuildMessages(ctx, card, showcase);

    // Placed on the canvas rather than the card, so the bursts keep their place if CARD_Y changes.
    Object& confetti = MakeUiAt(w, canvas, "Celebration", CENTER, {0.0f, -200.0f}, {10.0f, 10.0f});
    for (const float side : {-1.0f, 1.0f}) {
        Object& at =
            MakeUiAt(w, confetti, side < 0.0f ? "Left" : "Right", CENTER, {side * 320.0f, 0.0f}, {10.0f, 10.0f});
        UiParticleSystem& fx = AddConfetti(ctx, at, 60);
        // Each burst leans inward: the left one at -320 gets a sideways part of 0.3, the right one
        // at 320 gets -0.3, so the two cross over the middle.
        fx.direction = {-side * 0.3f, 1.0f};
        showcase.celebrationParticles.emplace_back(&fx);
    }
    // A sibling of the card, not a child, added after the card and the confetti.
    screen.confirm = BuildUpgradeConfirm(ctx, canvas, showcase);
    showcase.sploshe = sounds.Find(SoundNames::SPLOSHE);
    showcase.zoomSound = sounds.Find(SoundNames::ZOOM);
    showcase.musicStinger = sounds.Find(SoundNames::MUSIC_STINGER);
    showcase.audienceCheer = sounds.Find(SoundNames::AUDIENCE_CHEER);
    // Hides everything built above at once. The messages and the coin shower have their own hidden
    // state as well, so showing the canvas again doesn't bring them up.
    canvas.SetActive(false);
    return screen;
}

}  // namespace oink
