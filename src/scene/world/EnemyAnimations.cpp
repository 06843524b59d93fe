// Each clip is three keyframed curves (height, scale, tilt) over its own clock; between clips the
// boar swims at its pose with a small bob.
#include "scene/world/EnemyAnimations.h"

#include <cmath>
#include <cstdint>

#include "enemy/EnemyBoat.h"
#include "platform/core/Object.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/MathHelpers.h"

namespace oink {

namespace {

struct Clip {
    AnimationCurve height;  // offset from the pose the clip starts at, world units
    AnimationCurve scale;
    AnimationCurve tilt;    // degrees
    [[nodiscard]] float Length() const { return height.LastKeyTime(); }
};

// Heights are given relative to the swimming pose, so the clips stay right when the poses move.
Clip Surface(const BoarPoses& p) {
    const float down = p.down - p.up;
    return {AnimationCurve({{0.0f, down}, {0.45f, 1.0f}, {0.96f, -0.35f}, {1.6f, 0.0f}}),
            AnimationCurve({{0.0f, 1.0f}, {0.45f, 1.1f}, {0.96f, 0.95f}, {1.6f, 1.0f}}),
            AnimationCurve({{0.0f, 0.0f}, {0.45f, -10.0f}, {0.96f, 8.0f}, {1.6f, 0.0f}})};
}

Clip Peek(const BoarPoses& p) {
    const float peek = p.peek - p.up;
    return {AnimationCurve({{0.0f, 0.0f}, {0.42f, peek}, {1.8f, peek}, {2.02f, 0.0f}}),
            AnimationCurve({{0.0f, 1.0f}, {0.42f, 1.0f}, {0.55f, 1.25f}, {0.8f, 1.12f}, {1.1f, 1.22f}, {1.4f, 1.12f},
                            {1.8f, 1.0f}}),
            AnimationCurve({{0.0f, 0.0f}, {0.42f, 0.0f}, {0.6f, -6.0f}, {0.8f, 6.0f}, {1.0f, -6.0f}, {1.2f, 6.0f},
                            {1.4f, -4.0f}, {1.8f, 0.0f}})};
}

Clip Breach(const BoarPoses& p) {
    const float down = p.down - p.up;
    const float top = p.breach - p.up;
    return {AnimationCurve({{0.0f, 0.0f}, {0.45f, down}, {0.65f, 0.2f}, {0.85f, top}, {1.5f, top - 0.2f},
                            {1.75f, -0.5f}, {2.0f, -0.6f}, {2.46f, 0.0f}}),
            AnimationCurve({{0.0f, 1.0f}, {0.85f, 1.1f}, {1.0f, 1.35f}, {1.2f, 1.2f}, {1.4f, 1.35f}, {1.6f, 1.1f},
                            {1.75f, 1.0f}, {2.46f, 1.0f}}),
            AnimationCurve({{0.0f, 0.0f}, {0.45f, 0.0f}, {0.85f, 20.0f}, {1.5f, -15.0f}, {1.75f, 0.0f}, {2.46f, 0.0f}})};
}

class Boar final : public AnimatorController {
public:
    Boar(Ref<Object> t, BoarPoses p)
        : target(std::move(t)), poses(p), surface(Surface(p)), peek(Peek(p)), breach(Breach(p)), height(p.down),
          sinkFrom(p.down) {}

    void Tick(Animator& animator, float dt) override {
        Object* o = target.Get();
        if (o == nullptr) return;
        Transform& tr = o->GetTransform();
        if (!captured) {
            restScale = tr.LocalScale();
            restX = tr.LocalPosition().x;
            captured = true;
        }
        // Every tick consumes both triggers, so with no parameter changed since the last one
        // there is nothing new to read.
        if (!seen || animator.ParameterVersion() != seenVersion) ReadParameters(animator);
        const bool up = wasUp;

        clock += dt;
        swim += dt;
        float scale = 1.0f;
        float tilt = 0.0f;
        if (clip != nullptr && clock < clip->Length()) {
            height = poses.up + clip->height.Evaluate(clock);
            scale = clip->scale.Evaluate(clock);
            tilt = clip->tilt.Evaluate(clock);
        } else if (up) {
            clip = nullptr;
            height = poses.up + 0.05f * std::sin(swim * 3.9f);
            tilt = 3.0f * std::sin(swim * 2.1f);
        } else {
            // Sinking back: half a second from wherever it was.
            height = SmoothStep(sinkFrom, poses.down, clock / 0.5f);
        }
        tr.SetLocalPosition({restX, height, 0.0f});
        tr.SetLocalScale({restScale.x * scale, restScale.y * scale, restScale.z});
        tr.SetLocalRotation(tilt);
    }

    void Reset(Animator& /*animator*/) override {
        clip = nullptr;
        wasUp = false;
        seen = false;
        height = sinkFrom = poses.down;
    }

private:
    void ReadParameters(Animator& animator) {
        const bool up = animator.GetBool(EnemyBoat::START_GAME);
        if (up && !wasUp) Play(&surface);
        if (!up && wasUp) {
            Play(nullptr);
            sinkFrom = height;
        }
        wasUp = up;
        // A roar only while the boar is up; a trigger fired while it is down is dropped.
        if (animator.ConsumeTrigger(EnemyBoat::DIFFICULTY_CHANGE) && up) Play(&peek);
        if (animator.ConsumeTrigger(EnemyBoat::BIG_ROAR) && up) Play(&breach);
        seenVersion = animator.ParameterVersion();
        seen = true;
    }

    void Play(const Clip* c) {
        clip = c;
        clock = 0.0f;
    }

    Ref<Object> target;
    BoarPoses poses;
    Clip surface, peek, breach;
    const Clip* clip = nullptr;
    float clock = 0.0f;
    float swim = 0.0f;
    float height;
    float sinkFrom;
    float restX = 0.0f;
    Vec3 restScale{1.0f, 1.0f, 1.0f};
    std::uint64_t seenVersion = 0;
    bool captured = false;
    bool wasUp = false;
    bool seen = false;  // seenVersion holds the parameters read
};

}  // namespace

std::unique_ptr<AnimatorController> MakeBoar(Ref<Object> target, BoarPoses poses) {
    return std::make_unique<Boar>(std::move(target), poses);
}

}  // namespace oink
