// Collider shapes: where they land on their body, which shapes are refused, and filtering.
#include <gtest/gtest.h>

#include <functional>

#include "platform/io/Log.h"
#include "platform/physics/PhysicsTestKit.h"

namespace oink {
namespace {

using namespace physicstest;

// Builds colliders in small worlds and probes them with world-space points, log lines and the way
// balls rest or fall. Most tests walk a table of cases, and each case of the placement, refusal
// and filter tests gets a fresh World so that nothing carries over. The last test instead applies
// its changes one after another to the same collider. Poses are given in local space, while the
// probed points are in world space, so the expected points include the effect of the parents.
struct Pose {
    Vec2 position{};
    float rotation = 0.0f;
    Vec2 scale{1.0f, 1.0f};
};

// Writes local values, so a child's pose counts from its parent and the parent's turn and scale
// act on it too. Depth scale stays 1.
void Apply(Object& o, const Pose& p) {
    Transform& t = o.GetTransform();
    t.SetLocalPosition(p.position);
    t.SetLocalRotation(p.rotation);
    t.SetLocalScale({p.scale.x, p.scale.y, 1.0f});
}

// Each case lists points close to the expected edges, inside and outside, so a wrong offset, turn
// or scale flips at least one answer.
TEST(ColliderTest, ShapeIsPlacedByOffsetPoseAndScaleRelativeToItsBody) {
    struct Case {
        const char* name;
        bool withBody;  // a static RigidBody on the parent, else the collider stands alone
        Pose parent;
        Pose child;  // the collider's object
        std::function<void(Object&)> add;
        std::vector<Vec2> inside;
        std::vector<Vec2> outside;
    };
    // Scaled circle: the offset 1 is doubled, giving centre 2 + 2 = 4, and the radius takes the
    // larger scale, 0.5 * 2 = 1. So x = 4.9 is inside and 5.1 is not, and (4, 0.9) is inside
    // although the y scale is 1. Child of the turned body: local (1, 0) doubled and turned lands
    // at (1, 3), the offset (0, 0.5) becomes (-1, 0), and the box is 1 wide around (0, 3).
    const Case cases[] = {
        {"scaled circle with an offset", false, {}, {{2.0f, 0.0f}, 0.0f, {2.0f, 1.0f}},
         [](Object& o) { o.AddComponent<CircleCollider>(0.5f).SetOffset({1.0f, 0.0f}); },
         {{4.9f, 0.0f}, {4.0f, 0.9f}},
         {{5.1f, 0.0f}, {2.0f, 0.0f}}},
        {"turned box", false, {}, {{}, 90.0f, {1.0f, 1.0f}},
         [](Object& o) { o.AddComponent<BoxCollider>(Vec2{2.0f, 1.0f}); },
         {{0.0f, 0.9f}, {0.4f, -0.9f}},
         {{0.9f, 0.0f}, {0.0f, 1.1f}}},
        {"child of a turned, scaled body", true, {{1.0f, 1.0f}, 90.0f, {2.0f, 2.0f}}, {{1.0f, 0.0f}, 0.0f, {1.0f, 1.0f}},
         [](Object& o) { o.AddComponent<BoxCollider>(Vec2{0.5f, 0.5f}).SetOffset({0.0f, 0.5f}); },
         {{0.0f, 3.0f}, {0.45f, 3.45f}},
         {{1.0f, 1.0f}, {0.6f, 3.0f}, {0.0f, 2.4f}}},
        {"turned child on a body", true, {}, {{2.0f, 0.0f}, 90.0f, {1.0f, 1.0f}},
         [](Object& o) { o.AddComponent<BoxCollider>(Vec2{2.0f, 0.5f}); },
         {{2.0f, 0.9f}, {2.2f, -0.9f}},
         {{2.9f, 0.0f}, {2.0f, 1.1f}}},
        {"mirrored clockwise triangle", false, {}, {{}, 0.0f, {-1.0f, 1.0f}},
         [](Object& o) { o.AddComponent<PolygonCollider>(std::vector<Vec2>{{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}}); },
         {{-0.2f, 0.2f}},
         {{0.2f, 0.2f}, {-0.6f, 0.6f}}},
    };
    // Mirroring in x reverses the triangle's winding, from clockwise to counter-clockwise, and the
    // shape must still be built. It then covers (0, 0), (0, 1) and (-1, 0), so (-0.6, 0.6) lies
    // just past the slanted edge.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        Object* child = nullptr;
        {
            World::BuildScope build(world);
            Object& parent = world.CreateObject("parent");
            Apply(parent, c.parent);
            if (c.withBody) parent.AddComponent<RigidBody>(BodyType::Static);
            child = &world.CreateObject("child", &parent.GetTransform());
            Apply(*child, c.child);
            c.add(*child);
        }
        // The shapes are probed after a full frame, when a step has run.
        world.Frame(FRAME);
        const Collider& collider = Col(*child);
        for (const Vec2 p : c.inside) EXPECT_TRUE(collider.OverlapPoint(p)) << p.x << ", " << p.y;
        for (const Vec2 p : c.outside) EXPECT_FALSE(collider.OverlapPoint(p)) << p.x << ", " << p.y;
    }
}

TEST(ColliderTest, UnusableShapesAreRefusedWithTheReasonAndCanBeFixed) {
    struct Case {
        const char* name;
        std::function<void(Object&)> add;
        // A piece of the log line that must be there, not the whole text.
        const char* reason;
    };
    // The dented outline has (1, 0.5) pushed inwards. The self-crossing one has its first and
    // third edges meeting at (2/3, 2/3). The nine points all coincide, yet the expected reason is
    // their number, so the count has to be judged before the area.
    const Case cases[] = {
        {"two points", [](Object& o) { o.AddComponent<PolygonCollider>(std::vector<Vec2>{{0, 0}, {1, 0}}); },
         "3 to 8 points"},
        {"nine points",
         [](Object& o) { o.AddComponent<PolygonCollider>(std::vector<Vec2>(9, Vec2{})); }, "3 to 8 points"},
        {"dented", [](Object& o) {
             o.AddComponent<PolygonCollider>(std::vector<Vec2>{{0, 0}, {2, 0}, {1, 0.5f}, {2, 2}, {0, 2}});
         }, "not convex"},
        {"self-crossing", [](Object& o) {
             o.AddComponent<PolygonCollider>(std::vector<Vec2>{{0, 0}, {2, 2}, {2, 0}, {0, 1}});
         }, "not convex"},
        {"collinear", [](Object& o) {
             o.AddComponent<PolygonCollider>(std::vector<Vec2>{{0, 0}, {1, 0}, {2, 0}});
         }, "no area"},
        {"flat box", [](Object& o) { o.AddComponent<BoxCollider>(Vec2{1.0f, 0.0f}); }, "too close"},
        {"zero radius", [](Object& o) { o.AddComponent<CircleCollider>(0.0f); }, "radius"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        LogCapture log;
        Object& o = Place(world, "broken", {});
        o.AddComponent<RigidBody>();
        c.add(o);
        Collider& collider = Col(o);
        EXPECT_FALSE(collider.HasShape());
        // The log line has to name the object, so that the bad shape can be found in a scene.
        EXPECT_TRUE(log.Contains("'broken'"));
        EXPECT_TRUE(log.Contains(c.reason)) << (log.Lines().empty() ? "" : log.Lines().back());
        RunFrames(world, 2);  // the body carries on without it

        // Each case adds one kind of collider, so one of these casts succeeds and the others give
        // null.
        if (auto* p = dynamic_cast<PolygonCollider*>(&collider)) p->SetPoints({{0, 0}, {1, 0}, {0, 1}});
        if (auto* b = dynamic_cast<BoxCollider*>(&collider)) b->SetSize({1.0f, 1.0f});
        if (auto* r = dynamic_cast<CircleCollider*>(&collider)) r->SetRadius(0.5f);
        EXPECT_TRUE(collider.HasShape()) << "a corrected shape is built";
        // At density 1 the triangle weighs 0.5, the circle about 0.79 and the box 1, all above the
        // limit.
        EXPECT_GT(Rb(o).Mass(), 0.4f);
    }
}

TEST(ColliderTest, FilterDecidesWhatTouches) {
    struct Case {
        // The category bits the ball accepts. The ground keeps its default category, which 0xFFFF
        // lets in and 0x0002 leaves out.
        std::uint16_t ballMask;
        bool lands;
    };
    for (const Case c : {Case{0xFFFF, true}, Case{0x0002, false}}) {
        SCOPED_TRACE(c.ballMask);
        World world;
        Ground(world);
        Object& ball = Ball(world, "ball", {0.0f, 1.0f});
        Col(ball).SetFilter(0x0004, c.ballMask);
        RunFrames(world, 60);
        EXPECT_EQ(Rec(ball).collisions.size(), c.lands ? 1u : 0u);
        // Both sides are booleans: the ball must be above the ground's top exactly when it was
        // meant to land.
        EXPECT_EQ(Rb(ball).Position().y > 0.0f, c.lands);
    }
}

TEST(ColliderTest, DisablingRemovesTheShapeAndEnablingRestoresIt) {
    World world;
    Ground(world);
    Object& ball = Ball(world, "ball", {0.0f, 0.6f});
    RunFrames(world, 90);
    ASSERT_NEAR(Rb(ball).Position().y, 0.5f, 0.02f);
    // The ball has to be asleep here, or its later fall would not show that losing the ground
    // wakes it.
    ASSERT_FALSE(Rb(ball).IsAwake());
    Object& ground = *world.FindObject("ground");
    Col(ground).SetEnabled(false);
    RunFrames(world, 20);
    EXPECT_LT(Rb(ball).Position().y, 0.2f) << "the sleeping ball is woken and falls";
    Col(ground).SetEnabled(true);
    // Asked without a frame in between, so enabling must bring the shape back at once. The point
    // is at the ground's mid height, well away from the ball.
    EXPECT_TRUE(Col(ground).OverlapPoint({5.0f, -0.5f}));
}

TEST(ColliderTest, AColliderWithoutABodyFollowsEveryWriteToItsChainAtTheNextStep) {
    World world;
    Object* child = nullptr;
    Object* parent = nullptr;
    Object* top = nullptr;
    Object* elsewhere = nullptr;
    {
        World::BuildScope build(world);
        top = &world.CreateObject("top");
        parent = &world.CreateObject("parent", &top->GetTransform());
        child = &world.CreateObject("child", &parent->GetTransform());
        child->GetTransform().SetLocalPosition({3.0f, 0.0f, 0.0f});
        child->AddComponent<BoxCollider>(Vec2{1.0f, 1.0f});
        elsewhere = &world.CreateObject("elsewhere");
        elsewhere->GetTransform().SetPosition({-20.0f, 10.0f, 0.0f});
    }
    Transform& self = child->GetTransform();
    // The changes add up, so their order matters. The child goes from (3, 0) to (6, 2), then (3,
    // -4). The parent's move makes it (3, 1), the top's move (-4, 1) and its quarter turn (-8, 3).
    // Growing the parent threefold then puts it at (0, 9).
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"nothing", [] {}},
        {"moved itself", [&] { self.SetPosition({6.0f, 2.0f, 0.0f}); }},
        {"moved locally", [&] { self.SetLocalPosition({3.0f, -4.0f, 0.0f}); }},
        {"its parent moved", [&] { parent->GetTransform().SetLocalPosition({0.0f, 5.0f, 0.0f}); }},
        {"the top moved", [&] { top->GetTransform().SetPosition({-7.0f, 0.0f, 0.0f}); }},
        {"the top turned", [&] { top->GetTransform().SetLocalRotation(90.0f); }},
        {"its parent grew", [&] { parent->GetTransform().SetLocalScale({3.0f, 3.0f, 1.0f}); }},
        {"moved to another parent", [&] { self.SetParent(&elsewhere->GetTransform(), false); }},
        {"the new parent moved", [&] { elsewhere->GetTransform().SetPosition({12.0f, -9.0f, 0.0f}); }},
        {"moved while switched off", [&] {
             // While the collider is off there is no shape to move, so enabling must use the new
             // pose and not the one it was switched off with.
             Col(*child).SetEnabled(false);
             self.SetLocalPosition({-5.0f, 5.0f, 0.0f});
             Col(*child).SetEnabled(true);
         }},
    };
    // One frame before the first change, so that each change meets a collider that has already
    // been through a step.
    world.Frame(FRAME);
    Vec2 before = self.Position().XY();
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        c.change();
        world.Frame(FRAME);
        const Vec2 now = self.Position().XY();
        EXPECT_TRUE(Col(*child).OverlapPoint(now)) << now.x << ", " << now.y;
        // A unit box reaches about 0.71 from its centre, so the old spot is only sure to be free
        // after a longer move. The case that changes nothing is skipped here.
        if ((now - before).Length() > 1.0f) {
            EXPECT_FALSE(Col(*child).OverlapPoint(before)) << "left where it was";
        }
        before = now;
    }
}

}  // namespace
}  // namespace oink
