// The content of an animator: its parameters, its states (each plays a clip, once or looping, at
// a speed) and the transitions between them. Shared and read-only once built; every Animator
// that plays it gets its own StateMachineController (Animator::SetStateMachine).
//
//   auto m = std::make_shared<AnimatorStateMachine>();
//   m->parameters = {{"Show Popup", AnimatorParameterType::Bool}, {"Bounce", AnimatorParameterType::Trigger}};
//   const int hidden = m->AddState({"Hidden", hideClip});
//   const int shown = m->AddState({"Shown", showClip});
//   m->transitions.push_back({hidden, shown, {{"Show Popup", AnimatorCondition::Test::IsTrue}}});
//   m->transitions.push_back({shown, hidden, {{"Show Popup", AnimatorCondition::Test::IsFalse}}});
//
// Rules, each frame (StateMachineController): the current state's clip advances by the frame
// time times the Animator's speed times the state's speed, firing the events it passes; then the
// first transition whose conditions all hold is taken (the "any state" ones first, then the
// current state's, each in the order given); at most one a frame. Taking a transition consumes
// the triggers it tested and starts the target state's clip at time 0. A trigger no transition
// takes stays pending. An exit-time transition also needs the state to have played exitTime
// lengths of its clip (1 = to its end; a looping state keeps counting past 1). A transition with
// neither conditions nor an exit time is not allowed (it would fire every frame).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Animator.h"

namespace oink {

class AnimationClip;

struct AnimatorCondition {
    enum class Test : std::uint8_t {
        IsTrue,     // a bool parameter is true
        IsFalse,    // a bool parameter is false
        Triggered,  // a trigger is pending
        Equals,     // an int parameter ==, !=, >, < value
        NotEquals,
        Greater,
        Less
    };
    std::string parameter;
    Test test = Test::IsTrue;
    int value = 0;
};

struct AnimatorTransition {
    static constexpr int ANY_STATE = -1;
    int from = ANY_STATE;  // a state index, or ANY_STATE
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // in lengths of the from state's clip
    /// For "any state" transitions: may it restart the state it is already in? (A trigger that
    /// replays a bounce: yes; a bool that holds a pose: no, or it would restart every frame.)
    bool canTransitionToSelf = false;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be empty: the state holds still
    bool loop = false;
    float speed = 1.0f;  // 0 or more
};

struct AnimatorStateMachine {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int entryState = 0;  // where it starts, and returns to when its animator is switched on again
    /// Nothing but these clips writes what they drive: a state holding its clip's last pose writes
    /// it once and its animator rests until a parameter changes. Left false, a held pose is written
    /// again every frame, so it wins over a write from elsewhere.
    bool posesAlone = false;

    /// Appends a state and returns its index.
    int AddState(AnimatorState state);
    /// The index of the state or parameter of that name, or -1.
    [[nodiscard]] int FindState(std::string_view name) const;
    [[nodiscard]] const AnimatorParameter* FindParameter(std::string_view name) const;
    /// True if it can be played: at least one state, indices in range, every condition naming a
    /// declared parameter of a type its test fits, no transition that fires unconditionally,
    /// no negative speed. Otherwise false with the first fault described.
    [[nodiscard]] bool Validate(std::string* error) const;

    /// One state playing the clip (an effect that just plays, or loops).
    [[nodiscard]] static std::shared_ptr<AnimatorStateMachine> SingleClip(std::shared_ptr<const AnimationClip> clip,
                                                                          bool loop);
};

}  // namespace oink
