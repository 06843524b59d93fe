// Clamped mappings and easing. Every clamp is written so that NaN lands on the low end: a NaN
// from a bad tuning value must not travel on into positions.
#include "platform/math/MathHelpers.h"

#include <cmath>

namespace oink {

float Clamp(float v, float lo, float hi) {
    if (!(v >= lo)) return lo;
    if (v > hi) return hi;
    return v;
}

float Clamp01(float t) { return Clamp(t, 0.0f, 1.0f); }

float MathHelpers::Map(float input, float inputMin, float inputMax, float outputMin, float outputMax) {
    const float span = inputMax - inputMin;
    const float t = span == 0.0f ? 0.0f : Clamp01((input - inputMin) / span);
    const float result = outputMin + (outputMax - outputMin) * t;
    // Rounding at t = 1 can overshoot outputMax by an ulp; the range is a promise.
    return outputMin <= outputMax ? Clamp(result, outputMin, outputMax) : Clamp(result, outputMax, outputMin);
}

float SmoothStep(float a, float b, float t) {
    const float s = Clamp01(t);
    return a + (b - a) * (s * s * (3.0f - 2.0f * s));
}

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float DeltaAngle(float a, float b) {
    float d = std::fmod(b - a, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;  // -1e-8 + 360 rounds to 360
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace oink
