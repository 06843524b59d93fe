// Plays an AnimatorStateMachine on one Animator: keeps the current state and its clock, takes
// transitions from the animator's parameters, fires clip events and writes the clip's pose every
// frame. Made by Animator::SetStateMachine; scene code rarely touches it directly, except to ask
// which clip targets it could not find (MissingTargets) or to read the state for a test.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/ClipBinding.h"

namespace oink {

struct AnimatorStateMachine;
struct AnimatorTransition;
struct AnimatorCondition;

class StateMachineController final : public AnimatorController {
public:
    /// A machine that fails AnimatorStateMachine::Validate is dropped: the controller plays nothing.
    explicit StateMachineController(std::shared_ptr<const AnimatorStateMachine> machine);

    void Tick(Animator& animator, float dt) override;
    /// Back to the entry state at time 0, its pose written.
    void Reset(Animator& animator) override;
    [[nodiscard]] std::span<const AnimatorParameter> Parameters() const override;
    [[nodiscard]] std::string_view CurrentState() const override;
    /// Settled in a state that writes no pose, or holds one that nothing else writes (the machine's
    /// posesAlone). (Otherwise a held clip keeps writing its last pose, so code cannot move what the
    /// clip animates.)
    [[nodiscard]] bool AtRest() const override;

    /// Finds every state's clip targets below the animator's object now (the first Tick does it
    /// otherwise) and logs the ones it cannot find.
    void Bind(Animator& animator);
    /// "state 'Shown': Panel/Shine: no such object" for each curve that drives nothing; after Bind.
    [[nodiscard]] const std::vector<std::string>& MissingTargets() const { return missing; }
    /// Seconds the current state has played (past its clip's length when held or looping); the count
    /// stops while the animator is at rest.
    [[nodiscard]] double StateTime() const { return time; }
    /// StateTime in lengths of the current clip (1 once a clip without length has started).
    [[nodiscard]] double NormalizedTime() const;
    [[nodiscard]] bool HasMachine() const { return machine != nullptr; }

private:
    void Enter(int state, Animator& animator);
    void Advance(double dt, Animator& animator);
    /// True when it took one.
    bool TakeTransition(Animator& animator);
    /// Nothing but a parameter can change what this state writes: its clip is over (or it has
    /// none) and every way out waits on a parameter. Ticks then only write the held pose.
    [[nodiscard]] bool Settled() const;
    /// Lists, per state, the transitions that can leave it, in the order they are tried.
    void ListCandidates();
    [[nodiscard]] std::span<const AnimatorTransition* const> WaysOut() const;
    [[nodiscard]] bool Holds(const AnimatorTransition& transition, const Animator& animator) const;
    /// Raises the events of the current clip with from < time <= to (from <= time with includeFrom).
    void Fire(double from, double to, bool includeFrom, Animator& animator) const;
    [[nodiscard]] float PoseTime() const;
    /// std::fmod(t, length) to the bit, for the current state's clock.
    [[nodiscard]] double Wrap(double t, double length) const;

    /// The parameter value each condition reads, in the machine's order of transitions and their
    /// conditions (nullptr: read by name, the parameter did not exist at Bind).
    void ResolveConditions(const Animator& animator);
    [[nodiscard]] bool ConditionHolds(const AnimatorCondition& c, const void* slot, const Animator& animator) const;

    std::shared_ptr<const AnimatorStateMachine> machine;
    const Animator* boundTo = nullptr;
    std::vector<const void*> conditionSlots;
    std::vector<std::size_t> firstSlot;  // per transition, its first condition's slot
    std::vector<const AnimatorTransition*> candidates;  // each state's ways out, state after state
    std::vector<std::size_t> firstCandidate;            // per state, its first; then the end
    std::vector<std::uint8_t> timed;                    // per state: a way out waits on an exit time
    std::vector<ClipBinding> bindings;  // one per state
    std::vector<float> lengths;         // of each state's clip
    std::vector<std::string> missing;
    int current = -1;
    double time = 0.0;
    mutable double loops = 0.0;  // whole loops of the current clip behind the last time wrapped
    std::uint64_t heldAt = 0;   // the animator's parameter version when it settled
    std::uint64_t quietAt = 0;  // and when no way out of the current state held
    bool bound = false;
    bool holding = false;  // settled, as of heldAt
    bool quiet = false;    // no way out held, as of quietAt
};

}  // namespace oink
