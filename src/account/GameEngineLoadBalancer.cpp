/*
 * Queues downloads and runs a limited number of them at once. Download either chains its callback
 * onto a matching task or queues a new one, and starts the RunQueue routine if none is running.
 * Each frame that routine fills free places from the front of the waiting list, then calls back
 * the tasks whose response is done. It ends when nothing waits or is in flight.
 */
#include "account/GameEngineLoadBalancer.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "account/PlayerAccount.h"
#include "engine/core/Random.h"
#include "engine/net/Net.h"
#include "framework/GameEngineAutoplayBase.h"

namespace courtrover {

void GameEngineLoadBalancer::SetCountActiveWebRequests(int32_t value) {
    countActiveWebRequests_ = value;
    countMaximumActiveWebRequests = std::max(countMaximumActiveWebRequests, value);
}

void GameEngineLoadBalancer::Download(const std::string& url, const std::string& urlSynchronized, Type type,
                                      CreateCallback createWebRequest, DoneCallback onDone,
                                      Priority priority) {
    // An empty key joins nothing, and a Texture fetch does not join a File fetch of the same
    // address.
    const auto joins = [&](const std::shared_ptr<GameEngineLoadBalancerTask>& task) {
        return !task->urlSynchronized.empty() && task->urlSynchronized == urlSynchronized &&
               task->type == type;
    };
    auto found = std::find_if(active.begin(), active.end(), joins);
    std::shared_ptr<GameEngineLoadBalancerTask> existing = found != active.end() ? *found : nullptr;
    if (!existing) {
        auto waiting = std::find_if(requests.begin(), requests.end(), joins);
        if (waiting != requests.end()) existing = *waiting;
    }
    if (existing) {
        // The callbacks are chained, so the earlier caller hears first. The joining caller's
        // createWebRequest and priority go unused: the task keeps its request and its place.
        existing->onDone = [earlier = std::move(existing->onDone),
                            later = std::move(onDone)](engine::HttpOperation& op) {
            if (earlier) earlier(op);
            if (later) later(op);
        };
    } else {
        auto task = std::make_shared<GameEngineLoadBalancerTask>();
        task->url = url;
        task->urlSynchronized = urlSynchronized;
        task->type = type;
        task->createWebRequest = std::move(createWebRequest);
        task->onDone = std::move(onDone);
        if (priority == Priority::Top) {
            requests.insert(requests.begin(), std::move(task));
        } else {
            requests.push_back(std::move(task));
        }
    }
    // One routine serves the whole queue. RunQueue clears the flag when it runs dry, so the next
    // Download starts it again.
    if (!running_) {
        running_ = true;
        StartRoutine(RunQueue());
    }
}

engine::Routine GameEngineLoadBalancer::RunQueue() {
    // The limit is read once per run of the queue. Without a positive MaxTasks from the back end,
    // maxTasks keeps its current value.
    if (PlayerAccount* account = PlayerAccount::Instance()) {
        if (account->Backend && account->Backend->LoadBalancer &&
            account->Backend->LoadBalancer->MaxTasks > 0)
            maxTasks = account->Backend->LoadBalancer->MaxTasks;
    }
    while (true) {
        if (requests.empty() && active.empty()) {
            running_ = false;
            co_return;
        }
        SendNext();
        FinishDone();
        co_await engine::NextFrame();
    }
}

// With maxTasks 8 and 6 tasks active, two more are sent now and the rest wait for a later frame.
void GameEngineLoadBalancer::SendNext() {
    const GameEngineAutoplayBase* autoplay = GameEngineAutoplayBase::Running();
    const bool slowNetwork = autoplay && autoplay->simulateSlowNetworkConnections;
    while (static_cast<int32_t>(active.size()) < maxTasks && !requests.empty()) {
        std::shared_ptr<GameEngineLoadBalancerTask> task = requests.front();
        requests.erase(requests.begin());
        // Raised here for each task sent and lowered in FinishDone; the two must stay paired or
        // the shared count drifts.
        SetCountActiveWebRequests(countActiveWebRequests_ + 1);
        if (task->createWebRequest) task->createWebRequest(*task);
        // A task sent late is in flight meanwhile: it holds its place and cannot finish before it is sent.
        if (slowNetwork) {
            StartRoutine(SendLate(task, engine::Random::Range(3.0f, 10.0f)));
        } else {
            Send(*task);
        }
        active.push_back(std::move(task));
    }
}

engine::Routine GameEngineLoadBalancer::SendLate(std::shared_ptr<GameEngineLoadBalancerTask> task,
                                                 float delaySeconds) {
    // The routine holds its own shared pointer, so the task outlives the wait.
    co_await engine::WaitSeconds(delaySeconds);
    Send(*task);
}

void GameEngineLoadBalancer::Send(GameEngineLoadBalancerTask& task) {
    if (task.webRequest) {
        task.response = engine::Net::Send(*task.webRequest);
        return;
    }
    // A task that made no request still ends, so that it never holds a place in the queue.
    engine::HttpRequest none;
    none.url = task.url;
    task.response = std::make_shared<engine::HttpOperation>(none);
    engine::HttpResponse failed;
    failed.result = engine::HttpResult::DataProcessingError;
    failed.error = "No request was made";
    task.response->Finish(failed);
}

void GameEngineLoadBalancer::FinishDone() {
    // One task at a time, each taken out just before its callbacks: a callback that asks again for an address
    // finished in this frame but not yet called back joins that fetch rather than fetching it twice.
    for (size_t i = 0; i < active.size();) {
        // A missing response means SendLate is still waiting, so the task is passed over.
        if (!active[i]->response || !active[i]->response->IsDone()) {
            ++i;
            continue;
        }
        // This copy keeps the task alive once it is erased. The index stays put after the erase,
        // because the next task has moved into its place.
        const std::shared_ptr<GameEngineLoadBalancerTask> task = active[i];
        active.erase(active.begin() + static_cast<std::ptrdiff_t>(i));
        SetCountActiveWebRequests(countActiveWebRequests_ - 1);
        ++countDownloaded;
        if (task->onDone) task->onDone(*task->response);
        task->webRequest.reset();
    }
}

}  // namespace courtrover
