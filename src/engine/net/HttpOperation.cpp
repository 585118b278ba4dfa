#include "engine/net/HttpOperation.h"

#include <utility>

namespace engine {

HttpOperation::HttpOperation(HttpRequest request) : request_(std::move(request)) {}

void HttpOperation::OnCompleted(std::function<void(HttpOperation&)> callback) {
    if (!callback) return;
    if (IsDone()) {
        callback(*this);
        return;
    }
    callbacks_.push_back(std::move(callback));
}

void HttpOperation::Abort() {
    if (IsDone()) return;
    if (auto handler = std::exchange(abortHandler_, {})) handler();
    // A transport that did not finish the operation from its handler (or has none) still ends it here, so
    // that an abort always ends the request.
    if (!IsDone()) Finish(AbortedResponse());
}

void HttpOperation::Finish(HttpResponse response) {
    if (IsDone()) return;
    if (response.result == HttpResult::InProgress) response.result = HttpResult::ConnectionError;
    response_ = std::move(response);
    abortHandler_ = {};
    if (quiet_) DropCompletedListeners();
    AsyncOperation::Finish();
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    if (quiet_) return;
    for (auto& callback : callbacks)
        callback(*this);
}

void HttpOperation::FinishQuietly(HttpResponse response) {
    quiet_ = true;
    Finish(std::move(response));
}

HttpResponse AbortedResponse(std::string error) {
    HttpResponse response;
    response.result = HttpResult::ConnectionError;
    response.error = std::move(error);
    return response;
}

}  // namespace engine
