// Resumes routines from a loop rather than from each other: g++ 12 only turns symmetric transfer
// into a tail call at -O2 without sanitizers, so chains of routines would otherwise grow the stack.
#include "platform/core/RoutineScheduler.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Time.h"

namespace oink {

namespace {
// Time sums are doubles; the epsilon keeps ten frames of 0.1 s from missing a 1 s wait.
constexpr double WAIT_EPSILON = 1e-9;
}  // namespace

RoutineScheduler::RoutineScheduler(const Time& t) : time(t) {}

RoutineScheduler::~RoutineScheduler() {
    for (auto& s : slots) {
        if (s.alive && s.handle) s.handle.destroy();
        s.alive = false;
    }
}

RoutineHandle RoutineScheduler::Start(const void* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    std::uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    Slot& s = slots[index];
    s.handle = h;
    s.owner = owner;
    s.alive = true;
    s.running = false;
    s.stopRequested = false;
    h.promise().scheduler = this;
    const RoutineHandle handle{this, index, s.generation};
    order.push_back({index, s.generation});
    Resume(index);
    return handle;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (handle.scheduler != this || handle.slot >= slots.size()) return false;
    const Slot& s = slots[handle.slot];
    return s.alive && s.generation == handle.generation && !s.stopRequested;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) return;
    Slot& s = slots[handle.slot];
    if (s.running) {
        s.stopRequested = true;  // freed when it suspends; its frame is on the stack now
        return;
    }
    Free(handle.slot);
}

void RoutineScheduler::StopAll(const void* owner) {
    for (std::uint32_t i = 0; i < slots.size(); ++i) {
        Slot& s = slots[i];
        if (!s.alive || s.owner != owner || s.stopRequested) continue;
        if (s.running) {
            s.stopRequested = true;
        } else {
            Free(i);
        }
    }
}

std::size_t RoutineScheduler::ActiveCount() const {
    std::size_t n = 0;
    for (const auto& s : slots) n += (s.alive && !s.stopRequested) ? 1 : 0;
    return n;
}

bool RoutineScheduler::IsLive(const Entry& e) const {
    const Slot& s = slots[e.slot];
    return s.alive && s.generation == e.generation && !s.stopRequested && !s.running;
}

bool RoutineScheduler::IsDue(const Slot& s) const {
    // A wait begun in this frame never ends in it.
    if (s.waitFrame >= time.FrameCount()) return false;
    switch (s.wait) {
        case WaitKind::None:
        case WaitKind::Frame:
            return true;
        case WaitKind::Scaled:
            return time.Elapsed() + WAIT_EPSILON >= s.until;
        case WaitKind::Unscaled:
            return time.UnscaledElapsed() + WAIT_EPSILON >= s.until;
        case WaitKind::Condition: {
            const Routine::promise_type& p = s.handle.promise();
            return !p.condition || p.condition();
        }
        case WaitKind::Routine:
            return !s.handle.promise().awaited.IsRunning();
    }
    return false;
}

void RoutineScheduler::Resume(std::uint32_t index) {
    Slot& s = slots[index];
    s.running = true;
    Routine::Handle h = s.handle;
    h.resume();
    // slots may have grown while the routine ran: index again.
    Slot& after = slots[index];
    after.running = false;
    if (h.done() || after.stopRequested) {
        Free(index);
        return;
    }
    const Routine::promise_type& p = h.promise();
    after.wait = p.wait;
    after.waitFrame = p.waitFrame;
    after.until = p.until;
}

void RoutineScheduler::Free(std::uint32_t index) {
    Slot& s = slots[index];
    assert(s.alive && !s.running);
    Routine::Handle h = s.handle;
    s.handle = nullptr;
    s.alive = false;
    s.stopRequested = false;
    s.owner = nullptr;
    ++s.generation;
    freeSlots.push_back(index);
    endedDuringPass = true;
    endedSinceCompact = true;
    // Destroying the frame runs the destructors of its locals, which may stop other routines.
    h.destroy();
}

void RoutineScheduler::ResumeDue() {
    endedDuringPass = false;
    // Routines started during the pass are appended and visited, but their waits begin in this
    // frame and are not yet due.
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Entry e = order[i];
        if (!IsLive(e)) continue;
        if (IsDue(slots[e.slot])) Resume(e.slot);
    }
    // A routine that waits for another resumes in the frame the other ends, even if it was
    // started before it and so was visited first.
    while (endedDuringPass) {
        endedDuringPass = false;
        for (std::size_t i = 0; i < order.size(); ++i) {
            const Entry e = order[i];
            if (!IsLive(e)) continue;
            const Slot& s = slots[e.slot];
            if (s.wait == WaitKind::Routine && IsDue(s)) Resume(e.slot);
        }
    }
    if (endedSinceCompact) Compact();
}

void RoutineScheduler::Compact() {
    endedSinceCompact = false;
    std::erase_if(order, [this](const Entry& e) {
        const Slot& s = slots[e.slot];
        return !s.alive || s.generation != e.generation;
    });
}

}  // namespace oink
