// The chunky button's parts, in the order its children are drawn: face, shine, then the group.
#include "scene/screens/ChunkyButton.h"

#include "platform/animation/Animator.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "scene/art/ArtLibrary.h"
#include "scene/content/Content.h"
#include "scene/screens/MenuKit.h"
#include "ui/GenericButton.h"

namespace oink {

namespace {
// A leaning stripe taller than any button, so it crosses the whole face.
constexpr Vec2 SHINE_SIZE{120.0f, 260.0f};
// The group sits a little above the face's centre and sinks below it while pressed.
constexpr Vec2 INFO_AT{0.0f, 4.0f};
constexpr Vec3 INFO_PUSHED{0.0f, -4.0f, 0.0f};
// This adds to INFO_AT: at rest an icon's centre is 4 + 4 = 8 units above the face's centre.
constexpr Vec2 ICON_AT{0.0f, 4.0f};  // in the group: icons sit a little higher than labels
constexpr Vec2 MARK_TEXT{300.0f, 100.0f};

// The mark hangs under the info group and fills it, so its tick and word are placed from the
// group's centre and move with it when it sinks.
void AddSelectedMark(SceneContext& ctx, Object& info, GenericButton& look, const SelectedMark& mark) {
    World& w = ctx.world;
    Object& shown = MakeUi(w, info, "SelectedMark", {0.0f, 0.0f}, {1.0f, 1.0f}, CENTER, {}, {});
    MenuPicture(w, shown, "Check", CENTER, mark.tickAt, mark.tick, ctx.art.UiSprite("marker_check", mark.tick));
    MenuLabel(w, shown, "Text", CENTER, mark.textAt, MARK_TEXT, mark.text, mark.fontSize, MenuColors::CREAM,
              TextAlign::Center, MenuColors::INK);
    // Built hidden; the look component gets the object itself, so tick and word show or hide
    // together.
    shown.SetActive(false);
    look.selectedImage = &shown;
}
}  // namespace

// The values fill ButtonFaces by position, so they must keep its order: up, down, selected,
// flashUp, flashDown.
ButtonFaces WideButtonFaces(ArtLibrary& art, Vec2 size) {
    return {art.UiSprite("button_wide", size), art.UiSprite("button_wide_down", size),
            art.UiSprite("button_wide_selected", size), art.UiSprite("button_wide_flash", size),
            art.UiSprite("button_wide_flash_down", size)};
}

ButtonFaces RoundButtonFaces(ArtLibrary& art, Vec2 size) {
    // The round button has no selected or flashing art, so those three faces stay null and reach
    // GenericButton as null.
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
    // An empty onClick is not subscribed, since calling an empty std::function throws.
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
        // The mask is 40 units smaller than the button each way and raised by 8. On a 520 by 160
        // button it is 480 by 120, leaving 12 units free above and 28 below.
        mask.AddComponent<RectMask>();
        Image& shine =
            MenuPicture(w, mask, "Shine", CENTER, {0.0f, 0.0f}, SHINE_SIZE, ctx.art.UiSprite("shine", SHINE_SIZE));
        look.buttonMask = mask.GetComponent<RectTransform>();
        look.shineTransform = shine.GetObject().GetComponent<RectTransform>();
        look.showShine = options.shineFromStart;
    }
    // Made after the shine mask, so the stripe passes behind the label and icon.
    Object& info = MakeUi(w, root, "Info", {0.0f, 0.0f}, {1.0f, 1.0f}, CENTER, INFO_AT, {0.0f, 0.0f});
    look.buttonInfoGroup = info.GetComponent<RectTransform>();
    look.buttonPushedInfoPosition = INFO_PUSHED;
    made.info = &info;
    // The label object is made even without text, so buttonText is set for icon buttons too; only
    // its Text component depends on options.text.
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
    if (!options.icon.empty())
        MenuPicture(w, info, "Icon", CENTER, ICON_AT, options.iconSize,
                    ctx.art.UiSprite(options.icon, options.iconSize));
    // Added last, so the mark is drawn over the label and icon.
    if (options.selected) AddSelectedMark(ctx, info, look, *options.selected);
    return made;
}

}  // namespace oink
