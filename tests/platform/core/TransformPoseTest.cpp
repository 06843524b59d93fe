// Transform composition to the bit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "platform/core/World.h"
#include "platform/math/FloatBits.h"

namespace oink {
namespace {

// SetPosition undoes the parent's turn with the sincos of the opposite angle; it must be those very
// bits, whichever way they are worked out.
TEST(TransformPoseTest, TheTurnBackIsTheSincosOfTheOppositeAngle) {
    const std::vector<float> degrees = {0.0f,   -0.0f,  30.0f, -45.0f, 90.0f,   180.0f, -270.0f,
                                        1e-40f, 7.25f,  1e6f,  -3.3e7f, 1e30f, -1e38f, 3.4e38f};
    for (float d : degrees) {
        SCOPED_TRACE(d);
        World world;
        Transform& t = world.CreateObject("t").GetTransform();
        t.SetLocalRotation(d);
        (void)t.LocalTurn();
        const float r = -d * (std::numbers::pi_v<float> / 180.0f);
        const Vec2 expected{std::cos(r), std::sin(r)};
        EXPECT_TRUE(SameBits(t.LocalTurnBack(), expected));
    }
    for (float d : {std::numeric_limits<float>::infinity(), std::nanf("")}) {
        World world;
        Transform& t = world.CreateObject("t").GetTransform();
        t.SetLocalRotation(d);
        const Vec2 back = t.LocalTurnBack();
        EXPECT_TRUE(std::isnan(back.x) && std::isnan(back.y)) << d;
    }
}

// Held level under a turning parent, a transform takes its turn from the parent's; whatever the
// chain above, it must be the very sincos of its own local rotation.
TEST(TransformPoseTest, ALevelChildTurnsByTheSincosOfItsOwnRotation) {
    struct Case {
        float grand;  // rotation of the parent's parent (none when NaN)
        float parent;
        float world;  // what the child is set to
    };
    const float none = std::nanf("");
    const std::vector<Case> cases = {
        {none, 30.0f, 0.0f},   {none, -45.0f, -0.0f}, {none, 1e-40f, 0.0f}, {none, 3.4e38f, 0.0f},
        {none, 0.0f, 0.0f},    {none, -0.0f, 0.0f},   {none, 30.0f, 10.0f},
        {20.0f, 30.0f, 0.0f},  {-30.0f, 30.0f, 0.0f}, {0.0f, 12.5f, 0.0f},  {-0.0f, 12.5f, -0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.grand << " " << c.parent << " " << c.world);
        World world;
        Transform* grand = std::isnan(c.grand) ? nullptr : &world.CreateObject("grand").GetTransform();
        Transform& parent = world.CreateObject("parent", grand).GetTransform();
        Transform& child = world.CreateObject("child", &parent).GetTransform();
        if (grand != nullptr) grand->SetLocalRotation(c.grand);
        parent.SetLocalRotation(c.parent);
        child.SetLocalRotation(77.0f);
        (void)child.LocalTurn();
        child.SetRotation(c.world);
        const float r = child.LocalRotation() * (std::numbers::pi_v<float> / 180.0f);
        EXPECT_TRUE(SameBits(child.LocalTurn(), Vec2{std::cos(r), std::sin(r)}));
    }
}

// An unscaled level undoes its placement without dividing; the bits must be those of the division
// by one, for every kind of value the subtraction and turn can leave, and levels scaled on any
// axis still divide (by zero, to zero).
TEST(TransformPoseTest, ALevelUndoesItsPlacementAsIfItDividedByItsScale) {
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<Vec3> points = {{0.0f, 0.0f, 0.0f},  {-0.0f, -0.0f, -0.0f}, {3.5f, -7.25f, 1.0f},
                                      {1e-42f, -3e-41f, 2e-45f}, {inf, -inf, inf},   {std::nanf(""), 1.0f, -inf}};
    const std::vector<Vec3> scales = {{1.0f, 1.0f, 1.0f}, {1.0f, 2.0f, 1.0f}, {1.0f, 1.0f, 0.5f}, {3.0f, 1.0f, 1.0f},
                                      {1.0f, 0.0f, 1.0f}};
    // Kept from the compiler, which folds a division by a literal one.
    auto divide = [](float a, float b) {
        volatile float by = b;
        return b != 0.0f ? a / by : 0.0f;
    };
    for (const Vec3 scale : scales) {
        for (const float degrees : {0.0f, -0.0f, 37.0f, -123.5f}) {
            World world;
            Transform& t = world.CreateObject("t").GetTransform();
            t.SetLocalRotation(degrees);
            t.SetLocalPosition({-0.0f, 2.5f, 1e30f});
            t.SetLocalScale(scale);
            const Vec3 at = t.LocalPosition();
            const Vec2 back = t.LocalTurnBack();
            for (const Vec3 p : points) {
                SCOPED_TRACE(testing::Message() << scale.x << "," << scale.y << "," << scale.z << " " << degrees << " "
                                                << p.x << " " << p.y);
                const Vec2 v{p.x - at.x, p.y - at.y};
                const Vec3 divided{divide(v.x * back.x - v.y * back.y, scale.x),
                                   divide(v.x * back.y + v.y * back.x, scale.y), divide(p.z - at.z, scale.z)};
                EXPECT_TRUE(SameBits(t.InverseTransformPoint(p), divided));
            }
        }
    }
}

}  // namespace
}  // namespace oink
