// References that say whether they may be empty: a required one is listed by the wiring check
// while empty and stops the program when read empty; an optional one is never listed and reads
// as nothing once its target is gone.
#include <gtest/gtest.h>

#include "platform/core/Required.h"
#include "platform/core/World.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {
namespace {

class Lamp : public Component, public WiredComponent {
public:
    Required<Object> socket;
    Optional<Object> shade;  // a lamp without a shade still lights
    void ListEmptyReferences(ReferenceList& out) const override { out.Need(socket, "socket"); }
};

TEST(Required, IsListedWhileEmptyAndAgainOnceItsTargetIsGone) {
    World world;
    Lamp& lamp = world.CreateObject("Lamp").AddComponent<Lamp>();
    EXPECT_EQ(FindEmptyReferences(world), std::vector<std::string>{"Lamp: Lamp.socket is empty"});

    Object& socket = world.CreateObject("Socket");
    Object& shade = world.CreateObject("Shade");
    lamp.socket = &socket;
    lamp.shade = &shade;
    EXPECT_TRUE(FindEmptyReferences(world).empty());
    EXPECT_EQ(&*lamp.socket, &socket);
    EXPECT_EQ(lamp.shade.Get(), &shade);

    world.Destroy(socket);
    world.Destroy(shade);
    world.Frame(1.0 / 60.0);
    EXPECT_EQ(FindEmptyReferences(world), std::vector<std::string>{"Lamp: Lamp.socket is empty"})
        << "a destroyed target leaves the required reference empty, and listed";
    EXPECT_EQ(lamp.shade.Get(), nullptr) << "an optional one reads as nothing, and is never listed";
    EXPECT_FALSE(lamp.shade);
}

TEST(RequiredDeathTest, ReadWhileEmptyStopsTheProgramInEveryBuild) {
    const Required<Object> empty;
    EXPECT_DEATH((void)empty->Name(), "required reference was read while empty");
}

}  // namespace
}  // namespace oink
