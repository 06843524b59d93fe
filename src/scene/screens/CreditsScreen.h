// The credits screen: the game and the open-source work it is built on, each with its licence
// and a button to its web page, in a scrolling list; two buttons with little sounds; and a switch
// that shows what the screen fit applied.
#pragma once

#include <vector>

#include "platform/core/Ref.h"

namespace oink {

class Button;
class GenericButton;
class Object;
class RectTransform;
class SafeArea;
class ScrollView;
class Toggle;
class UIScript;
struct SceneContext;

struct CreditsScreen {
    Ref<Object> canvas;  // the credits screen object, shown while it is open
    Ref<ScrollView> scroll;
    Ref<RectTransform> content;  // the scrolled list
    Ref<Button> close;
    Ref<GenericButton> closeLook;
    Ref<Button> oink, bell;
    std::vector<Ref<Button>> links;  // one per credited entry with a link set, in list order
    Ref<SafeArea> fit;
    Ref<Toggle> fitSwitch;
    Ref<Object> fitPrintout;  // the canvas that shows what the fit applied
};

/// Built hidden; wires the menu controller's credits fields and buttons.
CreditsScreen BuildCreditsScreen(SceneContext& ctx, UIScript& ui);

}  // namespace oink
