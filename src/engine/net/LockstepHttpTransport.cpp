#include "engine/net/LockstepHttpTransport.h"

#include <chrono>
#include <thread>
#include <utility>

namespace engine {

namespace {
// How long the wait for an answer sleeps between two polls of the transport underneath.
constexpr auto kPollPause = std::chrono::microseconds(200);
}  // namespace

LockstepHttpTransport::LockstepHttpTransport(std::shared_ptr<HttpTransport> inner)
    : inner_(std::move(inner)) {}

LockstepHttpTransport::~LockstepHttpTransport() {
    for (const auto& operation : waiting_)
        operation->FinishQuietly(AbortedResponse());
}

std::shared_ptr<HttpOperation> LockstepHttpTransport::Send(HttpRequest request) {
    // One aborted while it waits ends at once (the operation does that itself) and never goes out.
    auto operation = std::make_shared<HttpOperation>(std::move(request));
    waiting_.push_back(operation);
    return operation;
}

void LockstepHttpTransport::Poll() {
    // Only those sent before this poll: the callbacks may send more.
    for (size_t due = waiting_.size(); due > 0 && !waiting_.empty(); --due) {
        const std::shared_ptr<HttpOperation> operation = std::move(waiting_.front());
        waiting_.pop_front();
        if (!operation->IsDone()) Answer(*operation);
    }
}

void LockstepHttpTransport::Answer(HttpOperation& waiting) {
    const std::shared_ptr<HttpOperation> sent = inner_->Send(waiting.Request());
    while (!sent->IsDone()) {
        inner_->Poll();
        if (!sent->IsDone()) std::this_thread::sleep_for(kPollPause);
    }
    waiting.Finish(sent->Response());
}

size_t LockstepHttpTransport::InFlight() const {
    return waiting_.size();
}

}  // namespace engine
