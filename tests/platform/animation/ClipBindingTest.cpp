// A clip sampled by hand through its binding: curves with the very same keys share one sample,
// and nothing else does, even when their keys differ only in a tangent or a twin's target is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipBinding.h"
#include "platform/core/World.h"

namespace oink {
namespace {

TEST(ClipBinding, EachCurveWritesItsOwnValueWhenCurvesShareOrAlmostShareTheirKeys) {
    const AnimationCurve pop({{0.0f, 1.0f, 0.0f, 2.0f}, {0.4f, 1.3f, 0.0f, 0.0f}, {1.0f, 1.0f}});
    const AnimationCurve steeper({{0.0f, 1.0f, 0.0f, 2.5f}, {0.4f, 1.3f, 0.0f, 0.0f}, {1.0f, 1.0f}});
    struct Case {
        const char* name;
        AnimationCurve x, y;
        bool dropFirst;  // the scale.x target destroyed before sampling
    };
    const std::vector<Case> cases{
        {"the same keys", pop, pop, false},
        {"keys apart in one tangent", pop, steeper, false},
        {"the same keys, the first target gone", pop, pop, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        Object& root = world.CreateObject("root");
        Object& a = world.CreateObject("A", &root.GetTransform());
        Object& b = world.CreateObject("B", &root.GetTransform());
        AnimationClip clip;
        clip.AddCurve("A", ClipProperty::ScaleX, c.x);
        clip.AddCurve("B", ClipProperty::ScaleY, c.y);
        clip.AddCurve("B", ClipProperty::ScaleX, c.x);
        ClipBinding binding;
        binding.Bind(clip, root);
        if (c.dropFirst) world.DestroyImmediate(a);
        for (const float t : {0.1f, 0.25f, 0.25f, 0.7f}) {
            binding.Apply(t);
            if (!c.dropFirst) {
                EXPECT_EQ(a.GetTransform().LocalScale().x, c.x.Evaluate(t)) << t;
            }
            EXPECT_EQ(b.GetTransform().LocalScale().x, c.x.Evaluate(t)) << t;
            EXPECT_EQ(b.GetTransform().LocalScale().y, c.y.Evaluate(t)) << t;
        }
    }
}

}  // namespace
}  // namespace oink
