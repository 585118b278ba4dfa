#pragma once

#include <cstddef>
#include <memory>

#include "engine/net/HttpOperation.h"
#include "engine/net/HttpRequest.h"

namespace engine {

// Where requests go. Everything happens on the main thread: Send never blocks and never finishes the
// operation itself; Poll, called once a frame, moves requests on and finishes those that are done, calling
// their callbacks from inside Poll.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    virtual std::shared_ptr<HttpOperation> Send(HttpRequest request) = 0;
    virtual void Poll() = 0;
    // Requests sent and not finished yet.
    virtual size_t InFlight() const = 0;
};

}  // namespace engine
