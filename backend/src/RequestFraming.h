#pragma once

// Where a request begins and ends on its connection, read before any worker sees it: the head (request line
// and header fields) and how its body is delimited, then the body itself as it arrives.

#include <httplib.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace courtrover::backend {

// The answer the server gives a request on its own; the connection closes after it.
struct Refusal {
    int status = 400;
    std::string reason;
};

enum class BodyFraming { None, Length, Chunked };

struct RequestHead {
    // Method, target, path (decoded, without the query), version and header fields, as cpp-httplib names
    // them; no body.
    httplib::Request request;
    BodyFraming framing = BodyFraming::None;
    uint64_t contentLength = 0;
};

// Reads the head, from the request line through the blank line after the header fields, into `head` (as
// far as it goes). Refused (400) when it is malformed, or when its body's end cannot be told for sure: a
// Content-Length that is not a plain decimal number or does not fit 64 bits, two that differ, one beside
// chunks, or a transfer coding other than chunked; two readings of one request's length are how a request
// is smuggled past a proxy. Refused (431) past 256 header fields.
std::optional<Refusal> ParseHead(std::string_view text, RequestHead& head);

// A request's body as it arrives, by its length or chunk by chunk, never holding more than `cap` bytes of
// it: a body that announces or grows past the cap is refused (413) as soon as that shows.
class BodyReader {
public:
    BodyReader() = default;
    // `maxTrailerBytes` bounds the header fields a chunked body may end with (dropped; 431 past it).
    BodyReader(BodyFraming framing, uint64_t contentLength, size_t cap, size_t maxTrailerBytes);

    // Takes what it can of the body from the front of `input`, leaving what follows it; a refusal when the
    // body is malformed or too large.
    std::optional<Refusal> Take(std::string_view& input);
    bool Complete() const { return stage_ == Stage::Done; }
    // The whole request as cpp-httplib reads it: `head` and then the body, a chunked one as a single chunk.
    std::vector<std::string> Request(std::string head) &&;

private:
    enum class Stage { SizeLine, Data, DataEnd, Trailers, Done };

    std::optional<Refusal> TakeSizeLine(std::string_view& input);
    std::optional<Refusal> TakeDataEnd(std::string_view& input);
    std::optional<Refusal> TakeTrailer(std::string_view& input);
    void TakeData(std::string_view& input);
    // Room for `size` bytes of body: doubling, but never past the cap, so that the buffer stays within it.
    void MakeRoom(size_t size);

    BodyFraming framing_ = BodyFraming::None;
    Stage stage_ = Stage::Done;
    size_t cap_ = 0;
    size_t maxTrailerBytes_ = 0;
    size_t trailerBytes_ = 0;
    // Bytes of the current chunk (or of the whole length) still to come.
    uint64_t remaining_ = 0;
    std::string body_;
};

}  // namespace courtrover::backend
