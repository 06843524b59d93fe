// The camera shake of the scene: the screen-shake option, shakes that may not be overridden, and
// shakes that restart on every request.
#include <gtest/gtest.h>

#include <stdexcept>

#include "environment/CameraShake.h"
#include "flow/Manager.h"
#include "harness/GameHarness.h"
#include "platform/core/World.h"
#include "save/SaveManager.h"

namespace oink {
namespace {

// Measures shakes on the real scene's camera by comparing its local position with the one recorded
// at the menu, before any shake. The tests request shakes through the manager's CameraShake,
// advance the harness, and count frames until the shaking stops. The constructor throws on a
// failed setup because ASSERT macros cannot be used in a constructor.
struct ShakeScene {
    ShakeScene() {
        if (!h.ReachMenu()) throw std::runtime_error("the menu was not reached");
        shake = h.GetManager().CameraShake();
        camera = h.Find("Main Camera");
        if (shake == nullptr || camera == nullptr) throw std::runtime_error("the scene has no camera shake");
        rest = camera->GetTransform().LocalPosition();
    }
    [[nodiscard]] bool AtRest() const {
        // The comparison is exact, so even a tiny leftover offset counts as not at rest.
        const Vec3 p = camera->GetTransform().LocalPosition();
        return p.x == rest.x && p.y == rest.y && p.z == rest.z;
    }
    /// Frames until the shake has ended.
    int FramesUntilStill() {
        // The cap of 600 keeps a shake that never ends from hanging the test; if nothing is
        // shaking the result is 0.
        int frames = 0;
        while (shake->IsShaking() && frames < 600) {
            h.Frames(1);
            ++frames;
        }
        return frames;
    }

    GameHarness h;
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
    // Ten frames lie well inside the 0.5 s shake, and one displaced frame among them is enough.
    for (int i = 0; i < 10; ++i) {
        s.h.Frames(1);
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
    // 0.3 s is 18 frames, so a full second ends near 60 in total; taking over the 0.1 s request
    // would give about 24.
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
    // A restart leaves about 30 frames from the second request, whereas the first shake alone
    // would have had only 12 left.
    EXPECT_GE(frames, 29);
    EXPECT_LE(frames, 32);
    EXPECT_TRUE(s.AtRest());
}

}  // namespace
}  // namespace oink
