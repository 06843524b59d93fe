// Base of every behaviour. The world calls, in this order over a component's life:
// Awake (first time its object is active in the hierarchy), OnEnable, Start (before its first
// FixedUpdate or Update), then FixedUpdate every physics step and Update every frame,
// OnCollisionEnter / OnTriggerEnter after the step that began a contact, OnDisable, OnDestroy.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace oink {

class Object;
class Transform;
class World;
class Time;
class Collider;
struct Collision;

class Component : public Trackable {
public:
    ~Component() override;

    [[nodiscard]] Object& GetObject() const { return *object; }
    [[nodiscard]] Transform& GetTransform() const;
    [[nodiscard]] World& GetWorld() const;
    [[nodiscard]] const Time& GetTime() const;

    [[nodiscard]] bool Enabled() const { return enabled; }
    /// Switches the component; OnEnable/OnDisable follow if its object is active in the hierarchy.
    void SetEnabled(bool value);
    /// Enabled and on an object that is active in the hierarchy.
    [[nodiscard]] bool IsActiveAndEnabled() const;
    /// Left out of the frame's Update and FixedUpdate passes until woken (see RestUpdates).
    [[nodiscard]] bool UpdatesAtRest() const { return atRest; }
    /// Its type has OnCollisionEnter or OnTriggerEnter of its own: contacts are delivered only
    /// to such components.
    [[nodiscard]] bool HearsContacts() const { return (calls & CALLS_CONTACTS) != 0; }

    template <class T>
    [[nodiscard]] T* GetComponent() const;

    /// Runs the routine at once up to its first wait. Refused (empty handle, logged) while the
    /// object is inactive. Deactivating or destroying the object ends the routine.
    RoutineHandle StartRoutine(Routine routine);
    /// Ends the routine early and frees its frame. An empty or finished handle is ignored.
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    /// Lower numbers run first in every pass of the frame; equal numbers run in creation order.
    [[nodiscard]] virtual int ExecutionOrder() const { return 0; }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnDestroy() {}

    /// Leaves the frame's Update and FixedUpdate passes until WakeUpdates: for a component that
    /// has nothing to do until something calls it (an effect whose last particle has died, a
    /// pooled body parked). It still gets its other calls. A call running now finishes as usual.
    void RestUpdates();
    /// Back into those passes, in its place by execution order; woken during a pass ahead of the
    /// component being called, it is called in this very pass, as if it had never been at rest.
    void WakeUpdates();

private:
    friend class Object;
    friend class World;
    friend class Physics;

    static constexpr std::uint8_t CALLS_UPDATE = 1;
    static constexpr std::uint8_t CALLS_FIXED_UPDATE = 2;
    static constexpr std::uint8_t CALLS_CONTACTS = 4;  // OnCollisionEnter or OnTriggerEnter

    Object* object = nullptr;
    std::uint64_t sequence = 0;
    int order = 0;
    std::uint8_t calls = CALLS_UPDATE | CALLS_FIXED_UPDATE | CALLS_CONTACTS;  // set by AddComponent from the type
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enableCalled = false;  // OnEnable delivered and OnDisable not yet
    bool destroyed = false;
    // What IsActiveAndEnabled answers (enabled, not destroyed, its object active in the
    // hierarchy), kept up to date as any of those changes: the frame's passes read it from the
    // component alone instead of from its object.
    bool live = false;
    bool merged = false;          // in the world's component list (it joins as the next frame begins)
    bool atRest = false;          // skipped by the Update and FixedUpdate passes (RestUpdates)
    bool inUpdates = false;       // in the world's Update list
    bool inFixedUpdates = false;  // in its FixedUpdate list
};

}  // namespace oink

// Object needs Component complete; including either header gives both.
#include "platform/core/Object.h"
