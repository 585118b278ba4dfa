/*
 * Queues actions under a mutex from any thread and runs them, in order, on the thread that calls
 * Update.
 */
#include "framework/MainThreadDispatcher.h"

namespace Tallpine::Core {

MainThreadDispatcher& MainThreadDispatcher::Instance() {
    static MainThreadDispatcher instance;
    return instance;
}

void MainThreadDispatcher::Post(Action action, bool runImmediately) {
    if (!action) return;
    if (runImmediately && IsMainThread()) {
        action();
        return;
    }
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(action));
}

void MainThreadDispatcher::Update() {
    std::deque<Action> due;
    {
        // Only the swap is locked: an action that posts again would otherwise deadlock on this
        // non-recursive mutex.
        std::lock_guard lock(mutex_);
        due.swap(queue_);
    }
    for (Action& action : due)
        action();
}

size_t MainThreadDispatcher::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace Tallpine::Core
