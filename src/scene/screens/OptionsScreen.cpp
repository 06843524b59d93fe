// The options page. Each switch is a whole row: the chunky face greys out when off, and the
// switch on its right shows its state.
#include "scene/screens/OptionsScreen.h"

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "scene/art/ArtLibrary.h"
#include "scene/screens/ChunkyButton.h"
#include "scene/screens/MenuKit.h"
#include "ui/Credits.h"
#include "ui/OptionsToggle.h"
#include "ui/UIScript.h"

namespace oink {

namespace {
constexpr float TITLE_Y = -90.0f;
constexpr Vec2 TITLE{900.0f, 140.0f};
// The switches and buttons stand in one column below the title: the vibration switch, hidden
// from the first start on, leaves no gap.
constexpr float COLUMN_TOP = -250.0f;
constexpr float COLUMN_SPACING = 44.0f;
constexpr float BUTTONS_GAP = 60.0f;  // between the last switch and the first button
constexpr Vec2 ROW{860.0f, 170.0f};
constexpr Vec2 ROW_ICON{100.0f, 100.0f};
// Left edges from the row's left, the switch's right edge from the row's right: the longest
// label ("Sound effects") keeps clear of the switch.
constexpr float ROW_ICON_X = 48.0f;
constexpr Vec2 ROW_LABEL{470.0f, 110.0f};
constexpr float ROW_LABEL_X = 172.0f;
constexpr float ROW_FONT = 52.0f;
constexpr Vec2 SWITCH{150.0f, 84.0f};
constexpr float SWITCH_X = -44.0f;
constexpr Vec2 BUTTON{640.0f, 160.0f};
constexpr float BUTTON_FONT = 58.0f;

struct SwitchRow {
    SaveFields field;
    const char* name;
    const char* label;
    const char* icon;
};

OptionsToggle& MakeSwitch(SceneContext& ctx, Object& column, const SwitchRow& row) {
    World& w = ctx.world;
    Object& root = MakeUiAt(w, column, row.name, TOP, {}, ROW);
    Image& face = AddImage(root, ctx.art.UiSprite("button_wide", ROW));
    root.AddComponent<Toggle>();
    MenuPicture(w, root, "Icon", LEFT, {ROW_ICON_X, 0.0f}, ROW_ICON, ctx.art.UiSprite(row.icon, ROW_ICON));
    MenuLabel(w, root, "Label", LEFT, {ROW_LABEL_X, 4.0f}, ROW_LABEL, row.label, ROW_FONT,
              MenuColors::CREAM, TextAlign::Left, MenuColors::INK);
    Image& on = MenuPicture(w, root, "On", RIGHT, {SWITCH_X, 0.0f}, SWITCH,
                            ctx.art.UiSprite("switch_on", SWITCH));
    Image& off = MenuPicture(w, root, "Off", RIGHT, {SWITCH_X, 0.0f}, SWITCH,
                             ctx.art.UiSprite("switch_off", SWITCH));
    OptionsToggle& toggle = root.AddComponent<OptionsToggle>();
    toggle.sounds = ctx.sounds;
    toggle.runState = ctx.runState;
    toggle.fieldToToggle = row.field;
    toggle.buttonImage = &face;
    toggle.activeIcon = &on.GetObject();
    toggle.inactiveIcon = &off.GetObject();
    return toggle;
}

Button& MakePageButton(SceneContext& ctx, Object& column, const char* name, const char* text,
                       std::function<void()> onClick) {
    return *MakeChunkyButton(ctx, column, name, TOP, {}, BUTTON, WideButtonFaces(ctx.art, BUTTON),
                             {.text = text, .fontSize = BUTTON_FONT}, std::move(onClick))
                .button;
}
}  // namespace

OptionsScreen BuildOptionsPage(SceneContext& ctx, Object& page, UIScript& ui) {
    World& w = ctx.world;
    OptionsScreen screen;
    MenuLabel(w, page, "Title", TOP, {0.0f, TITLE_Y}, TITLE, "Options", 96.0f, MenuColors::GOLD, TextAlign::Center,
              MenuColors::INK);
    const SwitchRow rows[] = {
        {SaveFields::MUSIC_ON, "MusicToggle", "Music", "icon_music"},
        {SaveFields::SFX_ON, "SoundToggle", "Sound effects", "icon_speaker"},
        {SaveFields::SCREENSHAKE_ON, "ShakeToggle", "Screen shake", "icon_shake"},
        {SaveFields::VIBRATION_ON, "VibrationToggle", "Vibration", "icon_vibrate"},
    };
    Object& column = MakeUi(w, page, "Column", {0.0f, 0.0f}, {1.0f, 1.0f}, TOP, {0.0f, COLUMN_TOP}, {0.0f, COLUMN_TOP});
    VerticalLayoutGroup& layout = column.AddComponent<VerticalLayoutGroup>();
    layout.childAlignment = LayoutAlign::UpperCenter;
    layout.spacing = COLUMN_SPACING;
    Ref<OptionsToggle>* slots[] = {&screen.music, &screen.sounds, &screen.shake, &screen.vibration};
    for (std::size_t i = 0; i < std::size(rows); ++i) *slots[i] = &MakeSwitch(ctx, column, rows[i]);
    MakeUiAt(w, column, "Gap", TOP, {}, {ROW.x, BUTTONS_GAP - COLUMN_SPACING});

    UIScript* menu = &ui;
    screen.howToPlay = &MakePageButton(ctx, column, "HowToPlayButton", "How to play", [menu] { menu->HowToPlayButton(); });
    screen.credits = &MakePageButton(ctx, column, "CreditsButton", "Credits", [menu] { menu->OpenCredits(); });
    screen.privacy = &MakePageButton(ctx, column, "PrivacyButton", "Privacy", [menu] { menu->PrivacyPolicyButton(); });
    // A link not set has no button.
    screen.privacy->GetObject().SetActive(ui.HasLink(LinkNames::PRIVACY_POLICY));
    return screen;
}

}  // namespace oink
