// An animation state machine driven by named parameters: booleans, integers and triggers.
// The clips themselves are content: an AnimatorController reacts to the parameters and moves the
// object every frame. Without a controller the parameters are kept and can be read back.
//
// Two kinds of controller:
//   animator.SetStateMachine(machine);   // content: keyframed clips in states (AnimatorStateMachine.h,
//                                        // loaded from JSON with AnimationJson.h)
//   animator.SetController(std::make_unique<MyController>());  // code: Tick moves the object
// Game code only sets parameters ("Show Popup", "Bounce") and may listen to clip events:
//   animator.onClipEvent = [](std::string_view name) { ... };
// DefinedParameters() lists what the controller reads, so a check can compare it with the
// names the code sets.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace oink {

class Animator;
struct AnimatorStateMachine;

enum class AnimatorParameterType : std::uint8_t { Bool, Int, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
};

/// What moves one animated object from its animator's parameters: StateMachineController plays
/// clips from content; scene code may still write its own.
class AnimatorController {
public:
    virtual ~AnimatorController() = default;
    /// Called once a frame while the animator is enabled, with the frame time (scaled unless the
    /// animator's unscaledTime is set) times its speed, in seconds.
    /// A controller consumes the triggers it reacts to with Animator::ConsumeTrigger.
    virtual void Tick(Animator& animator, float dt) = 0;
    /// Called when the animator is switched on again, to put the object in its entry pose.
    virtual void Reset(Animator& /*animator*/) {}
    /// The parameters this controller reads; empty when it does not say (a hand-written one).
    [[nodiscard]] virtual std::span<const AnimatorParameter> Parameters() const { return {}; }
    /// The state it is in now; empty when it has no states.
    [[nodiscard]] virtual std::string_view CurrentState() const { return {}; }
    /// True when nothing it writes can change until a parameter does: the animator then leaves
    /// the frame's Update pass until a parameter is set, the controller replaced or reset.
    [[nodiscard]] virtual bool AtRest() const { return false; }
};

/// Parameters live as long as the animator. Switching the animator off (SetEnabled(false)) stops
/// its ticks and keeps them; hiding its object puts them back to their defaults (false, 0, no trigger),
/// so a screen opens in its entry state. Either way the controller gets Reset when it comes back.
/// Setting a parameter that already exists allocates nothing.
class Animator : public Component {
public:
    void SetBool(std::string_view name, bool value);
    /// false for a parameter never set.
    [[nodiscard]] bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    /// 0 for a parameter never set.
    [[nodiscard]] int GetInteger(std::string_view name) const;
    /// Sets the trigger; it stays pending until a controller consumes it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    [[nodiscard]] bool IsTriggerPending(std::string_view name) const;
    /// How many times the trigger has been fired since the animator was made (for tests and tools).
    [[nodiscard]] int TriggerCount(std::string_view name) const;
    /// Clears a pending trigger and reports whether it was pending.
    bool ConsumeTrigger(std::string_view name);
    /// Where a parameter's value is kept, for a controller that reads it every frame without a
    /// look-up by name: valid for the animator's life, nullptr for a parameter that does not exist
    /// yet. TriggerPendingSlot points at the trigger's pending flag.
    [[nodiscard]] const bool* BoolSlot(std::string_view name) const;
    [[nodiscard]] const int* IntegerSlot(std::string_view name) const;
    [[nodiscard]] const bool* TriggerPendingSlot(std::string_view name) const;
    /// Goes up whenever a parameter's value changes (a trigger set or consumed, a value reset):
    /// a controller that found nothing to do can tell that this is still so.
    [[nodiscard]] std::uint64_t ParameterVersion() const { return parameterVersion; }

    /// Replaces the controller (nullptr for none). Called from inside the controller's own tick
    /// (a clip event), the swap happens when the tick returns.
    void SetController(std::unique_ptr<AnimatorController> c);
    /// Plays the machine (a StateMachineController); the machine is shared, not copied. A machine
    /// that fails AnimatorStateMachine::Validate is logged and plays nothing. The machine's
    /// parameters exist from here on (so setting one never allocates), and its clips find their
    /// targets when the animator wakes, with the tree it was built in: a pooled object made in
    /// play allocates in the frame it is made, not again in its first frame.
    void SetStateMachine(std::shared_ptr<const AnimatorStateMachine> machine);
    [[nodiscard]] AnimatorController* Controller() const { return controller.get(); }
    /// The controller's parameters (empty without a controller or when it does not say).
    [[nodiscard]] std::span<const AnimatorParameter> DefinedParameters() const;
    /// The controller's current state name, or empty.
    [[nodiscard]] std::string_view CurrentState() const;

    /// Called with the name of each clip event the playing clip passes. One listener; a scene
    /// component that needs several fans out.
    std::function<void(std::string_view)> onClipEvent;
    void RaiseClipEvent(std::string_view name) {
        if (onClipEvent) onClipEvent(name);
    }
    /// Multiplier of the frame time given to the controller.
    float speed = 1.0f;
    /// Real frame time instead of scaled: the animation goes on while the game is paused.
    bool unscaledTime = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Trigger {
        bool pending = false;
        int fired = 0;
    };

    void ResetParameters();
    void DeclareParameters(const AnimatorStateMachine& machine);
    void BindMachine();
    void EndTick();
    void Changed();

    // Entries are never erased, so a slot handed out stays where it is.
    std::map<std::string, bool, std::less<>> bools;
    std::map<std::string, int, std::less<>> integers;
    std::map<std::string, Trigger, std::less<>> triggers;
    std::unique_ptr<AnimatorController> controller;
    std::unique_ptr<AnimatorController> pendingController;
    std::uint64_t parameterVersion = 0;
    bool wasDisabled = false;
    bool awake = false;
    bool ticking = false;
    bool replacePending = false;
};

}  // namespace oink
