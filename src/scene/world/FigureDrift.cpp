// The drift moves the figure's own transform: its parameters say which way and how fast.
#include "scene/world/FigureDrift.h"

#include <array>
#include <span>
#include <string>

#include "platform/core/Object.h"

namespace oink {

namespace {
class Drift final : public AnimatorController {
public:
    Drift(Ref<Object> t, std::string_view f, Vec2 v, float s, std::function<float()> fl)
        : target(std::move(t)), flag(f), velocity(v), spin(s), floor(std::move(fl)) {
        parameters[0] = {flag, AnimatorParameterType::Bool};
    }
    void Tick(Animator& animator, float dt) override {
        // The flag's slot stays put for the animator's life: looked up by name until it exists.
        if (flagOwner != &animator || flagSlot == nullptr) {
            flagOwner = &animator;
            flagSlot = animator.BoolSlot(flag);
        }
        moving = flagSlot != nullptr && *flagSlot;
        Object* o = target.Get();
        if (o == nullptr || !moving) return;
        Transform& tr = o->GetTransform();
        Vec3 p = tr.Position() + Vec3{velocity.x * dt, velocity.y * dt, 0.0f};
        const float lowest = floor ? floor() : -1e30f;
        if (p.y <= lowest) {
            // Come to rest on the floor; the pose it had stays.
            if (tr.Position().y > lowest) tr.SetPosition({p.x, lowest, p.z});
            return;
        }
        tr.SetPosition(p);
        tr.SetRotation(tr.Rotation() + spin * dt);
    }
    [[nodiscard]] std::span<const AnimatorParameter> Parameters() const override { return parameters; }
    // Standing still writes nothing until the flag is set again, which wakes the animator.
    [[nodiscard]] bool AtRest() const override { return !moving; }

private:
    Ref<Object> target;
    std::string flag;
    Vec2 velocity;
    float spin;
    std::function<float()> floor;
    std::array<AnimatorParameter, 1> parameters;
    const Animator* flagOwner = nullptr;
    const bool* flagSlot = nullptr;
    bool moving = false;  // the flag as the last tick read it
};
}  // namespace

std::unique_ptr<AnimatorController> MakeDrift(Ref<Object> target, std::string_view flag, Vec2 velocity, float spin,
                                              std::function<float()> floor) {
    return std::make_unique<Drift>(std::move(target), flag, velocity, spin, std::move(floor));
}

}  // namespace oink
