// The menu shell: the dark overlay, the sliding panel with its two tabs and two pages, and the
// popup after the first piggy-bank win. Builds the pig-select page inside it.
#pragma once

#include "platform/core/Ref.h"
#include "play/PigIDList.h"
#include "scene/screens/CoinkBarScreen.h"
#include "scene/screens/OptionsScreen.h"
#include "scene/screens/PigSelectScreen.h"

namespace oink {

class Object;

class Button;
class Canvas;
class Image;
class PigSelectMenu;
class Showcase;
class UIScript;
struct SceneContext;

struct MenuPanelScreen {
    Ref<Object> canvas;
    Ref<UIScript> ui;
    Ref<PigSelectMenu> pigSelect;
    Ref<Button> pigSelectTab, optionsTab;
    Ref<Image> darkOut;
    Ref<Object> panel;  // the sliding panel, tabs on its top edge
    Ref<Object> optionsPage;
    OptionsScreen options;
    Ref<Button> upgradePopupButton;
    Ref<Object> x3Badge;  // hidden until the menu's start-up shows it
    PigSelectScreen page;
    CoinkBarScreen coinkBar;  // on the page, under the owned count
};

/// The shell on its own canvas, switched off (the game controller's first frame switches it on).
/// The options page's buttons act on the shell's UIScript, which the scene wires to the screens.
MenuPanelScreen BuildMenuPanel(SceneContext& ctx, const PigIDListRef& catalogue, Canvas& coinkCanvas);

}  // namespace oink
