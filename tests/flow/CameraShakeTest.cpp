// The camera shake of the scene: the screen-shake option, shakes that may not be overridden, and
// shakes that restart on every request.
#include <gtest/gtest.h>

#include <stdexcept>

#include "environment/CameraShake.h"
#include "flow/Manager.h"
#include "harness/GameHarness.h"
#include "platform/core/World.h"
#include "platform/physics/RigidBody.h"
#include "play/Pig.h"
#include "save/SaveManager.h"

namespace oink {
namespace {

// Brings the game to its menu and watches the camera's local position while shakes are requested,
// with the rest position recorded before any request. Most tests build on this fixture; the pause
// test needs a run in play and sets up its own harness. Durations are checked by counting frames
// at 60 a second, with a few frames of slack. The constructor throws because gtest's fatal
// assertions cannot be used in one.
struct ShakeScene {
    ShakeScene() {
        if (!h.ReachMenu()) throw std::runtime_error("the menu was not reached");
        shake = h.GetManager().CameraShake();
        camera = h.Find("Main Camera");
        if (shake == nullptr || camera == nullptr) throw std::runtime_error("the scene has no camera shake");
        rest = camera->GetTransform().LocalPosition();
    }
    [[nodiscard]] bool AtRest() const {
        const Vec3 p = camera->GetTransform().LocalPosition();
        return p.x == rest.x && p.y == rest.y && p.z == rest.z;
    }
    /// Frames until the shake has ended.
    int FramesUntilStill() {
        int frames = 0;
        // The cap of 600 frames, 10 s, ends the loop even if a shake never stops.
        while (shake->IsShaking() && frames < 600) {
            h.Frames(1);
            ++frames;
        }
        return frames;
    }

    GameHarness h;
    // Neither pointer owns its target: both point into the scene run by h and are of use only
    // while h lives.
    CameraShake* shake = nullptr;
    Object* camera = nullptr;
    Vec3 rest{};
};

TEST(CameraShake, WithScreenShakeOffNoRequestMovesTheCameraUntilItIsOnAgain) {
    ShakeScene s;
    s.h.GetSave().MutableSaveFile().ScreenShakeOn = false;
    s.shake->Shake(1.0f, false);
    s.shake->Shake(1.0f, true);
    for (int i = 0; i < 30; ++i) {
        s.h.Frames(1);
        ASSERT_TRUE(s.AtRest()) << "frame " << i;
    }
    EXPECT_FALSE(s.shake->IsShaking());
    EXPECT_FALSE(s.shake->Busy()) << "a dropped not-overridable request must not block later ones";

    s.h.GetSave().MutableSaveFile().ScreenShakeOn = true;
    s.shake->Shake(0.5f, true);
    int moved = 0;
    for (int i = 0; i < 10; ++i) {
        s.h.Frames(1);
        // Moved frames are summed and not required one by one; a single frame away from rest is
        // enough.
        moved += s.AtRest() ? 0 : 1;
    }
    EXPECT_GT(moved, 0);
    s.FramesUntilStill();
    EXPECT_TRUE(s.AtRest()) << "a shake ends where it began";
}

TEST(CameraShake, ANotOverridableShakeIsNeitherShortenedNorRestartedByAPigHit) {
    ShakeScene s;
    s.shake->Shake(1.0f, false);
    s.h.Seconds(0.3);
    s.shake->Shake(0.1f, true);
    const int rest = s.FramesUntilStill();
    // 0.3 s is 18 frames already played, so 18 + rest is the whole length, about 60 frames for 1.0
    // s. Had the 0.1 s request taken over, the total would be near 24; starting the full second
    // again would give about 78.
    EXPECT_GE(18 + rest, 58) << "shortened";
    EXPECT_LE(18 + rest, 62) << "restarted or extended";
    EXPECT_TRUE(s.AtRest());
    EXPECT_FALSE(s.shake->Busy());
}

TEST(CameraShake, ASecondOverridableRequestRestartsTheShakeWithItsOwnDuration) {
    ShakeScene s;
    s.shake->Shake(0.5f, true);
    s.h.Seconds(0.3);
    s.shake->Shake(0.5f, true);
    const int frames = s.FramesUntilStill();
    // A restart gives the full 0.5 s, about 30 frames from the second request; without it only 0.2
    // s, about 12 frames, would be left.
    EXPECT_GE(frames, 29);
    EXPECT_LE(frames, 32);
    EXPECT_TRUE(s.AtRest());
}

TEST(CameraShake, AShakeFreezesWhileTheGameIsPausedAndPlaysOutTheRestOfItsTimeAfter) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu() && h.StartRun() && h.RunUntilState(Manager::GameState::GameStarted, 1.0));
    // The pig floats far from the boat: no bounce of its own shakes the camera meanwhile.
    RigidBody& pig = *h.PigInPlay()->PhysicsBody()->Rb();
    pig.SetGravityScale(0.0f);
    GameHarness::Teleport(pig, {-4.2f, 14.0f});
    Manager& m = h.GetManager();
    CameraShake& shake = *m.CameraShake();
    Transform& camera = h.Find("Main Camera")->GetTransform();
    const Vec3 rest = shake.OriginalPos();
    shake.Shake(0.5f, true);
    h.Seconds(0.2);
    m.PauseGame();
    const Vec3 frozen = camera.LocalPosition();
    ASSERT_FALSE(frozen == rest) << "caught mid-shake";
    for (int i = 0; i < 90; ++i) {
        h.Frames(1);
        ASSERT_TRUE(camera.LocalPosition() == frozen) << "paused frame " << i;
    }
    EXPECT_TRUE(shake.IsShaking());

    m.PauseGame();
    // The second PauseGame call asks to resume, but the game may stay paused for a while, so
    // counting starts only once Paused() is false.
    ASSERT_TRUE(h.RunUntil([&] { return !m.Paused(); }, 3.0));
    int frames = 0;
    bool moved = false;
    while (shake.IsShaking() && frames < 600) {
        h.Frames(1);
        moved = moved || !(camera.LocalPosition() == frozen);
        ++frames;
    }
    EXPECT_TRUE(moved) << "the jitter goes on once the game does";
    // 0.2 s of the 0.5 s, 12 of 30 frames, passed before the pause, which leaves about 18; a
    // restarted shake would take about 30.
    EXPECT_GE(frames, 16) << "the 0.3 s left, not cut short";
    EXPECT_LE(frames, 21) << "nor started again";
    EXPECT_TRUE(camera.LocalPosition() == rest);
}

}  // namespace
}  // namespace oink
