// One plank: the pig's icon on a round backing at the left, its name and rank meter, the
// magnifying glass and the state marker at the right.
#include "scene/screens/ListEntryScreen.h"

#include "collection/UIListEntry.h"
#include "model/UiSounds.h"
#include "platform/animation/Animator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "scene/art/ArtLibrary.h"
#include "scene/content/Content.h"
#include "scene/screens/MenuKit.h"

namespace oink {

namespace {
// Layout of a plank, canvas units; the list stretches it to its width.
constexpr Vec2 PLANK{880.0f, 190.0f};
constexpr Vec2 BACKING{150.0f, 150.0f};
constexpr Vec2 BACKING_AT{105.0f, 0.0f};
constexpr Vec2 ICON{128.0f, 128.0f};
constexpr Vec2 NAME_AT{200.0f, 34.0f};
// NAME_AT is the label's left middle, so the name runs from 200 to 640. On a plank 880 wide the
// magnifier's left edge is at 880 - 182 - 56 = 642, only 2 units on: a wider name or a narrower
// plank makes them overlap.
constexpr Vec2 NAME{440.0f, 80.0f};
constexpr float NAME_FONT = 46.0f;
constexpr Vec2 METER_AT{200.0f, -42.0f};
constexpr Vec2 NOTCH{62.0f, 30.0f};
// A 62 wide notch every 72 leaves gaps of 10. Three of them end at 62 + 2 * 72 = 206, short of the
// badge's left edge at 250.
constexpr float NOTCH_STEP = 72.0f;
constexpr Vec2 BADGE{64.0f, 64.0f};
constexpr float BADGE_X = 250.0f;
constexpr float LEVEL_FONT = 40.0f;
constexpr Vec2 MAGNIFIER{112.0f, 112.0f};
constexpr Vec2 MAGNIFIER_AT{-182.0f, 0.0f};
constexpr Vec2 MARKER{96.0f, 96.0f};
constexpr Vec2 MARKER_AT{-70.0f, 0.0f};
// The same spot as METER_AT, so the unlock text and the rank meter must take turns: with both
// active, one is drawn over the other.
constexpr Vec2 UNLOCK_AT{200.0f, -42.0f};
}  // namespace

ListEntryArt LoadListEntryArt(SceneContext& ctx) {
    ArtLibrary& a = ctx.art;
    // The order must follow ListEntryArt's fields. The ten sprites share one type, so two swapped
    // lines would still compile and show the wrong pictures.
    return {a.UiSprite("plank", PLANK),
            a.UiSprite("plank_overlay", PLANK),
            a.UiSprite("icon_backing", BACKING),
            a.UiSprite("magnifier", MAGNIFIER),
            a.UiSprite("marker_circle", MARKER),
            a.UiSprite("marker_check", MARKER),
            a.UiSprite("marker_lock", MARKER),
            a.UiSprite("notch_slot", NOTCH),
            a.UiSprite("notch", NOTCH),
            a.UiSprite("level_badge", BADGE),
            ctx.content.animations.Machine("list_entry"),
            ctx.sounds};
}

ListEntryScreen BuildListEntry(Object& root, const ListEntryArt& art) {
    World& w = root.GetWorld();
    root.AddComponent<RectTransform>().Set({0.0f, 1.0f}, {0.0f, 1.0f}, {0.5f, 0.5f}, {}, PLANK);
    AddImage(root, art.plank);
    Button& plank = root.AddComponent<Button>();
    UIListEntry& entry = root.AddComponent<UIListEntry>();
    entry.sounds = art.sounds;
    entry.plankButton = &plank;
    entry.darkBrown = MenuColors::DARK_BROWN;
    entry.lightBrown = MenuColors::LIGHT_BROWN;
    entry.lightBrownDesaturated = MenuColors::LIGHT_BROWN_GREY;
    entry.darkBrownDesaturated = MenuColors::DARK_BROWN_GREY;

    Image& overlay =
        AddImage(MakeUi(w, root, "PlankOverlay", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}), art.overlay);
    overlay.raycastTarget = false;
    entry.plankOverlayImage = &overlay;

    Image& backing = MenuPicture(w, root, "IconBacking", LEFT, BACKING_AT, BACKING, art.backing);
    // With the pivot in the middle, BACKING_AT is the backing's centre: it spans 105 - 75 = 30 to
    // 180 from the plank's left edge, clear of the name at 200.
    backing.GetObject().GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    entry.iconBacking = &backing;
    // A child of the backing, so it stays centred on it. It has no sprite yet, because the
    // template is not tied to one pig.
    entry.iconImage = &MenuPicture(w, backing.GetObject(), "Icon", {0.5f, 0.5f}, {}, ICON, nullptr);

    Text& name =
        MenuLabel(w, root, "Name", LEFT, NAME_AT, NAME, "", NAME_FONT, MenuColors::LIGHT_BROWN, TextAlign::Left);
    name.GetObject().GetComponent<RectTransform>()->pivot = {0.0f, 0.5f};
    entry.entryName = &name;

    const RankMeter meter = MakeRankMeter(
        w, root, METER_AT, {NOTCH, NOTCH_STEP, BADGE, BADGE_X, LEVEL_FONT, art.notchSlot, art.notch, art.badge});
    entry.levelMeter = meter.meter;
    for (std::size_t i = 0; i < meter.notches.size(); ++i) entry.levelNotches[i] = meter.notches[i];
    entry.levelText = meter.levelText;

    Text& unlock = MenuLabel(w, root, "UnlockDescription", LEFT, UNLOCK_AT, NAME, "Win it in the piggy bank", 36.0f,
                             MenuColors::LIGHT_BROWN_GREY, TextAlign::Left);
    unlock.GetObject().GetComponent<RectTransform>()->pivot = {0.0f, 0.5f};
    unlock.GetObject().SetActive(false);
    entry.unlockDescription = &unlock.GetObject();

    Object& inspectObject = MakeUiAt(w, root, "Magnifier", RIGHT, MAGNIFIER_AT, MAGNIFIER);
    inspectObject.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    // AddImage rather than MenuPicture, which would switch off raycastTarget and leave the inspect
    // button with nothing to press.
    entry.magnifyingGlassIcon = &AddImage(inspectObject, art.magnifier);
    Button& inspect = inspectObject.AddComponent<Button>();
    entry.inspectButton = &inspect;

    // The markers share one place and all start active; which of them shows is left to whoever
    // drives the entry. As MenuPictures they let a press through to the plank.
    auto marker = [&](const char* name, const SpriteRef& sprite) {
        Image& m = MenuPicture(w, root, name, RIGHT, MARKER_AT, MARKER, sprite);
        m.GetObject().GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
        return &m.GetObject();
    };
    entry.unselectedCircle = marker("UnselectedCircle", art.circle);
    entry.checkMark = marker("CheckMark", art.check);
    entry.lockedArrow = marker("LockedArrow", art.lock);

    Animator& animator = root.AddComponent<Animator>();
    animator.SetStateMachine(art.animation);
    entry.animator = &animator;
    return {&entry, &plank, &inspect};
}

Prefab ListEntryTemplate(ListEntryArt art) {
    // The lambda keeps its own copy of art, so the sprites and the animation outlive the caller's.
    // The returned ListEntryScreen is dropped here: a plank's parts are reached through the
    // UIListEntry on root.
    return Prefab{"ListEntry", [art](Object& root) { BuildListEntry(root, art); }};
}

}  // namespace oink
