// A clip tied to one object tree: each curve's target object and the component it drives,
// found once, so that writing a pose each frame is a few Ref reads and stores, no lookups and no
// allocation. Used by StateMachineController; a tool can use it to sample a clip by hand.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace oink {

class AnimationClip;
class AnimationCurve;
class Component;
class Object;

class ClipBinding {
public:
    /// Finds the targets of the clip's curves below root. The clip must outlive the binding.
    void Bind(const AnimationClip& clip, Object& root);
    /// Writes the pose at time (seconds, clamped to the curves' keys). Targets destroyed since
    /// Bind are skipped.
    void Apply(float time) const;
    /// One line per curve that found nothing to drive ("Panel/Shine: no such object",
    /// "Icon: opacity needs a CanvasGroup, a Graphic or a SpriteRenderer").
    [[nodiscard]] const std::vector<std::string>& Missing() const { return missing; }
    /// Drives nothing: no clip, or none of its curves found a target.
    [[nodiscard]] bool Empty() const { return slots.empty(); }

private:
    enum class Write : std::uint8_t { AnchoredX, AnchoredY, LocalX, LocalY, ScaleX, ScaleY, Rotation, GroupAlpha, GraphicChannel, SpriteChannel };
    struct Slot {
        Ref<Object> object;
        Ref<Component> component;
        const AnimationCurve* curve = nullptr;
        Write write = Write::LocalX;
        std::uint8_t channel = 0;  // 0..3: r, g, b, a
        // An earlier slot whose curve has the very same keys (scale.x and scale.y of one "scale"):
        // its sample at a time is this one's.
        int twin = -1;
        // The last time sampled and its value: a pose held at rest is written again, not sampled again.
        mutable float sampledAt = -1.0f;
        mutable float sampled = 0.0f;
        mutable bool hasSample = false;
    };

    std::vector<Slot> slots;
    std::vector<std::string> missing;
};

}  // namespace oink
