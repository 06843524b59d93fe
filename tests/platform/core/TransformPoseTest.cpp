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

}  // namespace
}  // namespace oink
