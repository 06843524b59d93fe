// Curve evaluation: binary search for the segment, then a cubic Hermite whose tangents (value per
// second) are scaled by the segment's length in seconds.
#include "platform/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace oink {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> k) : AnimationCurve(std::vector<Keyframe>(k)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {
    // Stable, so two keys at one time keep their order: a jump from the first to the second.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
    return AnimationCurve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve{{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}};
}

AnimationCurve AnimationCurve::Constant(float value) { return AnimationCurve{{0.0f, value, 0.0f, 0.0f}}; }

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (!(time > keys.front().time)) return keys.front().value;  // before the start, and NaN
    if (time >= keys.back().time) return keys.back().value;
    // The first key after time; keys.front().time < time < keys.back().time, so both ends exist.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    // An infinite tangent is a step: hold the left value until the next key.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

float AnimationCurve::LastKeyTime() const { return keys.empty() ? 0.0f : keys.back().time; }

}  // namespace oink
