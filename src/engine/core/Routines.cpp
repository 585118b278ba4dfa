// The engine's scheduler: frame-stepped routines and timed calls.
#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-6;
}

// ---- the coroutine side
// -------------------------------------------------------------------------------------

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error(std::string("Routine: stopped by an exception: ") + error.what());
    } catch (...) {
        Log::Error("Routine: stopped by an exception");
    }
    if (record) record->stopRequested = true;
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    detail::RoutineRecord* record = parent.promise().record;
    child.promise().record = record;
    child.promise().parent = parent;
    record->leaf = child;
    return child;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    detail::RoutineRecord* record = promise.record;
    if (promise.parent && !record->stopRequested) {
        record->leaf = promise.parent;
        return promise.parent;
    }
    record->finished = true;
    return std::noop_coroutine();
}

namespace detail {
void SuspendOn(RoutineRecord* record, WaitSpec spec) {
    const Engine& engine = Engine::Current();
    const int frame = engine.time_.frameCount;
    record->kind = spec.kind;
    record->condition = std::move(spec.condition);
    // Every wait but the end of the frame lasts at least until the next frame; an end-of-frame wait asked for
    // at the end of the frame is the next frame's.
    const bool atEndOfFrame = engine.phase_ == Engine::FramePhase::EndOfFrame ||
                              engine.phase_ == Engine::FramePhase::Draw ||
                              engine.phase_ == Engine::FramePhase::Cleanup;
    record->readyFrame = spec.kind == WaitKind::EndOfFrame && !atEndOfFrame ? frame : frame + 1;
    if (spec.kind == WaitKind::ScaledSeconds) record->until = engine.time_.scaledTime + spec.seconds;
    if (spec.kind == WaitKind::RealSeconds) record->until = engine.time_.realtime + spec.seconds;
}
}  // namespace detail

// ---- routines
// -------------------------------------------------------------------------------------------------

RoutineHandle Engine::StartRoutine(Component& owner, Routine routine) {
    if (!routine) return {};
    if (!owner.Owner().ActiveInHierarchy() || owner.destroyed_) {
        Log::Error("Routine: cannot start on the inactive object '" + owner.Owner().Name() + "'");
        return {};
    }
    owner.hadRoutines_ = true;
    auto record = std::make_unique<detail::RoutineRecord>();
    record->id = ++nextRoutineId_;
    record->owner = &owner;
    record->ownerLife = owner.Life();
    record->status = std::make_shared<detail::RoutineStatus>();
    record->root = routine.Release();
    record->root.promise().record = record.get();
    record->leaf = record->root;
    RoutineHandle handle(record->id, record->status);
    detail::RoutineRecord& started = *record;
    routines_.push_back(std::move(record));
    // A routine runs at once up to its first wait.
    ResumeRecord(started);
    return handle;
}

void Engine::ResumeRecord(detail::RoutineRecord& record) {
    record.running = true;
    // The wait is over, so what its condition holds (often the last reference to an operation) goes now,
    // not when the routine next waits or ends. Letting go runs destructors; one that stops the routine
    // keeps it from going on.
    record.condition = nullptr;
    if (!record.stopRequested) record.leaf.resume();
    record.running = false;
    if (record.finished || record.stopRequested) EndRecord(record);
}

void Engine::EndRecord(detail::RoutineRecord& record) {
    record.root.destroy();
    record.root = {};
    record.status->running = false;
}

void Engine::StopRoutine(uint64_t id) {
    for (auto& record : routines_) {
        if (record->id != id || !record->root) continue;
        if (record->running) {
            // It stops at its next wait: a running coroutine cannot be torn down under itself.
            record->stopRequested = true;
        } else {
            EndRecord(*record);
        }
    }
}

void Engine::StopRoutinesOf(const Component& owner) {
    if (!owner.hadRoutines_) return;
    for (auto& record : routines_) {
        if (record->owner == &owner && record->root) StopRoutine(record->id);
    }
}

bool Engine::WaitIsOver(const detail::RoutineRecord& record, bool endOfFrame) const {
    if (time_.frameCount < record.readyFrame) return false;
    if ((record.kind == detail::WaitKind::EndOfFrame) != endOfFrame) return false;
    switch (record.kind) {
        case detail::WaitKind::NextFrame:
        case detail::WaitKind::EndOfFrame:
            return true;
        case detail::WaitKind::ScaledSeconds:
            return time_.scaledTime + kTimeEpsilon >= record.until;
        case detail::WaitKind::RealSeconds:
            return time_.realtime + kTimeEpsilon >= record.until;
        case detail::WaitKind::Condition:
            return !record.condition || record.condition();
    }
    return false;
}

void Engine::ProcessRoutines(bool endOfFrame) {
    // Routines started while resuming others first run at the next pass.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        detail::RoutineRecord& record = *routines_[i];
        if (!record.root) continue;
        if (!record.ownerLife->alive) {
            StopRoutine(record.id);
            continue;
        }
        if (WaitIsOver(record, endOfFrame)) ResumeRecord(record);
    }
    std::erase_if(routines_, [](const auto& record) { return !record->root; });
}

// ---- timed calls
// ----------------------------------------------------------------------------------------------

void Engine::AddTimedCall(Component& owner, std::string_view name, double delay, double period) {
    owner.hadTimedCalls_ = true;
    timedCalls_.push_back({&owner, owner.Life(), std::string(name), time_.scaledTime + delay, period});
}

void Engine::CancelTimedCalls(const Component& owner, std::string_view name, bool all) {
    if (!owner.hadTimedCalls_) return;
    for (auto& call : timedCalls_) {
        if (call.owner == &owner && (all || call.name == name)) call.cancelled = true;
    }
}

bool Engine::HasTimedCall(const Component& owner, std::string_view name, bool any) const {
    return std::any_of(timedCalls_.begin(), timedCalls_.end(), [&](const TimedCall& call) {
        return !call.cancelled && call.life->alive && call.owner == &owner && (any || call.name == name);
    });
}

void Engine::ProcessTimedCalls() {
    const size_t count = timedCalls_.size();
    for (size_t i = 0; i < count; ++i) {
        // Read through the index each time: a call may add timed calls and move the list.
        if (timedCalls_[i].cancelled || !timedCalls_[i].life->alive) {
            timedCalls_[i].cancelled = true;
            continue;
        }
        if (time_.scaledTime + kTimeEpsilon < timedCalls_[i].due) continue;
        Component* owner = timedCalls_[i].owner;
        const std::string name = timedCalls_[i].name;
        if (timedCalls_[i].period < 0) {
            timedCalls_[i].cancelled = true;
        } else {
            // A repeat fires at most once a frame, and never catches up in a burst.
            timedCalls_[i].due = std::max(timedCalls_[i].due + timedCalls_[i].period, time_.scaledTime);
            if (timedCalls_[i].period == 0) timedCalls_[i].due = time_.scaledTime + kTimeEpsilon * 2;
        }
        owner->CallBoundInvoke(name);
    }
    std::erase_if(timedCalls_, [](const TimedCall& call) { return call.cancelled; });
}

}  // namespace engine
