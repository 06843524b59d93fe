// The bubbles' trailing dots: five arrangements, each a function of the anchor points alone.
#include "ads/AdTestGame.h"

namespace oink::adtest {
namespace {

using BubbleDots = AdTest;

TEST_F(BubbleDots, EachArrangementPutsBothDotsWhereItsAnchorsSayWhateverCameBefore) {
    ThotBubbleDotPositioner& dots = AdTest::Dots(Ads().adBubble);
    struct Case {
        const char* name;
        void (ThotBubbleDotPositioner::*set)();
        Vec2 big, small;
    };
    const auto& d = dots;
    const Case cases[] = {
        {"top", &ThotBubbleDotPositioner::SetTopPos, At(d.bigBubbleTopPos), At(d.smallBubbleTopPos)},
        {"middle", &ThotBubbleDotPositioner::SetMidPos, At(d.bigBubbleMidPos), At(d.smallBubbleMidPos)},
        {"bottom", &ThotBubbleDotPositioner::SetBotPos, At(d.bigBubbleBotPos), At(d.smallBubbleBotPos)},
        {"top in-between", &ThotBubbleDotPositioner::SetTopInbetweenPos, Mid(At(d.bigBubbleTopPos), At(d.bigBubbleMidPos)),
         Mid(At(d.smallBubbleTopPos), At(d.smallBubbleMidPos))},
        {"bottom in-between", &ThotBubbleDotPositioner::SetBottomInbetweenPos,
         Mid(At(d.bigBubbleBotPos), At(d.bigBubbleMidPos)), Mid(At(d.smallBubbleBotPos), At(d.smallBubbleMidPos))},
    };
    // Every arrangement after every other, and twice in a row.
    for (const Case& before : cases)
        for (const Case& c : cases) {
            (dots.*before.set)();
            (dots.*c.set)();
            (dots.*c.set)();
            ExpectAt(At(dots.bigBubble), c.big, std::string(c.name) + " after " + before.name);
            ExpectAt(At(dots.smallBubble), c.small, std::string(c.name) + " after " + before.name);
        }
    // The anchor points differ, so the cases above tell the arrangements apart.
    EXPECT_NE(At(d.bigBubbleTopPos).y, At(d.bigBubbleBotPos).y);
}

}  // namespace
}  // namespace oink::adtest
