// A 64-bit FNV-1a fold of exact bits: two runs that fold the same values in the same order give
// the same hash, and one changed bit anywhere gives another. For determinism checks, not security.
#pragma once

#include <cstdint>
#include <cstring>

#include "platform/math/FloatBits.h"

namespace oink {

class StateHash {
public:
    void Add(std::uint64_t word) {
        for (int i = 0; i < 8; ++i) {
            value ^= (word >> (8 * i)) & 0xffu;
            value *= PRIME;
        }
    }
    void Add(double d) {
        std::uint64_t bits;  // the web toolchain has no std::bit_cast
        std::memcpy(&bits, &d, sizeof bits);
        Add(bits);
    }
    void Add(float f) { Add(static_cast<std::uint64_t>(FloatBits(f))); }
    void Add(bool b) { Add(static_cast<std::uint64_t>(b ? 1 : 0)); }
    [[nodiscard]] std::uint64_t Value() const { return value; }

private:
    static constexpr std::uint64_t PRIME = 0x100000001b3ull;
    std::uint64_t value = 0xcbf29ce484222325ull;
};

}  // namespace oink
