#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/EnumNames.h"

namespace engine {

// How a request ended. The names are the texts error messages and diagnostics carry.
enum class HttpResult : int32_t {
    // Not complete yet.
    InProgress = 0,
    Success = 1,
    // No (complete) answer: the host could not be reached, the connection broke, the time-out passed, the
    // request was aborted.
    ConnectionError = 2,
    // An answer with an HTTP error status, 400 or above.
    ProtocolError = 3,
    // The request could not be built or its answer could not be processed (for instance the download file
    // could not be written).
    DataProcessingError = 4,
};
ENGINE_ENUM_NAMES(HttpResult, InProgress, Success, ConnectionError, ProtocolError, DataProcessingError);

std::string_view ToString(HttpResult result);

struct HttpHeader {
    std::string name;
    std::string value;

    bool operator==(const HttpHeader&) const = default;
};
// Headers keep their order: requests send them as listed, answers list them as received.
using HttpHeaders = std::vector<HttpHeader>;

// The value of the first header with that name, compared without regard to ASCII letter case; empty when
// there is none.
std::string_view FindHeader(const HttpHeaders& headers, std::string_view name);
bool HasHeader(const HttpHeaders& headers, std::string_view name);

struct HttpRequest {
    // "GET", "POST", "PUT", "DELETE", "HEAD", "PATCH" or another token of upper-case letters.
    std::string method = "GET";
    // http://, https:// or file:// (file addresses read a local file; redirects never lead to one).
    std::string url;
    HttpHeaders headers;
    // Sent as it stands with a Content-Length (never chunked); methods other than GET and HEAD only.
    std::string body;
    // Seconds for the whole exchange; 0 waits as long as the transport's own limits allow.
    double timeoutSeconds = 0;
    // When set, the answer body is written to this file instead of being kept in memory. The file appears
    // only once the answer arrived complete and successful; a failed or aborted request leaves no file.
    std::string downloadPath;
};

struct HttpResponse {
    HttpResult result = HttpResult::InProgress;
    // The HTTP status of the answer; 0 when none arrived (and for file:// reads).
    int64_t responseCode = 0;
    // What went wrong, in the transport's words ("HTTP/1.1 404 Not Found" for a protocol error); empty on
    // success.
    std::string error;
    HttpHeaders headers;
    // The answer body, unless it was streamed into the request's download file.
    std::string body;
    uint64_t bytesSent = 0;
    uint64_t bytesReceived = 0;
    // From sending to the end of the answer, as the transport measured it.
    double elapsedSeconds = 0;
};

}  // namespace engine
