// Order of the lifecycle calls, execution order, activation and destruction.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/World.h"

namespace oink {
namespace {

// Probe writes its entries here and skips them while this is null, so a probe can also run in a
// test that sets no journal.
std::vector<std::string>* journal = nullptr;

// Records its lifecycle calls as "name.Call" strings, so a test can compare a whole sequence with
// one expected vector. The two callbacks let a test act from inside Start or Update, in the middle
// of a pass.
class Probe : public Component {
public:
    explicit Probe(std::string n, int ord = 0) : name(std::move(n)), order(ord) {}
    int ExecutionOrder() const override { return order; }
    std::string name;
    int order;
    int updates = 0;
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onStart;

protected:
    // The name prefix tells probes apart when several write to the same journal.
    void Log(const char* what) {
        if (journal != nullptr) journal->push_back(name + "." + what);
    }
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override {
        Log("Start");
        if (onStart) onStart(*this);
    }
    // The count and the journal entry come before the callback, so whatever the callback triggers
    // is logged after this probe's own "Update".
    void Update() override {
        ++updates;
        Log("Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
};

// Gives each test its own world and journal. TearDown clears the pointer before the members are
// destroyed, so probes that die with the world write nothing into calls.
class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &calls; }
    void TearDown() override { journal = nullptr; }
    std::vector<std::string> calls;
    World world;
};

// Awake and OnEnable run inside AddComponent, while Start waits for the first frame and comes just
// ahead of Update. Destroy only marks the object: the next frame still gives it one Update, then
// OnDisable and OnDestroy.
TEST_F(LifecycleTest, CallsComeInLifecycleOrder) {
    Object& o = world.CreateObject("o");
    o.AddComponent<Probe>("a");
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    world.Frame(1.0 / 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
    calls.clear();
    world.Destroy(o);
    EXPECT_TRUE(calls.empty()) << "a deferred destroy waits for the end of the frame";
    world.Frame(1.0 / 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Update", "a.OnDisable", "a.OnDestroy"}));
}

// Created with orders 10, -5 and 0, the probes run as -5, 0, 10. All three Starts come before the
// first Update, so an Update can count on its neighbours having started.
TEST_F(LifecycleTest, ExecutionOrderBeatsCreationOrder) {
    Object& o = world.CreateObject("o");
    o.AddComponent<Probe>("late", 10);
    o.AddComponent<Probe>("early", -5);
    o.AddComponent<Probe>("plain");
    // Drops the Awake and OnEnable entries, which AddComponent has already logged in creation
    // order.
    calls.clear();
    world.Frame(1.0 / 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"early.Start", "plain.Start", "late.Start", "early.Update",
                                               "plain.Update", "late.Update"}));
}

TEST_F(LifecycleTest, BuildScopeDelaysAwakeUntilTheTreeIsComplete) {
    {
        // While build lives, AddComponent holds back Awake and OnEnable. The inner braces matter:
        // the held calls run when the scope closes, which is why calls is still empty just before
        // it and filled right after.
        World::BuildScope build(world);
        Object& root = world.CreateObject("root");
        root.AddComponent<Probe>("root");
        Object& child = world.CreateObject("child", &root.GetTransform());
        child.AddComponent<Probe>("child");
        EXPECT_TRUE(calls.empty());
    }
    // The parent's component goes first, and each component gets its Awake and OnEnable as a pair
    // before the next one wakes.
    EXPECT_EQ(calls, (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
}

// A component added under an inactive parent misses its Awake at creation. It gets it inside the
// parent's SetActive(true), not in the next frame; Start and Update then follow in that frame.
TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    Object& parent = world.CreateObject("parent");
    parent.SetActive(false);
    Object& child = world.CreateObject("child", &parent.GetTransform());
    Probe& p = child.AddComponent<Probe>("c");
    world.Frame(1.0 / 60);
    EXPECT_TRUE(calls.empty()) << "no call while the parent is inactive";
    parent.SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    world.Frame(1.0 / 60);
    EXPECT_EQ(p.updates, 1);
    calls.clear();
    // Off and on again yields OnDisable and OnEnable at once, without a frame in between.
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"})) << "Awake runs once";
}

// The spawned probe appears in the middle of the first frame's Update pass, after that frame's
// Starts, so it ends the frame with no Start and 0 updates. In the second frame it starts ahead of
// all Updates, then updates after spawner, which has the same order but was created earlier.
TEST_F(LifecycleTest, ComponentsCreatedDuringAFrameStartOnTheNext) {
    Object& o = world.CreateObject("o");
    Probe& spawner = o.AddComponent<Probe>("spawner");
    Probe* spawned = nullptr;
    spawner.onUpdate = [&](Probe& self) {
        // The null check limits this to one spawn; without it the second frame would add another
        // probe and put extra entries in the journal.
        if (spawned == nullptr) spawned = &self.GetObject().AddComponent<Probe>("spawned");
    };
    world.Frame(1.0 / 60);
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->updates, 0);
    calls.clear();
    world.Frame(1.0 / 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"spawned.Start", "spawner.Update", "spawned.Update"}));
}

// A Start that switches other objects on: those after it in the order start in the same pass, those
// before it in the next one, still ahead of the frame's first Update; a switch off and on again in
// between starts nothing twice.
TEST_F(LifecycleTest, ComponentsActivatedByAStartStartInTheOrderOfAWalkOverAll) {
    Object& a = world.CreateObject("a");
    Object& c = world.CreateObject("c");
    a.SetActive(false);
    c.SetActive(false);
    a.AddComponent<Probe>("early", -1);
    c.AddComponent<Probe>("late", 1);
    // Disabled before its object ever becomes active, this probe shows that Awake depends on the
    // object alone: later it gets Awake, but neither OnEnable nor Start.
    c.AddComponent<Probe>("later", 2).SetEnabled(false);
    world.Frame(1.0 / 60);  // both wait in the world's list, switched off
    Object& b = world.CreateObject("b");
    Probe& middle = b.AddComponent<Probe>("middle", 0);
    // Runs inside the Start pass at order 0, between early at -1 and late at 1. The extra off and
    // on of c tests that late, already queued to start, is not started twice.
    middle.onStart = [&](Probe&) {
        a.SetActive(true);
        c.SetActive(true);
        c.SetActive(false);
        c.SetActive(true);
    };
    calls.clear();
    world.Frame(1.0 / 60);
    // The wake-up calls nest inside middle's Start, as SetActive makes them at once. Then late
    // starts in the running pass, since 1 is after 0, while early at -1 has been passed and needs
    // another pass. Both still start before early.Update.
    EXPECT_EQ(calls, (std::vector<std::string>{"middle.Start", "early.Awake", "early.OnEnable", "late.Awake",
                                               "late.OnEnable", "later.Awake", "late.OnDisable", "late.OnEnable",
                                               "late.Start", "early.Start", "early.Update", "middle.Update",
                                               "late.Update"}));
}

// Disabling right after AddComponent leaves the probe awake but not started, and the frame passes
// it by. Enabling calls OnEnable at once, and the Start it still owes comes in the next frame,
// before its first Update.
TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndStartsWhenEnabled) {
    Object& o = world.CreateObject("o");
    Probe& p = o.AddComponent<Probe>("p");
    p.SetEnabled(false);
    world.Frame(1.0 / 60);
    EXPECT_EQ(p.updates, 0);
    calls.clear();
    p.SetEnabled(true);
    world.Frame(1.0 / 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.OnEnable", "p.Start", "p.Update"}));
}

// Covers both kinds of reference: pa points at a component and empties when the object that owns
// it is destroyed, rb points at an object and stays set until the deferred destroy is carried out.
TEST_F(LifecycleTest, RefEmptiesOnDestroyAtOnceOrAtFrameEnd) {
    Object& a = world.CreateObject("a");
    Object& b = world.CreateObject("b");
    Ref<Probe> pa = &a.AddComponent<Probe>("pa");
    Ref<Object> rb = &b;
    world.DestroyImmediate(a);
    EXPECT_FALSE(pa);
    world.Destroy(b);
    EXPECT_TRUE(rb) << "still alive until the frame ends";
    world.Frame(1.0 / 60);
    EXPECT_FALSE(rb);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

// Refresh reports whether it had to look the target up again, which happens when the Ref or the
// hierarchy version has changed. Each case makes one change, or none, and checks both that answer
// and the resulting target.
TEST(KeptRef, HoldsItsTargetUntilTheHierarchyChangesOrTheRefIsPointedElsewhere) {
    struct Case {
        const char* what;
        std::function<void(World&, Ref<Object>&, Object& other)> change;
        bool looksAgain;
        int wantTarget;  // 0 the first, 1 the other, -1 none
    };
    const Case cases[] = {
        {"nothing", [](World&, Ref<Object>&, Object&) {}, false, 0},
        {"pointed at another", [](World&, Ref<Object>& r, Object& other) { r = &other; }, true, 1},
        {"emptied", [](World&, Ref<Object>& r, Object&) { r.Reset(); }, true, -1},
        {"its target destroyed at once", [](World& w, Ref<Object>& r, Object&) { w.DestroyImmediate(*r); }, true, -1},
        {"its target destroyed at the frame's end",
         [](World& w, Ref<Object>& r, Object&) {
             // Destroy alone leaves the object alive; the frame is needed to carry it out, and
             // only then does the reference read empty.
             w.Destroy(*r);
             w.Frame(1.0 / 60);
         },
         true, -1},
        {"another object switched off", [](World&, Ref<Object>&, Object& other) { other.SetActive(false); }, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        Object& first = world.CreateObject("first");
        Object& other = world.CreateObject("other");
        Ref<Object> ref = &first;
        KeptRef<Object> kept;
        // This first Get sets the target and version that the Refresh after the change is measured
        // against.
        EXPECT_EQ(kept.Get(ref, world.HierarchyVersion()), &first);
        c.change(world, ref, other);
        EXPECT_EQ(kept.Refresh(ref, world.HierarchyVersion()), c.looksAgain);
        const Object* want = c.wantTarget == 0 ? &first : c.wantTarget == 1 ? &other : nullptr;
        EXPECT_EQ(kept.Target(), want);
    }
}

// The chain is keep, mid, leaf. Destroying mid takes leaf along and removes mid from the children
// of keep, so of three objects one is left.
TEST_F(LifecycleTest, DestroyingAParentDestroysChildrenAndDetaches) {
    Object& keep = world.CreateObject("keep");
    Object& mid = world.CreateObject("mid", &keep.GetTransform());
    Object& leaf = world.CreateObject("leaf", &mid.GetTransform());
    leaf.AddComponent<Probe>("leaf");
    Ref<Object> leafRef = &leaf;
    world.DestroyImmediate(mid);
    EXPECT_FALSE(leafRef);
    EXPECT_TRUE(keep.GetTransform().Children().empty());
    world.Frame(1.0 / 60);
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST_F(LifecycleTest, DestroyImmediateDuringUpdateIsSafeForLaterComponents) {
    Object& a = world.CreateObject("a");
    Object& b = world.CreateObject("b");
    Probe& killer = a.AddComponent<Probe>("killer");
    Probe& victim = b.AddComponent<Probe>("victim");
    // Both probes have order 0 and killer was created first, so it runs while victim, already
    // started, still waits for its turn in the same pass. After the frame victim refers to a
    // destroyed component and must not be read.
    killer.onUpdate = [&](Probe&) { world.DestroyImmediate(b); };
    world.Frame(1.0 / 60);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "victim.Update"), 0);
    (void)victim;
}

// The null result matters as much as the match: with one probe on an inactive object and one
// destroyed, the search must not fall back to either of them.
TEST_F(LifecycleTest, FindFirstSkipsInactiveAndDestroyed) {
    Object& hidden = world.CreateObject("hidden");
    hidden.AddComponent<Probe>("h");
    hidden.SetActive(false);
    Object& gone = world.CreateObject("gone");
    gone.AddComponent<Probe>("g");
    world.DestroyImmediate(gone);
    EXPECT_EQ(world.FindFirst<Probe>(), nullptr);
    Object& live = world.CreateObject("live");
    Probe& l = live.AddComponent<Probe>("l");
    EXPECT_EQ(world.FindFirst<Probe>(), &l);
}

TEST_F(LifecycleTest, InstantiateBuildsTheTemplateAtAPlace) {
    // The function receives the root and adds to it. The child gets a local position, so where it
    // ends up depends on the place and rotation given to Instantiate.
    Prefab prefab{"thing", [](Object& root) {
                      root.AddComponent<Probe>("thing");
                      Object& child = root.GetWorld().CreateObject("part", &root.GetTransform());
                      child.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
                  }};
    Object& parent = world.CreateObject("parent");
    parent.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    // Position and rotation are world values even with a parent: the parent stands at x = 10, yet
    // the new object must read x = 2, not 12.
    Object& made = world.Instantiate(prefab, {2.0f, 3.0f, 0.0f}, 90.0f, &parent.GetTransform());
    EXPECT_EQ(made.GetTransform().Parent(), &parent.GetTransform());
    EXPECT_FLOAT_EQ(made.GetTransform().Position().x, 2.0f);
    EXPECT_FLOAT_EQ(made.GetTransform().Position().y, 3.0f);
    // The local offset (1, 0) turned by 90 degrees becomes (0, 1); added to (2, 3) it gives (2,
    // 4).
    const Vec3 part = made.GetTransform().Find("part")->Position();
    EXPECT_NEAR(part.x, 2.0f, 1e-5f) << "the child is rotated with its parent";
    EXPECT_NEAR(part.y, 4.0f, 1e-5f);
    // One Awake and one OnEnable, although the object was built, placed and parented in a single
    // call.
    EXPECT_EQ(calls, (std::vector<std::string>{"thing.Awake", "thing.OnEnable"}));
}

// The kept active-in-hierarchy state against the parent chain it stands for, through switches
// and moves in any order: a stale flag would keep hidden objects running or live ones asleep.
// Components answer IsActiveAndEnabled from a flag of their own, which every switch of their own,
// of an object above them, a move and a destruction must keep equal to the chain.
TEST_F(LifecycleTest, ActiveInHierarchyFollowsSwitchesAndMoves) {
    Object& a = world.CreateObject("a");
    Object& b = world.CreateObject("b", &a.GetTransform());
    Object& c = world.CreateObject("c", &b.GetTransform());
    Object& d = world.CreateObject("d");
    Object* all[] = {&a, &b, &c, &d};
    std::vector<Probe*> probes;
    for (Object* o : all) probes.push_back(&o->AddComponent<Probe>(o->Name()));
    Probe* late = nullptr;
    // Works out the answer from scratch, walking from the object itself up to its root and failing
    // at the first one switched off. It reads ActiveSelf and not the kept state, so it can serve
    // as the reference.
    auto chain = [](const Object& o) {
        for (const Transform* t = &o.GetTransform(); t != nullptr; t = t->Parent())
            if (!t->GetObject().ActiveSelf()) return false;
        return true;
    };
    // Objects are compared with the chain first; the probes are then compared with
    // ActiveInHierarchy, which the line before has just checked.
    auto check = [&](const char* step) {
        for (Object* o : all) EXPECT_EQ(o->ActiveInHierarchy(), chain(*o)) << o->Name() << " after " << step;
        for (const Probe* p : probes)
            EXPECT_EQ(p->IsActiveAndEnabled(), p->Enabled() && p->GetObject().ActiveInHierarchy())
                << p->name << " after " << step;
    };
    struct Step {
        const char* name;
        std::function<void()> apply;
    };
    // The steps build on one another, so their order is part of the test. Moving b under inactive
    // d, for example, must turn off b and c without any switch of their own.
    const Step steps[] = {
        {"b off", [&] { b.SetActive(false); }},
        {"c off under an inactive parent", [&] { c.SetActive(false); }},
        {"c's probe off while c is inactive", [&] { probes[2]->SetEnabled(false); }},
        {"b on, c still off", [&] { b.SetActive(true); }},
        {"c on", [&] { c.SetActive(true); }},
        {"d off", [&] { d.SetActive(false); }},
        {"b moved under inactive d", [&] { b.GetTransform().SetParent(&d.GetTransform()); }},
        {"a probe added under inactive d", [&] {
             // Added while d, above b and c, is off, so this probe's flag has to start out false
             // and turn true with "d on".
             late = &c.AddComponent<Probe>("late");
             probes.push_back(late);
         }},
        {"c's probe on under inactive d", [&] { probes[2]->SetEnabled(true); }},
        {"d on", [&] { d.SetActive(true); }},
        {"b's probe off and on again", [&] {
             probes[1]->SetEnabled(false);
             probes[1]->SetEnabled(true);
         }},
        {"a off, b moved back under it", [&] {
             // With b still under d, switching a off does not touch it; the move alone makes b and
             // c inactive. Moving c to the root in the next step makes it active again while a is
             // still off.
             a.SetActive(false);
             b.GetTransform().SetParent(&a.GetTransform());
         }},
        {"c to the root", [&] { c.GetTransform().SetParent(nullptr); }},
        {"a on", [&] { a.SetActive(true); }},
    };
    check("creation");
    for (const Step& s : steps) {
        s.apply();
        check(s.name);
    }
    EXPECT_TRUE(late->IsActiveAndEnabled());
    world.DestroyImmediate(c);
    EXPECT_FALSE(late->IsActiveAndEnabled()) << "a destroyed component is never live";
}

// Update and FixedUpdate reach every type that has them, directly or from a base class, and
// only once started; a type without them costs nothing and still starts.
class WithUpdateInBase : public Component {
public:
    int updates = 0;
    int fixedUpdates = 0;

protected:
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }
};
// Overrides nothing itself, so its calls arrive only if the world also notices overrides inherited
// from a base class.
class InheritsUpdate final : public WithUpdateInBase {};
class StartOnly final : public Component {
public:
    int starts = 0;

protected:
    void Start() override { ++starts; }
};

// Each frame of 1/60 s brings one Update and one fixed step here. Over the four frames waiting
// counts 0, 0, 1, 1 updates, as it is active for the third alone, while plain starts once in all.
TEST_F(LifecycleTest, CallsReachTypesThatHaveThemOnlyOnceStarted) {
    Object& o = world.CreateObject("o");
    auto& inherited = o.AddComponent<InheritsUpdate>();
    auto& plain = o.AddComponent<StartOnly>();
    Object& later = world.CreateObject("later");
    later.SetActive(false);
    auto& waiting = later.AddComponent<InheritsUpdate>();
    world.Frame(1.0 / 60);
    EXPECT_EQ(inherited.updates, 1);
    EXPECT_EQ(inherited.fixedUpdates, 1);
    EXPECT_EQ(plain.starts, 1);
    EXPECT_EQ(waiting.updates, 0) << "an inactive object's components never start";
    world.Frame(1.0 / 60);
    later.SetActive(true);
    world.Frame(1.0 / 60);
    EXPECT_EQ(waiting.updates, 1) << "activated: it starts and updates in the next frame";
    EXPECT_EQ(inherited.updates, 3);
    later.SetActive(false);
    world.Frame(1.0 / 60);
    EXPECT_EQ(waiting.updates, 1) << "a started component stops updating while inactive";
    EXPECT_EQ(plain.starts, 1);
}

// Rests after every Update of its own; anyone may wake it.
class Napper : public Probe {
public:
    using Probe::Probe;
    void Wake() { WakeUpdates(); }
    bool rests = true;

protected:
    // Rests last, so the run is already counted and logged, and any callback done, when the
    // component leaves the pass.
    void Update() override {
        Probe::Update();
        if (rests) RestUpdates();
    }
};

TEST_F(LifecycleTest, ComponentAtRestLeavesTheUpdatePassUntilWoken) {
    Object& o = world.CreateObject("o");
    auto& early = o.AddComponent<Probe>("early", -1);
    auto& napper = o.AddComponent<Napper>("napper", 0);
    auto& late = o.AddComponent<Probe>("late", 1);
    world.Frame(1.0 / 60);
    world.Frame(1.0 / 60);
    world.Frame(1.0 / 60);
    EXPECT_EQ(napper.updates, 1) << "at rest after its first Update";
    EXPECT_EQ(late.updates, 3);

    // Woken ahead of its turn: it runs in this very pass, and the pass goes on in order.
    calls.clear();
    // The order -1 puts this callback ahead of napper at 0, so the wake still reaches the running
    // pass.
    early.onUpdate = [&](Probe&) { napper.Wake(); };
    world.Frame(1.0 / 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"early.Update", "napper.Update", "late.Update"}));
    early.onUpdate = nullptr;

    // Woken after its turn: the next pass has it, once.
    calls.clear();
    // At order 1 the wake comes when the place of napper has gone by. The first frame therefore
    // has no napper entry, and the second has exactly one.
    late.onUpdate = [&](Probe&) { napper.Wake(); };
    world.Frame(1.0 / 60);
    late.onUpdate = nullptr;
    world.Frame(1.0 / 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"early.Update", "late.Update", "early.Update", "napper.Update",
                                               "late.Update"}));

    // Rested and woken again within one pass, it stays in the pass.
    ASSERT_EQ(napper.updates, 3);
    // Starting from 3 updates, the first frame wakes napper early (4), lets it rest, then wakes it
    // again from late. The second frame uses up that wake (5), and the third finds it at rest.
    early.onUpdate = [&](Probe&) { napper.Wake(); };
    late.onUpdate = [&](Probe&) { napper.Wake(); };
    world.Frame(1.0 / 60);
    early.onUpdate = nullptr;
    late.onUpdate = nullptr;
    world.Frame(1.0 / 60);
    world.Frame(1.0 / 60);
    EXPECT_EQ(napper.updates, 5) << "the frame after, unwoken, it runs once more and rests";
}

// Steps; rests after each step of its own when told to.
class Stepper : public Component {
public:
    explicit Stepper(int ord) : order(ord) {}
    int ExecutionOrder() const override { return order; }
    void Wake() { WakeUpdates(); }
    int order;
    int steps = 0;
    bool rests = false;
    std::function<void()> onStep;

protected:
    // The callback runs before the rest, so a step that wakes other components has done so by the
    // time this one leaves.
    void FixedUpdate() override {
        ++steps;
        if (onStep) onStep();
        if (rests) RestUpdates();
    }
};

TEST_F(LifecycleTest, AComponentAtRestSkipsTheFixedStepsTooAndAWakeInAStepCountsAtOnce) {
    Object& o = world.CreateObject("o");
    auto& early = o.AddComponent<Stepper>(-1);
    auto& parked = o.AddComponent<Stepper>(0);
    parked.rests = true;
    world.Frame(1.0 / 60);
    world.Frame(1.0 / 60);
    EXPECT_EQ(early.steps, 2);
    EXPECT_EQ(parked.steps, 1) << "at rest after its first step";
    // Cleared before the wake, so that the component stays in the steps afterwards instead of
    // resting again after one.
    parked.rests = false;
    early.onStep = [&] { parked.Wake(); };
    world.Frame(1.0 / 60);
    EXPECT_EQ(parked.steps, 2) << "woken by an earlier component in the step, it steps in it";
    early.onStep = nullptr;
    world.Frame(1.0 / 60);
    EXPECT_EQ(parked.steps, 3) << "and every step after";
}

// Switched off in any of three ways, a started component leaves both passes, so that no pass
// reads it while it is parked; switched back on, it returns in its place in the order.
TEST_F(LifecycleTest, ASwitchedOffComponentLeavesThePassesAndReturnsInOrder) {
    struct Way {
        const char* name;
        std::function<void(Object& parent, Object& own, Component& c, bool on)> set;
    };
    const Way ways[] = {
        {"its object", [](Object&, Object& own, Component&, bool on) { own.SetActive(on); }},
        {"its parent", [](Object& parent, Object&, Component&, bool on) { parent.SetActive(on); }},
        {"itself", [](Object&, Object&, Component& c, bool on) { c.SetEnabled(on); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        World w;
        // Holds early and late and is never switched, so they keep running while mid and stepper
        // are parked.
        Object& top = w.CreateObject("top");
        auto& early = top.AddComponent<Probe>("early", -1);
        auto& late = top.AddComponent<Probe>("late", 1);
        Object& parent = w.CreateObject("parent");
        Object& own = w.CreateObject("own");
        own.GetTransform().SetParent(&parent.GetTransform());
        auto& mid = own.AddComponent<Probe>("mid", 0);
        auto& stepper = own.AddComponent<Stepper>(0);
        w.Frame(1.0 / 60);
        // Lengths taken with everything running; the checks below compare against them, so they
        // hold whatever the world counts in these passes.
        const std::size_t updaters = w.UpdatePassLength();
        const std::size_t steppers = w.FixedUpdatePassLength();
        ASSERT_EQ(stepper.steps, 1);

        way.set(parent, own, mid, false);
        // The way "itself" switches just the component it is given, which is mid. Switching the
        // object or its parent takes stepper along.
        if (std::string(way.name) == "itself") stepper.SetEnabled(false);
        w.Frame(1.0 / 60);
        w.Frame(1.0 / 60);
        EXPECT_EQ(mid.updates, 1);
        EXPECT_EQ(stepper.steps, 1);
        EXPECT_EQ(w.UpdatePassLength(), updaters - 1) << "the parked component is not walked";
        EXPECT_EQ(w.FixedUpdatePassLength(), steppers - 1);

        // Switched on by an earlier component of the pass: it runs in this very pass, in order.
        std::vector<std::string> updates;
        // Redirects the probes to a local journal that covers this part alone.
        journal = &updates;
        early.onUpdate = [&](Probe&) {
            way.set(parent, own, mid, true);
            stepper.SetEnabled(true);
        };
        w.Frame(1.0 / 60);
        early.onUpdate = nullptr;
        // Switching mid on also logs OnEnable; only the order of the Updates is compared here.
        std::erase_if(updates, [](const std::string& e) { return e.find(".Update") == std::string::npos; });
        EXPECT_EQ(updates, (std::vector<std::string>{"early.Update", "mid.Update", "late.Update"}));
        w.Frame(1.0 / 60);
        // Stepper stood at 1 step. The frame that switched it on, during Update, had already done
        // its fixed step, so just the following frame adds one.
        EXPECT_EQ(stepper.steps, 2) << "back in the fixed steps from the next one";
        EXPECT_EQ(w.UpdatePassLength(), updaters);
        EXPECT_EQ(w.FixedUpdatePassLength(), steppers);

        // Off and on again by a later component: the next pass has it, once.
        way.set(parent, own, mid, false);
        w.Frame(1.0 / 60);
        updates.clear();
        // Order 1 is after mid at 0, so the first of the two frames runs early and late alone, and
        // the second runs all three.
        late.onUpdate = [&](Probe&) { way.set(parent, own, mid, true); };
        w.Frame(1.0 / 60);
        late.onUpdate = nullptr;
        w.Frame(1.0 / 60);
        // Must happen before the loop body ends: updates is destroyed before w, and probes dying
        // with w would otherwise log into a vector that is gone.
        journal = &calls;
        std::erase_if(updates, [](const std::string& e) { return e.find(".Update") == std::string::npos; });
        EXPECT_EQ(updates, (std::vector<std::string>{"early.Update", "late.Update", "early.Update", "mid.Update",
                                                     "late.Update"}));
    }
}

// A wake ahead of Start must neither be an error nor count as an extra run: after activation the
// component starts, updates once and rests as usual.
TEST_F(LifecycleTest, ComponentWokenBeforeItStartsJoinsThePassOnStart) {
    Object& o = world.CreateObject("o");
    o.SetActive(false);
    auto& napper = o.AddComponent<Napper>("napper");
    napper.Wake();  // not started, not at rest: nothing to do
    o.SetActive(true);
    world.Frame(1.0 / 60);
    EXPECT_EQ(napper.updates, 1);
    // Destroyed while at rest: the frame lists forget it.
    world.Destroy(o);
    calls.clear();
    // The destroy is carried out in this frame. A running component would still get one Update in
    // it, but this one is at rest and gets none, just a single OnDestroy.
    world.Frame(1.0 / 60);
    world.Frame(1.0 / 60);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "napper.Update"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "napper.OnDestroy"), 1);
}

// Scale applies first, then rotation, then position: the local (1, 0) doubles to (2, 0), turns by
// 90 degrees to (0, 2) and moves by (1, 1) to (1, 3).
TEST(TransformTest, WorldAndLocalValuesCompose) {
    World world;
    Object& a = world.CreateObject("a");
    a.GetTransform().SetPosition({1.0f, 1.0f, 0.0f});
    a.GetTransform().SetRotation(90.0f);
    a.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    Object& b = world.CreateObject("b", &a.GetTransform());
    b.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    EXPECT_NEAR(b.GetTransform().Position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(b.GetTransform().Position().y, 3.0f, 1e-5f);
    // Setting a world position has to store the matching local one. For the origin that is (-1,
    // -1) relative to a, turned back to (-1, 1) and halved to (-0.5, 0.5).
    b.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    const Vec3 back = a.GetTransform().InverseTransformPoint({0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(b.GetTransform().LocalPosition().x, back.x, 1e-5f);
    EXPECT_NEAR(b.GetTransform().LocalPosition().y, back.y, 1e-5f);
    b.GetTransform().SetParent(nullptr);
    EXPECT_NEAR(b.GetTransform().Position().x, 0.0f, 1e-5f) << "world position stays on reparenting";
    // With no local rotation b had 90 degrees from its parent alone, so detaching has to write
    // that value into b itself.
    EXPECT_NEAR(b.GetTransform().Rotation(), 90.0f, 1e-4f);
    // Up is a direction: (0, 1) turned by 90 degrees gives (-1, 0), and the scale of 2 does not
    // lengthen it.
    const Vec2 up = a.GetTransform().Up();
    EXPECT_NEAR(up.x, -1.0f, 1e-5f);
    EXPECT_NEAR(up.y, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace oink
