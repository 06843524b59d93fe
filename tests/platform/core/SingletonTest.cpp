// A singleton's slot in the world: it reads empty however its instance goes away, and the next
// look-up finds or makes a live one.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/core/Singleton.h"

namespace oink {
namespace {

// Follows a singleton's slot from registration, through the loss of its instance, to the next
// look-up. The two empty component types let one type's slot be compared with another's. The
// singleton functions are given no world, so each test has a World standing before it calls them,
// and what they find belongs to that world.
class Service : public Component {};
class OtherService : public Component {};

// One way the registered instance can go away, given the world and the instance's object.
struct Ending {
    const char* name;
    std::function<void(World&, Object&)> end;
    // Set when the ending also takes away the object that holds the other type's instance, so its
    // slot cannot be expected to survive.
    bool forgetsEveryType = false;
};

const Ending ENDINGS[] = {
    {"destroyed at once", [](World& w, Object& o) { w.DestroyImmediate(o); }},
    {"destroyed at the frame's end", [](World& w, Object& o) {
         // Destroy waits for the frame, so one is run here: the slot must already read empty when
         // end returns.
         w.Destroy(o);
         w.Frame(1.0 / 60.0);
     }},
    {"its parent destroyed", [](World& w, Object& o) { w.DestroyImmediate(o.GetTransform().Parent()->GetObject()); }},
    {"the whole world emptied", [](World& w, Object&) { w.DestroyAll(); }, true},
};

TEST(SingletonTest, ADestroyedInstanceReadsEmptyAndTheNextLookUpMakesANewOne) {
    for (const Ending& e : ENDINGS) {
        SCOPED_TRACE(e.name);
        World world;
        Object& parent = world.CreateObject("parent");
        // Given a parent so that the third ending can reach the holder by destroying what is above
        // it.
        Object& holder = world.CreateObject("holder", &parent.GetTransform());
        Service& first = holder.AddComponent<Service>();
        RegisterSingleton(first);
        OtherService& other = FindOrCreateSingleton<OtherService>("Other");
        ASSERT_EQ(RegisteredSingleton<Service>(), &first);
        ASSERT_EQ(&FindOrCreateSingleton<Service>("Service"), &first);

        e.end(world, holder);
        // Asked before the next look-up, since FindOrCreateSingleton would fill the slot again.
        EXPECT_EQ(RegisteredSingleton<Service>(), nullptr);
        Service& made = FindOrCreateSingleton<Service>("Service");
        EXPECT_TRUE(made.IsAlive());
        EXPECT_EQ(RegisteredSingleton<Service>(), &made);
        EXPECT_EQ(&FindOrCreateSingleton<Service>("Service"), &made) << "the new one is kept";
        if (!e.forgetsEveryType) {
            EXPECT_EQ(RegisteredSingleton<OtherService>(), &other) << "another type's slot is untouched";
        }
    }
}

TEST(SingletonTest, ALookUpFindsALiveInstanceBeforeMakingOne) {
    World world;
    Object& o = world.CreateObject("placed");
    Service& placed = o.AddComponent<Service>();
    EXPECT_EQ(&FindOrCreateSingleton<Service>("Service"), &placed);
    // Still one object: the look-up took the placed component, though nobody had registered it.
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST(SingletonTest, RegisteringADestroyedInstanceLeavesTheSlotEmpty) {
    World world;
    Object& o = world.CreateObject("gone");
    Service& gone = o.AddComponent<Service>();
    world.DestroyImmediate(o);
    RegisterSingleton(gone);
    EXPECT_EQ(RegisteredSingleton<Service>(), nullptr);
}

TEST(SingletonTest, EachWorldKeepsItsOwnInstance) {
    auto first = std::make_unique<World>();
    (void)FindOrCreateSingleton<Service>("Service");
    first.reset();
    // Built only after the first world is gone, so a slot kept outside the world would still point
    // at the old instance.
    World second;
    EXPECT_EQ(RegisteredSingleton<Service>(), nullptr);
}

}  // namespace
}  // namespace oink
