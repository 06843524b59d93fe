// The pig-select page of the menu panel: the header with the current pig, the owned-pigs label
// and the scrolling list. Wires the PigSelectMenu it is given.
#pragma once

#include "platform/core/Ref.h"
#include "play/PigIDList.h"

namespace oink {

class Object;

class Button;
class PigSelectMenu;
class ScrollView;
class Text;
struct SceneContext;

struct PigSelectScreen {
    Ref<Object> page;
    Ref<Button> inspect;  // the header's button: the showcase on the current pig
    Ref<ScrollView> list;
    Ref<Object> listContent;  // the entries' parent
    Ref<Text> unlockedPigs;
    Ref<Object> upgradeBubble;
};

/// Builds the page inside the panel's inner area and wires the page's fields of menu.
PigSelectScreen BuildPigSelectPage(SceneContext& ctx, Object& panelInner, PigSelectMenu& menu);

}  // namespace oink
