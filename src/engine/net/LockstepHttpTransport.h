#pragma once

#include <cstddef>
#include <deque>
#include <memory>

#include "engine/net/HttpTransport.h"

namespace engine {

// Answers every request at the first poll after it was sent, however long the server takes, one at a time
// in the order they were sent: the poll waits for the answers. A run stepped frame by frame on a clock of
// its own then sees each answer on the same frame every time, and the server meets the requests in the same
// order, so the run plays the same each time. Requests sent from inside an answer's callback wait for the
// next poll.
class LockstepHttpTransport final : public HttpTransport {
public:
    explicit LockstepHttpTransport(std::shared_ptr<HttpTransport> inner);
    // Requests not sent on yet end as aborted, without calling anyone back.
    ~LockstepHttpTransport() override;
    LockstepHttpTransport(const LockstepHttpTransport&) = delete;
    LockstepHttpTransport& operator=(const LockstepHttpTransport&) = delete;

    std::shared_ptr<HttpOperation> Send(HttpRequest request) override;
    void Poll() override;
    size_t InFlight() const override;

private:
    // Sends the request on and waits for its answer; the caller's operation finishes with it.
    void Answer(HttpOperation& waiting);

    std::shared_ptr<HttpTransport> inner_;
    std::deque<std::shared_ptr<HttpOperation>> waiting_;
};

}  // namespace engine
