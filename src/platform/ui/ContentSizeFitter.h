// Makes a UI element as big as its children need: the content of a ScrollView grows with the
// list inside it. Works with the LayoutGroup on the same element, which applies it in its pass.
#pragma once

#include "platform/core/Component.h"

namespace oink {

/// Sizes its element to the preferred size of the LayoutGroup on the same element, along the
/// axes asked for; works with stretched anchors too (the size, not sizeDelta, comes out right).
/// Without a LayoutGroup on its element it does nothing. Defaults: height only.
class ContentSizeFitter : public Component {
public:
    bool fitWidth = false;
    bool fitHeight = true;
};

}  // namespace oink
