// Scenery positions worked out in local space must be bit for bit what the transform's own
// composition gives, zeros' signs included, under every kind of parent.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "environment/ScenerySpace.h"
#include "platform/core/World.h"
#include "platform/math/FloatBits.h"

namespace oink {
namespace {

std::vector<std::uint32_t> Bits(Vec3 v) { return {FloatBits(v.x), FloatBits(v.y), FloatBits(v.z)}; }

TEST(ScenerySpace, PositionsReadAndWrittenMatchTheTransformsOwnBitForBit) {
    World world;
    Transform& plain = world.CreateObject("Plain").GetTransform();
    Transform& moved = world.CreateObject("Moved").GetTransform();
    moved.SetLocalPosition({0.5f, -0.25f, 0.0f});
    Transform& turned = world.CreateObject("Turned").GetTransform();
    turned.SetLocalRotation(30.0f);
    Transform& scaled = world.CreateObject("Scaled").GetTransform();
    scaled.SetLocalScale({1.5f, 0.75f, 1.0f});
    Transform& minusZero = world.CreateObject("MinusZero").GetTransform();
    minusZero.SetLocalPosition({-0.0f, 0.0f, 0.0f});
    Transform& turnedBack = world.CreateObject("TurnedBack").GetTransform();
    turnedBack.SetLocalRotation(90.0f);
    turnedBack.SetLocalRotation(0.0f);
    Transform& nested = world.CreateObject("Nested", &moved).GetTransform();
    const std::vector<Transform*> parents{nullptr, &plain, &moved, &turned, &scaled, &minusZero, &turnedBack, &nested};

    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<Vec3> values{{3.25f, 2.5f, 0.0f},   {-19.75f, -1.75f, 0.5f}, {0.0f, 0.0f, 0.0f},
                                   {-0.0f, 0.0f, 0.0f},   {0.0f, -0.0f, -0.0f},    {-0.0f, -0.0f, 0.0f},
                                   {-0.0f, 2.0f, 0.0f},   {-0.0f, -2.0f, 0.0f},    {2.0f, -0.0f, 0.0f},
                                   {-2.0f, -0.0f, 0.0f},  {inf, 1.0f, 0.0f},       {1.0f, -inf, 0.0f}};
    Transform& probe = world.CreateObject("Probe").GetTransform();
    Transform& reference = world.CreateObject("Reference").GetTransform();
    for (Transform* parent : parents) {
        probe.SetParent(parent, false);
        reference.SetParent(parent, false);
        for (const Vec3& v : values) {
            SCOPED_TRACE(::testing::Message() << (parent ? parent->GetObject().Name() : "no parent") << " (" << v.x
                                              << ", " << v.y << ", " << v.z << ")");
            probe.SetLocalPosition(v);
            EXPECT_EQ(Bits(SceneryPosition(probe)), Bits(probe.Position()));
            SetSceneryPosition(probe, v);
            reference.SetPosition(v);
            EXPECT_EQ(Bits(probe.LocalPosition()), Bits(reference.LocalPosition()));
        }
    }
}

}  // namespace
}  // namespace oink
