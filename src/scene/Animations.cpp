// Controllers: each keeps the target's rest pose and eases around it.
#include "scene/Animations.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/Object.h"
#include "platform/math/MathHelpers.h"
#include "platform/ui/RectTransform.h"

namespace oink {

namespace {

// The time t doubles as the state: negative means idle, and zero or more is the number of seconds
// since the trigger fired.
class Pulse final : public AnimatorController {
public:
    Pulse(Ref<Object> t, std::string trig, float a, float d, bool s)
        : target(std::move(t)), trigger(std::move(trig)), amount(a), duration(d), squash(s) {}

    void Tick(Animator& animator, float dt) override {
        Object* o = target.Get();
        if (o == nullptr) return;
        // The rest scale is read at the first tick, not at construction, so scaling done while the
        // scene is being built counts. It must be read before this controller writes a scale, or a
        // swollen value would become the rest pose.
        if (!captured) {
            rest = o->GetTransform().LocalScale();
            captured = true;
        }
        // A trigger that arrives during a pulse restarts it from the beginning. As the scale is
        // computed from rest and not from the current scale, repeated hits do not add up.
        if (animator.ConsumeTrigger(trigger)) t = 0.0f;
        if (t < 0.0f) return;
        t += dt;
        const float u = std::min(1.0f, t / duration);
        // A swell that rises fast and settles: sin over half a period, damped.
        const float k = std::sin(u * 3.14159265f) * (1.0f - u * 0.5f) * amount;
        const float sx = squash ? 1.0f + k : 1.0f + k;
        // With amount 0.2, halfway through (u = 0.5) the sine is 1 and the damping 0.75, so k is
        // 0.15: a squash gives x 1.15 and y 0.85, a swell gives 1.15 on both.
        const float sy = squash ? 1.0f - k : 1.0f + k;
        o->GetTransform().SetLocalScale({rest.x * sx, rest.y * sy, rest.z});
        // Writes the exact rest scale at the end, so no rounding from the sine remains, and goes
        // idle. From then on other code may set the scale without being overwritten, until the
        // next trigger.
        if (u >= 1.0f) {
            o->GetTransform().SetLocalScale(rest);
            t = -1.0f;
        }
    }
    // The captured test matters: before the first tick, rest still holds the default of 1, which
    // would replace the target's real scale.
    void Reset(Animator& /*animator*/) override {
        if (Object* o = target.Get(); o != nullptr && captured) o->GetTransform().SetLocalScale(rest);
        t = -1.0f;
    }

private:
    Ref<Object> target;
    std::string trigger;
    float amount;
    float duration;
    bool squash;
    float t = -1.0f;
    Vec3 rest{1.0f, 1.0f, 1.0f};
    bool captured = false;
};

// Keeps no pose of its own: each tick steps on from wherever the target is, so other code may move
// it between ticks.
class Drift final : public AnimatorController {
public:
    Drift(Ref<Object> t, std::string f, Vec2 v, float s, std::function<float()> fl)
        : target(std::move(t)), flag(std::move(f)), velocity(v), spin(s), floor(std::move(fl)) {}
    void Tick(Animator& animator, float dt) override {
        Object* o = target.Get();
        if (o == nullptr || !animator.GetBool(flag)) return;
        Transform& tr = o->GetTransform();
        Vec3 p = tr.Position() + Vec3{velocity.x * dt, velocity.y * dt, 0.0f};
        // Without a floor the limit is so low that the landing branch below is not reached in
        // practice.
        const float lowest = floor ? floor() : -1e30f;
        // Tests the position after the step, so a fast fall cannot pass through. From y 1 at -10
        // units per second with dt 0.2, the step would end at -1, and the target is put at a floor
        // of 0 instead. One already at the floor is not moved again, not even sideways.
        if (p.y <= lowest) {
            // Come to rest on the floor; the pose it had stays.
            if (tr.Position().y > lowest) tr.SetPosition({p.x, lowest, p.z});
            // Leaving here skips the rotation too, so a landed target stops spinning.
            return;
        }
        tr.SetPosition(p);
        tr.SetRotation(tr.Rotation() + spin * dt);
    }

private:
    Ref<Object> target;
    std::string flag;
    Vec2 velocity;
    float spin;
    std::function<float()> floor;
};

// Two independent ramps, showT and upT, run between 0 and 1 and turn back from wherever they are
// when their flag changes, so a quick change of mind does not make the logo jump.
class Logo final : public AnimatorController {
public:
    Logo(Ref<Object> t, float rise) : target(std::move(t)), riseDistance(rise) {}
    void Tick(Animator& animator, float dt) override {
        Object* o = target.Get();
        RectTransform* rect = o != nullptr ? o->GetComponent<RectTransform>() : nullptr;
        if (rect == nullptr) return;
        // The first position seen becomes the home position; the rise is measured from it.
        if (!captured) {
            rest = rect->anchoredPosition;
            captured = true;
        }
        const bool show = animator.GetBool("Show");
        const bool up = animator.GetBool("Move Up");
        // Scale pops in with "Show"; position eases up with "Move Up".
        showT = std::clamp(showT + (show ? dt : -dt) * 3.0f, 0.0f, 1.0f);
        // At rate 2 the full rise takes half a second, while the pop at rate 3 takes a third.
        upT = std::clamp(upT + (up ? dt : -dt) * 2.0f, 0.0f, 1.0f);
        // The sine term speeds up the early growth: at showT 0.5 the scale is 0.65. With a factor
        // of 0.3 it approaches 1 without passing it.
        const float pop = showT < 1.0f ? showT * (1.0f + 0.3f * std::sin(showT * 3.14159265f)) : 1.0f;
        o->GetTransform().SetLocalScale({pop, pop, 1.0f});
        // Computed from rest every tick, so errors do not build up. A position set by other code
        // is overwritten on the next tick.
        rect->anchoredPosition = {rest.x, rest.y + SmoothStep(0.0f, riseDistance, upT)};
    }

private:
    Ref<Object> target;
    float riseDistance;
    float showT = 0.0f;
    float upT = 0.0f;
    Vec2 rest{};
    bool captured = false;
};

class ShowWhile final : public AnimatorController {
public:
    ShowWhile(Ref<Object> t, std::string f) : target(std::move(t)), flag(std::move(f)) {}
    void Tick(Animator& animator, float dt) override {
        Object* o = target.Get();
        if (o == nullptr) return;
        const bool on = animator.GetBool(flag);
        // Rate 4 makes a full change take a quarter of a second, in either direction.
        t = std::clamp(t + (on ? dt : -dt) * 4.0f, 0.0f, 1.0f);
        // The factor 0.4 is enough to overshoot: at t = 0.9 the scale is about 1.01 before it
        // settles at 1.
        const float s = t < 1.0f ? t * (1.0f + 0.4f * std::sin(t * 3.14159265f)) : 1.0f;
        // The shown size is scale 1, not the target's earlier scale. As t starts at 0, a target
        // whose flag is false shrinks to nothing on the first tick.
        o->GetTransform().SetLocalScale({s, s, 1.0f});
    }

private:
    Ref<Object> target;
    std::string flag;
    float t = 0.0f;
};

}  // namespace

std::unique_ptr<AnimatorController> MakePulse(Ref<Object> target, std::string trigger, float amount, float duration,
                                              bool squash) {
    return std::make_unique<Pulse>(std::move(target), std::move(trigger), amount, duration, squash);
}

std::unique_ptr<AnimatorController> MakeDrift(Ref<Object> target, std::string flag, Vec2 velocity, float spin,
                                              std::function<float()> floor) {
    // An empty floor is passed on as it is; Tick checks for it before calling.
    return std::make_unique<Drift>(std::move(target), std::move(flag), velocity, spin, std::move(floor));
}

std::unique_ptr<AnimatorController> MakeLogo(Ref<Object> target, float riseDistance) {
    return std::make_unique<Logo>(std::move(target), riseDistance);
}

std::unique_ptr<AnimatorController> MakeShowWhile(Ref<Object> target, std::string flag) {
    return std::make_unique<ShowWhile>(std::move(target), std::move(flag));
}

}  // namespace oink
