// Clamped mapping, easing, angles and keyframed curves, checked against hand-worked values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/math/AnimationCurve.h"
#include "platform/math/MathHelpers.h"

namespace oink {
namespace {

// Puts mapping, easing, angle and curve functions through one table of named cases: each result is
// computed while the table is built, then compared with a constant in a single loop. The curves
// come first because the table evaluates them. Two smaller tests follow, one sweeping Map past
// both ends of its input for strict bounds, the other asking curves for their latest key time.
TEST(MathHelpers, ValuesMatchHandWorkedResults) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // A key is time, value, incoming tangent, outgoing tangent. With flat tangents the first
    // segment is 10 * (3t^2 - 2t^3), so t = 0.25 gives 10 * (0.1875 - 0.03125) = 1.5625.
    const AnimationCurve hill{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 10.0f, 0.0f, 0.0f}, {2.0f, 4.0f, 0.0f, 0.0f}};
    // The later key is listed first; halfway between them the curve reads 5 only if the keys are
    // put in time order.
    const AnimationCurve unsorted{{1.0f, 10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}};
    // An infinite outgoing tangent makes the segment a step: the value stays 1 until the next key,
    // even at 0.99.
    const AnimationCurve step{{0.0f, 1.0f, 0.0f, inf}, {1.0f, 3.0f, 0.0f, 0.0f}};
    // Over a 2 s segment: wrong if the tangents are not scaled by the segment length.
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 10.0f);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 10.0f);
    struct Case {
        const char* what;
        float got;
        float expected;
    };
    // Some cases worked through: Map inside is 0.0382 / 0.1007 = 0.3793 of the way from 10 down to
    // 8.1, so 9.279. SmoothStep at 0.2 is 3 * 0.04 - 2 * 0.008 = 0.104 of 10. From 0 to 270
    // degrees the short way is -90, and half of that is -45. A middle of 350 and 10 may come out
    // as 360, which fmod folds to 0.
    const Case cases[] = {
        {"Map inside", MathHelpers::Map(0.5f, 0.4618f, 0.5625f, 10.0f, 8.1f), 9.27925f},
        {"Map empty input range", MathHelpers::Map(3.0f, 2.0f, 2.0f, 5.0f, 9.0f), 5.0f},
        {"Map below", MathHelpers::Map(-4.0f, 0.0f, 1.0f, 2.0f, 3.0f), 2.0f},
        {"Map above, falling output", MathHelpers::Map(7.0f, 0.0f, 1.0f, 10.0f, 8.0f), 8.0f},
        {"Map below, falling output", MathHelpers::Map(-7.0f, 0.0f, 1.0f, 10.0f, 8.0f), 10.0f},
        {"Map falling input", MathHelpers::Map(0.25f, 1.0f, 0.0f, 0.0f, 100.0f), 75.0f},
        {"Map NaN input", MathHelpers::Map(nan, 0.0f, 1.0f, 3.0f, 4.0f), 3.0f},
        {"SmoothStep", SmoothStep(0.0f, 10.0f, 0.2f), 1.04f},
        {"SmoothStep middle", SmoothStep(2.0f, 4.0f, 0.5f), 3.0f},
        {"SmoothStep clamps low", SmoothStep(0.0f, 10.0f, -1.0f), 0.0f},
        {"SmoothStep clamps high", SmoothStep(0.0f, 10.0f, 2.0f), 10.0f},
        {"Lerp clamps", Lerp(0.0f, 10.0f, 1.5f), 10.0f},
        {"LerpAngle across 0", std::fmod(LerpAngle(350.0f, 10.0f, 0.5f), 360.0f), 0.0f},
        {"LerpAngle back across 0", LerpAngle(10.0f, 350.0f, 0.5f), 0.0f},
        {"LerpAngle short way round", LerpAngle(0.0f, 270.0f, 0.5f), -45.0f},
        {"LerpAngle clamps", LerpAngle(0.0f, 90.0f, 3.0f), 90.0f},
        {"DeltaAngle half turn", DeltaAngle(180.0f, 0.0f), 180.0f},
        {"DeltaAngle wraps", DeltaAngle(0.0f, 190.0f), -170.0f},
        {"DeltaAngle many turns", DeltaAngle(720.0f, 30.0f), 30.0f},
        {"MoveTowards step", MoveTowards(0.0f, -10.0f, 3.0f), -3.0f},
        {"MoveTowards lands", MoveTowards(9.0f, 10.0f, 3.0f), 10.0f},
        {"Clamp NaN", Clamp(nan, 1.0f, 2.0f), 1.0f},
        {"curve at a key", hill.Evaluate(1.0f), 10.0f},
        {"curve at the last key", hill.Evaluate(2.0f), 4.0f},
        {"curve held before", hill.Evaluate(-3.0f), 0.0f},
        {"curve held after", hill.Evaluate(9.0f), 4.0f},
        {"curve flat tangents", hill.Evaluate(0.25f), 1.5625f},
        {"curve keys sorted", unsorted.Evaluate(0.5f), 5.0f},
        {"curve step", step.Evaluate(0.99f), 1.0f},
        {"Linear over 2 s", line.Evaluate(0.5f), 2.5f},
        {"EaseInOut middle", ease.Evaluate(0.5f), 5.0f},
        {"EaseInOut quarter", ease.Evaluate(0.25f), 1.5625f},
        {"Constant", AnimationCurve::Constant(7.0f).Evaluate(12.0f), 7.0f},
        {"empty curve", AnimationCurve().Evaluate(1.0f), 0.0f},
    };
    // The tolerance absorbs float rounding. A NaN result would fail as well, since no comparison
    // with NaN holds.
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-4f) << c.what;
}

TEST(MathHelpers, MapNeverLeavesTheOutputRange) {
    // -3.3 + (1.1 - -3.3) * 1 rounds to 1.1000001 in float arithmetic.
    for (float input = -1.0f; input <= 2.0f; input += 0.125f) {
        // Steps of 0.125 are exact in binary, so the sweep meets 0 and 1 exactly besides inputs on
        // either side of them.
        const float up = MathHelpers::Map(input, 0.0f, 1.0f, -3.3f, 1.1f);
        EXPECT_GE(up, -3.3f);
        EXPECT_LE(up, 1.1f);
        // With the output ends swapped the limits are the same, so clamping cannot assume that the
        // first end is the lower.
        const float down = MathHelpers::Map(input, 0.0f, 1.0f, 1.1f, -3.3f);
        EXPECT_GE(down, -3.3f);
        EXPECT_LE(down, 1.1f);
    }
    EXPECT_EQ(MathHelpers::Map(1.0f, 0.0f, 1.0f, -3.3f, 1.1f), 1.1f);
}

TEST(AnimationCurve, LastKeyTimeIsTheLatestKey) {
    // The latest key is listed in the middle, so taking the first or last one as written would
    // give the wrong time.
    EXPECT_EQ(AnimationCurve({{0.5f, 1.0f}, {2.5f, 0.0f}, {1.0f, 3.0f}}).LastKeyTime(), 2.5f);
    EXPECT_EQ(AnimationCurve().LastKeyTime(), 0.0f);
    EXPECT_EQ(AnimationCurve::Constant(1.0f).LastKeyTime(), 0.0f);
}

}  // namespace
}  // namespace oink
