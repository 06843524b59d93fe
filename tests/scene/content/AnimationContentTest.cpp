// The scene's animations as loaded: every state machine defines, with its type, each parameter
// the game's code sets on the animators that play it.
#include <gtest/gtest.h>

#include "platform/animation/AnimatorStateMachine.h"
#include "scene/content/Content.h"

namespace oink {
namespace {

TEST(AnimationContent, EachMachineDefinesTheParametersTheCodeSetsOnIt) {
    ContentOptions options;
    options.folder = Content::DefaultFolder();
    std::string error;
    const auto content = Content::Load(options, error);
    ASSERT_TRUE(content) << error;
    EXPECT_EQ(content->animations.Count(), SceneAnimations().size());
    for (const AnimationUse& use : SceneAnimations()) {
        SCOPED_TRACE(std::string(use.machine));
        const auto machine = content->animations.Machine(use.machine);
        ASSERT_NE(machine, nullptr);
        EXPECT_TRUE(machine->Validate(nullptr));
        EXPECT_EQ(machine->posesAlone, use.posesAlone) << "held poses written once, or every frame";
        for (const AnimatorParameter& quoted : use.quoted) {
            const AnimatorParameter* defined = machine->FindParameter(quoted.name);
            ASSERT_NE(defined, nullptr) << quoted.name;
            EXPECT_EQ(defined->type, quoted.type) << quoted.name;
        }
    }
}

}  // namespace
}  // namespace oink
