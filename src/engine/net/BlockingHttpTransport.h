#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// One POST, sent from a worker thread that waits for its answer.
struct BlockingHttpRequest {
    std::string url;
    // Sent in this order.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string contentType = "text/plain; charset=utf-8";
    std::string body;
};

struct BlockingHttpAnswer {
    // False when no answer came: the host was not found, the connection failed or broke.
    bool arrived = false;
    // The failure was that the server could not be reached at all (name or connection).
    bool unreachable = false;
    long status = 0;
    std::string body;
    std::string error;
};

// Sends a request and returns once its answer or its failure is known. Safe to call from several threads
// at once; it never calls back.
class BlockingHttpTransport {
public:
    virtual ~BlockingHttpTransport() = default;
    virtual BlockingHttpAnswer Post(const BlockingHttpRequest& request) = 0;
};

struct CurlBlockingOptions {
    long connectTimeoutMs = 10000;
    long timeoutMs = 30000;
    // Extra certificates to trust (a local collector's), empty for the system's.
    std::string caFile;
};

// Through libcurl, peers verified when the address is https.
std::shared_ptr<BlockingHttpTransport> MakeCurlBlockingTransport(CurlBlockingOptions options = {});

}  // namespace engine
