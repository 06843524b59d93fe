// xoshiro256** seeded through splitmix64 (both public-domain algorithms by Vigna and Blackman).
#include "platform/math/Random.h"

#include <algorithm>

namespace oink {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    for (auto& word : s) word = SplitMix(x);
}

std::uint64_t Random::Next() {
    const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Lemire's multiply-shift with rejection: unbiased for every span.
    std::uint64_t x = Next() >> 32;
    std::uint64_t m = x * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) {
        const std::uint64_t threshold = (0x100000000ULL - span) % span;
        while (low < threshold) {
            x = Next() >> 32;
            m = x * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(m >> 32));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 steps: 0 and 1 are both reachable.
    const auto bits = static_cast<std::uint32_t>(Next() >> 40);
    return static_cast<float>(bits) / 16777215.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float v = Value();
    // min + (max - min) * 1 can round past max (or short of it): the ends are exact by promise.
    if (v >= 1.0f) return maxInclusive;
    const float r = minInclusive + (maxInclusive - minInclusive) * v;
    const float lo = std::min(minInclusive, maxInclusive);
    const float hi = std::max(minInclusive, maxInclusive);
    return std::clamp(r, lo, hi);
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        const Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrLength() <= 1.0f) return p;
    }
}

}  // namespace oink
