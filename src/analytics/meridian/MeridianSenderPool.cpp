/*
 * Runs submitted jobs on a fixed set of threads that share one queue, oldest first. One mutex
 * guards the queue, the running count and the stopping flag; `wake_` calls workers, `idle_` calls
 * whoever waits for quiet. Once the destructor sets the flag, submissions fail and the workers
 * empty the queue before leaving.
 */
#include "analytics/meridian/MeridianSenderPool.h"

namespace Tallpine {

MeridianSenderPool::MeridianSenderPool(size_t threads, size_t backlog) : backlog_(backlog) {
    threads_.reserve(threads);
    for (size_t i = 0; i < threads; ++i)
        threads_.emplace_back([this] { Work(); });
}

MeridianSenderPool::~MeridianSenderPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

bool MeridianSenderPool::Submit(Job job) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_ || jobs_.size() >= backlog_) return false;
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
    return true;
}

bool MeridianSenderPool::SubmitIfIdle(Job job) {
    {
        std::lock_guard lock(mutex_);
        // Waiting jobs count as taking a worker: with 4 threads, 3 running and 1 queued, the
        // answer is false.
        if (stopping_ || running_ + jobs_.size() >= threads_.size()) return false;
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
    return true;
}

bool MeridianSenderPool::Idle() const {
    std::lock_guard lock(mutex_);
    return jobs_.empty() && running_ == 0;
}

void MeridianSenderPool::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
}

void MeridianSenderPool::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // An empty queue here means stopping; with jobs left, a stopping worker carries on.
        if (jobs_.empty()) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        ++running_;
        lock.unlock();
        job();
        lock.lock();
        --running_;
        if (jobs_.empty() && running_ == 0) idle_.notify_all();
    }
}

}  // namespace Tallpine
