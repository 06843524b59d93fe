// Clips played by an Animator through a state machine: poses on the object and its descendants,
// events at their times (once, or once a loop), transitions on bools, ints, triggers, "any
// state" and exit times, the entry pose on return, and nothing allocated while it plays.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/AllocationCount.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorStateMachine.h"
#include "platform/animation/StateMachineController.h"
#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace oink {
namespace {

// Plays state machines on an Animator by running world frames, then reads back the pose, the
// current state and the events fired. The fixture builds a "popup" object carrying the animator
// and a child "Panel" for the clips to move. A test builds a machine in code, hands it to the
// animator, sets parameters and advances time; a parameter set between frames is acted on in the
// next one. Steps are 0.1 s unless a test calls world.Frame itself, and the clip times and
// expected values are worked out from that.
constexpr double FRAME = 0.1;

using Check = AnimatorCondition::Test;
using Names = std::vector<std::string>;

class StateMachineTest : public ::testing::Test {
protected:
    StateMachineTest() {
        // With a RectTransform the position curves drive anchoredPosition, which PanelX() reads;
        // without one PanelX() would have nothing to read.
        panel.AddComponent<RectTransform>();
        // The name arrives as a view, so it is stored as a string of its own.
        animator.onClipEvent = [this](std::string_view name) { events.emplace_back(name); };
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(FRAME);
    }
    [[nodiscard]] float PanelX() const { return panel.GetComponent<RectTransform>()->anchoredPosition.x; }

    // The order of these members matters: the references below point to objects the world makes
    // and owns, so the world must be built first and destroyed last. The animator sits on the
    // root, so clips name the child simply as "Panel".
    World world;
    Object& root = world.CreateObject("popup");
    Object& panel = world.CreateObject("Panel", &root.GetTransform());
    Animator& animator = root.AddComponent<Animator>();
    Names events;
};

TEST_F(StateMachineTest, AOneShotClipPlaysToItsEndFiringEachEventOnceThenHoldsItsLastPose) {
    auto clip = std::make_shared<AnimationClip>();
    clip->AddCurve("Panel", ClipProperty::PositionX, AnimationCurve::Linear(0, 0, 1, 100));
    // Added latest first, yet the events must fire in order of time.
    clip->AddEvent(1.0f, "End");
    clip->AddEvent(0.5f, "Half");
    clip->AddEvent(0.0f, "Start");
    animator.SetStateMachine(AnimatorStateMachine::SingleClip(clip, false));

    // The first tick covers 0 to 0.1 s with its start included, so an event at 0 fires in it,
    // while the pose is already that of 0.1 s: 10 of 100.
    Frames(1);
    EXPECT_EQ(events, (Names{"Start"}));
    EXPECT_NEAR(PanelX(), 10.0f, 1e-3f);
    Frames(3);
    EXPECT_EQ(events, (Names{"Start"}));
    Frames(1);
    EXPECT_EQ(events, (Names{"Start", "Half"})) << "fired in the frame that reaches 0.5 s";
    // 0.1 has no exact binary form, so ten steps add up to 1 only within rounding; the event at
    // the very end must fire in the tenth frame all the same.
    Frames(5);
    EXPECT_EQ(events, (Names{"Start", "Half", "End"})) << "ten frames of 0.1 s reach the end";
    EXPECT_NEAR(PanelX(), 100.0f, 1e-3f);
    Frames(10);
    EXPECT_EQ(events.size(), 3u) << "a held clip fires nothing more";
    EXPECT_NEAR(PanelX(), 100.0f, 1e-3f);
    EXPECT_EQ(animator.CurrentState(), "Play");
}

TEST_F(StateMachineTest, ALoopWrapsItsPoseAndFiresItsEventsEveryTime) {
    auto clip = std::make_shared<AnimationClip>();
    clip->AddCurve("Panel", ClipProperty::PositionX, AnimationCurve::Linear(0, 0, 0.5f, 50));
    clip->AddEvent(0.2f, "Tick");
    auto machine = AnimatorStateMachine::SingleClip(clip, true);
    // The last key sets the clip's length to 0.5 s, which double speed plays in half the time. Ten
    // frames are then 2 clip seconds, passing the event at 0.2, 0.7, 1.2 and 1.7.
    machine->states[0].speed = 2.0f;  // a loop every 0.25 s
    animator.SetStateMachine(machine);
    Frames(10);
    EXPECT_EQ(events.size(), 4u) << "one a loop: four loops in one second";
    world.Frame(0.05);  // at double speed, 2.1 clip seconds in: 0.1 into the fifth loop
    // The curve climbs 100 a second, so 0.1 s into the loop is 10.
    EXPECT_NEAR(PanelX(), 10.0f, 1e-2f);
}

TEST_F(StateMachineTest, ALoopsPoseIsItsClipAtTheStateTimeWrappedOnItsLength) {
    // A length that is no round number of seconds, uneven frames, and now and then a tick of
    // many loops at once: the pose is the clip's value at fmod(state time, length), to the bit.
    constexpr float LENGTH = 0.3f;
    auto sway = std::make_shared<AnimationClip>();
    const AnimationCurve curve({{0.0f, 0.0f, 0.0f, 900.0f}, {0.17f, 40.0f}, {LENGTH, 0.0f, -300.0f, 0.0f}});
    sway->AddCurve("Panel", ClipProperty::PositionX, curve);
    sway->AddEvent(0.1f, "Tick");
    animator.SetStateMachine(AnimatorStateMachine::SingleClip(sway, true));
    // SetStateMachine installs a StateMachineController, which makes this cast valid. It is needed
    // for StateTime(), the clock that runs on without wrapping.
    const auto& machine = static_cast<const StateMachineController&>(*animator.Controller());
    const double steps[] = {1.0 / 60.0, 1.0 / 30.0, 0.0071, 0.2999, 0.3, 0.61, 1.0 / 60.0, 2.9};
    for (int i = 0; i < 3000; ++i) {
        // The step list has eight entries, so the fast tick always falls together with its last
        // and longest step.
        animator.speed = i % 8 == 7 ? 40.0f : 1.0f;  // tens of loops in one tick
        world.Frame(steps[i % 8]);
        // The wrap is done in double and only its result narrowed. Near 3000 a float can only step
        // by about 0.0002, so narrowing first would shift the pose and break the exact comparison
        // below.
        const double wrapped = std::fmod(machine.StateTime(), static_cast<double>(LENGTH));
        ASSERT_EQ(PanelX(), curve.Evaluate(static_cast<float>(wrapped))) << "frame " << i;
    }
    // Makes sure the run went far enough for rounding in a long clock to show.
    EXPECT_GT(machine.StateTime(), 3000.0);
}

TEST_F(StateMachineTest, ALoopLeavesOnTheTickAParameterChangesEvenFromItsOwnEvent) {
    // Ticks with no parameter changed skip the ways out; any change, made between frames or by
    // an event handler in the tick itself, is still seen in that tick.
    auto sway = std::make_shared<AnimationClip>();
    sway->AddCurve("Panel", ClipProperty::PositionX, AnimationCurve::Linear(0, 0, 1, 10));
    sway->AddEvent(0.55f, "Halfway");
    auto m = std::make_shared<AnimatorStateMachine>();
    m->parameters = {{"Go", AnimatorParameterType::Bool}, {"Level", AnimatorParameterType::Int}};
    const int swaying = m->AddState({"Sway", sway, true});
    const int gone = m->AddState({"Gone", nullptr});
    m->transitions = {{swaying, gone, {{"Go", Check::IsTrue}}}, {gone, swaying, {{"Level", Check::Greater, 2}}}};
    animator.SetStateMachine(m);
    // Keeps the handler quiet during the first part, where the event also passes, so that only
    // SetBool between frames can move the machine.
    bool goOnEvent = false;
    animator.onClipEvent = [&](std::string_view) {
        if (goOnEvent) animator.SetBool("Go", true);
    };
    Frames(8);
    // Level now meets the condition for leaving Gone, but the machine is in Sway, which must not
    // move.
    animator.SetInteger("Level", 5);  // read by no way out of this state
    Frames(5);
    EXPECT_EQ(animator.CurrentState(), "Sway");
    animator.SetBool("Go", true);
    Frames(1);
    EXPECT_EQ(animator.CurrentState(), "Gone");
    // No parameter changed since the last frame, so a newly entered state has to test its ways out
    // once regardless. Go is still true after this, which is why it is cleared before the next
    // frame: Sway would be left again at once.
    Frames(1);
    EXPECT_EQ(animator.CurrentState(), "Sway") << "Level was already past 2";

    animator.SetBool("Go", false);
    goOnEvent = true;
    Frames(5);  // 0.1 s to 0.5 s into the loop
    EXPECT_EQ(animator.CurrentState(), "Sway");
    // This frame runs from 0.5 to 0.6 s and crosses the event at 0.55. The handler sets Go in the
    // middle of the tick, so the ways out have to be tested after the events have fired.
    Frames(1);  // passes the event
    EXPECT_EQ(animator.CurrentState(), "Gone");
}

TEST_F(StateMachineTest, TransitionsFollowBoolsIntsTriggersAnyStateAndExitTimes) {
    // Each state holds the panel at an x of its own, so the pose shows which state is playing
    // independently of its name. The length is set by hand because a constant curve does not move,
    // and exit times are measured against it.
    auto clipAt = [](float x, float length) {
        auto c = std::make_shared<AnimationClip>();
        c->AddCurve("Panel", ClipProperty::PositionX, AnimationCurve::Constant(x));
        c->SetLength(length);
        return c;
    };
    auto m = std::make_shared<AnimatorStateMachine>();
    m->parameters = {{"Show", AnimatorParameterType::Bool},
                     {"Direction", AnimatorParameterType::Int},
                     {"Bounce", AnimatorParameterType::Trigger}};
    const int hidden = m->AddState({"Hidden", clipAt(0, 1), false, 1});
    const int idle = m->AddState({"Idle", clipAt(1, 1), true, 1});
    const int left = m->AddState({"Left", clipAt(2, 1), true, 1});
    const int pop = m->AddState({"Pop", clipAt(3, 0.3f), false, 1});
    // The order in the list is part of the test. The way to Hidden does not ask to restart its own
    // state: Show stays false while Hidden plays, so it would otherwise start again every frame.
    // The way to Pop does ask for it, so a second Bounce restarts the clip.
    m->transitions = {
        {hidden, idle, {{"Show", Check::IsTrue}}},
        {AnimatorTransition::ANY_STATE, hidden, {{"Show", Check::IsFalse}}},
        {AnimatorTransition::ANY_STATE, pop, {{"Bounce", Check::Triggered}}, false, 1.0f, true},
        {idle, left, {{"Direction", Check::Less, 0}}},
        {left, idle, {{"Direction", Check::Equals, 0}}},
        {pop, idle, {}, true, 1.0f},
    };
    animator.SetStateMachine(m);
    ASSERT_EQ(animator.DefinedParameters().size(), 3u);
    EXPECT_EQ(animator.DefinedParameters()[1].name, "Direction");

    struct Step {
        const char* action;
        int frames;
        const char* state;
        float x;
    };
    // Each row builds on the state and parameters left by the one before. In the "Hide" row Pop
    // has played 0.2 s, so its exit time falls due in the very frame that Show turns false; the
    // way from any state to Hidden must win over the one to Idle.
    const Step steps[] = {
        {"", 1, "Hidden", 0},
        {"Show", 1, "Idle", 1},
        {"Direction -1", 1, "Left", 2},
        {"Direction 0", 1, "Idle", 1},
        {"Bounce", 1, "Pop", 3},
        {"", 2, "Pop", 3},       // 0.2 s of a 0.3 s clip
        {"", 1, "Idle", 1},      // its end reached: the exit-time transition
        {"Bounce", 1, "Pop", 3},
        {"Bounce", 1, "Pop", 3},  // restarts itself: any-state with canTransitionToSelf
        {"", 2, "Pop", 3},        // restarted, so 0.3 s have not passed yet
        {"Hide", 1, "Hidden", 0},
        {"Direction -1", 3, "Hidden", 0},  // Idle's transition does not apply in Hidden
    };
    for (const Step& s : steps) {
        const std::string action = s.action;
        if (action == "Show") animator.SetBool("Show", true);
        if (action == "Hide") animator.SetBool("Show", false);
        if (action == "Direction -1") animator.SetInteger("Direction", -1);
        if (action == "Direction 0") animator.SetInteger("Direction", 0);
        if (action == "Bounce") animator.SetTrigger("Bounce");
        Frames(s.frames);
        EXPECT_EQ(animator.CurrentState(), s.state) << "after " << (action.empty() ? "waiting" : action);
        EXPECT_NEAR(PanelX(), s.x, 1e-4f) << s.state;
        // A trigger left pending would meet the any-state condition again in the next frame and
        // restart Pop without a new Bounce.
        EXPECT_FALSE(animator.IsTriggerPending("Bounce")) << "a taken transition consumes its trigger";
    }
}

TEST_F(StateMachineTest, AHeldPoseIsWrittenEveryFrameAndParametersMadeLaterStillCount) {
    // A controller set by hand finds no declared parameters when it binds: it reads them by name.
    auto m = std::make_shared<AnimatorStateMachine>();
    m->parameters = {{"Open", AnimatorParameterType::Bool}};
    auto at = [](float x) {
        auto c = std::make_shared<AnimationClip>();
        c->AddCurve("Panel", ClipProperty::PositionX, AnimationCurve::Constant(x));
        return c;
    };
    const int closed = m->AddState({"Closed", at(0)});
    const int open = m->AddState({"Open", at(50)});
    m->transitions = {{closed, open, {{"Open", Check::IsTrue}}}, {open, closed, {{"Open", Check::IsFalse}}}};
    animator.SetController(std::make_unique<StateMachineController>(m));
    Frames(2);
    // This call is what first creates "Open" on the animator, after the controller has been
    // ticking for two frames, and the machine must still pick it up.
    animator.SetBool("Open", true);
    Frames(1);
    EXPECT_EQ(animator.CurrentState(), "Open");

    // The pose of a state at rest still wins over a write from elsewhere, frame after frame.
    for (int i = 0; i < 3; ++i) {
        // No clip here gives -7, so reading 50 after the frame shows that the pose was written
        // again.
        panel.GetComponent<RectTransform>()->anchoredPosition.x = -7;
        Frames(1);
        EXPECT_EQ(PanelX(), 50.0f);
    }
    animator.SetBool("Open", false);
    Frames(1);
    EXPECT_EQ(PanelX(), 0.0f);
}

TEST_F(StateMachineTest, AStateWithoutAPoseRestsUntilAParameterMovesIt) {
    auto squash = std::make_shared<AnimationClip>();
    squash->AddCurve("Panel", ClipProperty::PositionX, AnimationCurve::Linear(0, 5, 0.2f, 0));
    auto m = std::make_shared<AnimatorStateMachine>();
    m->parameters = {{"Bounce", AnimatorParameterType::Trigger}};
    const int still = m->AddState({"Still", nullptr});
    const int squashing = m->AddState({"Squash", squash, false, 1});
    m->transitions = {{AnimatorTransition::ANY_STATE, squashing, {{"Bounce", Check::Triggered}}, false, 1.0f, true},
                      {squashing, still, {}, true, 1.0f}};
    animator.SetStateMachine(m);
    Frames(3);
    EXPECT_TRUE(animator.UpdatesAtRest()) << "nothing to write and every way out waits on a parameter";

    // Set by a component that runs before it in the frame: it squashes in that very frame.
    Object& tapper = world.CreateObject("tapper");
    // The lower execution order puts its Update before the animator's. The animator is at rest
    // when the trigger is set, so this checks that waking it still gets it into the frame already
    // under way.
    struct Tapper : Component {
        Animator* target = nullptr;
        bool tap = false;
        int ExecutionOrder() const override { return -10; }
        void Update() override {
            if (tap) target->SetTrigger("Bounce");
            // Cleared each time, so one tap sets one trigger.
            tap = false;
        }
    };
    auto& tap = tapper.AddComponent<Tapper>();
    tap.target = &animator;
    Frames(1);
    tap.tap = true;
    Frames(1);
    EXPECT_EQ(animator.CurrentState(), "Squash");
    EXPECT_FALSE(animator.UpdatesAtRest()) << "a clip playing out";
    // The clip is 0.2 s long and was entered in the frame before, so two frames of 0.1 s bring it
    // to its exit time of 1, one full length.
    Frames(2);
    EXPECT_EQ(animator.CurrentState(), "Still") << "its exit time passed";
    EXPECT_TRUE(animator.UpdatesAtRest());

    // A way out on time alone keeps it awake.
    auto timed = std::make_shared<AnimatorStateMachine>();
    const int wait = timed->AddState({"Wait", nullptr});
    const int next = timed->AddState({"Next", nullptr});
    // Neither state has a clip or a condition, so no parameter change would ever wake the
    // animator: it has to keep ticking for the exit time, which the first frame already meets.
    timed->transitions = {{wait, next, {}, true, 1.0f}};
    animator.SetStateMachine(timed);
    EXPECT_FALSE(animator.UpdatesAtRest()) << "a new machine wakes it";
    Frames(1);
    EXPECT_EQ(animator.CurrentState(), "Next");
}

TEST_F(StateMachineTest, AMachineThatAloneWritesItsPosesRestsOnceAHeldPoseIsWritten) {
    auto m = std::make_shared<AnimatorStateMachine>();
    m->parameters = {{"Open", AnimatorParameterType::Bool}, {"Wide", AnimatorParameterType::Bool}};
    auto clip = [](AnimationCurve curve) {
        auto c = std::make_shared<AnimationClip>();
        c->AddCurve("Panel", ClipProperty::PositionX, std::move(curve));
        return c;
    };
    const int closed = m->AddState({"Closed", clip(AnimationCurve::Constant(0))});
    const int open = m->AddState({"Open", clip(AnimationCurve::Linear(0, 0, 0.3f, 30))});
    const int wide = m->AddState({"Wide", clip(AnimationCurve::Constant(80))});
    m->transitions = {{closed, open, {{"Open", Check::IsTrue}}},
                      {open, wide, {{"Wide", Check::IsTrue}}},
                      {AnimatorTransition::ANY_STATE, closed, {{"Open", Check::IsFalse}}}};
    // Declares that nothing but this machine writes its targets. A held pose then needs writing
    // only once, after which the animator may rest; without it the pose is written every frame, as
    // the end of this test shows.
    m->posesAlone = true;
    animator.SetStateMachine(m);
    panel.GetComponent<RectTransform>()->anchoredPosition.x = -7;
    Frames(1);
    EXPECT_EQ(PanelX(), 0.0f) << "the held pose is written before it rests";
    EXPECT_TRUE(animator.UpdatesAtRest());

    animator.SetBool("Open", true);
    // The frame that enters Open starts its clip at 0, so after two frames it is 0.1 s into a 0.3
    // s slide. Three more take it past the end, where the pose is held and the animator can rest.
    Frames(2);
    EXPECT_FALSE(animator.UpdatesAtRest()) << "a clip playing out";
    Frames(3);
    EXPECT_EQ(PanelX(), 30.0f);
    EXPECT_TRUE(animator.UpdatesAtRest());

    // Entered and settled in one tick: the new pose is on the panel, not the one it rested on.
    animator.SetBool("Wide", true);
    Frames(1);
    EXPECT_EQ(animator.CurrentState(), "Wide");
    EXPECT_EQ(PanelX(), 80.0f);
    EXPECT_TRUE(animator.UpdatesAtRest());

    // Hiding the object sets Open and Wide back to false. The check comes before any frame, so the
    // entry pose has to be written while the object is being shown, although the animator was
    // resting.
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_EQ(PanelX(), 0.0f) << "back in the entry pose at once";
    Frames(1);
    EXPECT_TRUE(animator.UpdatesAtRest());

    // Shared with code that may write the panel, the same machine keeps writing its held pose.
    auto shared = std::make_shared<AnimatorStateMachine>(*m);
    shared->posesAlone = false;
    animator.SetStateMachine(shared);
    Frames(2);
    EXPECT_FALSE(animator.UpdatesAtRest());
    panel.GetComponent<RectTransform>()->anchoredPosition.x = -7;
    Frames(1);
    EXPECT_EQ(PanelX(), 0.0f);
}

TEST_F(StateMachineTest, AHeldClipWaitsOutALateExitTimeAndKeepsItsClock) {
    // Held at its end after 0.3 s, it may leave only once it has played twice its length.
    auto pop = std::make_shared<AnimationClip>();
    pop->AddCurve("Panel", ClipProperty::PositionX, AnimationCurve::Linear(0, 0, 0.3f, 30));
    auto m = std::make_shared<AnimatorStateMachine>();
    m->parameters = {{"Go", AnimatorParameterType::Bool}};
    const int popping = m->AddState({"Pop", pop, false, 1});
    const int after = m->AddState({"After", nullptr});
    // The condition and the exit time must both be met. An exit time of 2 means two clip lengths,
    // 0.6 s, while the pose stands still from 0.3 s on.
    m->transitions = {{popping, after, {{"Go", Check::IsTrue}}, true, 2.0f}};
    animator.SetStateMachine(m);
    animator.SetBool("Go", true);
    // 0.5 s is about 1.67 lengths: the clip has ended and Go is true, but it is too early to
    // leave. A controller that stopped its clock at the clip's end would never get to 2.
    Frames(5);
    EXPECT_EQ(animator.CurrentState(), "Pop");
    EXPECT_EQ(PanelX(), 30.0f);
    const auto* machine = static_cast<const StateMachineController*>(animator.Controller());
    EXPECT_NEAR(machine->StateTime(), 0.5, 1e-6) << "the clock runs on past the clip's end";
    Frames(1);
    EXPECT_EQ(animator.CurrentState(), "After") << "normalised time 2 reached";

    // With the exit time met, only the parameter moves it: false then true again.
    animator.SetStateMachine(m);
    animator.SetBool("Go", false);
    Frames(10);
    EXPECT_EQ(animator.CurrentState(), "Pop");
    animator.SetBool("Go", true);
    Frames(1);
    EXPECT_EQ(animator.CurrentState(), "After");
}

TEST_F(StateMachineTest, EveryPropertyDrivesWhatItsTargetHas) {
    Object& group = world.CreateObject("Group", &root.GetTransform());
    // The group has both a CanvasGroup and an Image, either of which could take an opacity, so the
    // test can tell which one is preferred.
    group.AddComponent<CanvasGroup>();
    group.AddComponent<Image>();
    Object& label = world.CreateObject("Label", &group.GetTransform());
    label.AddComponent<Text>();
    Object& sprite = world.CreateObject("Sprite", &root.GetTransform());
    sprite.AddComponent<SpriteRenderer>();
    // Has nothing that can take an opacity, so its curve finds the object but no property to
    // drive.
    world.CreateObject("Bare", &root.GetTransform());

    auto clip = std::make_shared<AnimationClip>();
    auto at = [](float v) { return AnimationCurve::Constant(v); };
    // An empty target is the animator's own object; the others are paths of names below it, such
    // as "Group/Label".
    clip->AddCurve("", ClipProperty::PositionY, at(3));  // no RectTransform: the local position
    clip->AddCurve("", ClipProperty::Rotation, at(45));
    clip->AddCurve("Panel", ClipProperty::ScaleX, at(2));
    clip->AddCurve("Panel", ClipProperty::PositionY, at(-40));
    clip->AddCurve("Group", ClipProperty::Opacity, at(0.25f));  // the group, not the image
    clip->AddCurve("Group/Label", ClipProperty::ColorG, at(0.5f));
    clip->AddCurve("Group/Label", ClipProperty::Opacity, at(0.75f));
    clip->AddCurve("Sprite", ClipProperty::ColorR, at(0.1f));
    clip->AddCurve("Bare", ClipProperty::Opacity, at(0.5f));
    clip->AddCurve("Nowhere", ClipProperty::ScaleY, at(2));
    clip->SetLength(1);
    // Must exist before the machine is set, so that what is logged while targets are looked up is
    // captured too.
    LogCapture log;
    animator.SetStateMachine(AnimatorStateMachine::SingleClip(clip, true));
    Frames(1);

    EXPECT_EQ(root.GetTransform().LocalPosition().y, 3.0f);
    EXPECT_EQ(root.GetTransform().LocalRotation(), 45.0f);
    EXPECT_EQ(panel.GetTransform().LocalScale(), (Vec3{2, 1, 1}));
    EXPECT_EQ(panel.GetComponent<RectTransform>()->anchoredPosition.y, -40.0f);
    EXPECT_EQ(group.GetComponent<CanvasGroup>()->alpha, 0.25f);
    EXPECT_EQ(group.GetComponent<Image>()->color.a, 1.0f);
    // Only green and alpha have curves, so red and blue must keep the 1 they started with.
    EXPECT_EQ(label.GetComponent<Text>()->color, Color(1, 0.5f, 1, 0.75f));
    EXPECT_EQ(sprite.GetComponent<SpriteRenderer>()->color.r, 0.1f);

    // A curve without a target is listed with its state and the reason and is then left out, while
    // the other curves of the same clip play on. The list follows the order in which the curves
    // were added.
    const auto* controller = static_cast<const StateMachineController*>(animator.Controller());
    EXPECT_EQ(controller->MissingTargets(),
              (Names{"state 'Play': Bare: opacity needs a CanvasGroup, a Graphic or a SpriteRenderer",
                     "state 'Play': Nowhere: no such object"}));
    EXPECT_TRUE(log.Contains("animator on 'popup': state 'Play': Nowhere: no such object"));
}

TEST_F(StateMachineTest, ComingBackItStartsFromItsEntryPoseAndAnEventMayReplaceTheMachine) {
    auto slide = std::make_shared<AnimationClip>();
    slide->AddCurve("Panel", ClipProperty::PositionX, AnimationCurve::Linear(0, 0, 1, 100));
    auto machine = std::make_shared<AnimatorStateMachine>();
    machine->parameters = {{"Open", AnimatorParameterType::Bool}};
    const int closed = machine->AddState({"Closed", nullptr});
    const int opening = machine->AddState({"Opening", slide});
    machine->transitions = {{closed, opening, {{"Open", Check::IsTrue}}}};
    auto rest = std::make_shared<AnimationClip>();
    rest->AddCurve("Panel", ClipProperty::PositionX, AnimationCurve::Constant(0));
    // Given to the state before the machine is handed to the animator. Without a pose in the entry
    // state nothing would move the panel back to 0 when the object is shown again.
    machine->states[closed].clip = rest;
    animator.SetStateMachine(machine);

    animator.SetBool("Open", true);
    // Opening starts in the first of these frames, so the slide is 0.4 s in and the panel is near
    // 40.
    Frames(5);
    EXPECT_EQ(animator.CurrentState(), "Opening");
    EXPECT_GT(PanelX(), 30.0f);
    // Hiding resets Open to false, so the machine stays in Closed once it is back. No frame runs
    // before the checks, so both state and pose must be restored while the object is being shown.
    root.SetActive(false);  // the screen closes: parameters back to false
    root.SetActive(true);
    EXPECT_EQ(animator.CurrentState(), "Closed");
    EXPECT_EQ(PanelX(), 0.0f) << "the entry pose is written at once";

    // A clip event that swaps the machine takes effect after the tick that fired it.
    slide->AddEvent(0.2f, "Swap");
    auto other = AnimatorStateMachine::SingleClip(rest, false);
    other->states[0].name = "Other";
    animator.onClipEvent = [&](std::string_view) { animator.SetStateMachine(other); };
    animator.SetBool("Open", true);
    // The first frame enters Opening and the third reaches the event at 0.2 s. The handler then
    // replaces the controller whose tick is still running, so the swap has to wait until that tick
    // is over.
    Frames(4);
    EXPECT_EQ(animator.CurrentState(), "Other");
}

TEST_F(StateMachineTest, AnInvalidMachineIsRefusedAndAPlayingOneAllocatesNothing) {
    auto bad = std::make_shared<AnimatorStateMachine>();
    bad->AddState({"Only", nullptr});
    // The states are valid; only the parameter the condition names was never declared.
    bad->transitions = {{0, 0, {{"Missing", Check::IsTrue}}}};
    {
        LogCapture log;
        animator.SetStateMachine(bad);
        EXPECT_TRUE(log.Contains("cannot play its state machine: transition 0 tests 'Missing', which is not a parameter"));
    }
    Frames(1);
    // After a refusal no state is playing, and frames can still run.
    EXPECT_EQ(animator.CurrentState(), "");

    auto clip = std::make_shared<AnimationClip>();
    clip->AddCurve("Panel", ClipProperty::PositionX, AnimationCurve::EaseInOut(0, 0, 0.5f, 10));
    clip->AddCurve("Panel", ClipProperty::ScaleY, AnimationCurve{{0, 1, 0, 0}, {0.25f, 1.2f, 0, 0}, {0.5f, 1, 0, 0}});
    clip->AddEvent(0.25f, "Beat");
    auto loop = AnimatorStateMachine::SingleClip(clip, true);
    loop->parameters = {{"Bounce", AnimatorParameterType::Trigger}};
    // With a single state the only place to go is that state itself, so the last value, which lets
    // it restart itself, is needed for Bounce to have an effect.
    loop->transitions = {{AnimatorTransition::ANY_STATE, 0, {{"Bounce", Check::Triggered}}, false, 1.0f, true}};
    animator.SetStateMachine(loop);
    // Replaces the fixture's handler, which would allocate by storing every name and spoil the
    // count.
    animator.onClipEvent = [](std::string_view) {};
    // Using the trigger and running a few frames first leaves anything that is made only once
    // outside the count.
    animator.SetTrigger("Bounce");
    Frames(3);
    // Asked before count is made, because Works() uses an AllocationCount of its own, which resets
    // the shared tally and ends the counting when it goes.
    if (!AllocationCount::Works()) GTEST_SKIP() << "another allocation hook replaced the counting one";
    AllocationCount count;
    for (int i = 0; i < 60; ++i) {
        // Frames 0, 7, 14 and so on up to 56 restart the clip, nine times in all, so taking a
        // transition has to be free of allocations as well as playing on.
        if (i % 7 == 0) animator.SetTrigger("Bounce");
        world.Frame(1.0 / 60);
    }
    EXPECT_EQ(count.Count(), 0);
}

}  // namespace
}  // namespace oink
