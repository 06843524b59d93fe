// Component state switches and routine plumbing; the lifecycle calls themselves come from World.
#include "platform/core/Component.h"

#include <cstdio>

#include "platform/core/World.h"

namespace oink {

// Changes a component's flags before telling the world, which holds the call lists, so that
// whatever runs next sees the new state; routines go to the world's scheduler with the component
// as their owner.
Component::~Component() = default;

Transform& Component::GetTransform() const { return object->GetTransform(); }
World& Component::GetWorld() const { return object->GetWorld(); }
const Time& Component::GetTime() const { return object->GetWorld().GetTime(); }


void Component::SetEnabled(bool value) {
    if (enabled == value || destroyed) return;
    enabled = value;
    live = value && object->ActiveInHierarchy();
    if (live && started && !atRest) object->GetWorld().RejoinCallLists(*this);
    object->GetWorld().NoteHierarchyChange();
    // On an inactive object only the flags change; ActivateTree requests activation for its
    // components once the object becomes active.
    if (!object->ActiveInHierarchy()) return;
    if (value) {
        object->GetWorld().RequestActivation(*this);
    } else if (enableCalled) {
        // Cleared before the call, so an OnDisable that deactivates its own object does not bring
        // on a second OnDisable.
        enableCalled = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed || !object->ActiveInHierarchy()) {
        std::fprintf(stderr, "routine not started: object '%s' is inactive\n", object->Name().c_str());
        return {};  // the routine's frame is destroyed with `routine`
    }
    return object->GetWorld().Routines().Start(this, std::move(routine));
}

void Component::RestUpdates() {
    // A type with neither call has no pass to leave, so its atRest stays false.
    if (atRest || (calls & (CALLS_UPDATE | CALLS_FIXED_UPDATE)) == 0) return;
    atRest = true;
    object->GetWorld().NoteRest();
}

void Component::WakeUpdates() {
    if (!atRest) return;
    atRest = false;
    // A component that has not started yet only loses the flag here.
    if (started && !destroyed) object->GetWorld().RejoinCallLists(*this);
}

void Component::StopRoutine(RoutineHandle handle) { object->GetWorld().Routines().Stop(handle); }

void Component::StopAllRoutines() { object->GetWorld().Routines().StopAll(this); }

}  // namespace oink
