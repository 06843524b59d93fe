// The real scene is wired whole: no component that takes scene references has one left empty,
// no animation misses its targets and no scroll view is set up so it cannot scroll. The list
// entries exist only once the menu has built them, so the check runs at the menu.
#include <gtest/gtest.h>

#include "collection/Showcase.h"
#include "harness/GameHarness.h"
#include "platform/wiring/ReferenceCheck.h"
#include "ui/UIScript.h"

namespace oink {
namespace {

TEST(SceneWiring, TheRealSceneHasNoEmptyReference) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    for (const std::string& line : FindEmptyReferences(h.GetWorld())) ADD_FAILURE() << line;
}

TEST(SceneWiring, AForgottenReferenceIsNamedWithItsPlace) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    h.GetUI().Showcase()->pigDesc = nullptr;
    const auto lines = FindEmptyReferences(h.GetWorld());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "ShowcaseCanvas: Showcase.pigDesc is empty");
}

}  // namespace
}  // namespace oink
