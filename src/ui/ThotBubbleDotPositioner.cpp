// Dot arrangements: each is a pure function of the anchor points, so calling one twice is the same
// as calling it once.
#include "ui/ThotBubbleDotPositioner.h"

#include "platform/ui/RectTransform.h"

namespace oink {

namespace {
// Moves two dots by copying anchor positions onto them. Each public method reads its anchors
// through At, or through Midpoint for the places in between, and hands the result to Place, so no
// state is carried from one call to the next.
Vec2 At(const Ref<RectTransform>& anchor) {
    const RectTransform* r = anchor.Get();
    // A missing anchor counts as (0, 0), while a missing dot is skipped by Place.
    return r != nullptr ? r->anchoredPosition : Vec2{};
}

Vec2 Midpoint(const Ref<RectTransform>& a, const Ref<RectTransform>& b) {
    const Vec2 p = At(a);
    const Vec2 q = At(b);
    // Anchors at (0, 40) and (0, 10) put the dot at (0, 25).
    return {(p.x + q.x) * 0.5f, (p.y + q.y) * 0.5f};
}

void Place(const Ref<RectTransform>& dot, Vec2 position) {
    if (RectTransform* r = dot.Get()) r->anchoredPosition = position;
}
}  // namespace

void ThotBubbleDotPositioner::SetTopPos() {
    Place(bigBubble, At(bigBubbleTopPos));
    Place(smallBubble, At(smallBubbleTopPos));
}

void ThotBubbleDotPositioner::SetMidPos() {
    Place(bigBubble, At(bigBubbleMidPos));
    Place(smallBubble, At(smallBubbleMidPos));
}

void ThotBubbleDotPositioner::SetBotPos() {
    Place(bigBubble, At(bigBubbleBotPos));
    Place(smallBubble, At(smallBubbleBotPos));
}

void ThotBubbleDotPositioner::SetTopInbetweenPos() {
    Place(bigBubble, Midpoint(bigBubbleTopPos, bigBubbleMidPos));
    Place(smallBubble, Midpoint(smallBubbleTopPos, smallBubbleMidPos));
}

void ThotBubbleDotPositioner::SetBottomInbetweenPos() {
    Place(bigBubble, Midpoint(bigBubbleBotPos, bigBubbleMidPos));
    Place(smallBubble, Midpoint(smallBubbleBotPos, smallBubbleMidPos));
}

}  // namespace oink
