// The animator's parameters, triggers, controller clock, and what switching it off or hiding
// its object does to them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/AllocationCount.h"
#include "platform/animation/Animator.h"
#include "platform/animation/StateMachineController.h"
#include "platform/animation/AnimatorStateMachine.h"
#include "platform/animation/AnimationClip.h"
#include "platform/core/World.h"

namespace oink {
namespace {

// Records the time it is given and consumes the "Bounce" trigger like a clip would.
class ProbeController : public AnimatorController {
public:
    explicit ProbeController(std::vector<std::string>* log) : journal(log) {}
    void Tick(Animator& animator, float dt) override {
        journal->push_back("tick " + std::to_string(dt));
        if (animator.ConsumeTrigger("Bounce")) journal->push_back("bounce");
    }
    void Reset(Animator& /*animator*/) override { journal->push_back("reset"); }

private:
    std::vector<std::string>* journal;
};

TEST(Animator, ParametersAndTriggers) {
    World world;
    Animator& animator = world.CreateObject("pig").AddComponent<Animator>();
    EXPECT_FALSE(animator.GetBool("Show Popup"));
    EXPECT_EQ(animator.GetInteger("Direction"), 0);
    EXPECT_FALSE(animator.IsTriggerPending("Bounce"));

    animator.SetBool("Show Popup", true);
    animator.SetInteger("Direction", 2);
    animator.SetInteger("Direction", -1);
    EXPECT_TRUE(animator.GetBool("Show Popup"));
    EXPECT_EQ(animator.GetInteger("Direction"), -1);

    animator.SetTrigger("Bounce");
    animator.SetTrigger("Bounce");
    EXPECT_TRUE(animator.IsTriggerPending("Bounce"));
    EXPECT_EQ(animator.TriggerCount("Bounce"), 2);
    animator.ResetTrigger("Bounce");
    EXPECT_FALSE(animator.IsTriggerPending("Bounce"));
    EXPECT_FALSE(animator.ConsumeTrigger("Bounce"));
    animator.SetTrigger("Bounce");
    EXPECT_TRUE(animator.ConsumeTrigger("Bounce"));
    EXPECT_FALSE(animator.ConsumeTrigger("Bounce")) << "a trigger is consumed once";
    EXPECT_EQ(animator.TriggerCount("Bounce"), 3);
    EXPECT_EQ(animator.TriggerCount("Never"), 0);
    animator.ResetTrigger("Never");  // resetting an unknown trigger is harmless
    EXPECT_FALSE(animator.IsTriggerPending("Never"));
}

TEST(Animator, SettingAKnownParameterAllocatesNothing) {
    World world;
    Animator& animator = world.CreateObject("boat").AddComponent<Animator>();
    // Names too long for a string's inline buffer, so a lookup through std::string would show.
    animator.SetBool("Highlight Selected", true);
    animator.SetInteger("Next Level Meter", 1);
    animator.SetTrigger("DifficultyChange");
    if (!AllocationCount::Works()) GTEST_SKIP() << "another allocation hook replaced the counting one";
    AllocationCount count;
    for (int i = 0; i < 100; ++i) {
        animator.SetBool("Highlight Selected", i % 2 == 0);
        animator.SetInteger("Next Level Meter", i);
        animator.SetTrigger("DifficultyChange");
        animator.ResetTrigger("DifficultyChange");
        (void)animator.ConsumeTrigger("DifficultyChange");
    }
    EXPECT_EQ(count.Count(), 0);
}

// Ticks and does nothing: an animator with it stays in the frame's pass, as one playing a machine does.
class IdleController : public AnimatorController {
public:
    void Tick(Animator& /*animator*/, float /*dt*/) override {}
    void Reset(Animator& /*animator*/) override {}
};

// A template built in play: the tree, then the animator, all waking at the end of the build.
// Returns what the first two frames after it allocate.
long FirstFramesAllocations(World& world, const std::shared_ptr<const AnimatorStateMachine>& machine) {
    Object* made = nullptr;
    {
        World::BuildScope build(world);
        Object& root = world.CreateObject("Body");
        world.CreateObject("Sprite", &root.GetTransform());
        Animator& animator = root.AddComponent<Animator>();
        if (machine) {
            animator.SetStateMachine(machine);
        } else {
            animator.SetController(std::make_unique<IdleController>());
        }
        made = &root;
    }
    Animator& animator = *made->GetComponent<Animator>();
    // Without a machine the name is new to the animator: known before counting, as a machine makes it.
    if (!machine) animator.SetTrigger("Bounce Of A Long Name");
    AllocationCount count;
    animator.SetTrigger("Bounce Of A Long Name");
    world.Frame(1.0 / 60.0);
    world.Frame(1.0 / 60.0);
    return count.Count();
}

TEST(Animator, AMachinesParametersAndTargetsAreReadyBeforeItsFirstFrame) {
    auto clip = std::make_shared<AnimationClip>();
    clip->AddCurve("Sprite", ClipProperty::ScaleX, AnimationCurve::Linear(0, 1, 0.2f, 1.2f));
    auto machine = std::make_shared<AnimatorStateMachine>();
    machine->parameters = {{"Bounce Of A Long Name", AnimatorParameterType::Trigger},
                           {"Shown For A Long While", AnimatorParameterType::Bool}};
    const int still = machine->AddState({"Still", nullptr});
    const int squash = machine->AddState({"Squash", clip});
    machine->transitions.push_back({AnimatorTransition::ANY_STATE,
                                    squash,
                                    {{"Bounce Of A Long Name", AnimatorCondition::Test::Triggered}},
                                    false,
                                    1.0f,
                                    true});
    machine->transitions.push_back({squash, still, {}, true, 1.0f});
    if (!AllocationCount::Works()) GTEST_SKIP() << "another allocation hook replaced the counting one";

    // What a world allocates anyway for a new object's first frames: an animator ticking nothing.
    World bare;
    (void)FirstFramesAllocations(bare, nullptr);
    const long baseline = FirstFramesAllocations(bare, nullptr);
    World world;
    (void)FirstFramesAllocations(world, machine);
    const long played = FirstFramesAllocations(world, machine);
    EXPECT_EQ(played, baseline) << "a machine has nothing left to find or to make in its first frames";
    Animator* animator = nullptr;
    world.ForEachObject([&](Object& o) {
        if (Animator* a = o.GetComponent<Animator>()) animator = a;
    });
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->CurrentState(), "Squash");
    EXPECT_TRUE(animator->GetBool("Shown For A Long While") == false);
    auto* controller = dynamic_cast<StateMachineController*>(animator->Controller());
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->MissingTargets().empty());
}

TEST(Animator, ControllerTicksWithScaledTimesSpeedAndConsumesTriggers) {
    std::vector<std::string> journal;
    World world;
    Animator& animator = world.CreateObject("boar").AddComponent<Animator>();
    animator.SetController(std::make_unique<ProbeController>(&journal));
    animator.speed = 2.0f;
    world.GetTime().SetTimeScale(0.5f);
    animator.SetTrigger("Bounce");
    world.Frame(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"tick " + std::to_string(0.1f), "bounce"}));
    EXPECT_EQ(animator.TriggerCount("Bounce"), 1);

    // Paused: scaled animation stops, an unscaled one goes on.
    journal.clear();
    world.GetTime().SetTimeScale(0.0f);
    world.Frame(0.1);
    animator.unscaledTime = true;
    world.Frame(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"tick " + std::to_string(0.0f), "tick " + std::to_string(0.2f)}));
}

TEST(Animator, WithoutAControllerItLeavesTheFramesPassUntilItIsGivenOne) {
    std::vector<std::string> journal;
    World world;
    Object& boat = world.CreateObject("boat");
    Animator& animator = boat.AddComponent<Animator>();
    world.Frame(0.1);
    EXPECT_TRUE(animator.UpdatesAtRest());
    EXPECT_EQ(world.UpdatePassLength(), 0u);

    // Code keeps setting parameters on it: they are kept, and cost no pass.
    animator.SetInteger("Direction", 2);
    animator.SetTrigger("Bounce");
    world.Frame(0.1);
    EXPECT_TRUE(animator.UpdatesAtRest());
    EXPECT_EQ(animator.GetInteger("Direction"), 2);

    // Given a controller, it ticks from the next frame and sees what was set meanwhile.
    animator.SetController(std::make_unique<ProbeController>(&journal));
    world.Frame(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"tick " + std::to_string(0.1f), "bounce"}));
    EXPECT_EQ(world.UpdatePassLength(), 1u);

    // Its controller taken away while it ticks: it leaves the pass again after that tick.
    class Dropper : public AnimatorController {
    public:
        void Tick(Animator& a, float /*dt*/) override { a.SetController(nullptr); }
        void Reset(Animator& /*animator*/) override {}
    };
    animator.SetController(std::make_unique<Dropper>());
    world.Frame(0.1);
    world.Frame(0.1);
    EXPECT_TRUE(animator.UpdatesAtRest());
    animator.SetController(std::make_unique<ProbeController>(&journal));
    journal.clear();
    world.Frame(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"tick " + std::to_string(0.1f)}));
}

TEST(Animator, SwitchingOffPausesAndHidingTheObjectRestoresDefaults) {
    std::vector<std::string> journal;
    World world;
    Object& plank = world.CreateObject("plank");
    Animator& animator = plank.AddComponent<Animator>();
    animator.SetController(std::make_unique<ProbeController>(&journal));
    world.Frame(0.1);
    journal.clear();

    // The pig list switches entry animators off and on: "Even" must survive.
    animator.SetBool("Even", true);
    animator.SetEnabled(false);
    world.Frame(0.1);
    EXPECT_TRUE(journal.empty()) << "a switched-off animator does not tick";
    animator.SetEnabled(true);
    EXPECT_TRUE(animator.GetBool("Even"));
    world.Frame(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"reset", "tick " + std::to_string(0.1f)}));

    // The piggy bank's screen is hidden and shown: the tap count starts from 0 again.
    animator.SetInteger("Shake", 2);
    animator.SetTrigger("Explode");
    plank.SetActive(false);
    animator.SetBool("Is Active", true);  // set while hidden: kept for the next show
    plank.SetActive(true);
    EXPECT_EQ(animator.GetInteger("Shake"), 0);
    EXPECT_FALSE(animator.GetBool("Even"));
    EXPECT_FALSE(animator.IsTriggerPending("Explode"));
    EXPECT_EQ(animator.TriggerCount("Explode"), 1) << "the fire count lives as long as the animator";
    EXPECT_TRUE(animator.GetBool("Is Active"));
}

}  // namespace
}  // namespace oink
