// The two trailing dots of a game-over bubble, moved to one of five prepared arrangements so that
// they still lead from the pig to the bubble wherever the bubble is laid out. Positions are the
// anchored positions (canvas units) of the anchor points.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace oink {

class RectTransform;

class ThotBubbleDotPositioner : public Component {
public:
    // Set with the scene: the dots and one anchor point per dot and place.
    Ref<RectTransform> bigBubble, smallBubble;
    Ref<RectTransform> bigBubbleTopPos, smallBubbleTopPos;
    Ref<RectTransform> bigBubbleMidPos, smallBubbleMidPos;
    Ref<RectTransform> bigBubbleBotPos, smallBubbleBotPos;

    void SetTopPos();
    void SetMidPos();
    void SetBotPos();
    /// Each dot halfway between its top and middle anchor points.
    void SetTopInbetweenPos();
    /// Each dot halfway between its bottom and middle anchor points.
    void SetBottomInbetweenPos();
};

}  // namespace oink
