#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Tallpine::Core {

// Hands work from any thread to the main thread. The main thread is the one that made the dispatcher, or
// the one that last called SetMainThread; its per-frame Update runs what other threads queued, in order.
class MainThreadDispatcher {
public:
    using Action = std::function<void()>;

    static MainThreadDispatcher& Instance();

    // With runImmediately on the main thread the action runs at once; otherwise it waits for Update.
    static void Invoke(Action action, bool runImmediately) {
        Instance().Post(std::move(action), runImmediately);
    }

    void Post(Action action, bool runImmediately);
    // Runs what was queued before this call; actions those actions queue wait for the next Update.
    void Update();
    void SetMainThread() { mainThread_ = std::this_thread::get_id(); }
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }
    size_t Pending() const;

private:
    MainThreadDispatcher() : mainThread_(std::this_thread::get_id()) {}

    std::thread::id mainThread_;
    mutable std::mutex mutex_;
    std::deque<Action> queue_;
};

}  // namespace Tallpine::Core
