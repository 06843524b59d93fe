// The camera rig's eased glides between two framings, on a small rig of its own.
#include <gtest/gtest.h>

#include "flow/CameraMovement.h"
#include "platform/core/World.h"

namespace oink {
namespace {

// Drives a CameraMovement component through a bare world and checks the rig's height at chosen
// moments. Rig builds three framings and the moving object, and the tests then step fixed frames,
// start a glide and read the height back. One frame runs before the first glide is requested.
constexpr double FRAME = 1.0 / 60.0;

struct Rig {
    Rig(float fromHeight, float toHeight, float duration) {
        // The scope stays open until the constructor returns, so the framings and durations below
        // are assigned inside it.
        World::BuildScope build(world);
        Object& from = world.CreateObject("MenuFraming");
        from.GetTransform().SetPosition({0.0f, fromHeight, -10.0f});
        Object& to = world.CreateObject("GameFraming");
        to.GetTransform().SetPosition({0.0f, toHeight, -10.0f});
        Object& over = world.CreateObject("GameOverFraming");
        over.GetTransform().SetPosition({0.0f, -5.0f, -10.0f});
        Object& rig = world.CreateObject("CameraRig");
        movement = &rig.AddComponent<CameraMovement>();
        // The rig is its own camera, which is why Height can read the component's own transform.
        movement->gameCamera = &rig;
        movement->mainMenuPosition = &from;
        movement->gamePosition = &to;
        movement->gameOverPosition = &over;
        movement->mainMenuToGameTime = duration;
        movement->gameToGameOverTime = duration;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(FRAME);
    }
    [[nodiscard]] float Height() const { return movement->GetTransform().Position().y; }

    World world;
    CameraMovement* movement = nullptr;
};

TEST(CameraMovement, AOneSecondGlideIsEasedAndHalfWayAtHalfTime) {
    Rig rig(0.0f, 10.0f, 1.0f);
    rig.Frames(1);
    ASSERT_EQ(rig.Height(), 0.0f) << "the rig starts at the menu framing";
    rig.movement->MainMenuToGame();
    rig.Frames(12);
    // 12 frames are 0.2 s; 3t² - 2t³ gives 0.12 - 0.016 = 0.104, so 1.04 of the 10 units, where a
    // linear glide would give 2.
    EXPECT_NEAR(rig.Height(), 1.04f, 1e-3f);
    rig.Frames(18);
    EXPECT_NEAR(rig.Height(), 5.0f, 1e-3f);
    EXPECT_EQ(rig.movement->GetTransform().Position().z, -10.0f);
}

TEST(CameraMovement, AGlideOfNoDurationLeavesTheRigAtTheFirstFraming) {
    Rig rig(0.0f, 10.0f, 0.0f);
    rig.Frames(1);
    rig.movement->MainMenuToGame();
    rig.Frames(60);
    EXPECT_EQ(rig.Height(), 0.0f);
    // From the play framing (10) to the game-over one (-5), with the rig still at the menu's 0.
    rig.movement->GameToGameOver();
    rig.Frames(60);
    // With no duration the rig takes the glide's starting framing, 10, and not its target, -5.
    EXPECT_EQ(rig.Height(), 10.0f);
}

}  // namespace
}  // namespace oink
