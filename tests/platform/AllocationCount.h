// Counts heap allocations while an AllocationCount lives, for tests of "nothing allocated per
// frame". The counting operator new is weak, so a stronger replacement elsewhere in the test
// binary wins; Works() then tells the test to skip rather than trust a counter that never moves.
#pragma once

namespace oink {

class AllocationCount {
public:
    AllocationCount();
    ~AllocationCount();
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

    [[nodiscard]] long Count() const;
    /// True if allocations are being counted (checked with one allocation of its own).
    [[nodiscard]] static bool Works();
};

}  // namespace oink
