// A keyframed curve of a value over time, cubic Hermite between keys with per-key tangents.
// Before the first key and after the last it holds the end values.
#pragma once

#include <initializer_list>
#include <vector>

namespace oink {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key, value per second
    float outTangent = 0.0f;  // slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in any order; they are sorted by time.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1), tangents along it.
    [[nodiscard]] static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// Flat tangents at both ends: an ease in and out.
    [[nodiscard]] static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    /// A constant value: one key at time 0.
    [[nodiscard]] static AnimationCurve Constant(float value);

    /// The value at time (seconds); 0 for an empty curve. An infinite tangent makes a step.
    [[nodiscard]] float Evaluate(float time) const;
    /// Time of the last key; 0 for an empty curve.
    [[nodiscard]] float LastKeyTime() const;
    [[nodiscard]] const std::vector<Keyframe>& Keys() const { return keys; }
    [[nodiscard]] bool Empty() const { return keys.empty(); }

private:
    std::vector<Keyframe> keys;
};

}  // namespace oink
