#pragma once

#include "engine/core/RoutineFrames.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class RoutineScheduler;

// Identifies a running top-level routine; 0 means none.
using RoutineId = std::uint64_t;

// Waits a routine can make. Scaled seconds follow Time::timeScale; real seconds do not.
struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
    float seconds;
};
struct RealSeconds {
    float seconds;
};
struct Until {
    std::function<bool()> predicate;
};

enum class WaitKind : std::uint8_t { NextFrame, EndOfFrame, Seconds, RealSeconds, Until };

struct RoutinePromise;

// A timed routine: a coroutine that a component starts and the frame loop resumes.
// A routine may co_await another Routine, which then runs at once and resumes its caller when done.
class Routine {
public:
    using promise_type = RoutinePromise;
    using Handle = std::coroutine_handle<RoutinePromise>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle handle() const { return handle_; }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};

struct RoutinePromise {
    using Handle = Routine::Handle;

    Handle continuation; // the routine awaiting this one, if any
    std::uint64_t root = 0; // the top-level routine this one runs under
    std::exception_ptr failure;

    // Frames are reused (see RoutineFrames), so a routine started often does not allocate each time.
    static void* operator new(std::size_t size) { return RoutineFrames::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { RoutineFrames::Release(frame, size); }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) noexcept {
            if (auto next = self.promise().continuation) return next;
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    struct WaitAwaiter {
        WaitKind kind;
        float seconds = 0;
        std::function<bool()> predicate = {};
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle self);
        void await_resume() const noexcept {}
    };
    WaitAwaiter await_transform(NextFrame) { return {WaitKind::NextFrame}; }
    WaitAwaiter await_transform(EndOfFrame) { return {WaitKind::EndOfFrame}; }
    WaitAwaiter await_transform(Seconds s) { return {WaitKind::Seconds, s.seconds}; }
    WaitAwaiter await_transform(RealSeconds s) { return {WaitKind::RealSeconds, s.seconds}; }
    WaitAwaiter await_transform(Until u) { return {WaitKind::Until, 0, std::move(u.predicate)}; }

    struct ChildAwaiter {
        Routine child;
        bool await_ready() const noexcept { return !child.valid(); }
        std::coroutine_handle<> await_suspend(Handle self) noexcept {
            child.handle().promise().continuation = self;
            child.handle().promise().root = self.promise().root;
            return child.handle();
        }
        void await_resume() {
            if (child.valid() && child.handle().promise().failure)
                std::rethrow_exception(child.handle().promise().failure);
        }
    };
    ChildAwaiter await_transform(Routine child) { return {std::move(child)}; }
};

} // namespace engine
