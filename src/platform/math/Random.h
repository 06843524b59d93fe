// The shared random generator (xoshiro256**): seedable and identical on every platform, so a
// seeded run is reproducible. Integer ranges exclude the top; float ranges include both ends.
#pragma once

#include <cstdint>

#include "platform/math/Vector.h"

namespace oink {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }
    void Seed(std::uint64_t seed);

    /// An integer in [minInclusive, maxExclusive); minInclusive if the range is empty.
    [[nodiscard]] int Range(int minInclusive, int maxExclusive);
    /// A float in [minInclusive, maxInclusive]; either end can come up.
    [[nodiscard]] float Range(float minInclusive, float maxInclusive);
    /// A float in [0, 1].
    [[nodiscard]] float Value();
    /// A point inside (or on) the unit sphere.
    [[nodiscard]] Vec3 InsideUnitSphere();
    [[nodiscard]] std::uint64_t Next();
    /// The generator's whole state, for determinism checks: equal words mean equal draws to come.
    [[nodiscard]] const std::uint64_t (&State() const)[4] { return s; }

private:
    std::uint64_t s[4]{};
};

}  // namespace oink
