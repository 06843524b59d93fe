// Clamped range mapping and the easing helpers every eased move uses.
#pragma once

namespace oink {

namespace MathHelpers {
/// t = (input - inputMin) / (inputMax - inputMin) clamped to [0, 1] (0 when the input range is
/// empty); returns outputMin + (outputMax - outputMin) * t, so the result never leaves the output range.
[[nodiscard]] float Map(float input, float inputMin, float inputMax, float outputMin, float outputMax);
}  // namespace MathHelpers

/// t limited to [0, 1]; NaN gives 0.
[[nodiscard]] float Clamp01(float t);
/// v limited to [lo, hi] (lo <= hi); NaN gives lo.
[[nodiscard]] float Clamp(float v, float lo, float hi);
/// a + (b - a) * (3s^2 - 2s^3) with s = t clamped to [0, 1].
[[nodiscard]] float SmoothStep(float a, float b, float t);
/// a + (b - a) * t with t clamped to [0, 1].
[[nodiscard]] float Lerp(float a, float b, float t);
/// Interpolates angles in degrees along the shorter arc; t clamped to [0, 1].
[[nodiscard]] float LerpAngle(float a, float b, float t);
/// The signed shortest difference b - a in degrees, in (-180, 180].
[[nodiscard]] float DeltaAngle(float a, float b);
/// Moves current towards target by at most maxDelta, landing on target without overshoot.
[[nodiscard]] float MoveTowards(float current, float target, float maxDelta);

}  // namespace oink
