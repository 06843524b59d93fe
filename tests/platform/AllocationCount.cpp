// The counting allocator behind AllocationCount.
#include "platform/AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Replaces the global operator new and delete with versions built on malloc and free, and counts
// requests while an AllocationCount lives. The constructor zeroes the tally and raises the flag,
// the destructor lowers it, and Works() makes one allocation to learn whether this operator new is
// the one linked in. Flag and tally are shared by the whole process, so two lives must not
// overlap: a second instance would zero the first one's count and end its counting.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
void* CountedAlloc(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would read as out of memory here, so a request for nothing
    // takes one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
}  // namespace

__attribute__((weak)) void* operator new(std::size_t size) { return CountedAlloc(size); }
__attribute__((weak)) void* operator new[](std::size_t size) { return CountedAlloc(size); }
__attribute__((weak)) void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedAlloc(size);
    } catch (...) {
        return nullptr;
    }
}
__attribute__((weak)) void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return operator new(size, std::nothrow);
}
__attribute__((weak)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((weak)) void operator delete[](void* p) noexcept { std::free(p); }
__attribute__((weak)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }
__attribute__((weak)) void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
__attribute__((weak)) void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
__attribute__((weak)) void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace oink {

AllocationCount::AllocationCount() {
    allocations = 0;
    counting = true;
}

AllocationCount::~AllocationCount() { counting = false; }

long AllocationCount::Count() const { return allocations.load(); }

bool AllocationCount::Works() {
    AllocationCount probe;
    // A direct call cannot be optimised away.
    ::operator delete(::operator new(16));
    return probe.Count() > 0;
}

}  // namespace oink
