#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/net/HttpRequest.h"

namespace engine {

// One request on its way: made by a transport's Send, finished by the transport on a later frame (or at once
// by Abort). A routine can wait for it with `co_await operation` on the shared pointer.
class HttpOperation : public AsyncOperation {
public:
    explicit HttpOperation(HttpRequest request);

    const HttpRequest& Request() const { return request_; }
    HttpResult Result() const { return response_.result; }
    // The answer so far: InProgress with nothing else set until the operation is done.
    const HttpResponse& Response() const { return response_; }

    // Calls back once when the operation finishes, after the `completed` event; at once when it is done
    // already.
    void OnCompleted(std::function<void(HttpOperation&)> callback);

    // Ends the request now as a ConnectionError "Request aborted" (the completion runs before this returns);
    // nothing when it is done already.
    void Abort();

    // The transport's side.
    // What Abort asks the transport to do; the transport then finishes the operation.
    void SetAbortHandler(std::function<void()> handler) { abortHandler_ = std::move(handler); }
    // Once only; later calls are ignored. The caller keeps a reference to the operation while it runs: the
    // callbacks may drop everyone else's.
    void Finish(HttpResponse response);
    // Finishes without calling anyone back: for transports that close while requests are in flight, when
    // whoever waits may be gone already.
    void FinishQuietly(HttpResponse response);
    void ReportProgress(float progress) { SetProgress(progress); }

private:
    HttpRequest request_;
    HttpResponse response_;
    std::function<void()> abortHandler_;
    std::vector<std::function<void(HttpOperation&)>> callbacks_;
    bool quiet_ = false;
};

// The response of an operation ended by Abort or by a closing transport.
HttpResponse AbortedResponse(std::string error = "Request aborted");

}  // namespace engine
