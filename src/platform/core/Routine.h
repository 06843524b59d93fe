// Timed routines as C++20 coroutines. A component method returning Routine is started with
// Component::StartRoutine: it runs at once up to its first wait and then resumes between frames.
//
//   Routine Manager::RestartAsync() {
//       co_await WaitForSeconds(camera->GameOverToGameTime());  // scaled time
//       co_await WaitForFrame();
//   }
//
// Pass state to a routine by value: reference parameters and lambda captures dangle after the
// first wait (g++ does not warn). A wait ends on the first frame at or after its time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/core/Coroutine.h"

namespace oink {

class RoutineScheduler;

enum class WaitKind : std::uint8_t { None, Frame, Scaled, Unscaled, Condition, Routine };

/// Names one started routine. Reads as not running once the routine has ended or been stopped,
/// so a field that keeps a handle is "cleared" by itself.
class RoutineHandle {
public:
    RoutineHandle() = default;
    [[nodiscard]] bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void Clear() { *this = RoutineHandle{}; }
    bool operator==(const RoutineHandle&) const = default;

private:
    friend class RoutineScheduler;
    RoutineHandle(RoutineScheduler* s, std::uint32_t i, std::uint32_t g) : scheduler(s), slot(i), generation(g) {}
    RoutineScheduler* scheduler = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

class Routine {
public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        WaitKind wait = WaitKind::None;
        std::uint64_t waitFrame = 0;  // frame in which the current wait began
        double until = 0.0;           // end of a timed wait, on its clock
        std::function<bool()> condition;
        RoutineHandle awaited;

        Routine get_return_object() noexcept {
            return Routine{CoroutineHandle<promise_type>::from_promise(*this)};
        }
        SuspendAlways initial_suspend() const noexcept { return {}; }
        SuspendAlways final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        [[noreturn]] void unhandled_exception() const noexcept;

        // Frames come from a recycling pool so that routines started in play do not hit the heap.
        static void* operator new(std::size_t size);
        static void operator delete(void* ptr, std::size_t size) noexcept;
    };
    using Handle = CoroutineHandle<promise_type>;

    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = nullptr; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    /// Hands the coroutine to the scheduler.
    Handle Release() {
        Handle h = handle;
        handle = nullptr;
        return h;
    }

private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

/// Waits until the next frame.
struct WaitForFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits seconds of scaled time (stops while the time scale is 0).
struct WaitForSeconds {
    explicit WaitForSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
    double seconds;
};

/// Waits seconds of unscaled time: the engine's own clock, unaffected by the time scale.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
    double seconds;
};

/// Polls the condition once a frame, from the next frame on, and resumes when it holds.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
    std::function<bool()> condition;
};

/// Waits until another routine ends; resumes in the frame it ends. Continues at once if it already has.
struct WaitForRoutine {
    explicit WaitForRoutine(RoutineHandle r) : routine(r) {}
    bool await_ready() const noexcept { return !routine.IsRunning(); }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
    RoutineHandle routine;
};

}  // namespace oink
