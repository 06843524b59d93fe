// The state machine's clock. Time is kept in doubles so that a clip's end and its events land on
// the frame a sum of frame times reaches them.
#include "platform/animation/StateMachineController.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorStateMachine.h"
#include "platform/core/Object.h"
#include "platform/io/Log.h"

namespace oink {

namespace {
// A very long frame on a very short looping clip must not spin through thousands of loops.
constexpr int MAX_LOOPS_PER_TICK = 8;
constexpr double TIME_EPSILON = 1e-6;
// Below this many loops, loops * length is exact for a float length (24 + 28 bits fit in 53).
constexpr double EXACT_LOOPS = 268435456.0;  // 2^28
}  // namespace

StateMachineController::StateMachineController(std::shared_ptr<const AnimatorStateMachine> m) {
    std::string error;
    if (m != nullptr && m->Validate(&error)) machine = std::move(m);
}

std::span<const AnimatorParameter> StateMachineController::Parameters() const {
    return machine ? std::span<const AnimatorParameter>(machine->parameters) : std::span<const AnimatorParameter>{};
}

std::string_view StateMachineController::CurrentState() const {
    return machine && current >= 0 ? std::string_view(machine->states[static_cast<std::size_t>(current)].name)
                                   : std::string_view{};
}

double StateMachineController::NormalizedTime() const {
    if (current < 0) return 0.0;
    const float length = lengths[static_cast<std::size_t>(current)];
    return length > 0.0f ? time / length : 1.0;
}

void StateMachineController::ResolveConditions(const Animator& animator) {
    conditionSlots.clear();
    firstSlot.clear();
    for (const AnimatorTransition& t : machine->transitions) {
        firstSlot.push_back(conditionSlots.size());
        for (const AnimatorCondition& c : t.conditions) {
            const void* slot = nullptr;
            switch (c.test) {
                case AnimatorCondition::Test::IsTrue:
                case AnimatorCondition::Test::IsFalse: slot = animator.BoolSlot(c.parameter); break;
                case AnimatorCondition::Test::Triggered: slot = animator.TriggerPendingSlot(c.parameter); break;
                default: slot = animator.IntegerSlot(c.parameter); break;
            }
            conditionSlots.push_back(slot);
        }
    }
}

void StateMachineController::Bind(Animator& animator) {
    if (!machine) return;
    bound = true;
    holding = false;
    quiet = false;
    boundTo = &animator;
    ResolveConditions(animator);
    const std::size_t n = machine->states.size();
    ListCandidates();
    bindings.assign(n, ClipBinding{});
    lengths.assign(n, 0.0f);
    missing.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const AnimatorState& state = machine->states[i];
        if (!state.clip) continue;
        bindings[i].Bind(*state.clip, animator.GetObject());
        lengths[i] = state.clip->Length();
        for (const std::string& line : bindings[i].Missing()) {
            missing.push_back("state '" + state.name + "': " + line);
            Log::Line("animator on '" + animator.GetObject().Name() + "': " + missing.back());
        }
    }
}

float StateMachineController::PoseTime() const {
    const AnimatorState& state = machine->states[static_cast<std::size_t>(current)];
    const double length = lengths[static_cast<std::size_t>(current)];
    if (length <= 0.0) return 0.0f;
    return static_cast<float>(state.loop ? Wrap(time, length) : std::min(time, length));
}

double StateMachineController::Wrap(double t, double length) const {
    // The clock moves on by less than a loop a frame. With the count of whole loops right, t minus
    // them is the remainder exactly (it is representable, so the subtraction rounds to it), and a
    // count one off puts the difference outside [0, length): a step or two finds the count.
    double r = t - loops * length;
    for (int step = 0; step < 4 && (r >= length || r < 0.0); ++step) {
        loops += r >= length ? 1.0 : -1.0;
        r = t - loops * length;
    }
    if (r >= 0.0 && r < length && loops >= 0.0 && loops < EXACT_LOOPS) return r;
    // A long jump (or a clock past counting): fmod itself, and the count from it.
    r = std::fmod(t, length);
    loops = std::round((t - r) / length);
    return r;
}

void StateMachineController::Fire(double from, double to, bool includeFrom, Animator& animator) const {
    const AnimatorState& state = machine->states[static_cast<std::size_t>(current)];
    if (!state.clip) return;
    for (const ClipEvent& e : state.clip->Events()) {
        const double t = e.time;
        if (t > to + TIME_EPSILON) break;
        if (t > from + TIME_EPSILON || (includeFrom && t >= from - TIME_EPSILON)) animator.RaiseClipEvent(e.name);
    }
}

void StateMachineController::Enter(int state, Animator& animator) {
    holding = false;
    quiet = false;
    current = state;
    time = 0.0;
    loops = 0.0;
    Fire(0.0, 0.0, true, animator);
}

void StateMachineController::Advance(double dt, Animator& animator) {
    const double before = time;
    time += dt;
    const AnimatorState& state = machine->states[static_cast<std::size_t>(current)];
    const double length = lengths[static_cast<std::size_t>(current)];
    if (dt <= 0.0 || length <= 0.0 || !state.clip || state.clip->Events().empty()) return;
    if (!state.loop) {
        if (before < length) Fire(before, std::min(time, length), false, animator);
        return;
    }
    double local = Wrap(before, length);
    double left = dt;
    for (int loops = 0; loops < MAX_LOOPS_PER_TICK && left > 0.0; ++loops) {
        if (local + left < length - TIME_EPSILON) {
            Fire(local, local + left, false, animator);
            break;
        }
        // To the end of this loop, then the start of the next.
        Fire(local, length, false, animator);
        left -= length - local;
        local = 0.0;
        Fire(0.0, 0.0, true, animator);
    }
}

bool StateMachineController::ConditionHolds(const AnimatorCondition& c, const void* slot, const Animator& animator) const {
    const auto boolean = [&] { return slot != nullptr ? *static_cast<const bool*>(slot) : animator.GetBool(c.parameter); };
    const auto integer = [&] { return slot != nullptr ? *static_cast<const int*>(slot) : animator.GetInteger(c.parameter); };
    switch (c.test) {
        case AnimatorCondition::Test::IsTrue: return boolean();
        case AnimatorCondition::Test::IsFalse: return !boolean();
        case AnimatorCondition::Test::Triggered:
            return slot != nullptr ? *static_cast<const bool*>(slot) : animator.IsTriggerPending(c.parameter);
        case AnimatorCondition::Test::Equals: return integer() == c.value;
        case AnimatorCondition::Test::NotEquals: return integer() != c.value;
        case AnimatorCondition::Test::Greater: return integer() > c.value;
        case AnimatorCondition::Test::Less: return integer() < c.value;
    }
    return false;
}

bool StateMachineController::Holds(const AnimatorTransition& t, const Animator& animator) const {
    if (t.hasExitTime && NormalizedTime() + TIME_EPSILON < t.exitTime) return false;
    // Slots are resolved per transition in the machine's order; a transition outside it (none
    // today) reads by name.
    const auto index = static_cast<std::size_t>(&t - machine->transitions.data());
    const bool resolved = boundTo == &animator && index < firstSlot.size();
    for (std::size_t i = 0; i < t.conditions.size(); ++i) {
        const void* slot = resolved ? conditionSlots[firstSlot[index] + i] : nullptr;
        if (!ConditionHolds(t.conditions[i], slot, animator)) return false;
    }
    return true;
}

void StateMachineController::ListCandidates() {
    // "Any state" transitions first, then the state's own, each in the machine's order.
    const std::size_t n = machine->states.size();
    candidates.clear();
    firstCandidate.assign(n + 1, 0);
    timed.assign(n, 0);
    for (std::size_t state = 0; state < n; ++state) {
        firstCandidate[state] = candidates.size();
        const int here = static_cast<int>(state);
        for (const bool anyState : {true, false}) {
            for (const AnimatorTransition& t : machine->transitions) {
                if (anyState != (t.from == AnimatorTransition::ANY_STATE)) continue;
                if (!anyState && t.from != here) continue;
                if (anyState && t.to == here && !t.canTransitionToSelf) continue;
                candidates.push_back(&t);
                if (t.hasExitTime) timed[state] = 1;
            }
        }
    }
    firstCandidate[n] = candidates.size();
}

std::span<const AnimatorTransition* const> StateMachineController::WaysOut() const {
    const auto state = static_cast<std::size_t>(current);
    return {candidates.data() + firstCandidate[state], firstCandidate[state + 1] - firstCandidate[state]};
}

bool StateMachineController::TakeTransition(Animator& animator) {
    for (const AnimatorTransition* t : WaysOut()) {
        if (!Holds(*t, animator)) continue;
        for (const AnimatorCondition& c : t->conditions)
            if (c.test == AnimatorCondition::Test::Triggered) (void)animator.ConsumeTrigger(c.parameter);
        Enter(t->to, animator);
        return true;
    }
    return false;
}

bool StateMachineController::Settled() const {
    if (!machine || current < 0 || !bound || boundTo == nullptr) return false;
    const auto state = static_cast<std::size_t>(current);
    const double length = lengths[state];
    const bool posed = !bindings[state].Empty();
    // A clip still playing, or looping, changes the pose as time goes.
    if (posed && (machine->states[state].loop || time < length)) return false;
    const double normalized = NormalizedTime();
    for (const AnimatorTransition* t : WaysOut()) {
        // A way out that waits on time, or holds already, is taken by a coming tick. (A state
        // without a length has its normalised time at 1 for good.)
        if (t->conditions.empty() || Holds(*t, *boundTo)) return false;
        if (t->hasExitTime && length > 0.0 && normalized + TIME_EPSILON < t->exitTime) return false;
    }
    return true;
}

bool StateMachineController::AtRest() const {
    // Settling wrote the held pose in the same tick, so a machine that alone writes it is done.
    return holding && (machine->posesAlone || bindings[static_cast<std::size_t>(current)].Empty());
}

void StateMachineController::Tick(Animator& animator, float dt) {
    if (!machine) return;
    const double step = static_cast<double>(dt);
    if (holding && boundTo == &animator && heldAt == animator.ParameterVersion()) {
        // Settled: the clock runs on and the held pose is written again, as a full tick would.
        time += step * machine->states[static_cast<std::size_t>(current)].speed;
        bindings[static_cast<std::size_t>(current)].Apply(PoseTime());
        return;
    }
    holding = false;
    if (!bound) Bind(animator);
    if (boundTo != &animator) {
        ResolveConditions(animator);
        boundTo = &animator;
        quiet = false;
    }
    if (current < 0) Enter(machine->entryState, animator);
    Advance(step * machine->states[static_cast<std::size_t>(current)].speed, animator);
    // None held at the last look and none waits on time: only a parameter (an event handler's
    // too) can open a way out since.
    if (!quiet || quietAt != animator.ParameterVersion() || timed[static_cast<std::size_t>(current)] != 0) {
        quiet = !TakeTransition(animator);
        quietAt = animator.ParameterVersion();
    }
    bindings[static_cast<std::size_t>(current)].Apply(PoseTime());
    holding = Settled();
    heldAt = animator.ParameterVersion();
}

void StateMachineController::Reset(Animator& animator) {
    if (!machine) return;
    if (!bound) Bind(animator);
    Enter(machine->entryState, animator);
    bindings[static_cast<std::size_t>(current)].Apply(PoseTime());
}

}  // namespace oink
