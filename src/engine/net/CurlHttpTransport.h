#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/net/HttpTransport.h"

namespace engine {

struct CurlTransportOptions {
    // Seconds allowed for setting up a connection; the request's own time-out still bounds the whole.
    double connectTimeoutSeconds = 10;
    // A proxy for every request ("http://host:port"). None by default, whatever the environment says, so
    // that loopback and production traffic never take a detour nobody configured.
    std::string proxy;
    // A file of CA certificates to verify servers against; the system's store when empty. Verification
    // itself is always on.
    std::string caFile;
    // The longest answer kept in memory; a longer one fails as a DataProcessingError. Downloads into a file
    // have no such limit.
    size_t maxBufferedBytes = size_t{64} << 20;
};

// Requests through libcurl's multi interface: Send queues a transfer, Poll (once a frame, on the main
// thread) lets libcurl move every transfer on without waiting and finishes the ones that ended.
class CurlHttpTransport final : public HttpTransport {
public:
    explicit CurlHttpTransport(CurlTransportOptions options = {});
    // Requests still in flight end as aborted, without calling anyone back.
    ~CurlHttpTransport() override;
    CurlHttpTransport(const CurlHttpTransport&) = delete;
    CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

    std::shared_ptr<HttpOperation> Send(HttpRequest request) override;
    void Poll() override;
    size_t InFlight() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
