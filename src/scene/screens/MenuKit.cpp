// The shared menu elements.
#include "scene/screens/MenuKit.h"

#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiParticleSystem.h"
#include "scene/art/ArtLibrary.h"
#include "scene/content/Content.h"
#include "ui/GenericButton.h"
#include "ui/JustRotate.h"

namespace oink {

namespace {
// A leaning stripe taller than any button, so it crosses the whole face.
constexpr Vec2 SHINE_SIZE{120.0f, 260.0f};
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
    image.raycastTarget = false;
    return image;
}

ButtonFaces WideButtonFaces(ArtLibrary& art, Vec2 size) {
    return {art.UiSprite("button_wide", size), art.UiSprite("button_wide_down", size),
            art.UiSprite("button_wide_selected", size), art.UiSprite("button_wide_flash", size),
            art.UiSprite("button_wide_flash_down", size)};
}

ButtonFaces RoundButtonFaces(ArtLibrary& art, Vec2 size) {
    return {art.UiSprite("button_round", size), art.UiSprite("button_round_down", size), nullptr, nullptr, nullptr};
}

ChunkyButton MakeChunkyButton(SceneContext& ctx, Object& parent, std::string name, Vec2 anchor, Vec2 position,
                              Vec2 size, const ButtonFaces& faces, const ChunkyOptions& options,
                              std::function<void()> onClick) {
    World& w = ctx.world;
    ChunkyButton made;
    Object& root = MakeUiAt(w, parent, std::move(name), anchor, position, size);
    Image& face = AddImage(root, faces.up);
    made.button = &root.AddComponent<Button>();
    if (onClick) made.button->onClick.Subscribe(std::move(onClick));
    GenericButton& look = root.AddComponent<GenericButton>();
    look.selectButtonFill = &face;
    look.buttonUpSprite = faces.up;
    look.buttonDownSprite = faces.down;
    look.buttonSelectedSprite = faces.selected;
    look.flashingButtonUpSprite = faces.flashUp;
    look.flashingButtonDownSprite = faces.flashDown;
    made.look = &look;
    if (options.withShine) {
        // The stripe is cut to the face; the mask sinks with the label when pressed.
        Object& mask = MakeUi(w, root, "ShineMask", {0.0f, 0.0f}, {1.0f, 1.0f}, CENTER, {0.0f, 8.0f}, {-40.0f, -40.0f});
        mask.AddComponent<RectMask>();
        Image& shine =
            MenuPicture(w, mask, "Shine", CENTER, {0.0f, 0.0f}, SHINE_SIZE, ctx.art.UiSprite("shine", SHINE_SIZE));
        look.buttonMask = mask.GetComponent<RectTransform>();
        look.shineTransform = shine.GetObject().GetComponent<RectTransform>();
    }
    Object& info = MakeUi(w, root, "Info", {0.0f, 0.0f}, {1.0f, 1.0f}, CENTER, {0.0f, 4.0f}, {0.0f, 0.0f});
    look.buttonInfoGroup = info.GetComponent<RectTransform>();
    look.buttonPushedInfoPosition = {0.0f, -4.0f, 0.0f};
    made.info = &info;
    Object& text = MakeUi(w, info, "Label", {0.0f, 0.0f}, {1.0f, 1.0f}, CENTER, {}, {-40.0f, 0.0f});
    if (!options.text.empty())
        made.label =
            &AddText(text, options.text, options.fontSize, MenuColors::CREAM, TextAlign::Center, MenuColors::INK);
    look.buttonText = &text;
    if (options.withBounce) {
        Animator& bounce = root.AddComponent<Animator>();
        bounce.SetStateMachine(ctx.content.animations.Machine("generic_button"));
        look.animator = &bounce;
        made.bounce = &bounce;
    }
    return made;
}

PopupFrame MakePopup(SceneContext& ctx, Object& parent, std::string name, Vec2 windowSize, Vec2 windowPosition) {
    World& w = ctx.world;
    PopupFrame popup;
    Object& root = MakeUi(w, parent, std::move(name), {0.0f, 0.0f}, {1.0f, 1.0f}, CENTER, {}, {});
    Object& backdrop = MakeUi(w, root, "Backdrop", {0.0f, 0.0f}, {1.0f, 1.0f}, CENTER, {}, {});
    AddImage(backdrop, nullptr, BACKDROP).raycastTarget = false;
    backdrop.AddComponent<CanvasGroup>().alpha = 0.0f;
    Object& window = MakeUiAt(w, root, "Window", CENTER, windowPosition, windowSize);
    window.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    // Scaled with the window: nothing behind a shown popup takes a tap, nothing is blocked by a hidden one.
    AddImage(MakeUiAt(w, window, "Blocker", CENTER, {}, BLOCKER_SIZE), nullptr, Color::Clear());
    AddImage(MakeUi(w, window, "Frame", {0.0f, 0.0f}, {1.0f, 1.0f}, CENTER, {}, {}),
             ctx.art.UiSprite("popup_panel", windowSize));
    Animator& animator = root.AddComponent<Animator>();
    animator.SetStateMachine(ctx.content.animations.Machine("popup"));
    popup.root = &root;
    popup.window = &window;
    popup.animator = &animator;
    return popup;
}

PigStage MakePigStage(SceneContext& ctx, Object& parent, const char* holderName, const PigStageLayout& layout,
                      std::function<void()> onOink) {
    World& w = ctx.world;
    PigStage made;
    Object& stage = MakeUiAt(w, parent, "Stage", CENTER, layout.position, layout.size);
    Image& rays = MenuPicture(w, stage, "Rays", CENTER, {}, layout.size, ctx.art.UiSprite("sunburst", layout.size));
    rays.color = Color::White().WithAlpha(layout.raysAlpha);
    rays.GetObject().AddComponent<JustRotate>().rotationSpeed = layout.raysSpeed;
    made.rays = &rays;
    made.trailParent = &MakeUiAt(w, stage, "TrailParent", CENTER, {}, {10.0f, 10.0f});
    Object& holder = MakeUiAt(w, stage, holderName, CENTER, {}, layout.picture);
    made.bounce = &holder.AddComponent<Animator>();
    made.bounce->SetStateMachine(ctx.content.animations.Machine("pig_bounce"));
    made.picture = &MenuPicture(w, holder, "Picture", CENTER, {}, layout.picture, nullptr);
    Object& waves = MakeUiAt(w, stage, "Waves", CENTER, layout.wavesAt, layout.wave);
    for (const char* name : {"Wave1", "Wave2"})
        MenuPicture(w, waves, name, CENTER, {}, layout.wave, ctx.art.UiSprite("sound_wave", layout.wave));
    made.waves = &waves.AddComponent<Animator>();
    made.waves->SetStateMachine(ctx.content.animations.Machine("sound_waves"));
    ChunkyButton oink =
        MakeChunkyButton(ctx, stage, std::string(holderName) + "OinkButton", CENTER, layout.buttonAt, layout.button,
                         RoundButtonFaces(ctx.art, layout.button), {}, std::move(onOink));
    const Vec2 icon{layout.button.x * 0.58f, layout.button.y * 0.58f};
    MenuPicture(w, *oink.info, "Icon", CENTER, {0.0f, 4.0f}, icon, ctx.art.UiSprite("icon_speaker", icon));
    made.oinkButton = oink.button;
    made.stage = &stage;
    return made;
}

RankMeter MakeRankMeter(World& world, Object& parent, Vec2 position, const RankMeterLook& look) {
    constexpr Vec2 LEFT{0.0f, 0.5f};
    RankMeter made;
    Object& meter =
        MakeUi(world, parent, "LevelMeter", LEFT, LEFT, LEFT, position, {look.badgeX + look.badge.x, look.badge.y});
    for (std::size_t i = 0; i < made.notches.size(); ++i) {
        const Vec2 at{look.notch.x * 0.5f + look.notchStep * static_cast<float>(i), 0.0f};
        MenuPicture(world, meter, "Slot" + std::to_string(i + 1), LEFT, at, look.notch, look.slot)
            .GetObject()
            .GetComponent<RectTransform>()
            ->pivot = CENTER;
        Image& notch = MenuPicture(world, meter, "Notch" + std::to_string(i + 1), LEFT, at, look.notch, look.filled);
        notch.GetObject().GetComponent<RectTransform>()->pivot = CENTER;
        made.notches[i] = &notch.GetObject();
    }
    Image& badge = MenuPicture(world, meter, "LevelBadge", LEFT, {look.badgeX, 0.0f}, look.badge, look.badgeSprite);
    made.levelText = &MenuLabel(world, badge.GetObject(), "LevelText", CENTER, {0.0f, 2.0f}, look.badge, "1",
                                look.fontSize, MenuColors::CREAM, TextAlign::Center, MenuColors::INK);
    made.meter = &meter;
    return made;
}

UiParticleSystem& AddUiParticles(Object& at, const EmitterLook& look, SpriteRef sprite) {
    UiParticleSystem& fx = at.AddComponent<UiParticleSystem>();
    ApplyEmitterLook(fx, look, std::move(sprite));
    if (look.rate == 0.0f && look.burst > 0) fx.maxParticles = look.burst;
    return fx;
}

UiParticleSystem& AddConfetti(SceneContext& ctx, Object& at, int count) {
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
