// The menu panel: it rises from the bottom of the screen with its tabs on top; the tab strip
// holds the panel, so lowering the strip during a run takes both out of view.
#include "scene/screens/MenuPanelScreen.h"

#include "collection/PigSelectMenu.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiParticleSystem.h"
#include "platform/ui/ScreenKeys.h"
#include "scene/art/ArtLibrary.h"
#include "scene/content/Content.h"
#include "scene/screens/CoinkBarScreen.h"
#include "scene/screens/ChunkyButton.h"
#include "scene/screens/MenuKit.h"
#include "scene/screens/OptionsScreen.h"
#include "scene/content/SoundLibrary.h"
#include "ui/UIScript.h"

namespace oink {

namespace {
constexpr int SHELL_ORDER = 20;
constexpr int POPUP_ORDER = 36;  // over the piggy bank's canvas, under the reward window
constexpr float COINK_BAR_Y = -525.0f;  // the coin progress bar's row, from the page's top, under the owned count
constexpr Color DARKOUT = Color::FromHex(0x0b1a2a, 0.78f);
// The panel, and how fast it and the overlay move (one movement takes 1 / PANEL_SPEED seconds).
constexpr Vec2 PANEL{1040.0f, 1900.0f};
constexpr float PANEL_SPEED = 2.5f;
constexpr float DARKOUT_SPEED = 4.0f;
constexpr float FRAME_SIDE = 50.0f;
constexpr float FRAME_TOP = 60.0f;
constexpr float FRAME_BOTTOM = 60.0f;
// The tabs sit on the panel's top edge.
constexpr Vec2 TAB{470.0f, 160.0f};
constexpr float TAB_X = 250.0f;
constexpr float TAB_OVERLAP = 22.0f;
constexpr Vec2 TAB_ICON{92.0f, 92.0f};
constexpr Vec2 TAB_ICON_AT{-140.0f, 2.0f};
constexpr Vec2 TAB_LABEL_AT{46.0f, 2.0f};
constexpr Vec2 TAB_LABEL{300.0f, 90.0f};
constexpr float TAB_FONT = 54.0f;
constexpr Vec2 TAB_ARROW{70.0f, 46.0f};
constexpr float TAB_ARROW_Y = 30.0f;
constexpr Vec2 PROMPT{84.0f, 84.0f};
constexpr Vec2 PROMPT_AT{-30.0f, -20.0f};
// The "x3" coinks badge: a coin and its multiplier on the tab strip, to the right of the
// leaderboard's trophy (its centre, from the panel's top edge) and clear above the left tab's arrow.
constexpr Vec2 X3_BADGE{214.0f, 104.0f};  // the coin, a margin, the label
constexpr Vec2 X3_BADGE_AT{-245.0f, 274.0f};
constexpr Vec2 X3_COIN{100.0f, 100.0f};
constexpr Vec2 X3_LABEL{96.0f, 90.0f};
constexpr float X3_FONT = 62.0f;
// The pig tab's label sits further left, clear of the upgrade badge in the tab's corner.
constexpr float PIG_TAB_LABEL_X = 22.0f;
// The upgrade popup.
constexpr Vec2 POPUP{880.0f, 1040.0f};
constexpr Vec2 POPUP_BUTTON{520.0f, 170.0f};

struct Tab {
    Button* button;
    Object* fill;
    Object* arrow;
    Animator* animator;
};

Tab MakeTab(SceneContext& ctx, Object& strip, const char* name, float x, const char* icon, const char* label,
            float labelX, std::function<void()> onClick) {
    World& w = ctx.world;
    Object& tab = MakeUiAt(w, strip, name, BOTTOM, {x, 0.0f}, TAB);
    AddImage(tab, ctx.art.UiSprite("tab", TAB));
    Button& button = tab.AddComponent<Button>();
    button.onClick.Subscribe(std::move(onClick));
    Object& face = MakeUi(w, tab, "Face", {0.0f, 0.0f}, {1.0f, 1.0f}, CENTER, {}, {});
    Image& fill = AddImage(MakeUi(w, face, "Fill", {0.0f, 0.0f}, {1.0f, 1.0f}, CENTER, {}, {}),
                           ctx.art.UiSprite("tab_fill", TAB));
    fill.raycastTarget = false;
    fill.GetObject().SetActive(false);
    MenuPicture(w, face, "Icon", CENTER, TAB_ICON_AT, TAB_ICON, ctx.art.UiSprite(icon, TAB_ICON));
    MenuLabel(w, face, "Label", CENTER, {labelX, TAB_LABEL_AT.y}, TAB_LABEL, label, TAB_FONT, MenuColors::CREAM,
              TextAlign::Center, MenuColors::INK);
    Image& arrow =
        MenuPicture(w, tab, "Arrow", TOP, {0.0f, TAB_ARROW_Y}, TAB_ARROW, ctx.art.UiSprite("tab_arrow", TAB_ARROW));
    arrow.GetObject().GetComponent<RectTransform>()->pivot = {0.5f, 0.0f};
    arrow.GetObject().SetActive(false);
    Animator& animator = tab.AddComponent<Animator>();
    animator.SetStateMachine(ctx.content.animations.Machine("menu_tab"));
    return {&button, &fill.GetObject(), &arrow.GetObject(), &animator};
}

Object& BuildX3Badge(SceneContext& ctx, Object& panel) {
    World& w = ctx.world;
    Object& badge = MakeUi(w, panel, "X3CoinksBadge", TOP, TOP, CENTER, X3_BADGE_AT, X3_BADGE);
    MenuPicture(w, badge, "Coin", LEFT, {0.0f, 0.0f}, X3_COIN, ctx.art.UiSprite("coin_icon", X3_COIN));
    MenuLabel(w, badge, "Multiplier", RIGHT, {0.0f, 2.0f}, X3_LABEL, "x3", X3_FONT, MenuColors::GOLD,
              TextAlign::Center, MenuColors::INK);
    badge.SetActive(false);  // the menu shows it at start-up
    return badge;
}

void BuildUpgradePopup(SceneContext& ctx, PigSelectMenu& menu, MenuPanelScreen& screen) {
    World& w = ctx.world;
    const SoundLibrary& sounds = ctx.content.sounds;
    // On a canvas of its own, so the first win's popup shows over the piggy bank that gave it.
    Object& canvas = MakeCanvas(w, "UpgradePopupCanvas", Layers::UI, POPUP_ORDER);
    PopupFrame popup = MakePopup(ctx, canvas, "UpgradePopupNotice", POPUP);
    Object& window = *popup.window;
    MenuLabel(w, window, "Title", TOP, {0.0f, -130.0f}, {780.0f, 130.0f}, "You won a pig!", 88.0f, MenuColors::GOLD,
              TextAlign::Center, MenuColors::INK);
    MenuPicture(w, window, "Coins", CENTER, {0.0f, 190.0f}, {300.0f, 200.0f},
                ctx.art.UiSprite("coin_pile", {300.0f, 200.0f}));
    const std::string gift = std::to_string(ctx.wallet->Prices().firstWinGift);
    MenuLabel(w, window, "Text", CENTER, {0.0f, -50.0f}, {740.0f, 280.0f},
              "Rank your pigs up with coinks: they earn their own oinks and trails. Here are " + gift +
                  " coinks to start!",
              46.0f, MenuColors::PAPER_TEXT);
    PigSelectMenu* page = &menu;
    ChunkyButton collect = MakeChunkyButton(
        ctx, window, "CollectButton", BOTTOM, {0.0f, 190.0f}, POPUP_BUTTON, WideButtonFaces(ctx.art, POPUP_BUTTON),
        {.text = "Collect " + gift,
         .fontSize = 62.0f,
         .withShine = true,
         .shineFromStart = true,
         .withBounce = true},
        [page] { page->HideUpgradePopupNotice(); });
    screen.upgradePopupButton = collect.button;
    for (const float side : {-1.0f, 1.0f}) {
        Object& at = MakeUiAt(w, window, side < 0.0f ? "ConfettiLeft" : "ConfettiRight", CENTER,
                              {side * 300.0f, -200.0f}, {10.0f, 10.0f});
        UiParticleSystem& fx = AddConfetti(ctx, at, 40);
        fx.direction = {-side * 0.35f, 1.0f};
        menu.upgradePopupParticles.emplace_back(&fx);
    }
    // The popup's one way out is its button: Esc and Enter take it too, and Esc goes no further.
    ScreenKeys& keys = popup.root->AddComponent<ScreenKeys>();
    keys.onCancel = [page] { page->HideUpgradePopupNotice(); };
    keys.defaultFocus = {collect.button};
    popup.root->SetActive(false);
    menu.upgradePopupNotice = popup.root;
    menu.upgradePopupAnimator = popup.animator;
    menu.notification = sounds.Find(SoundNames::NOTIFICATION);
    menu.sploshe = sounds.Find(SoundNames::SPLOSHE);
    menu.xylophoneStinger = sounds.Find(SoundNames::XYLOPHONE_STINGER);
    menu.glassTinkle = sounds.Find(SoundNames::GLASS_TINKLE);
}
}  // namespace

MenuPanelScreen BuildMenuPanel(SceneContext& ctx, const PigIDListRef& catalogue, Canvas& coinkCanvas) {
    World& w = ctx.world;
    MenuPanelScreen screen;
    Object& shell = MakeCanvas(w, "MenuShell", Layers::UI, SHELL_ORDER);
    screen.canvas = &shell;
    // The page's operations are added first: the shell's start-up starts its list builder.
    PigSelectMenu& menu = shell.AddComponent<PigSelectMenu>();
    menu.wallet = ctx.wallet;
    menu.sounds = ctx.sounds;
    UIScript& ui = shell.AddComponent<UIScript>();
    ui.sounds = ctx.sounds;
    menu.menu = &ui;
    ui.pigs = catalogue;
    ui.pigSelectMenu = &menu;
    ui.creditsContent = ctx.content.credits;
    // Esc collapses the open panel (the menu controller switches this on while it is open).
    ScreenKeys& keys = shell.AddComponent<ScreenKeys>();
    UIScript* owner = &ui;
    keys.onCancel = [owner] { owner->HideDarkout(); };
    keys.SetEnabled(false);
    ui.panelKeys = &keys;
    ui.coinkCanvas = &coinkCanvas;
    ui.speedMultiplier = PANEL_SPEED;
    ui.darkoutSpeedMultiplier = DARKOUT_SPEED;
    ui.top = 0.0f;
    ui.bottom = -PANEL.y;
    screen.ui = &ui;
    screen.pigSelect = &menu;

    Object& darkOut = MakeUi(w, shell, "DarkOut", {0.0f, 0.0f}, {1.0f, 1.0f}, CENTER, {}, {});
    Image& overlay = AddImage(darkOut, nullptr, DARKOUT);
    overlay.raycastTarget = false;
    UIScript* shellScript = &ui;
    darkOut.AddComponent<Button>().onClick.Subscribe([shellScript] { shellScript->HideDarkout(); });
    ui.darkOut = &overlay;
    screen.darkOut = &overlay;

    Object& strip = MakeUiAt(w, shell, "MovingTabs", BOTTOM, {0.0f, ui.top}, PANEL);
    ui.movingTabs = strip.GetComponent<RectTransform>();
    Object& panel = MakeUiAt(w, strip, "Panel", BOTTOM, {0.0f, ui.top}, PANEL);
    ui.movingParts = panel.GetComponent<RectTransform>();
    screen.panel = &panel;

    Object& tabs = MakeUi(w, panel, "Tabs", TOP, TOP, BOTTOM, {0.0f, -TAB_OVERLAP}, {PANEL.x, TAB.y});
    const Tab left = MakeTab(ctx, tabs, "PigSelectTab", -TAB_X, "icon_pigs", "Pigs", PIG_TAB_LABEL_X,
                             [shellScript] { shellScript->PigSelectButton(); });
    const Tab right = MakeTab(ctx, tabs, "OptionsTab", TAB_X, "icon_options", "Options", TAB_LABEL_AT.x,
                              [shellScript] { shellScript->OptionsButton(); });
    ui.pigSelectFill = left.fill;
    ui.optionsFill = right.fill;
    ui.leftTabArrow = left.arrow;
    ui.rightTabArrow = right.arrow;
    ui.leftTabAnimator = left.animator;
    ui.rightTabAnimator = right.animator;
    screen.pigSelectTab = left.button;
    screen.optionsTab = right.button;
    Object& prompt = MakeUiAt(w, left.button->GetObject(), "UpgradePrompt", {1.0f, 1.0f}, PROMPT_AT, PROMPT);
    AddImage(prompt, ctx.art.UiSprite("badge_alert", PROMPT)).raycastTarget = false;
    prompt.SetActive(false);
    menu.upgradePromptMenuTab = &prompt;
    Object& x3 = BuildX3Badge(ctx, panel);
    ui.x3coinksBage = &x3;
    screen.x3Badge = &x3;

    AddImage(MakeUi(w, panel, "Frame", {0.0f, 0.0f}, {1.0f, 1.0f}, CENTER, {}, {}),
             ctx.art.UiSprite("menu_panel", PANEL));
    Object& inner = MakeUi(w, panel, "Inner", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.0f}, {0.0f, FRAME_BOTTOM},
                           {-2.0f * FRAME_SIDE, -(FRAME_TOP + FRAME_BOTTOM)});
    screen.page = BuildPigSelectPage(ctx, inner, menu);
    ui.pigSelectObject = screen.page.page;
    // Outside the pig list the arrows and Page Up/Down scroll it (the options page has no list).
    keys.scroll = menu.listScroll;
    screen.coinkBar = BuildCoinkBar(ctx, *screen.page.page, {0.0f, COINK_BAR_Y},
                                    [shellScript] { shellScript->OpenPiggyBankCanvas(); });
    ui.coinkBar = screen.coinkBar.bar;

    Object& options = MakeUi(w, inner, "OptionsPage", {0.0f, 0.0f}, {1.0f, 1.0f}, CENTER, {}, {});
    screen.options = BuildOptionsPage(ctx, options, ui);
    options.SetActive(false);
    ui.optionsObject = &options;
    screen.optionsPage = &options;

    BuildUpgradePopup(ctx, menu, screen);
    shell.SetActive(false);
    return screen;
}

}  // namespace oink
