// The orthographic camera's screen mapping, which camera is the main one, and sorting layers.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayers.h"

namespace oink {
namespace {

// Small worlds are built object by object, and cameras are added to them and asked for screen
// mappings or for the main camera. The mapping test reads a camera directly, while the later ones
// change the hierarchy between look-ups and compare the address that Camera::Main returns. The
// sorting layer test needs no world: it replaces a static list of names, so it has to leave a
// usable list behind.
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
    // Both directions are checked with the same pair. For the last case, 2000 pixels span 20
    // units, so 100 pixels right of and 100 above the centre is one unit each way from (2, 5),
    // giving (3, 6). Screen y grows downwards and world y upwards.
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
    // The hidden camera was created first, so going by creation order alone would pick it.
    hidden.SetActive(false);
    Object& shown = world.CreateObject("shown");
    auto& camera = shown.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &camera);
}

// Main keeps the camera it found while nothing in the hierarchy changes; every change that can
// take that camera away must make it look again.
TEST(CameraTest, MainLooksAgainWhenItsCameraIsHiddenMovedOrDestroyed) {
    struct Case {
        const char* name;
        // Each change gets both objects and uses the one it needs; the parent is the rig above the
        // first camera.
        std::function<void(World&, Object& first, Object& parent)> change;
    };
    const Case cases[] = {
        {"hidden", [](World&, Object& first, Object&) { first.SetActive(false); }},
        {"its parent hidden", [](World&, Object&, Object& parent) { parent.SetActive(false); }},
        {"moved under a hidden object",
         [](World& w, Object& first, Object&) {
             Object& hidden = w.CreateObject("hidden");
             // Hidden before the move, so it is the change of parent alone that takes the camera
             // away.
             hidden.SetActive(false);
             first.GetTransform().SetParent(&hidden.GetTransform());
         }},
        {"destroyed at once", [](World& w, Object& first, Object&) { w.DestroyImmediate(first); }},
        {"destroyed at the frame's end",
         [](World& w, Object& first, Object&) {
             w.Destroy(first);
             // Destroy only takes effect as the frame runs, so the look-up has to come after it.
             w.Frame(1.0 / 60.0);
         }},
        {"its parent destroyed", [](World& w, Object&, Object& parent) { w.DestroyImmediate(parent); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        Object& parent = world.CreateObject("rig");
        Object& first = world.CreateObject("first", &parent.GetTransform());
        Camera& main = first.AddComponent<Camera>();
        Object& second = world.CreateObject("second");
        Camera& spare = second.AddComponent<Camera>();
        // Looking up before the change gives Main an answer to keep. Without that, the look-up
        // after the change would be the first one and could not show a stale camera.
        ASSERT_EQ(Camera::Main(world), &main);
        ASSERT_EQ(Camera::Main(world), &main) << "asked again with nothing changed";
        c.change(world, first, parent);
        EXPECT_EQ(Camera::Main(world), &spare);
        EXPECT_EQ(Camera::Main(world), &spare);
    }
}

TEST(CameraTest, MainKeepsItsCameraAndFindsANewOneOnlyWhenItHasNone) {
    World world;
    EXPECT_EQ(Camera::Main(world), nullptr);
    Object& a = world.CreateObject("a");
    Camera& first = a.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(world), &first) << "a camera added after a look-up that found none";
    Object& b = world.CreateObject("b");
    b.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(world), &first) << "a later camera does not take over";
    // No look-up happens while the object is hidden, so the next one finds the older camera active
    // again.
    a.SetActive(false);
    a.SetActive(true);
    EXPECT_EQ(Camera::Main(world), &first) << "hidden and shown again between look-ups";
}

TEST(SortingLayersTest, UnknownNamesFallBackToDefault) {
    // Default stands at index 1 here, so falling back to it can be told from falling back to the
    // first layer.
    SortingLayers::Set({"Background", "Default", "Foreground", "UI"});
    EXPECT_EQ(SortingLayers::IndexOf("Background"), 0);
    EXPECT_EQ(SortingLayers::IndexOf("UI"), 3);
    EXPECT_EQ(SortingLayers::IndexOf("Nowhere"), 1);
    SortingLayers::Set({"Back", "Front"});
    EXPECT_EQ(SortingLayers::IndexOf("Nowhere"), 0) << "without a Default layer, the first";
    // The list is static and outlives this test, so one with a Default layer is left for whatever
    // runs next.
    SortingLayers::Set({"Default", "UI"});
}

}  // namespace
}  // namespace oink
