// Parameter storage and the controller's clock. Maps are searched with the string_view first so
// that setting a known parameter never builds a std::string.
#include "platform/animation/Animator.h"

#include "platform/animation/AnimatorStateMachine.h"
#include "platform/animation/StateMachineController.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/io/Log.h"

namespace oink {

namespace {
// True when the stored value is new.
template <class Map, class Value>
bool Store(Map& map, std::string_view name, Value value) {
    if (auto it = map.find(name); it != map.end()) {
        if (it->second == value) return false;
        it->second = value;
    } else {
        map.emplace(name, value);
    }
    return true;
}

template <class Map>
auto Read(const Map& map, std::string_view name) -> typename Map::mapped_type {
    const auto it = map.find(name);
    return it == map.end() ? typename Map::mapped_type{} : it->second;
}
}  // namespace

void Animator::Changed() {
    ++parameterVersion;
    // Without a controller nothing reads the parameters as it ticks; setting one wakes it anyway.
    if (controller) WakeUpdates();
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Store(bools, name, value)) Changed();
}
bool Animator::GetBool(std::string_view name) const { return Read(bools, name); }
void Animator::SetInteger(std::string_view name, int value) {
    if (Store(integers, name, value)) Changed();
}
int Animator::GetInteger(std::string_view name) const { return Read(integers, name); }

void Animator::SetTrigger(std::string_view name) {
    auto it = triggers.find(name);
    if (it == triggers.end()) it = triggers.emplace(name, Trigger{}).first;
    it->second.pending = true;
    ++it->second.fired;
    Changed();
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto it = triggers.find(name); it != triggers.end() && it->second.pending) {
        it->second.pending = false;
        Changed();
    }
}

bool Animator::IsTriggerPending(std::string_view name) const { return Read(triggers, name).pending; }
int Animator::TriggerCount(std::string_view name) const { return Read(triggers, name).fired; }

bool Animator::ConsumeTrigger(std::string_view name) {
    auto it = triggers.find(name);
    if (it == triggers.end() || !it->second.pending) return false;
    it->second.pending = false;
    Changed();
    return true;
}

const bool* Animator::BoolSlot(std::string_view name) const {
    const auto it = bools.find(name);
    return it == bools.end() ? nullptr : &it->second;
}

const int* Animator::IntegerSlot(std::string_view name) const {
    const auto it = integers.find(name);
    return it == integers.end() ? nullptr : &it->second;
}

const bool* Animator::TriggerPendingSlot(std::string_view name) const {
    const auto it = triggers.find(name);
    return it == triggers.end() ? nullptr : &it->second.pending;
}

void Animator::SetStateMachine(std::shared_ptr<const AnimatorStateMachine> machine) {
    std::string error;
    if (machine != nullptr && !machine->Validate(&error))
        Log::Line("animator on '" + GetObject().Name() + "' cannot play its state machine: " + error);
    if (machine != nullptr) DeclareParameters(*machine);
    SetController(std::make_unique<StateMachineController>(std::move(machine)));
    // Set on an animator that is already awake: its object's tree is complete now.
    if (awake && !ticking) BindMachine();
}

void Animator::DeclareParameters(const AnimatorStateMachine& machine) {
    for (const AnimatorParameter& p : machine.parameters) {
        switch (p.type) {
            case AnimatorParameterType::Bool: bools.try_emplace(p.name, false); break;
            case AnimatorParameterType::Int: integers.try_emplace(p.name, 0); break;
            case AnimatorParameterType::Trigger: triggers.try_emplace(p.name, Trigger{}); break;
        }
    }
}

void Animator::BindMachine() {
    if (auto* machine = dynamic_cast<StateMachineController*>(controller.get())) machine->Bind(*this);
}

void Animator::Awake() {
    awake = true;
    BindMachine();
}

void Animator::SetController(std::unique_ptr<AnimatorController> c) {
    // A clip event handler may swap the controller while it ticks: the swap waits for the tick.
    if (ticking) {
        pendingController = std::move(c);
        replacePending = true;
        return;
    }
    controller = std::move(c);
    WakeUpdates();
}

std::span<const AnimatorParameter> Animator::DefinedParameters() const {
    return controller ? controller->Parameters() : std::span<const AnimatorParameter>{};
}

std::string_view Animator::CurrentState() const { return controller ? controller->CurrentState() : std::string_view{}; }

void Animator::ResetParameters() {
    // Values go back in place; the entries stay, so the next set of the same name allocates nothing.
    for (auto& entry : bools) entry.second = false;
    for (auto& entry : integers) entry.second = 0;
    for (auto& entry : triggers) entry.second.pending = false;
    Changed();
}

void Animator::OnEnable() {
    if (!wasDisabled) return;
    wasDisabled = false;
    if (!controller) return;
    ticking = true;
    controller->Reset(*this);
    EndTick();
    WakeUpdates();
}

void Animator::OnDisable() {
    wasDisabled = true;
    // Still enabled here means the object was hidden rather than the animator switched off.
    if (Enabled()) ResetParameters();
}

void Animator::Update() {
    if (!controller) {
        // Nothing to play (an animator only code sets parameters on): no pass need visit it
        // until it is given a controller.
        RestUpdates();
        return;
    }
    const Time& time = GetTime();
    const float dt = unscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime();
    ticking = true;
    controller->Tick(*this, dt * speed);
    EndTick();
    if (controller && controller->AtRest()) RestUpdates();
}

void Animator::EndTick() {
    ticking = false;
    if (replacePending) {
        replacePending = false;
        controller = std::move(pendingController);
        WakeUpdates();
    }
}

}  // namespace oink
