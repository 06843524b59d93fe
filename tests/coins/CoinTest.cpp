// Dropped coins: one coin adds exactly one to the balance however many colliders touch it at once,
// and flies to the counter, which shows the new balance when it arrives.
#include <gtest/gtest.h>

#include <string>

#include "coins/Coink.h"
#include "entities/EntityManager.h"
#include "flow/Manager.h"
#include "harness/GameHarness.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiWorldAnchor.h"
#include "play/Boat.h"
#include "play/Pig.h"
#include "save/SaveManager.h"

namespace oink {
namespace {

using State = Manager::GameState;

// One row of the TOUCHES table. The name goes to SCOPED_TRACE, so a failing check says which row
// it came from.
struct TouchCase {
    const char* name;
    bool pigToo;  // the pig sits on the coin as well as the boat
};

const TouchCase TOUCHES[] = {
    {"the boat's deck, underside and pick-up area", false},
    {"the boat and the pig in the same step", true},
};

TEST(Coin, OneCoinAddsExactlyOneCoinkWhateverTouchesItInOneStep) {
    for (const TouchCase& c : TOUCHES) {
        SCOPED_TRACE(c.name);
        GameHarness h;
        // The chain stops at the first step that fails, and the assertion then ends the test,
        // because PigInPlay is dereferenced on the next line and needs a running game.
        ASSERT_TRUE(h.ReachMenu() && h.StartRun() && h.RunUntilState(State::GameStarted, 1.0));
        RigidBody& pig = *h.PigInPlay()->PhysicsBody()->Rb();
        // Gravity is switched off and the pig moved to (-4.2, 14) so that it stays clear of the
        // coin in the row where only the boat should touch it.
        pig.SetGravityScale(0.0f);
        GameHarness::Teleport(pig, {-4.2f, 14.0f});
        const int before = h.GetSave().CurrentSaveFile().coinksValue;
        Coink* coin = h.GetEntities().GetCoink();
        ASSERT_NE(coin, nullptr);
        const Ref<Coink> ref = coin;
        coin->Activate({0.0f, 8.0f, 0.0f});
        // Held over the boat's middle, where all its colliders overlap the coin the moment it
        // becomes collectable.
        ASSERT_TRUE(h.RunUntil([&] {
            const Vec3 boat = h.GetBoat().GetTransform().Position();
            ref->GetTransform().SetPosition({boat.x, boat.y, 0.0f});
            // Both positions are set again on every poll, because the coin and the boat can move
            // between frames. The pig sits 0.4 above the coin's centre, close enough to overlap it
            // in the same step as the boat.
            if (c.pigToo) GameHarness::Teleport(pig, {boat.x, boat.y + 0.4f});
            return ref->IsCollected();
        }, 3.0));
        // These extra frames give the remaining colliders time to report their contact too. If
        // each contact paid, the balance would already read before + 2 or more here.
        h.Frames(3);
        EXPECT_EQ(h.GetSave().CurrentSaveFile().coinksValue, before + 1);
        // The counter shows the new balance once the coin arrives.
        ASSERT_TRUE(h.RunUntil([&] { return !ref->IsInUse(); }, 1.0));
        // The balance is compared a second time after the flight, so a coin that paid at the touch
        // and again on arrival would be caught.
        EXPECT_EQ(h.GetSave().CurrentSaveFile().coinksValue, before + 1);
        const Text* counter = h.GetManager().coinkText.Get();
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ(counter->text, std::to_string(before + 1));
        // The same object is handed out again later, so the collected mark has to be gone by the
        // time the coin is no longer in use. A mark left standing would make the next drop look
        // collected before it is touched.
        EXPECT_FALSE(ref->IsCollected()) << "free for its next drop";
    }
}

TEST(Coin, ACoinNobodyTouchesIsPutBackBelowTheScreen) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu() && h.StartRun() && h.RunUntilState(State::GameStarted, 1.0));
    Coink* coin = h.GetEntities().GetCoink();
    ASSERT_NE(coin, nullptr);
    coin->Activate({4.3f, 2.0f, 0.0f});
    const Ref<Coink> ref = coin;
    ASSERT_TRUE(h.RunUntil([&] { return !ref->IsInUse(); }, 8.0));
    // Zero is the untouched balance because this harness starts without a save edit that adds
    // coins.
    EXPECT_EQ(h.GetSave().CurrentSaveFile().coinksValue, 0);
}

TEST(Coin, AParkedCoinRestsAndFallsAgainWhenHandedOutAgain) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu() && h.StartRun() && h.RunUntilState(State::GameStarted, 1.0));
    Coink* coin = h.GetEntities().GetCoink();
    ASSERT_NE(coin, nullptr);
    const Ref<Coink> ref = coin;
    // The second round uses the same object, so it shows that whatever the first return left
    // behind does not stop a new drop.
    for (int drop = 0; drop < 2; ++drop) {
        SCOPED_TRACE(drop);
        // In the first round the coin has been fetched but not activated, so it still counts as
        // parked. In the second it has just come back from its fall.
        h.Frames(2);
        EXPECT_TRUE(ref->UpdatesAtRest()) << "a parked coin leaves the frame's passes";
        ref->Activate({4.3f, 2.0f, 0.0f});
        EXPECT_FALSE(ref->UpdatesAtRest());
        ASSERT_TRUE(h.RunUntil([&] { return ref->IsFalling(); }, 2.0));
        // The height is taken only once the coin reports falling, so the ten frames that follow
        // measure the fall and not what comes before it.
        const float y = ref->GetTransform().Position().y;
        h.Frames(10);
        EXPECT_LT(ref->GetTransform().Position().y, y) << "it drifts down";
        ASSERT_TRUE(h.RunUntil([&] { return !ref->IsInUse(); }, 8.0)) << "put back below the screen";
    }
}

TEST(Coin, TheCounterMarkerFollowsTheCounterWhileACoinIsOutAndRestsOtherwise) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu() && h.StartRun() && h.RunUntilState(State::GameStarted, 1.0));
    Object* icon = h.GetManager().CoinkIcon();
    ASSERT_NE(icon, nullptr);
    UiWorldAnchor* marker = icon->GetComponent<UiWorldAnchor>();
    ASSERT_NE(marker, nullptr);
    RectTransform* counter = marker->element.Get();
    ASSERT_NE(counter, nullptr);
    h.Frames(2);
    EXPECT_TRUE(marker->UpdatesAtRest()) << "no coin out: nothing will fly to it";
    // The counter's icon moves while no coin is out: the marker stays where it was.
    const Vec3 parked = icon->GetTransform().Position();
    // This shift serves two checks. A marker that still updated would move with it now, and a
    // marker that wakes up later must end somewhere other than the parked position.
    counter->anchoredPosition += Vec2{-30.0f, 40.0f};
    h.Frames(2);
    EXPECT_EQ(icon->GetTransform().Position(), parked);

    Coink* coin = h.GetEntities().GetCoink();
    ASSERT_NE(coin, nullptr);
    const Ref<Coink> ref = coin;
    coin->Activate({4.3f, 2.0f, 0.0f});
    h.Frames(2);
    EXPECT_FALSE(marker->UpdatesAtRest());
    EXPECT_NE(icon->GetTransform().Position(), parked) << "a coin is out: the marker went to the counter";
    ASSERT_TRUE(h.RunUntil([&] { return !ref->IsInUse(); }, 8.0));
    h.Frames(2);
    EXPECT_TRUE(marker->UpdatesAtRest()) << "the last coin is back";
}

}  // namespace
}  // namespace oink
