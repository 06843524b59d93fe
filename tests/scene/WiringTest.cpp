// The real scene is wired whole: no component that takes scene references has one left empty,
// no animation misses its targets and no scroll view is set up so it cannot scroll. The list
// entries exist only once the menu has built them, so the check runs at the menu.
#include <gtest/gtest.h>

#include <functional>

#include "collection/Showcase.h"
#include "flow/Manager.h"
#include "harness/GameHarness.h"
#include "platform/wiring/ReferenceCheck.h"
#include "play/Boat.h"
#include "ui/TutorialWindow.h"
#include "ui/UIScript.h"

namespace oink {
namespace {

TEST(SceneWiring, TheRealSceneHasNoEmptyReference) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    for (const std::string& line : FindEmptyReferences(h.GetWorld())) ADD_FAILURE() << line;
}

TEST(SceneWiring, AForgottenReferenceIsNamedWithItsPlace) {
    struct Case {
        std::function<void(GameHarness&)> forget;
        const char* line;
    };
    const Case cases[] = {
        {[](GameHarness& h) { h.GetUI().Showcase()->pigDesc = nullptr; }, "ShowcaseCanvas: Showcase.pigDesc is empty"},
        {[](GameHarness& h) { h.GetManager().deadPig = nullptr; }, "Manager: Manager.deadPig is empty"},
        {[](GameHarness& h) { h.GetBoat().moveLeftText = nullptr; }, "Boat: Boat.moveLeftText is empty"},
        {[](GameHarness& h) { h.GetSession().Scene().tutorial->phoneChime = nullptr; },
         "TutorialCanvas: TutorialWindow.phoneChime is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        GameHarness h;
        ASSERT_TRUE(h.ReachMenu());
        c.forget(h);
        const auto lines = FindEmptyReferences(h.GetWorld());
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], c.line);
    }
}

}  // namespace
}  // namespace oink
