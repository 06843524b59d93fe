// The world owns every object and runs the frame:
//   1 input, 2 time, 3 fixed physics steps (FixedUpdate, Box2D step, contacts), 4 Start and Update,
//   5 routines, 6 deferred destruction, 7 render.
// One world is current at a time (World::Current); tests build a fresh world per case.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Time.h"
#include "platform/math/Vector.h"

namespace oink {

class Physics;
class Random;
class Input;
class AudioSystem;
class RenderBackend;
class AudioBackend;
class Haptics;
class AdService;
class Network;
class LinkOpener;
class Application;
class Preferences;
class TextMetrics;

/// Device and output services. Any left empty gets its null or desktop default from the world,
/// except text, which stays empty where no font was found.
struct Services {
    Services();
    Services(Services&&) noexcept;
    Services& operator=(Services&&) noexcept;
    ~Services();

    std::unique_ptr<RenderBackend> render;
    std::unique_ptr<AudioBackend> audio;
    std::unique_ptr<Haptics> haptics;
    std::unique_ptr<AdService> ads;
    std::unique_ptr<Network> network;
    std::unique_ptr<LinkOpener> links;
    std::unique_ptr<Application> application;
    std::unique_ptr<Preferences> preferences;
    /// The measures of the font text is drawn in, for laying text out before it is drawn.
    std::unique_ptr<TextMetrics> text;
};

struct WorldConfig {
    std::uint64_t seed = 0;
    Vec2 gravity{0.0f, -9.81f};
};

class World {
public:
    explicit World(WorldConfig config = {}, Services services = {});
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    /// Destroys every object (OnDisable and OnDestroy run), then the services.
    ~World();

    /// The world being run; set by the constructor, cleared by the destructor.
    [[nodiscard]] static World& Current();
    [[nodiscard]] static bool HasCurrent();

    /// Runs one frame of realDt seconds (capped at Time::MAX_FRAME).
    void Frame(double realDt);

    /// A new root object, active. Its components wake as they are added (or at the end of a build).
    Object& CreateObject(std::string name, Transform* parent = nullptr);
    /// Builds the template at a world position and rotation (degrees), under parent if given.
    Object& Instantiate(const Prefab& prefab, Vec3 position, float rotation = 0.0f, Transform* parent = nullptr);
    /// Destroys the object and its subtree at the end of the frame.
    void Destroy(Object& object);
    /// Destroys the object and its subtree now: callbacks run and Refs empty at once; memory is
    /// freed at the end of the frame, so a pass that is walking the object stays safe.
    void DestroyImmediate(Object& object);

    /// Destroys every object now and forgets the singletons: the world is empty, its services and
    /// clocks stay. Used to load a scene afresh.
    void DestroyAll();

    /// While a BuildScope lives, Awake and OnEnable of new or activated components wait for it to end.
    class BuildScope {
    public:
        explicit BuildScope(World& w) : world(w) { ++world.buildDepth; }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
        ~BuildScope() { world.EndBuild(); }

    private:
        World& world;
    };
    [[nodiscard]] bool Building() const { return buildDepth > 0; }

    /// The first component of type T on a live object that is active in the hierarchy.
    template <class T>
    [[nodiscard]] T* FindFirst() const {
        for (const auto& o : objects)
            if (!o->IsDestroyed() && o->ActiveInHierarchy())
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    /// The first live root or child object with this name, active or not.
    [[nodiscard]] Object* FindObject(std::string_view name) const;

    /// A singleton's registered instance, kept in the world itself: read every frame, so it is an
    /// index into a table and one pointer, no hashing and no hop. The world empties the slot when
    /// the instance is destroyed.
    struct SingletonSlot {
        Trackable* instance = nullptr;
        /// For the slot's type to use as it likes (the camera: the hierarchy version at which it
        /// last saw its instance active).
        std::uint64_t checkedAt = 0;
    };
    template <class T>
    [[nodiscard]] SingletonSlot& CachedSlot() {
        static const std::size_t index = NextSingletonSlot();
        return singletons[index];
    }
    /// The registered instance of T, or nullptr (none, or destroyed since).
    template <class T>
    [[nodiscard]] T* Cached() {
        return static_cast<T*>(CachedSlot<T>().instance);
    }
    /// Registers the instance of T (nullptr or a destroyed one leaves the slot empty).
    template <class T>
    void Cache(T* instance) {
        CachedSlot<T>().instance = instance != nullptr && instance->IsAlive() ? instance : nullptr;
    }

    /// Changes whenever an object is switched, moved to another parent, created under one, given a
    /// component or destroyed, or a component is switched: code that keeps what it found in the
    /// hierarchy can tell that it still holds.
    [[nodiscard]] std::uint64_t HierarchyVersion() const { return hierarchyVersion; }
    void NoteHierarchyChange() { ++hierarchyVersion; }
    /// Counts writes to watched transforms (Transform::Watch).
    [[nodiscard]] std::uint64_t WatchedPoseWrites() const { return watchedPoseWrites; }
    void NoteWatchedPoseWrite() { ++watchedPoseWrites; }

    [[nodiscard]] Time& GetTime() { return time; }
    [[nodiscard]] const Time& GetTime() const { return time; }
    [[nodiscard]] RoutineScheduler& Routines() { return routines; }
    [[nodiscard]] Physics& GetPhysics() { return *physics; }
    [[nodiscard]] Random& GetRandom() { return *random; }
    [[nodiscard]] Input& GetInput() { return *input; }
    [[nodiscard]] AudioSystem& GetAudio() { return *audio; }
    [[nodiscard]] RenderBackend& GetRender() { return *services.render; }
    [[nodiscard]] Haptics& GetHaptics() { return *services.haptics; }
    [[nodiscard]] AdService& GetAds() { return *services.ads; }
    [[nodiscard]] Network& GetNetwork() { return *services.network; }
    [[nodiscard]] LinkOpener& GetLinks() { return *services.links; }
    [[nodiscard]] Application& GetApplication() { return *services.application; }
    [[nodiscard]] Preferences& GetPreferences() { return *services.preferences; }
    /// The font's measures; nullptr when there is no font.
    [[nodiscard]] TextMetrics* GetText() { return services.text.get(); }

    /// Called in step 1 of every frame, after input is sampled, to deliver pointer events to the UI.
    void SetPointerRouter(std::function<void(World&)> router) { pointerRouter = std::move(router); }
    /// Fraction of a physics step that the accumulator holds after this frame's steps, for rendering.
    [[nodiscard]] float InterpolationAlpha() const { return interpolationAlpha; }
    /// A hash of what decides the game from here on: every body's pose, velocity and switch, the
    /// random generator's state, the clocks and the time scale. Two seeded runs agree frame for
    /// frame exactly when their hashes do; a replay checks its end against it.
    [[nodiscard]] std::uint64_t StateHash() const;
    /// Every object, in creation order, destroyed ones excluded.
    void ForEachObject(const std::function<void(Object&)>& fn) const;
    [[nodiscard]] std::size_t ObjectCount() const;
    /// How many components the Update and the FixedUpdate pass walk: what runs, not what is parked.
    [[nodiscard]] std::size_t UpdatePassLength() const { return updates.items.size(); }
    [[nodiscard]] std::size_t FixedUpdatePassLength() const { return fixedUpdates.items.size(); }

private:
    friend class Object;
    friend class Component;

    /// Slot numbers are handed out per type for the whole process; each world keeps its own slots.
    /// More types than the table holds is a build fault: it throws at the first look-up.
    static constexpr std::size_t SINGLETON_SLOTS = 32;
    static std::size_t NextSingletonSlot();
    /// Empties any singleton slot that holds this target; called as it is destroyed.
    void ForgetSingleton(const Trackable& target);
    void Register(Component& component);
    void RequestActivation(Component& component);
    void Activate(Component& component);
    void EndBuild();
    void MergeAdded();
    void StartPending();
    /// Puts a component that has just started into the lists of the calls its type has.
    void JoinCallLists(Component& component);
    /// The order of every pass: execution order, then creation.
    static bool RunsBefore(const Component* a, const Component* b);
    void FreeDestroyed();
    /// A list a pass walks, and where the walk is while it runs.
    struct CallList {
        std::vector<Component*> items;
        std::size_t cursor = 0;
        bool walking = false;
    };
    /// Components at rest, switched off or on an inactive object leave the lists after a pass, so
    /// that no pass reads them; woken or switched back on, started ones go back in order.
    void NoteRest() { anyOutOfPass = true; }
    void RejoinCallLists(Component& component);
    static void Rejoin(CallList& list, Component& component);
    static void DropIdle(CallList& list, bool Component::*member);

    Time time;
    RoutineScheduler routines{time};
    Services services;
    std::unique_ptr<Physics> physics;
    std::unique_ptr<Random> random;
    std::unique_ptr<Input> input;
    std::unique_ptr<AudioSystem> audio;

    std::vector<std::unique_ptr<Object>> objects;
    std::vector<Component*> components;  // sorted by execution order, then creation
    // Started components whose type has the call, in the same order; checked for active and
    // enabled as they are walked (a flag read each).
    CallList updates;
    CallList fixedUpdates;
    std::vector<Component*> added;       // created since the last frame began
    std::vector<Component*> pendingActivation;
    // Components that may be waiting for their Start: activated, or joined the list, since the
    // last Start pass. Only these can start, so the pass need not walk every component.
    std::vector<Component*> startCandidates;
    std::vector<Component*> startWork;  // the pass's own, kept for its capacity
    std::vector<Ref<Object>> pendingDestroy;
    std::array<SingletonSlot, SINGLETON_SLOTS> singletons{};
    std::function<void(World&)> pointerRouter;
    std::uint64_t nextSequence = 1;
    std::uint64_t hierarchyVersion = 0;
    std::uint64_t watchedPoseWrites = 0;
    double accumulator = 0.0;
    float interpolationAlpha = 0.0f;
    int buildDepth = 0;
    bool anyOutOfPass = false;
    bool anyDestroyed = false;
    bool tearingDown = false;
};

}  // namespace oink
