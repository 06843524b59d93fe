// State machine content: lookups and the checks that make a machine safe to play.
#include "platform/animation/AnimatorStateMachine.h"

#include <cmath>

namespace oink {

namespace {

// The default branch takes the four number comparisons, Equals, NotEquals, Greater and Less. A new
// test on a bool or a trigger needs its own case here, or it would be accepted for Int parameters
// only.
bool Fits(AnimatorCondition::Test test, AnimatorParameterType type) {
    switch (test) {
        case AnimatorCondition::Test::IsTrue:
        case AnimatorCondition::Test::IsFalse: return type == AnimatorParameterType::Bool;
        case AnimatorCondition::Test::Triggered: return type == AnimatorParameterType::Trigger;
        default: return type == AnimatorParameterType::Int;
    }
}

// Returns false so that a check can report and leave in one statement. A null error pointer drops
// the text, and the verdict is the same.
bool Fail(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
    return false;
}

}  // namespace

// The index is the position in states, so the first call returns 0 and the second 1. Transitions
// and entryState refer to states by it, so inserting or removing a state later would shift what
// they point at.
int AnimatorStateMachine::AddState(AnimatorState state) {
    states.push_back(std::move(state));
    return static_cast<int>(states.size()) - 1;
}

int AnimatorStateMachine::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

const AnimatorParameter* AnimatorStateMachine::FindParameter(std::string_view name) const {
    for (const AnimatorParameter& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

bool AnimatorStateMachine::Validate(std::string* error) const {
    const int count = static_cast<int>(states.size());
    if (count == 0) return Fail(error, "has no states");
    if (entryState < 0 || entryState >= count) return Fail(error, "entry state " + std::to_string(entryState) + " does not exist");
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too; infinity passes the comparison and needs the isfinite test. Zero is accepted.
    for (const AnimatorState& s : states)
        if (!(s.speed >= 0.0f) || !std::isfinite(s.speed)) return Fail(error, "state '" + s.name + "' has a negative speed");
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const AnimatorTransition& t = transitions[i];
        const std::string which = "transition " + std::to_string(i);
        // ANY_STATE is -1, so it has to be let through before the range test. With two states, -1,
        // 0 and 1 pass while -2 and 2 fail.
        if (t.from != AnimatorTransition::ANY_STATE && (t.from < 0 || t.from >= count))
            return Fail(error, which + " starts from a state that does not exist");
        if (t.to < 0 || t.to >= count) return Fail(error, which + " leads to a state that does not exist");
        if (t.conditions.empty() && !t.hasExitTime) return Fail(error, which + " has neither conditions nor an exit time");
        if (t.hasExitTime && !(t.exitTime >= 0.0f)) return Fail(error, which + " has a negative exit time");
        for (const AnimatorCondition& c : t.conditions) {
            const AnimatorParameter* p = FindParameter(c.parameter);
            if (p == nullptr) return Fail(error, which + " tests '" + c.parameter + "', which is not a parameter");
            if (!Fits(c.test, p->type)) return Fail(error, which + " tests '" + c.parameter + "' as the wrong type");
        }
    }
    return true;
}

// The only state gets index 0, which is the default entryState, and with no transitions nothing
// leaves it.
std::shared_ptr<AnimatorStateMachine> AnimatorStateMachine::SingleClip(std::shared_ptr<const AnimationClip> clip,
                                                                       bool loop) {
    auto machine = std::make_shared<AnimatorStateMachine>();
    machine->AddState({"Play", std::move(clip), loop, 1.0f});
    return machine;
}

}  // namespace oink
