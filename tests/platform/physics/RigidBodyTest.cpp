// Rigid bodies: pose sync with the Transform, motion setters, sleep, and how they are built.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/io/Log.h"
#include "platform/physics/PhysicsTestKit.h"

namespace oink {
namespace {

using namespace physicstest;

// A ball in empty space, no gravity, so only what the test does moves it.
Object& FloatingBall(World& world, Vec2 position = {}) {
    // Only this ball's gravity is switched off. Other bodies in the same world still fall unless
    // they are set up the same way.
    Object& ball = Ball(world, "ball", position);
    Rb(ball).SetGravityScale(0.0f);
    return ball;
}

// Sixty steps of 1/60 s at 1 unit and 90 degrees a second end at x = 1 and a quarter turn, read
// from the Transform and not from the body.
TEST(RigidBodyTest, StepsWriteThePoseBackAndAMovedTransformTeleports) {
    World world;
    Object& ball = FloatingBall(world);
    Rb(ball).SetVelocity({1.0f, 0.0f});
    Rb(ball).SetAngularVelocity(90.0f);
    RunFrames(world, 60);
    EXPECT_NEAR(ball.GetTransform().Position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(ball.GetTransform().Rotation(), 90.0f, 1e-3f);

    ball.GetTransform().SetPosition({5.0f, 5.0f, 2.0f});
    RunFrames(world, 1);
    // The body jumps to x = 5 before the step and then moves on by one step's worth, 1/60, with
    // the velocity it had.
    EXPECT_NEAR(Rb(ball).Position().x, 5.0f + 1.0f / 60.0f, 1e-4f);
    EXPECT_NEAR(Rb(ball).Position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(Rb(ball).Velocity().x, 1.0f, 1e-5f) << "a teleport keeps the velocity";
    EXPECT_FLOAT_EQ(ball.GetTransform().Position().z, 2.0f) << "depth is the Transform's own";
}

TEST(RigidBodyTest, StandaloneColliderFollowsItsTransformAtTheNextStepAndWakesWhatRestsOnIt) {
    World world;
    Object& ground = Ground(world);
    Object& ball = Ball(world, "ball", {0.0f, 0.5f});
    RunFrames(world, 90);
    ASSERT_FALSE(Rb(ball).IsAwake()) << "the setup needs a sleeping ball";

    // The ground is 20 wide, so at x = 30 it spans 20 to 40 and nothing is left under the ball.
    ground.GetTransform().SetPosition({30.0f, -0.5f, 0.0f});
    // Writing the Transform alone does not move the shape; the old place still answers until a
    // step takes up the new pose.
    EXPECT_TRUE(Col(ground).OverlapPoint({0.0f, -0.5f})) << "not before the step";
    RunFrames(world, 1);
    EXPECT_FALSE(Col(ground).OverlapPoint({0.0f, -0.5f}));
    EXPECT_TRUE(Col(ground).OverlapPoint({30.0f, -0.5f}));
    RunFrames(world, 30);
    // A sleeping body is not simulated, so the ball can only fall if moving the ground woke it.
    EXPECT_LT(Rb(ball).Position().y, 0.0f) << "the ball lost its ground and fell";
}

TEST(RigidBodyTest, ChildBodyTransformIsWrittenInItsParentsSpace) {
    World world;
    Object& holder = Place(world, "holder", {10.0f, 0.0f});
    // With the holder turned by 90 degrees, world up is the holder's own x axis.
    holder.GetTransform().SetRotation(90.0f);
    Object* ball = nullptr;
    {
        World::BuildScope build(world);
        ball = &world.CreateObject("ball", &holder.GetTransform());
        ball->AddComponent<RigidBody>().SetGravityScale(0.0f);
        ball->AddComponent<CircleCollider>();
    }
    // The velocity is in world space: 10 steps at 6 units a second make 1 unit up, which the
    // ball's Transform stores as local x = 1.
    Rb(*ball).SetVelocity({0.0f, 6.0f});
    RunFrames(world, 10);
    EXPECT_NEAR(ball->GetTransform().Position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(ball->GetTransform().Position().y, 1.0f, 1e-4f);
    EXPECT_NEAR(ball->GetTransform().LocalPosition().x, 1.0f, 1e-4f) << "the parent is turned a quarter";
    RunFrames(world, 1);
    // One more step adds 0.1. Going through the parent's space and back must neither lose the pose
    // nor apply it twice.
    EXPECT_NEAR(Rb(*ball).Position().y, 1.1f, 1e-4f);
}

// Returns how far a ball drops in 30 frames with nothing below it; a negative result means it
// rose.
TEST(RigidBodyTest, GravityScaleScalesTheFall) {
    auto fall = [](float scale) {
        World world;
        Object& ball = Ball(world, "ball", {0.0f, 100.0f});
        Rb(ball).SetGravityScale(scale);
        RunFrames(world, 30);
        return 100.0f - Rb(ball).Position().y;
    };
    const float unit = fall(1.0f);
    ASSERT_GT(unit, 1.0f);
    // The drop is proportional to the scale: none at 0, double at 2, and the same distance upwards
    // at -1.
    for (const float scale : {0.0f, 2.0f, -1.0f}) EXPECT_NEAR(fall(scale), unit * scale, 1e-3f) << scale;
}

TEST(RigidBodyTest, SleepingBodyIsWokenBySetGravityScale) {
    World world;
    Ground(world);
    Object& ball = Ball(world, "ball", {0.0f, 0.5f});
    RunFrames(world, 120);
    ASSERT_FALSE(Rb(ball).IsAwake()) << "the setup needs a sleeping body";

    // Gravity does not act on a sleeping body, so the new scale would have no effect if setting it
    // did not also wake the ball.
    Rb(ball).SetGravityScale(-1.0f);
    RunFrames(world, 30);
    EXPECT_GT(Rb(ball).Position().y, 1.0f);
}

TEST(RigidBodyTest, ImpulseActsAtOnceAndForceOverOneStep) {
    struct Case {
        const char* name;
        std::function<void(RigidBody&)> push;
        float velocityAtOnce;
        float velocityAfterStep;
    };
    // With mass 2, an impulse of 4 changes the velocity by 4 / 2 = 2 at once. A force of 4 gives
    // an acceleration of 2, which over one step of 1/60 s adds 2/60 and shows only after that
    // step.
    const Case cases[] = {
        {"impulse", [](RigidBody& rb) { rb.AddImpulse({4.0f, 0.0f}); }, 2.0f, 2.0f},
        {"force", [](RigidBody& rb) { rb.AddForce({4.0f, 0.0f}); }, 0.0f, 2.0f / 60.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        Object& ball = FloatingBall(world);
        Rb(ball).SetMass(2.0f);
        world.Frame(FRAME);
        c.push(Rb(ball));
        EXPECT_NEAR(Rb(ball).Velocity().x, c.velocityAtOnce, 1e-5f);
        world.Frame(FRAME);
        EXPECT_NEAR(Rb(ball).Velocity().x, c.velocityAfterStep, 1e-5f);
        world.Frame(FRAME);
        // The velocity gained is kept, as nothing slows the ball, but the force is not applied a
        // second time.
        EXPECT_NEAR(Rb(ball).Velocity().x, c.velocityAfterStep, 1e-5f) << "a force lasts one step";
    }
}

TEST(RigidBodyTest, NothingBouncesByItself) {
    for (const float height : {1.0f, 8.0f}) {
        SCOPED_TRACE(height);
        World world;
        Ground(world);
        // The radius is added to the height, so the height is the gap below the ball and not the
        // position of its centre.
        Object& ball = Ball(world, "ball", {0.0f, 0.5f + height});
        // Negative until the ball lands. The callback then stores the landing height, and the loop
        // raises it whenever the ball is seen higher, so the fall itself is not counted.
        float highestAfterLanding = -1.0f;
        Rec(ball).onCollision = [&](const Collision&) { highestAfterLanding = Rb(ball).Position().y; };
        for (int i = 0; i < 120; ++i) {
            world.Frame(FRAME);
            if (highestAfterLanding >= 0.0f) highestAfterLanding = std::max(highestAfterLanding, Rb(ball).Position().y);
        }
        ASSERT_GE(highestAfterLanding, 0.0f) << "never landed";
        // The centre rests at 0.5, so a rebound may lift it by less than 0.02, even from 8 units
        // up.
        EXPECT_LT(highestAfterLanding, 0.52f);
        EXPECT_NEAR(Rb(ball).Position().y, 0.5f, 0.02f);
    }
}

TEST(RigidBodyTest, BulletDoesNotTunnelThroughAMovingBody) {
    for (const bool bullet : {false, true}) {
        SCOPED_TRACE(bullet ? "bullet" : "plain");
        World world;
        Object& shot = FloatingBall(world);
        shot.GetComponent<CircleCollider>()->SetRadius(0.1f);
        // Box2D sweeps fast bodies against static ones anyway, but against another dynamic body
        // only when the bullet flag is set. That is why the plank has a RigidBody and moves.
        Rb(shot).SetBullet(bullet);
        Rb(shot).SetVelocity({200.0f, 0.0f});  // 3.3 units a step against a plank 0.2 thick
        Object& plank = Place(world, "plank", {5.0f, 0.0f});
        plank.AddComponent<RigidBody>().SetGravityScale(0.0f);
        plank.AddComponent<BoxCollider>(Vec2{0.2f, 4.0f});
        Rb(plank).SetVelocity({-1.0f, 0.0f});
        // Without the flag the shot steps from x = 3.33 to 6.67, right over the plank near 5, and
        // reaches 20 after six frames.
        RunFrames(world, 6);
        if (bullet) {
            EXPECT_EQ(Rec(shot).collisions.size(), 1u);
            EXPECT_LT(Rb(shot).Position().x, Rb(plank).Position().x);
        } else {
            EXPECT_TRUE(Rec(shot).collisions.empty()) << "the setup must tunnel without the flag";
            EXPECT_GT(Rb(shot).Position().x, 10.0f);
        }
    }
}

// A collider may exist before the body it belongs to, on the same object or further down. A body
// added later must take such colliders over, and the cases end with the same mass and the same
// fall.
TEST(RigidBodyTest, BodyHoldsItsCollidersWhateverTheBuildOrder) {
    struct Case {
        const char* name;
        std::function<Object&(World&)> build;  // returns the body's object; the collider is a circle of radius 0.5
    };
    const Case cases[] = {
        {"body then collider",
         [](World& w) -> Object& {
             Object& o = Place(w, "o", {0.0f, 5.0f});
             o.AddComponent<RigidBody>();
             o.AddComponent<CircleCollider>();
             return o;
         }},
        {"collider then body",
         [](World& w) -> Object& {
             Object& o = Place(w, "o", {0.0f, 5.0f});
             o.AddComponent<CircleCollider>();
             o.AddComponent<RigidBody>();
             return o;
         }},
        {"collider then body, one build",
         [](World& w) -> Object& {
             World::BuildScope build(w);
             Object& o = Place(w, "o", {0.0f, 5.0f});
             o.AddComponent<CircleCollider>();
             o.AddComponent<RigidBody>();
             return o;
         }},
        {"child collider before the parent's body",
         [](World& w) -> Object& {
             Object& o = Place(w, "o", {0.0f, 5.0f});
             w.CreateObject("child", &o.GetTransform()).AddComponent<CircleCollider>();
             o.AddComponent<RigidBody>();
             return o;
         }},
        {"body added to a parent above a body-less collider's parent",
         [](World& w) -> Object& {
             Object& o = Place(w, "o", {0.0f, 5.0f});
             Object& mid = w.CreateObject("mid", &o.GetTransform());
             w.CreateObject("leaf", &mid.GetTransform()).AddComponent<CircleCollider>();
             o.AddComponent<RigidBody>();
             return o;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        Object& o = c.build(world);
        RigidBody& rb = Rb(o);
        // Searches the body's object and its children, since some cases put the collider one or
        // two levels below.
        Collider* collider = o.GetComponentInChildren<Collider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_EQ(collider->AttachedBody(), &rb);
        // Pi * 0.5 * 0.5 is about 0.785. A collider still standing alone would not add its area to
        // this body.
        EXPECT_NEAR(rb.Mass(), 3.14159f * 0.25f, 1e-3f) << "density 1 times the circle's area";
        RunFrames(world, 30);
        const Vec2 p = rb.Position();
        EXPECT_LT(p.y, 4.0f) << "falls";
        EXPECT_TRUE(collider->OverlapPoint(p)) << "and the shape falls with it";
        // By now the body has dropped more than 1 unit and the radius is 0.5, so a shape left
        // behind at the start would be found here.
        EXPECT_FALSE(collider->OverlapPoint({0.0f, 5.0f}));
    }
}

TEST(RigidBodyTest, SetMassIsKeptWhenCollidersChange) {
    World world;
    Object& ball = FloatingBall(world);
    Rb(ball).SetMass(3.0f);
    // Computed from the shapes, the mass would become about 0.785 + 4, so 3 shows that the set
    // mass wins over the area.
    ball.AddComponent<BoxCollider>(Vec2{2.0f, 2.0f});
    EXPECT_FLOAT_EQ(Rb(ball).Mass(), 3.0f);
    ball.GetComponent<CircleCollider>()->SetRadius(2.0f);
    // Box2D works the mass out again when fixed rotation changes, so this is one more point where
    // the set mass could be lost.
    Rb(ball).SetFreezeRotation(true);
    EXPECT_FLOAT_EQ(Rb(ball).Mass(), 3.0f);
}

TEST(RigidBodyTest, BodySetUpBeforeItWakesKeepsItsSettingsAndMovesOnlyWhileActive) {
    World world;
    Object* o = nullptr;
    {
        World::BuildScope build(world);
        o = &Place(world, "o", {0.0f, 0.0f});
        RigidBody& rb = o->AddComponent<RigidBody>();
        rb.SetGravityScale(0.0f);
        rb.SetVelocity({3.0f, 0.0f});
        o->AddComponent<CircleCollider>();
        // Switched off before the build scope ends. The velocity and gravity scale set above must
        // last until the object is first made active.
        o->SetActive(false);  // a pooled object built asleep
    }
    RunFrames(world, 30);
    EXPECT_FLOAT_EQ(Rb(*o).Position().x, 0.0f) << "an inactive object's body does not move";

    o->SetActive(true);
    RunFrames(world, 60);
    // Sixty active frames at 3 units a second make 3 units; the 30 inactive ones before them add
    // nothing.
    EXPECT_NEAR(Rb(*o).Position().x, 3.0f, 1e-3f);
    o->SetActive(false);
    // The Transform of an inactive object may be moved freely; its body takes up the pose when the
    // object is enabled.
    o->GetTransform().SetPosition({-20.0f, 0.0f, 0.0f});
    RunFrames(world, 30);
    o->SetActive(true);
    // Checked without a frame in between, so the body is placed by the enabling itself. A step
    // would already have moved it on from -20.
    EXPECT_FLOAT_EQ(Rb(*o).Position().x, -20.0f) << "enabling puts the body where its Transform is";
}

// Parked bodies of a pool: switched out they neither touch each other nor fall, whatever the
// game does to them meanwhile; switched back in they are where they were put and collide again.
TEST(RigidBodyTest, BodySwitchedOutOfTheSimulationHasNoContactsUntilSwitchedBack) {
    World world;
    Ground(world);
    Object& a = Ball(world, "a", {0.0f, 20.0f});
    Object& b = Ball(world, "b", {0.0f, 20.0f});
    // Two overlapping triggers do report each other while simulated, so the empty lists below come
    // from the bodies being parked.
    Col(a).SetIsTrigger(true);
    Col(b).SetIsTrigger(true);
    Rb(a).SetSimulated(false);
    Rb(b).SetSimulated(false);
    RunFrames(world, 30);
    EXPECT_TRUE(Rec(a).triggers.empty()) << "two parked bodies on one spot do not touch";
    EXPECT_FLOAT_EQ(Rb(a).Position().y, 20.0f) << "a parked body does not fall";

    // Velocity, position and trigger flag are all changed while the body is parked. None of it may
    // bring the body back early, and all of it must hold once it returns.
    Rb(a).SetVelocity({0.0f, -1.0f});
    // With radius 0.5 the ball reaches 0.1 into the ground here, so contact begins as soon as it
    // is simulated again.
    Rb(a).MovePosition({0.0f, 0.4f});
    Col(a).SetIsTrigger(false);
    Rb(a).SetSimulated(true);
    // Bringing one ball back must leave the other parked.
    EXPECT_FALSE(Rb(b).IsSimulated());
    RunFrames(world, 5);
    EXPECT_EQ(Rec(a).collisions.size(), 1u) << "back in play it lands on the ground";
    // Any movement away from 0.4 shows that the body is being stepped again.
    EXPECT_NE(Rb(a).Position().y, 0.4f);
    EXPECT_FLOAT_EQ(a.GetTransform().Position().y, Rb(a).Position().y) << "its Transform follows the steps again";
    EXPECT_TRUE(Rec(b).triggers.empty());

    Rb(a).SetSimulated(false);
    // This time the Transform is moved and not the body, so the pose has to be taken from it when
    // the body is switched back in.
    a.GetTransform().SetPosition({5.0f, 5.0f, 0.0f});
    Rb(a).SetSimulated(true);
    EXPECT_FLOAT_EQ(Rb(a).Position().x, 5.0f) << "it comes back where its Transform was put";
}

// Box2D's own step timers are replaced by ones that read no clock; a build that lost the
// replacement would show a profile again.
TEST(RigidBodyTest, StepsReadNoProfilingClock) {
    World world;
    Ground(world);
    // Fills a grid of 5 columns and 4 rows: i % 5 gives the column and the whole-number division i
    // / 5 the row. Falling and touching balls give the solver real work to time.
    for (int i = 0; i < 20; ++i) Ball(world, "ball", {static_cast<float>(i % 5), 1.0f + static_cast<float>(i / 5)});
    RunFrames(world, 30);
    // The balls share one name, and whichever is found will do, because its Box2D body leads to
    // the one Box2D world whose profile is read.
    const b2Profile& profile = static_cast<b2Body*>(Rb(*world.FindObject("ball")).Handle())->GetWorld()->GetProfile();
    // Exactly zero is expected: timers that read a clock would leave at least a small number after
    // a step this busy.
    EXPECT_EQ(profile.step, 0.0f);
    EXPECT_EQ(profile.solve, 0.0f);
}

TEST(RigidBodyTest, MoveIsImmediateKeepsVelocityAndIsNotInterpolated) {
    World world;
    Object& ball = FloatingBall(world);
    Rb(ball).SetVelocity({6.0f, 0.0f});
    world.Frame(FRAME);
    // The last step went from x = 0 to 0.1, so the halfway pose is 0.05.
    const Vec2 mid = Rb(ball).InterpolatedPosition(0.5f);
    EXPECT_NEAR(mid.x, 0.05f, 1e-5f) << "halfway through the last step";

    Rb(ball).MovePosition({0.0f, 7.0f});
    Rb(ball).MoveRotation(45.0f);
    EXPECT_FLOAT_EQ(ball.GetTransform().Position().y, 7.0f);
    EXPECT_FLOAT_EQ(ball.GetTransform().Rotation(), 45.0f);
    // Factor 0 asks for the pose before the last step. It must already be the new place, or the
    // ball would be drawn sliding across the gap after a move.
    EXPECT_FLOAT_EQ(Rb(ball).InterpolatedPosition(0.0f).y, 7.0f);
    EXPECT_FLOAT_EQ(Rb(ball).Velocity().x, 6.0f);
    world.Frame(FRAME);
    // The move put x back to 0, and the kept velocity of 6 adds 0.1 in one step.
    EXPECT_NEAR(Rb(ball).Position().x, 0.1f, 1e-5f);
    EXPECT_NEAR(Rb(ball).Rotation(), 45.0f, 1e-4f);
}

TEST(RigidBodyTest, NonFiniteInputIsRefusedWithALogLine) {
    World world;
    Object& ball = FloatingBall(world);
    // A valid velocity, set before the log is captured, so a refused call can be seen to leave it
    // unchanged.
    Rb(ball).SetVelocity({1.0f, 0.0f});
    LogCapture log;
    Rb(ball).SetVelocity({std::numeric_limits<float>::quiet_NaN(), 0.0f});
    Rb(ball).AddImpulse({std::numeric_limits<float>::infinity(), 0.0f});
    // Zero is finite, but as a mass it is refused in the same way.
    Rb(ball).SetMass(0.0f);
    EXPECT_FLOAT_EQ(Rb(ball).Velocity().x, 1.0f);
    // One line for each of the three refused calls, so none is dropped silently or reported twice.
    EXPECT_EQ(log.Lines().size(), 3u);
    EXPECT_TRUE(log.Contains("'ball'"));
}

TEST(RigidBodyTest, SameSceneRunsTheSameTwice) {
    // Builds a new World on each call, so the two runs share no state. The poses are copied out
    // before the World goes away.
    auto run = [] {
        World world;
        Ground(world);
        std::vector<Object*> balls;
        // Neighbours are 1.1 apart in height, more than the diameter of 1, so none touch at the
        // start. The sideways shift of 0.3 makes the stack topple, which gives many contacts whose
        // order could differ between runs.
        for (int i = 0; i < 6; ++i) balls.push_back(&Ball(world, "b", {0.3f * static_cast<float>(i), 1.0f + 1.1f * static_cast<float>(i)}));
        RunFrames(world, 180);
        std::vector<float> poses;
        for (Object* b : balls) {
            poses.push_back(b->GetTransform().Position().x);
            poses.push_back(b->GetTransform().Position().y);
            poses.push_back(b->GetTransform().Rotation());
        }
        return poses;
    };
    // Compared exactly, with no tolerance: a small difference in a contact can grow into a very
    // different pile.
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace oink
