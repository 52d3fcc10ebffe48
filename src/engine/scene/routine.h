#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace ferro {

// A function that runs across frames: it may `co_await NextFrame()`, `co_await Seconds(n)` or another routine.
// Start it with Component::StartRoutine. Take arguments by value, and never write one as a capturing lambda:
// references and captures die at the first suspension.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Hands control back to the routine that awaited this one, if any.
    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) noexcept { return finished.promise().caller; }
    };

    struct promise_type {
        promise_type* outermost = this;
        std::coroutine_handle<> caller = std::noop_coroutine();
        // Kept by the outermost routine: where to go on, and when.
        std::coroutine_handle<> suspended = Handle::from_promise(*this);
        double wakeTime = 0;
        int64_t wakeFrame = 0;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        // Frames are recycled: a delayed action is started for nearly every throw, and a battle allocates nothing.
        static void* operator new(size_t size);
        static void operator delete(void* frame, size_t size) noexcept;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) {
        handle.promise().caller = caller;
        handle.promise().outermost = caller.promise().outermost;
        return handle;
    }
    void await_resume() const {}

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

// Goes on in the first later frame that is at least this much game time away.
class Seconds : public std::suspend_always {
public:
    explicit Seconds(float seconds) : seconds(seconds) {}
    void await_suspend(Routine::Handle waiting) const;

private:
    float seconds;
};

inline Seconds NextFrame() {
    return Seconds(0);
}

// Names a started routine, for Component::StopRoutine. Zero names none.
using RoutineId = uint64_t;

}  // namespace ferro
