// Contact delivery: who is told, with what, and when (always after the step, never inside it).
#include <gtest/gtest.h>

#include "platform/physics/PhysicsTestKit.h"

namespace oink {
namespace {

using namespace physicstest;

// Drops or places balls on grounds and trigger areas and checks what the Recorder components on
// both sides were told. Most tests run whole frames, in which the world steps and the contacts are
// then handed out; the last one calls the step and the dispatch itself to look between them.
// Several callbacks destroy objects or move bodies, so a delivery must cope with colliders that
// vanish while contacts still wait their turn. Switching a collider between solid and trigger
// counts as a new contact of the other kind.
TEST(PhysicsContactTest, SolidContactTellsBothSidesOnceNamingTheOther) {
    World world;
    Object& ground = Ground(world);
    Object& ball = Ball(world, "ball", {0.0f, 1.0f});
    Recorder& off = ball.AddComponent<Recorder>();
    off.SetEnabled(false);
    RunFrames(world, 90);  // lands and stays in touch: one begin only

    ASSERT_EQ(Rec(ball).collisions.size(), 1u);
    ASSERT_EQ(Rec(ground).collisions.size(), 1u);
    EXPECT_TRUE(off.collisions.empty()) << "a disabled component is not told";

    const Collision& b = Rec(ball).collisions[0];
    EXPECT_EQ(b.own, &Col(ball));
    EXPECT_EQ(b.other, &Col(ground));
    // The ground is a collider without a RigidBody component, so there is no body to name even
    // though something was hit.
    EXPECT_EQ(b.otherBody, nullptr);
    EXPECT_NEAR(b.normal.x, 0.0f, 1e-4f);
    EXPECT_NEAR(b.normal.y, -1.0f, 1e-4f) << "from the ball towards the ground";
    // The ball comes straight down on the ground's top at y = 0, so they meet near the origin.
    EXPECT_NEAR(b.point.x, 0.0f, 0.05f);
    EXPECT_NEAR(b.point.y, 0.0f, 0.05f);

    const Collision& g = Rec(ground).collisions[0];
    EXPECT_EQ(g.own, &Col(ground));
    EXPECT_EQ(g.other, &Col(ball));
    EXPECT_EQ(g.otherBody, &Rb(ball));
    // The same contact told from the other side has its normal turned round: from the ground
    // towards the ball.
    EXPECT_NEAR(g.normal.y, 1.0f, 1e-4f);
}

// Contacts go only to components whose type has a contact call, its own or a base's.
class HearsThroughItsBase final : public Recorder {};
// Overrides the trigger call alone, to show that one of the two contact calls is enough to be
// counted as a listener.
class OnlyTriggers final : public Component {
public:
    int triggers = 0;

protected:
    void OnTriggerEnter(Collider& /*other*/) override { ++triggers; }
};

TEST(PhysicsContactTest, ContactsReachEveryTypeWithAContactCallAndOnlyThose) {
    World world;
    Object& ground = Ground(world);
    Object& ball = Ball(world, "ball", {0.0f, 1.0f});
    HearsThroughItsBase& inherited = ball.AddComponent<HearsThroughItsBase>();
    OnlyTriggers& triggersOnly = ball.AddComponent<OnlyTriggers>();
    RunFrames(world, 90);
    EXPECT_EQ(inherited.collisions.size(), 1u) << "a call inherited from a base still hears";
    EXPECT_TRUE(inherited.HearsContacts());
    EXPECT_TRUE(triggersOnly.HearsContacts()) << "one contact call of its own is enough";
    // The ball and the ground are both solid, so their contact is a collision and the trigger call
    // stays silent.
    EXPECT_EQ(triggersOnly.triggers, 0);
    // Bodies and colliders take part in contacts but have no contact call of their own, so they
    // are not listeners.
    EXPECT_FALSE(Rb(ball).HearsContacts());
    EXPECT_FALSE(Col(ground).HearsContacts());
}

TEST(PhysicsContactTest, TriggersTellBothSidesAndDoNotStopAnything) {
    struct Case {
        bool areaIsTrigger;
        bool ballIsTrigger;
    };
    // One trigger of the pair is enough to make the whole contact a trigger contact, whichever
    // side it is on.
    for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "area trigger " << c.areaIsTrigger << ", ball trigger " << c.ballIsTrigger);
        World world;
        Object& area = Ground(world, {0.0f, 0.0f}, {4.0f, 1.0f});
        Col(area).SetIsTrigger(c.areaIsTrigger);
        Object& ball = Ball(world, "ball", {0.0f, 2.0f}, 0.25f);
        Col(ball).SetIsTrigger(c.ballIsTrigger);
        RunFrames(world, 60);

        // The ball overlaps the area for many steps on its way through, but only the beginning is
        // told.
        ASSERT_EQ(Rec(ball).triggers.size(), 1u);
        ASSERT_EQ(Rec(area).triggers.size(), 1u);
        EXPECT_EQ(Rec(ball).triggers[0], &Col(area));
        EXPECT_EQ(Rec(area).triggers[0], &Col(ball));
        EXPECT_TRUE(Rec(ball).collisions.empty());
        EXPECT_TRUE(Rec(area).collisions.empty());
        EXPECT_LT(Rb(ball).Position().y, -1.0f) << "fell through the area";
    }
}

TEST(PhysicsContactTest, TriggerSwitchedToSolidWhileOverlappingCollidesFromTheNextStep) {
    World world;
    Object& area = Ground(world, {0.0f, 0.0f}, {2.0f, 2.0f});
    Col(area).SetIsTrigger(true);
    // The centre is inside the box, 0.1 from its right side at x = 1, so the shortest way out is
    // to the right.
    Object& ball = Ball(world, "ball", {0.9f, 0.0f}, 0.25f);
    // Without gravity, nothing but the solid box can move the ball sideways or down later.
    Rb(ball).SetGravityScale(0.0f);
    RunFrames(world, 10);
    ASSERT_EQ(Rec(ball).triggers.size(), 1u);
    ASSERT_TRUE(Rec(ball).collisions.empty());
    const float before = Rb(ball).Position().x;

    Col(area).SetIsTrigger(false);
    RunFrames(world, 1);
    // The overlap itself is old, but the switch makes it begin again as a collision, which both
    // sides hear after one step.
    EXPECT_EQ(Rec(ball).collisions.size(), 1u);
    EXPECT_EQ(Rec(area).collisions.size(), 1u);
    RunFrames(world, 30);
    EXPECT_GT(Rb(ball).Position().x, before + 0.1f) << "pushed out of the now solid box";
}

TEST(PhysicsContactTest, SolidSwitchedToTriggerStopsCollidingAndReportsAsTrigger) {
    World world;
    Object& ground = Ground(world);
    Object& ball = Ball(world, "ball", {0.0f, 0.6f});
    RunFrames(world, 60);
    ASSERT_EQ(Rec(ball).collisions.size(), 1u);
    ASSERT_NEAR(Rb(ball).Position().y, 0.5f, 0.02f) << "resting on the ground";

    Col(ground).SetIsTrigger(true);
    RunFrames(world, 60);
    // Still the one collision from landing: the switch adds a trigger call and no second
    // collision.
    EXPECT_EQ(Rec(ball).collisions.size(), 1u);
    EXPECT_EQ(Rec(ball).triggers.size(), 1u);
    EXPECT_EQ(Rec(ground).triggers.size(), 1u);
    EXPECT_LT(Rb(ball).Position().y, -1.0f) << "fell through";
}

TEST(PhysicsContactTest, ChildColliderReportsThroughItsOwnObjectAndItsBodysObject) {
    World world;
    Object& ground = Ground(world);
    Object* parent = nullptr;
    Object* child = nullptr;
    {
        World::BuildScope build(world);
        parent = &Place(world, "parent", {0.0f, 1.0f});
        parent->AddComponent<RigidBody>();
        parent->AddComponent<Recorder>();
        child = &world.CreateObject("child", &parent->GetTransform());
        // The circle's lowest point starts at 1 - 0.5 - 0.25 = 0.25, so it soon lands. The parent
        // has a body but no collider of its own.
        child->GetTransform().SetLocalPosition({0.0f, -0.5f, 0.0f});
        child->AddComponent<CircleCollider>(0.25f);
        child->AddComponent<Recorder>();
    }
    RunFrames(world, 60);

    ASSERT_EQ(Rec(*parent).collisions.size(), 1u);
    ASSERT_EQ(Rec(*child).collisions.size(), 1u);
    // The parent hears because its body owns the contact, and own still names the child's collider
    // that was really touched.
    EXPECT_EQ(Rec(*parent).collisions[0].own, &Col(*child));
    EXPECT_EQ(Rec(*child).collisions[0].own, &Col(*child));
    ASSERT_EQ(Rec(ground).collisions.size(), 1u);
    EXPECT_EQ(Rec(ground).collisions[0].other, &Col(*child));
    EXPECT_EQ(Rec(ground).collisions[0].otherBody, &Rb(*parent));
}

TEST(PhysicsContactTest, ColliderDestroyedByAnEarlierCallbackIsSkipped) {
    // Two balls land in the same step; the ground's first callback destroys the other ball.
    for (const bool destroy : {false, true}) {
        // The control run destroys nothing and proves that both landings fall in the same frame.
        // Without that, the single call in the other run would prove nothing.
        SCOPED_TRACE(destroy ? "destroying" : "control");
        World world;
        Object& ground = Ground(world);
        Object& left = Ball(world, "left", {-2.0f, 1.0f});
        Object& right = Ball(world, "right", {2.0f, 1.0f});
        std::vector<std::uint64_t> frames;
        Rec(ground).onCollision = [&](const Collision& c) {
            frames.push_back(world.GetTime().FrameCount());
            if (!destroy) return;
            // Picks the ball that is not in this contact, whose own contact is still waiting to be
            // told.
            Object& other = &c.other->GetObject() == &left ? right : left;
            world.DestroyImmediate(other);
        };
        RunFrames(world, 60);
        if (destroy) {
            EXPECT_EQ(frames.size(), 1u);
            // The ground and the ball that was told about are left.
            EXPECT_EQ(world.ObjectCount(), 2u);
        } else {
            ASSERT_EQ(frames.size(), 2u);
            EXPECT_EQ(frames[0], frames[1]) << "the setup must land both balls in one step";
        }
    }
}

TEST(PhysicsContactTest, NobodyHearsOfAContactOnceOneOfItsCollidersIsDestroyed) {
    // Whichever component hears first destroys the other side; two listeners on each side.
    World world;
    Object& ground = Ground(world);
    Object& ball = Ball(world, "ball", {0.0f, 1.0f});
    ground.AddComponent<Recorder>();
    ball.AddComponent<Recorder>();
    int calls = 0;
    // Each of the four recorders would destroy the other side, so the test does not depend on
    // which is told first.
    for (Object* side : {&ground, &ball}) {
        std::vector<Recorder*> recorders;
        side->GetComponents(recorders);
        for (Recorder* r : recorders)
            r->onCollision = [&](const Collision& c) {
                ++calls;
                world.DestroyImmediate(c.other->GetObject());
            };
    }
    RunFrames(world, 60);
    // The first call removes one of the colliders, which must silence the second listener on the
    // same side as well as both on the other.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST(PhysicsContactTest, ContactsArriveAfterTheStepWithTheWorldUnlocked) {
    World world;
    Ground(world);
    Object& ball = Ball(world, "ball", {0.0f, 0.45f});  // already overlapping: begins in the first step
    // Moving a body inside a Box2D callback asserts; here it must simply work.
    Rec(ball).onCollision = [&](const Collision&) { Rb(ball).MovePosition({0.0f, 3.0f}); };

    Physics& physics = world.GetPhysics();
    // Stepping and dispatching by hand, in place of a whole frame, gives a moment between the two
    // to check that nothing was told yet.
    physics.Step(1.0f / 60.0f);
    EXPECT_TRUE(Rec(ball).collisions.empty()) << "nothing is told during the step";
    physics.DispatchContacts();
    ASSERT_EQ(Rec(ball).collisions.size(), 1u);
    EXPECT_FALSE(Rec(ball).steppingDuringCall[0]);
    // The move made inside the callback has already reached both the body and its Transform, with
    // no further step.
    EXPECT_FLOAT_EQ(Rb(ball).Position().y, 3.0f);
    EXPECT_FLOAT_EQ(ball.GetTransform().Position().y, 3.0f);
    // The first dispatch has to empty the list of waiting contacts, or this one would tell them
    // again.
    physics.DispatchContacts();
    EXPECT_EQ(Rec(ball).collisions.size(), 1u) << "a contact is delivered once";
}

}  // namespace
}  // namespace oink
