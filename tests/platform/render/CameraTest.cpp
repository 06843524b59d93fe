// The orthographic camera's screen mapping, which camera is the main one, and sorting layers.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayers.h"

namespace oink {
namespace {

TEST(CameraTest, TheScreensHeightSpansTwiceTheOrthographicSize) {
    World world;
    Object& o = world.CreateObject("camera");
    o.GetTransform().SetPosition({2, 5, -10});
    auto& camera = o.AddComponent<Camera>();
    camera.orthographicSize = 10.0f;
    struct Case {
        Vec2 screen;
        Vec2 world;
    };
    // A 1000 x 2000 screen: 100 pixels per unit, the camera at the centre.
    const Case cases[] = {
        {{500, 1000}, {2, 5}},
        {{0, 0}, {-3, 15}},
        {{1000, 2000}, {7, -5}},
        {{600, 900}, {3, 6}},
    };
    for (const Case& c : cases) {
        const Vec2 w = camera.ScreenToWorld(c.screen, 1000, 2000);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        const Vec2 s = camera.WorldToScreen(c.world, 1000, 2000);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
    }
}

TEST(CameraTest, MainIsTheFirstCameraOnAnActiveObject) {
    World world;
    EXPECT_EQ(Camera::Main(), nullptr);
    Object& hidden = world.CreateObject("hidden");
    hidden.AddComponent<Camera>();
    hidden.SetActive(false);
    Object& shown = world.CreateObject("shown");
    auto& camera = shown.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &camera);
}

TEST(SortingLayersTest, UnknownNamesFallBackToDefault) {
    SortingLayers::Set({"Background", "Default", "Foreground", "UI"});
    EXPECT_EQ(SortingLayers::IndexOf("Background"), 0);
    EXPECT_EQ(SortingLayers::IndexOf("UI"), 3);
    EXPECT_EQ(SortingLayers::IndexOf("Nowhere"), 1);
    SortingLayers::Set({"Back", "Front"});
    EXPECT_EQ(SortingLayers::IndexOf("Nowhere"), 0) << "without a Default layer, the first";
    SortingLayers::Set({"Default", "UI"});
}

}  // namespace
}  // namespace oink
