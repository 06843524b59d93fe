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
            EXPECT_EQ(Bits(SceneryPlace(probe).Position()), Bits(probe.Position()));
            SceneryPlace(probe).SetPosition(v);
            reference.SetPosition(v);
            EXPECT_EQ(Bits(probe.LocalPosition()), Bits(reference.LocalPosition()));
        }
    }
}


// Transforms moved one after another through one PlainRoots land where the transform's own
// SetPosition puts their twins, also when a parent it has answered for moves between its children.
TEST(ScenerySpace, ARunOfMovesThroughOneAnswerAboutTheParentLandsOnTheTransformsOwnBits) {
    struct Tree {
        explicit Tree(World& world)
            : root(world.CreateObject("Root").GetTransform()),
              first(world.CreateObject("First", &root).GetTransform()),
              second(world.CreateObject("Second", &root).GetTransform()),
              moved(world.CreateObject("Moved").GetTransform()),
              underMoved(world.CreateObject("UnderMoved", &moved).GetTransform()),
              alone(world.CreateObject("Alone").GetTransform()) {
            moved.SetLocalPosition({0.5f, -0.25f, 0.0f});
            for (Transform* t : {&first, &second, &underMoved, &alone}) t->SetLocalPosition({3.25f, 1.5f, 0.0f});
        }
        Transform& root;  // a plain root until it moves itself
        Transform& first;
        Transform& second;
        Transform& moved;
        Transform& underMoved;
        Transform& alone;
    };
    enum Which { ROOT, FIRST, SECOND, UNDER_MOVED, ALONE };
    auto pick = [](Tree& tree, Which w) -> Transform& {
        switch (w) {
            case ROOT: return tree.root;
            case FIRST: return tree.first;
            case SECOND: return tree.second;
            case UNDER_MOVED: return tree.underMoved;
            case ALONE: break;
        }
        return tree.alone;
    };
    struct Case {
        const char* name;
        std::vector<Which> moves;
    };
    const Case cases[] = {
        {"children of one plain root", {FIRST, SECOND, FIRST}},
        {"the root moves between its children", {FIRST, ROOT, SECOND, FIRST}},
        {"parents take turns", {UNDER_MOVED, FIRST, UNDER_MOVED, SECOND}},
        {"a transform without a parent among them", {ALONE, FIRST, ALONE, SECOND}},
    };
    // Each move goes left by a step to a fixed height, as a rock sent back to its place does: a
    // child moved as if its parent were still a plain root would land off that height.
    auto target = [](Vec3 p) { return Vec3{p.x - 0.75f, 2.0f, p.z}; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        Tree probe(world);
        Tree reference(world);
        PlainRoots roots;
        for (Which w : c.moves) {
            SceneryPlace place(pick(probe, w), roots);
            place.SetPosition(target(place.Position()));
            Transform& twin = pick(reference, w);
            twin.SetPosition(target(twin.Position()));
            for (Which t : {ROOT, FIRST, SECOND, UNDER_MOVED, ALONE})
                EXPECT_EQ(Bits(pick(probe, t).LocalPosition()), Bits(pick(reference, t).LocalPosition()))
                    << "transform " << t << " after moving " << w;
        }
    }
}

}  // namespace
}  // namespace oink
