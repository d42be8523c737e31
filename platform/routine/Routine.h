#pragma once
// Routine: a C++20 coroutine that the frame loop resumes, started with
// Component::StartRoutine. Inside it:
//   co_await NextFrame{};          resumes on the next frame, after Update
//   co_await EndOfFrame{};         resumes at the end of this frame, after LateUpdate
//   co_await Wait{seconds};        scaled time (Time::time); never ends at time scale 0
//   co_await WaitRealtime{seconds} unscaled time
//   co_await Until{predicate};     checked once a frame after Update; no wait if true now
//   co_await OtherRoutine(args);   runs the nested routine to its end, then continues
// Write routines as member or free functions taking parameters by value: no lambdas
// with captures, no reference parameters (the frame outlives the caller's locals).
// Waits resume on a later frame than the one they were issued in (Wait{0} is one frame).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

struct RoutineTask;  // the scheduler's record of one started routine

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;     // set when started or awaited
        std::coroutine_handle<> parent;  // the awaiting routine, if nested
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    // Awaiting a routine from inside another runs it nested to completion.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool valid() const { return static_cast<bool>(handle_); }
    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{handle_}; }

    // For the scheduler: takes ownership of the coroutine frame.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Identifies a started routine; an empty or finished handle is harmless to stop.
struct RoutineHandle {
    std::uint64_t id = 0;
    bool running() const;  // started, not yet finished or stopped
    explicit operator bool() const { return running(); }
    bool operator==(const RoutineHandle&) const = default;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct Wait {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitRealtime {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct Until {
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate || predicate(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
