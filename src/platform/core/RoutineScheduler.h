// Runs the timed routines of one world: starts them, resumes those whose wait is over once per
// frame in the order they were started, and ends them early when asked or when their owner goes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Routine.h"

namespace oink {

class Time;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time);
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    /// Destroys every routine still waiting, freeing its frame.
    ~RoutineScheduler();

    /// Runs the routine at once up to its first wait. owner identifies it for StopAll.
    RoutineHandle Start(const void* owner, Routine routine);
    /// Ends the routine and frees its frame; a routine that is running right now ends at its next wait.
    void Stop(RoutineHandle handle);
    /// Stops every routine of this owner.
    void StopAll(const void* owner);
    [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
    /// Resumes, in start order, every routine whose wait is over; called once per frame.
    void ResumeDue();
    [[nodiscard]] std::size_t ActiveCount() const;

    [[nodiscard]] const Time& Clock() const { return time; }

private:
    struct Slot {
        Routine::Handle handle;
        const void* owner = nullptr;
        // The routine's current wait, copied from its promise each time it suspends, so that the
        // pass reads whether it is due here rather than from its frame elsewhere on the heap.
        double until = 0.0;
        std::uint64_t waitFrame = 0;
        std::uint32_t generation = 1;
        WaitKind wait = WaitKind::None;
        bool alive = false;
        bool running = false;
        bool stopRequested = false;
    };
    struct Entry {
        std::uint32_t slot;
        std::uint32_t generation;
    };

    [[nodiscard]] bool IsLive(const Entry& e) const;
    [[nodiscard]] bool IsDue(const Slot& s) const;
    void Resume(std::uint32_t index);
    void Free(std::uint32_t index);
    void Compact();

    const Time& time;
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::vector<Entry> order;  // start order; entries of ended routines are compacted away
    bool endedDuringPass = false;
    bool endedSinceCompact = false;  // order holds entries of ended routines
};

}  // namespace oink
