// An animation state machine driven by named parameters: booleans, integers and triggers.
// The clips themselves are content: an AnimatorController reacts to the parameters and moves the
// object every frame. Without a controller the parameters are kept and can be read back.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace oink {

class Animator;

/// The clips of one animated object. Content code (scene/) implements it.
class AnimatorController {
public:
    virtual ~AnimatorController() = default;
    /// Called once a frame while the animator is enabled, with the scaled frame time.
    /// A controller consumes the triggers it reacts to with Animator::ConsumeTrigger.
    virtual void Tick(Animator& animator, float dt) = 0;
    /// Called when the animator is switched on again, to put the object in its entry pose.
    virtual void Reset(Animator& /*animator*/) {}
};

class Animator : public Component {
public:
    void SetBool(std::string_view name, bool value);
    [[nodiscard]] bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    [[nodiscard]] int GetInteger(std::string_view name) const;
    /// Sets the trigger; it stays pending until a controller consumes it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    [[nodiscard]] bool IsTriggerPending(std::string_view name) const;
    /// How many times the trigger has been fired since the animator was made (for tests and tools).
    [[nodiscard]] int TriggerCount(std::string_view name) const;
    /// Clears a pending trigger and reports whether it was pending.
    bool ConsumeTrigger(std::string_view name);

    void SetController(std::unique_ptr<AnimatorController> c) { controller = std::move(c); }
    [[nodiscard]] AnimatorController* Controller() const { return controller.get(); }
    /// Scaled time multiplier for the controller.
    float speed = 1.0f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::map<std::string, bool, std::less<>> bools;
    std::map<std::string, int, std::less<>> integers;
    std::map<std::string, bool, std::less<>> triggers;
    std::map<std::string, int, std::less<>> triggerCounts;
    std::unique_ptr<AnimatorController> controller;
};

}  // namespace oink
