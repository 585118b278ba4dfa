#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
struct RoutineRecord;
struct RoutineStatus {
    bool running = true;
};

enum class WaitKind { NextFrame, EndOfFrame, ScaledSeconds, RealSeconds, Condition };

struct WaitSpec {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0;
    std::function<bool()> condition;  // the routine resumes once it answers true
};

// Records what the running routine waits for; the engine's scheduler resumes it when that is met.
void SuspendOn(RoutineRecord* record, WaitSpec spec);
}  // namespace detail

// What a routine can wait for. Every wait but EndOfFrame lasts at least until the next frame.
struct Wait {
    detail::WaitSpec spec;
};

namespace detail {
inline Wait MakeWait(WaitKind kind, double seconds = 0, std::function<bool()> condition = {}) {
    return Wait{WaitSpec{kind, seconds, std::move(condition)}};
}
}  // namespace detail

inline Wait NextFrame() {
    return detail::MakeWait(detail::WaitKind::NextFrame);
}
// Resumes after the frame's after-frame hooks, before drawing.
inline Wait EndOfFrame() {
    return detail::MakeWait(detail::WaitKind::EndOfFrame);
}
// Scaled time: never ends while the time scale is 0.
inline Wait WaitSeconds(float seconds) {
    return detail::MakeWait(detail::WaitKind::ScaledSeconds, seconds);
}
inline Wait WaitRealSeconds(float seconds) {
    return detail::MakeWait(detail::WaitKind::RealSeconds, seconds);
}
inline Wait WaitUntil(std::function<bool()> condition) {
    return detail::MakeWait(detail::WaitKind::Condition, 0, std::move(condition));
}
inline Wait WaitWhile(std::function<bool()> condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

// Names a started routine so that it can be stopped or awaited.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(uint64_t id, std::shared_ptr<detail::RoutineStatus> status)
        : id_(id), status_(std::move(status)) {}
    bool IsRunning() const { return status_ && status_->running; }
    uint64_t Id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

private:
    uint64_t id_ = 0;
    std::shared_ptr<detail::RoutineStatus> status_;
};

// Anything that reports completion through IsDone() can be awaited while held by a shared pointer.
template <class Operation>
concept Completable = requires(const Operation& operation) {
    { operation.IsDone() } -> std::convertible_to<bool>;
};

// A frame-stepped routine: a coroutine (usually a member function of a component) started with
// Component::StartRoutine. Inside it, co_await a Wait, an asynchronous operation, a RoutineHandle, or another
// Routine, which then runs in place as a part of this one.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        detail::WaitSpec spec;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle handle) { detail::SuspendOn(handle.promise().record, std::move(spec)); }
        void await_resume() const noexcept {}
    };

    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineRecord* record = nullptr;
        Handle parent;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception();

        WaitAwaiter await_transform(Wait wait) { return {std::move(wait.spec)}; }
        NestedAwaiter await_transform(Routine& routine) { return {routine.handle_}; }
        NestedAwaiter await_transform(Routine&& routine) { return {routine.handle_}; }
        WaitAwaiter await_transform(RoutineHandle handle) {
            return {WaitUntil([handle = std::move(handle)] { return !handle.IsRunning(); }).spec};
        }
        template <Completable Operation>
        WaitAwaiter await_transform(std::shared_ptr<Operation> operation) {
            return {WaitUntil([op = std::move(operation)] { return !op || op->IsDone(); }).spec};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

}  // namespace engine
