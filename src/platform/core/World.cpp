// The frame loop and object lifetime. Lists are never changed while walked: new components wait
// in `added` until the next frame, destroyed ones stay allocated until step 6.
#include "platform/core/World.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <stdexcept>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSystem.h"
#include "platform/device/AdService.h"
#include "platform/device/Application.h"
#include "platform/device/Haptics.h"
#include "platform/device/LinkOpener.h"
#include "platform/device/Network.h"
#include "platform/input/Input.h"
#include "platform/io/Preferences.h"
#include "platform/math/Random.h"
#include "platform/math/StateHash.h"
#include "platform/physics/Physics.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/TextLayout.h"

namespace oink {

namespace {
// Names the world constructed last: each constructor overwrites it, and a destructor clears it
// only if it still names that world, so ending an older world leaves a newer one current.
World* current = nullptr;
// Bounds the work of one frame. A frame of the full 1/3 s at time scale 1 owes 20 steps of 1/60 s,
// but only 8 run.
constexpr int MAX_STEPS_PER_FRAME = 8;
// Sums of frame times can land a hair under a whole step through rounding; this slack lets that
// step run now rather than a frame late.
constexpr double STEP_EPSILON = 1e-9;
}  // namespace

// Register gives each component its own sequence number, so two different components never tie.
// StartPending relies on that to bring duplicates together, and Rejoin to find one exact place.
bool World::RunsBefore(const Component* a, const Component* b) {
    return a->order != b->order ? a->order < b->order : a->sequence < b->sequence;
}

// These are defaulted here, not in the header, because deleting through a unique_ptr needs the
// complete service types, which the header only forward-declares.
Services::Services() = default;
Services::Services(Services&&) noexcept = default;
Services& Services::operator=(Services&&) noexcept = default;
Services::~Services() = default;

// Fills the empty services before building the world's own systems. The world becomes current
// last, so code run by those constructors cannot reach it through Current().
World::World(WorldConfig config, Services s) : services(std::move(s)) {
    if (!services.render) services.render = std::make_unique<NullRenderBackend>();
    if (!services.audio) services.audio = std::make_unique<NullAudioBackend>();
    if (!services.haptics) services.haptics = std::make_unique<DesktopHaptics>();
    if (!services.ads) services.ads = std::make_unique<FakeAdService>();
    if (!services.network) services.network = std::make_unique<SettingNetwork>(true);
    if (!services.links) services.links = std::make_unique<RecordingLinkOpener>();
    if (!services.application) services.application = std::make_unique<Application>();
    if (!services.preferences) services.preferences = std::make_unique<MemoryPreferences>();
    physics = std::make_unique<Physics>(config.gravity);
    random = std::make_unique<Random>(config.seed);
    input = std::make_unique<Input>();
    audio = std::make_unique<AudioSystem>();
    current = this;
}

// The world is still current while DestroyAll runs, so OnDestroy callbacks can use
// World::Current().
World::~World() {
    tearingDown = true;
    DestroyAll();
    if (current == this) current = nullptr;
}

// Unlike DestroyImmediate, this frees the memory before it returns, so call it between frames and
// not from a callback of a pass. The limit of 16 rounds ends the loop even if every OnDestroy
// creates another object.
void World::DestroyAll() {
    // OnDestroy may create or destroy objects; go round until every root is gone.
    for (int round = 0; round < 16; ++round) {
        bool any = false;
        // Walks by index because OnDestroy may append to the list. The Object reference survives
        // that growth, since only the owning pointers move.
        for (std::size_t i = 0; i < objects.size(); ++i) {
            Object& o = *objects[i];
            if (!o.destroyed && o.transform.Parent() == nullptr) {
                DestroyImmediate(o);
                any = true;
            }
        }
        if (!any) break;
    }
    singletons.fill(SingletonSlot{});
    pendingDestroy.clear();
    anyDestroyed = true;
    FreeDestroyed();
}

// A world must exist. Code that may run without one asks HasCurrent first, as RegisteredSingleton
// does.
World& World::Current() {
    assert(current != nullptr && "no world is running");
    return *current;
}

bool World::HasCurrent() { return current != nullptr; }

Object& World::CreateObject(std::string name, Transform* parent) {
    objects.push_back(std::make_unique<Object>(*this, std::move(name)));
    Object& o = *objects.back();
    if (parent != nullptr) o.transform.SetParent(parent, false);
    return o;
}

// The scope ends as the function returns, after the builder has set its fields and the pose is in
// place, so Awake sees the final position. Inside an outer build the wakes wait for that one
// instead.
Object& World::Instantiate(const Prefab& prefab, Vec3 position, float rotation, Transform* parent) {
    BuildScope scope(*this);
    Object& root = CreateObject(prefab.name, parent);
    if (prefab.build) prefab.build(root);
    root.transform.SetPosition(position);
    root.transform.SetRotation(rotation);
    return root;
}

// Queues a Ref rather than a pointer: if the object is queued twice, or destroyed directly before
// the frame ends, the Ref comes back empty and step 6 skips it.
void World::Destroy(Object& object) {
    if (object.destroyed) return;
    pendingDestroy.emplace_back(&object);
}

// The whole subtree is deactivated before the first OnDestroy runs. Objects and components are
// then only marked; FreeDestroyed releases them later.
void World::DestroyImmediate(Object& object) {
    if (object.destroyed) return;
    NoteHierarchyChange();
    if (object.ActiveInHierarchy()) object.DeactivateTree();
    // Children first so a parent's OnDestroy still finds its own components intact.
    struct Walker {
        static void Destroy(Object& o) {
            const auto& kids = o.transform.Children();
            for (std::size_t i = 0; i < kids.size(); ++i) {
                Object& child = kids[i]->GetObject();
                if (!child.destroyed) Destroy(child);
            }
            for (std::size_t i = 0; i < o.components.size(); ++i) {
                Component& c = *o.components[i];
                if (c.destroyed) continue;
                o.world->routines.StopAll(&c);
                // Set before OnDestroy so that a nested destroy skips this component and Activate
                // refuses it; clearing live makes a running pass step over it.
                c.destroyed = true;
                c.live = false;
                // A component that never woke, for instance one on an object that was never
                // active, gets no OnDestroy.
                if (c.awoken) c.OnDestroy();
                o.world->routines.StopAll(&c);  // OnDestroy may have started one
                c.Invalidate();
                // Comes after OnDestroy, so a slot that the callback filled with this component is
                // emptied too.
                o.world->ForgetSingleton(c);
                o.lookups.clear();
            }
            o.MarkDestroyed();
        }
    };
    Walker::Destroy(object);
    // Only the top of the subtree is unlinked, since its parent lives on and must not keep a
    // pointer to freed memory. Links inside the subtree go with it.
    if (Transform* p = object.transform.Parent()) {
        p->DetachChild(&object.transform);
        object.transform.parent = nullptr;
    }
    anyDestroyed = true;
}

Object* World::FindObject(std::string_view name) const {
    for (const auto& o : objects)
        if (!o->destroyed && o->name == name) return o.get();
    return nullptr;
}

// The size is read again on each turn, so objects that fn creates are visited in the same walk.
void World::ForEachObject(const std::function<void(Object&)>& fn) const {
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (!objects[i]->destroyed) fn(*objects[i]);
}

std::uint64_t World::StateHash() const {
    // Needs the namespace, because inside this member the plain name means the function itself.
    oink::StateHash hash;
    physics->AddToHash(hash);
    for (const std::uint64_t word : random->State()) hash.Add(word);
    // With the frame count included, ten frames of 1/60 s and five of 1/30 s feed different values
    // even if the bodies end up alike.
    hash.Add(time.FrameCount());
    hash.Add(time.Elapsed());
    hash.Add(time.UnscaledElapsed());
    hash.Add(time.TimeScale());
    return hash.Value();
}

std::size_t World::ObjectCount() const {
    return static_cast<std::size_t>(
        std::count_if(objects.begin(), objects.end(), [](const auto& o) { return !o->destroyed; }));
}

namespace {
std::size_t singletonTypes = 0;  // slots handed out so far, for the whole process
}

// CachedSlot calls this once per type through a static local. Slots 0 to 31 are handed out; a
// thirty-third type throws and leaves the count as it was.
std::size_t World::NextSingletonSlot() {
    if (singletonTypes == SINGLETON_SLOTS) throw std::length_error("World: more singleton types than SINGLETON_SLOTS");
    return singletonTypes++;
}

// Compares addresses only, so no type is needed, and goes on after a match because one instance
// may be cached under several types.
void World::ForgetSingleton(const Trackable& target) {
    for (std::size_t i = 0; i < singletonTypes; ++i)
        if (singletons[i].instance == &target) singletons[i] = SingletonSlot{};
}

// The component may wake before it is merged, but its Start waits until MergeAdded has put it in
// the sorted list.
void World::Register(Component& c) {
    c.sequence = nextSequence++;
    added.push_back(&c);
}

void World::RequestActivation(Component& c) {
    if (Building()) {
        pendingActivation.push_back(&c);
    } else {
        Activate(c);
    }
}

// May run many times for one component, as it is switched off and on: the flags keep Awake to a
// single run and OnEnable from repeating while it is in force. Awake runs even if the component
// itself is disabled.
void World::Activate(Component& c) {
    if (c.destroyed || !c.object->ActiveInHierarchy()) return;
    if (!c.awoken) {
        c.awoken = true;
        c.Awake();
        // Checked again because Awake may have destroyed the component or switched its object off.
        if (c.destroyed || !c.object->ActiveInHierarchy()) return;
    }
    if (c.enabled && !c.enableCalled) {
        c.enableCalled = true;
        c.OnEnable();
    }
    if (!c.started) startCandidates.push_back(&c);
}

// Only the outermost scope wakes anything; an inner one just lowers the depth.
void World::EndBuild() {
    assert(buildDepth > 0);
    if (--buildDepth > 0) return;
    // Activations requested while a batch wakes (an Awake that adds components or builds
    // templates) join the next batch, so their builders can set fields first.
    while (!pendingActivation.empty()) {
        std::vector<Component*> batch;
        batch.swap(pendingActivation);
        // Keeps Building() true during the batch, so new requests are queued. A scope opened by an
        // Awake goes from 1 to 2 and back to 1, and so returns early instead of draining the queue
        // from within.
        ++buildDepth;
        for (Component* c : batch) Activate(*c);
        --buildDepth;
    }
}

void World::MergeAdded() {
    if (added.empty()) return;
    for (Component* c : added) {
        if (c->destroyed) continue;
        components.push_back(c);
        c->merged = true;
        if (!c->started) startCandidates.push_back(c);
    }
    added.clear();
    // Comparing order alone is enough: newcomers are appended in creation order and a stable sort
    // keeps ties as they stand. With orders 0, 5 and a new 0, the newcomer lands between the two.
    std::stable_sort(components.begin(), components.end(),
                     [](const Component* a, const Component* b) { return a->order < b->order; });
}

void World::StartPending() {
    if (startCandidates.empty()) return;
    // The pass starts them in the order of every pass, as a walk over all components would.
    startWork.swap(startCandidates);
    std::sort(startWork.begin(), startWork.end(), RunsBefore);
    // Activate and MergeAdded can both list the same component; unique drops only neighbours,
    // hence the sort first.
    startWork.erase(std::unique(startWork.begin(), startWork.end()), startWork.end());
    for (std::size_t i = 0; i < startWork.size(); ++i) {
        Component* c = startWork[i];
        // Not yet in the list: it becomes a candidate again when it joins.
        if (!c->merged || c->started || !c->IsActiveAndEnabled()) continue;
        c->started = true;
        // Joining before Start lets the component take part in the passes that follow in this same
        // frame.
        JoinCallLists(*c);
        c->Start();
        if (startCandidates.empty()) continue;
        // Activated by that Start: those after it in the order start in this pass, as the walk
        // would reach them; those before it wait for the next pass.
        // Candidates are sorted when a pass takes them, so their order here does not matter.
        const auto later = std::partition(startCandidates.begin(), startCandidates.end(),
                                          [c](const Component* x) { return !RunsBefore(c, x); });
        if (later == startCandidates.end()) continue;
        // If a component of order 10 activates ones of order 5 and 20, the 20 is added here and
        // starts in this pass while the 5 stays a candidate. One that was already waiting may now
        // appear twice; the started check skips the second.
        startWork.insert(startWork.end(), later, startCandidates.end());
        startCandidates.erase(later, startCandidates.end());
        std::sort(startWork.begin() + static_cast<std::ptrdiff_t>(i + 1), startWork.end(), RunsBefore);
    }
    startWork.clear();
}

void World::JoinCallLists(Component& c) {
    if (!c.atRest) RejoinCallLists(c);
}

void World::RejoinCallLists(Component& c) {
    if ((c.calls & Component::CALLS_UPDATE) != 0 && !c.inUpdates) {
        Rejoin(updates, c);
        c.inUpdates = true;
    }
    if ((c.calls & Component::CALLS_FIXED_UPDATE) != 0 && !c.inFixedUpdates) {
        Rejoin(fixedUpdates, c);
        c.inFixedUpdates = true;
    }
}

// The list must already be sorted. With B at cursor 1 in A, B, C, an insertion at 0 or 1 moves the
// cursor to 2, so B is not called twice; one at 2 leaves it, and the newcomer is called next.
void World::Rejoin(CallList& list, Component& c) {
    const auto at = std::upper_bound(list.items.begin(), list.items.end(), &c, RunsBefore);
    // Going in at or before the component being called moves it one place on.
    if (list.walking && static_cast<std::size_t>(at - list.items.begin()) <= list.cursor) ++list.cursor;
    list.items.insert(at, &c);
}

// Must not run during a walk, as erasing would shift items under the cursor. Clearing the flag is
// what lets RejoinCallLists insert the component again.
void World::DropIdle(CallList& list, bool Component::*member) {
    std::erase_if(list.items, [member](Component* c) {
        if (c->live && !c->atRest) return false;
        c->*member = false;
        return true;
    });
}

// The lists of plain pointers are purged before the objects, because the test reads each component
// and components are freed with their object. startWork is left out since StartPending empties it.
void World::FreeDestroyed() {
    if (!anyDestroyed) return;
    anyDestroyed = false;
    auto dead = [](const Component* c) { return c->destroyed; };
    std::erase_if(components, dead);
    std::erase_if(updates.items, dead);
    std::erase_if(fixedUpdates.items, dead);
    std::erase_if(added, dead);
    std::erase_if(pendingActivation, dead);
    std::erase_if(startCandidates, dead);
    std::erase_if(objects, [](const std::unique_ptr<Object>& o) { return o->destroyed; });
}

void World::Frame(double realDt) {
    // 1. Input.
    input->BeginFrame();
    // Runs before the clock advances, so UI callbacks still read the previous frame's DeltaTime.
    if (pointerRouter) pointerRouter(*this);

    // 2. Time.
    time.BeginFrame(realDt);
    // Merging comes first because StartPending skips components that are not yet in the list.
    MergeAdded();
    StartPending();

    // 3. Physics at fixed steps of scaled time.
    accumulator += time.DeltaTimeExact();
    int steps = 0;
    // A 1/30 s frame on an empty accumulator runs two steps; at time scale 0 nothing is added.
    while (accumulator + STEP_EPSILON >= Time::FIXED_STEP && steps < MAX_STEPS_PER_FRAME) {
        fixedUpdates.walking = true;
        for (fixedUpdates.cursor = 0; fixedUpdates.cursor < fixedUpdates.items.size(); ++fixedUpdates.cursor) {
            Component* c = fixedUpdates.items[fixedUpdates.cursor];
            if (c->live && !c->atRest) {
                c->FixedUpdate();
            } else {
                anyOutOfPass = true;  // leaves the list after the pass
            }
        }
        fixedUpdates.walking = false;
        physics->Step(static_cast<float>(Time::FIXED_STEP));
        physics->DispatchContacts();
        accumulator -= Time::FIXED_STEP;
        ++steps;
    }
    // The touches are felt in the steps; game time too short for one keeps them for the next frame.
    if (steps == 0 && time.DeltaTimeExact() > 0.0) input->SampleNotFelt();
    // After a 1/3 s frame, 12 of the 20 steps owed are still left; whole steps are dropped and
    // only the remainder is kept, though Elapsed has advanced by the full frame.
    if (accumulator >= Time::FIXED_STEP) accumulator = std::fmod(accumulator, Time::FIXED_STEP);  // fell behind
    // A step taken thanks to STEP_EPSILON can leave a tiny negative remainder, which would make
    // the interpolation fraction negative.
    if (accumulator < 0.0) accumulator = 0.0;
    interpolationAlpha = static_cast<float>(accumulator / Time::FIXED_STEP);

    // 4. Start, then Update.
    StartPending();
    updates.walking = true;
    for (updates.cursor = 0; updates.cursor < updates.items.size(); ++updates.cursor) {
        Component* c = updates.items[updates.cursor];
        if (c->live && !c->atRest) {
            c->Update();
        } else {
            anyOutOfPass = true;
        }
    }
    updates.walking = false;
    // One flag serves both lists, and by now both walks are over, so erasing is allowed.
    if (anyOutOfPass) {
        anyOutOfPass = false;
        DropIdle(updates, &Component::inUpdates);
        DropIdle(fixedUpdates, &Component::inFixedUpdates);
    }

    // 5. Routines.
    routines.ResumeDue();

    // Audio voices and the device's own clocks advance in real time.
    audio->Advance(time.UnscaledDeltaTime());
    services.audio->Consume(*audio);
    services.ads->Advance(time.UnscaledDeltaTime());

    // 6. Deferred destruction.
    for (std::size_t i = 0; i < pendingDestroy.size(); ++i)
        if (Object* o = pendingDestroy[i].Get()) DestroyImmediate(*o);
    // The loop reads the size each time, so objects queued by an OnDestroy during it are destroyed
    // in this frame as well.
    pendingDestroy.clear();
    FreeDestroyed();

    // 7. Render.
    services.render->Render(*this);
}

}  // namespace oink
