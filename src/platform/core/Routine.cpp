// Awaiters record their wait in the promise; the scheduler decides when it is over.
#include "platform/core/Routine.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <vector>

#include "platform/core/RoutineScheduler.h"
#include "platform/core/Time.h"

namespace oink {

// Gives coroutine frames their memory and turns each wait into data in the promise. A suspending
// awaiter stores the kind of wait, the current frame count and what ends it, such as a time, a
// condition or another routine's handle. No routine is resumed here; that is left to the
// scheduler. Freed frames are kept in lists by size and handed to later routines.
bool RoutineHandle::IsRunning() const { return scheduler != nullptr && scheduler->IsRunning(*this); }

void Routine::promise_type::unhandled_exception() const noexcept {
    std::fputs("fatal: an exception escaped a routine\n", stderr);
    std::terminate();
}

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool POOL_FRAMES = false;  // let ASan see every frame's life on its own
#else
constexpr bool POOL_FRAMES = true;
#endif

// Size classes of 64 bytes up to 4 KiB; larger frames go to the heap directly.
constexpr std::size_t CLASS_SIZE = 64;
constexpr std::size_t CLASS_COUNT = 64;

// Holds only blocks that were given back, so the destructor never touches a frame still in use. No
// lock guards the lists: frames must be created and destroyed on one thread.
struct FramePool {
    std::vector<void*> lists[CLASS_COUNT];
    ~FramePool() {
        for (auto& list : lists)
            for (void* p : list) ::operator delete(p);
    }
};

FramePool& Pool() {
    static FramePool pool;
    return pool;
}

// Rounds up: 64 bytes give class 1, 65 give class 2, and 4032 give class 63, the last one pooled.
std::size_t ClassOf(std::size_t size) { return (size + CLASS_SIZE - 1) / CLASS_SIZE; }

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t cls = ClassOf(size);
    if (!POOL_FRAMES || cls >= CLASS_COUNT) return ::operator new(size);
    auto& list = Pool().lists[cls];
    if (!list.empty()) {
        void* p = list.back();
        list.pop_back();
        return p;
    }
    // Allocates the full class size rather than size, because a later, larger frame of the same
    // class may be given this block.
    return ::operator new(cls * CLASS_SIZE);
}

void Routine::promise_type::operator delete(void* ptr, std::size_t size) noexcept {
    // The same size that operator new received, so the block goes back to the list it fits.
    const std::size_t cls = ClassOf(size);
    if (!POOL_FRAMES || cls >= CLASS_COUNT) {
        ::operator delete(ptr);
        return;
    }
    auto& list = Pool().lists[cls];
    if (list.capacity() == list.size()) list.reserve(list.size() * 2 + 16);
    list.push_back(ptr);
}

namespace {
void BeginWait(Routine::promise_type& p, WaitKind kind) {
    p.wait = kind;
    p.waitFrame = p.scheduler != nullptr ? p.scheduler->Clock().FrameCount() : 0;
}
}  // namespace

void WaitForFrame::await_suspend(Routine::Handle h) const noexcept { BeginWait(h.promise(), WaitKind::Frame); }

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    BeginWait(p, WaitKind::Scaled);
    // With 10.0 elapsed, a wait of 2.5 ends at 12.5.
    p.until = (p.scheduler != nullptr ? p.scheduler->Clock().Elapsed() : 0.0) + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    BeginWait(p, WaitKind::Unscaled);
    p.until = (p.scheduler != nullptr ? p.scheduler->Clock().UnscaledElapsed() : 0.0) + seconds;
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    auto& p = h.promise();
    BeginWait(p, WaitKind::Condition);
    // Moved out of the awaiter, so this await_suspend cannot be const like the others.
    p.condition = std::move(condition);
}

void WaitForRoutine::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    BeginWait(p, WaitKind::Routine);
    p.awaited = routine;
}

}  // namespace oink
