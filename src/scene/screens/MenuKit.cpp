// The shared menu elements.
#include "scene/screens/MenuKit.h"

#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiParticleSystem.h"
#include "scene/art/ArtLibrary.h"
#include "scene/content/Content.h"
#include "scene/screens/ChunkyButton.h"
#include "ui/JustRotate.h"

namespace oink {

namespace {
constexpr Color BACKDROP = Color::FromHex(0x10202e, 0.72f);
// A blocker much larger than any screen: at the window's full size it covers everything.
constexpr Vec2 BLOCKER_SIZE{8000.0f, 8000.0f};
}  // namespace

Text& MenuLabel(World& world, Object& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, std::string text,
                float fontSize, Color colour, TextAlign align, Color outline) {
    Object& o = MakeUiAt(world, parent, std::move(name), anchor, position, size);
    return AddText(o, std::move(text), fontSize, colour, align, outline);
}

Image& MenuPicture(World& world, Object& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                   SpriteRef sprite, Color tint) {
    Image& image = AddImage(MakeUiAt(world, parent, std::move(name), anchor, position, size), std::move(sprite), tint);
    // Lets a picture lie on a button without taking its presses, as the icon in MakeIconButton
    // does. An image that must be pressed or must block needs AddImage directly.
    image.raycastTarget = false;
    return image;
}

Button& MakeIconButton(World& world, Object& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                       SpriteRef face, Vec2 iconSize, SpriteRef icon, std::function<void()> onClick) {
    Button& button =
        MakeButton(world, parent, std::move(name), anchor, position, size, std::move(face), std::move(onClick));
    MenuPicture(world, button.GetObject(), "Icon", CENTER, {}, iconSize, std::move(icon));
    return button;
}

// The popup is built in its hidden state, backdrop transparent and window at scale 0, and stays so
// until its animator is played. The caller adds its content to the window afterwards, which puts
// it in front of the frame.
PopupFrame MakePopup(SceneContext& ctx, Object& parent, std::string name, Vec2 windowSize, Vec2 windowPosition) {
    World& w = ctx.world;
    PopupFrame popup;
    Object& root = MakeUi(w, parent, std::move(name), {0.0f, 0.0f}, {1.0f, 1.0f}, CENTER, {}, {});
    Object& backdrop = MakeUi(w, root, "Backdrop", {0.0f, 0.0f}, {1.0f, 1.0f}, CENTER, {}, {});
    AddImage(backdrop, nullptr, BACKDROP).raycastTarget = false;
    // The group's alpha fades the backdrop in and out while the image keeps its own colour, so a
    // fully shown backdrop is 0.72 opaque and not black.
    backdrop.AddComponent<CanvasGroup>().alpha = 0.0f;
    Object& window = MakeUiAt(w, root, "Window", CENTER, windowPosition, windowSize);
    // Zero in x and y shrinks everything inside to nothing, the blocker included. Content placed
    // outside the window would stay visible and pressable while the popup is hidden.
    window.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    // Scaled with the window: nothing behind a shown popup takes a tap, nothing is blocked by a hidden one.
    AddImage(MakeUiAt(w, window, "Blocker", CENTER, {}, BLOCKER_SIZE), nullptr, Color::Clear());
    // Made after the blocker so that it is drawn over it, and stretched to the window, so it keeps
    // to windowSize.
    AddImage(MakeUi(w, window, "Frame", {0.0f, 0.0f}, {1.0f, 1.0f}, CENTER, {}, {}),
             ctx.art.UiSprite("popup_panel", windowSize));
    // On the root, the common parent of the backdrop and the window, so one state machine can
    // drive both.
    Animator& animator = root.AddComponent<Animator>();
    animator.SetStateMachine(ctx.content.animations.Machine("popup"));
    popup.root = &root;
    popup.window = &window;
    popup.animator = &animator;
    return popup;
}

// The order in which the children are made is their depth: rays at the back, then the trail, the
// pig, the waves and the button. The caller gets plain pointers to the parts.
PigStage MakePigStage(SceneContext& ctx, Object& parent, const char* holderName, const PigStageLayout& layout,
                      std::function<void()> onOink) {
    World& w = ctx.world;
    PigStage made;
    Object& stage = MakeUiAt(w, parent, "Stage", CENTER, layout.position, layout.size);
    Image& rays = MenuPicture(w, stage, "Rays", CENTER, {}, layout.size, ctx.art.UiSprite("sunburst", layout.size));
    rays.color = Color::White().WithAlpha(layout.raysAlpha);
    rays.GetObject().AddComponent<JustRotate>().rotationSpeed = layout.raysSpeed;
    made.rays = &rays;
    // Sits between the rays and the holder, so a trail put in here shows over the rays and behind
    // the pig.
    made.trailParent = &MakeUiAt(w, stage, "TrailParent", CENTER, {}, {10.0f, 10.0f});
    // The bounce plays on the holder and the picture is its child, so the pig moves with it while
    // the trail, a sibling, does not.
    Object& holder = MakeUiAt(w, stage, holderName, CENTER, {}, layout.picture);
    made.bounce = &holder.AddComponent<Animator>();
    made.bounce->SetStateMachine(ctx.content.animations.Machine("pig_bounce"));
    // Empty until the caller sets a sprite through made.picture.
    made.picture = &MenuPicture(w, holder, "Picture", CENTER, {}, layout.picture, nullptr);
    Object& waves = MakeUiAt(w, stage, "Waves", CENTER, layout.wavesAt, layout.wave);
    for (const char* name : {"Wave1", "Wave2"})
        MenuPicture(w, waves, name, CENTER, {}, layout.wave, ctx.art.UiSprite("sound_wave", layout.wave));
    made.waves = &waves.AddComponent<Animator>();
    made.waves->SetStateMachine(ctx.content.animations.Machine("sound_waves"));
    // The icon takes 58% of the button each way: on a button of 150 it is 87 wide.
    const Vec2 icon{layout.button.x * 0.58f, layout.button.y * 0.58f};
    made.oinkButton = MakeChunkyButton(ctx, stage, std::string(holderName) + "OinkButton", CENTER, layout.buttonAt,
                                       layout.button, RoundButtonFaces(ctx.art, layout.button),
                                       {.icon = "icon_speaker", .iconSize = icon}, std::move(onOink))
                          .button;
    made.stage = &stage;
    return made;
}

RankMeter MakeRankMeter(World& world, Object& parent, Vec2 position, const RankMeterLook& look) {
    constexpr Vec2 LEFT{0.0f, 0.5f};
    RankMeter made;
    // Just wide enough to end at the badge's right edge: with badgeX 250 and a badge of 64 the
    // meter is 314 wide.
    Object& meter =
        MakeUi(world, parent, "LevelMeter", LEFT, LEFT, LEFT, position, {look.badgeX + look.badge.x, look.badge.y});
    for (std::size_t i = 0; i < made.notches.size(); ++i) {
        // The notch's centre, hence the centred pivots below. With a notch of 62 and a step of 72
        // the centres are at 31, 103 and 175, so the first one starts at the meter's left edge.
        const Vec2 at{look.notch.x * 0.5f + look.notchStep * static_cast<float>(i), 0.0f};
        MenuPicture(world, meter, "Slot" + std::to_string(i + 1), LEFT, at, look.notch, look.slot)
            .GetObject()
            .GetComponent<RectTransform>()
            ->pivot = CENTER;
        // Laid exactly over its slot. Only this one is handed back, so switching it off uncovers
        // the empty slot, which always stays.
        Image& notch = MenuPicture(world, meter, "Notch" + std::to_string(i + 1), LEFT, at, look.notch, look.filled);
        notch.GetObject().GetComponent<RectTransform>()->pivot = CENTER;
        made.notches[i] = &notch.GetObject();
    }
    // Keeps its left pivot, unlike the notches, so badgeX is an edge and not a centre. It must be
    // past the last notch, at least notch.x + 2 * notchStep.
    Image& badge = MenuPicture(world, meter, "LevelBadge", LEFT, {look.badgeX, 0.0f}, look.badge, look.badgeSprite);
    made.levelText = &MenuLabel(world, badge.GetObject(), "LevelText", CENTER, {0.0f, 2.0f}, look.badge, "1",
                                look.fontSize, MenuColors::CREAM, TextAlign::Center, MenuColors::INK);
    made.meter = &meter;
    return made;
}

UiParticleSystem& AddUiParticles(Object& at, const EmitterLook& look, SpriteRef sprite) {
    UiParticleSystem& fx = at.AddComponent<UiParticleSystem>();
    ApplyEmitterLook(fx, look, std::move(sprite));
    // After ApplyEmitterLook, so that the look's settings cannot replace it. A look with a steady
    // rate keeps its own limit, and one with no burst is left alone rather than capped at 0.
    if (look.rate == 0.0f && look.burst > 0) fx.maxParticles = look.burst;
    return fx;
}

UiParticleSystem& AddConfetti(SceneContext& ctx, Object& at, int count) {
    // With no rate, all the pieces come from the one burst, so count is also the particle limit.
    // They live 1.6 seconds, well past the 0.2 of the emission, and fade out as the end colour's
    // alpha is 0. The caller may still change the returned system, for example its direction.
    return AddUiParticles(at,
                          {.loop = false,
                           .duration = 0.2f,
                           .rate = 0.0f,
                           .burst = count,
                           .lifetime = 1.6f,
                           .speedMin = 700.0f,
                           .speedMax = 1500.0f,
                           .sizeMin = 22.0f,
                           .sizeMax = 40.0f,
                           .spread = 110.0f,
                           .gravity = 1600.0f,
                           .start = MenuColors::GOLD,
                           .end = Color::FromHex(0xff6b9a, 0.0f)},
                          ctx.art.UiSprite("particle_star", {40.0f, 40.0f}));
}

}  // namespace oink
