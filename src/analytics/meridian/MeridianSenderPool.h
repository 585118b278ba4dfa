#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Tallpine {

// The few worker threads that wait on the network for the analytics client and its health reporter, with a
// bounded backlog: a slow send holds one worker, never the timer or the main thread.
class MeridianSenderPool {
public:
    using Job = std::function<void()>;

    MeridianSenderPool(size_t threads, size_t backlog);
    // Waits for the jobs under way and those waiting.
    ~MeridianSenderPool();
    MeridianSenderPool(const MeridianSenderPool&) = delete;
    MeridianSenderPool& operator=(const MeridianSenderPool&) = delete;

    // False when the backlog is full.
    bool Submit(Job job);
    // Only when a worker is free at once; false (and nothing runs) otherwise.
    bool SubmitIfIdle(Job job);
    // No job waiting or running.
    bool Idle() const;
    void WaitIdle();

private:
    void Work();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    size_t running_ = 0;
    size_t backlog_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace Tallpine
