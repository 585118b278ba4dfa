/*
 * Parses an HTTP/1.x request head, decides how its body ends, and collects that body piece by
 * piece as bytes arrive. ParseHead takes the complete head and leaves the framing in the
 * RequestHead; a BodyReader made from that framing is then fed by Take until its stage is Done.
 * Input is a view that each step shortens by what it used, so bytes left over stay with the
 * caller. Anything malformed or too large ends in a Refusal with the status to answer. Request
 * finally hands out the head and body as parts that, joined, form one request again.
 */
#include "RequestFraming.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>

namespace courtrover::backend {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// A chunk's size line: the size in hexadecimal and any extensions, far beyond what a client sends.
constexpr size_t kMaxChunkLine = 4096;
// Sixteen hexadecimal digits fill 64 bits, so a size read within this limit cannot overflow;
// Request sizes its digit buffer by it too.
constexpr int kMaxChunkSizeDigits = 16;
// Far more header fields than any client of ours sends, few enough that a block of tiny ones costs little.
constexpr size_t kMaxHeaderFields = 256;

Refusal Malformed(std::string reason) {
    return {400, std::move(reason)};
}

bool IsTokenCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsToken(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsTokenCharacter);
}

// Lines are cut only at a full CRLF, so a lone CR or LF can still be inside one; this is where it
// is caught.
bool IsFieldValue(std::string_view value) {
    return std::none_of(value.begin(), value.end(),
                        [](char c) { return c == '\0' || c == '\r' || c == '\n'; });
}

std::string_view TrimmedOfBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // The casts matter: std::tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Takes the line up to the next CRLF (dropped) from the front of `input`; nothing while it is incomplete.
std::optional<std::string_view> TakeLine(std::string_view& input) {
    // The returned line points into the caller's buffer and lives no longer than that. An
    // incomplete line leaves `input` untouched, so it can be tried again with more bytes.
    const size_t end = input.find(kLineEnd);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = input.substr(0, end);
    input.remove_prefix(end + kLineEnd.size());
    return line;
}

// "POST /Client/LoginWithCustomID HTTP/1.1"
std::optional<Refusal> ParseRequestLine(std::string_view line, httplib::Request& request) {
    const size_t firstSpace = line.find(' ');
    const size_t lastSpace = line.rfind(' ');
    // Equal positions mean a single space, hence only two parts. Since the target is all that lies
    // between the first and the last space, further spaces end up in it and are refused below.
    if (firstSpace == std::string_view::npos || firstSpace == lastSpace)
        return Malformed("The request line is not a method, a target and a version");
    const std::string_view method = line.substr(0, firstSpace);
    const std::string_view target = line.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    const std::string_view version = line.substr(lastSpace + 1);
    if (!IsToken(method) || target.empty() || target.find(' ') != std::string_view::npos ||
        !IsFieldValue(target) || (version != "HTTP/1.1" && version != "HTTP/1.0")) {
        return Malformed("The request line is not a method, a target and a version");
    }
    request.method = method;
    request.target = target;
    request.version = version;
    // The path is the target before any '?', percent-decoded, while `target` keeps the raw text.
    // The false leaves '+' as it is: "/a%20b+c?x=1" gives the path "/a b+c".
    request.path = httplib::detail::decode_url(std::string(target.substr(0, target.find('?'))), false);
    return std::nullopt;
}

std::optional<Refusal> ParseField(std::string_view line, httplib::Headers& headers) {
    const size_t colon = line.find(':');
    // The name must be a token right up to the colon, which refuses "Name : x", an empty name and
    // a continuation line that starts with a blank.
    if (colon == std::string_view::npos || !IsToken(line.substr(0, colon)) ||
        !IsFieldValue(line.substr(colon + 1))) {
        return Malformed("A header field is malformed");
    }
    // Headers is a multimap: repeated fields are all kept, which ReadFraming needs to compare
    // them.
    headers.emplace(std::string(line.substr(0, colon)), std::string(TrimmedOfBlanks(line.substr(colon + 1))));
    return std::nullopt;
}

// How the body ends, from Content-Length and Transfer-Encoding, or why that cannot be told.
std::optional<Refusal> ReadFraming(RequestHead& head) {
    const httplib::Headers& headers = head.request.headers;
    const auto [lengthsBegin, lengthsEnd] = headers.equal_range("Content-Length");
    const auto [codingsBegin, codingsEnd] = headers.equal_range("Transfer-Encoding");
    if (codingsBegin != codingsEnd) {
        // Each field would give the body its own end, so neither is preferred over the other.
        if (lengthsBegin != lengthsEnd) return Malformed("A request has both a Content-Length and chunks");
        // A second Transfer-Encoding field is refused as well, and so is a list such as "gzip,
        // chunked".
        if (std::next(codingsBegin) != codingsEnd || !EqualIgnoringCase(codingsBegin->second, "chunked"))
            return Malformed("A request body's only transfer coding may be chunked");
        head.framing = BodyFraming::Chunked;
        return std::nullopt;
    }
    for (auto field = lengthsBegin; field != lengthsEnd; ++field) {
        const std::string& text = field->second;
        uint64_t length = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
        // The whole text must be digits that fit 64 bits: "5, 5", "-5" and "5x" all fail here.
        if (text.empty() || error != std::errc() || end != text.data() + text.size())
            return Malformed("The Content-Length is not a length");
        // Repeats of the same length are accepted: 5 and 5 pass, 5 and 7 do not.
        if (field != lengthsBegin && length != head.contentLength)
            return Malformed("The request has two Content-Lengths that differ");
        head.contentLength = length;
        head.framing = BodyFraming::Length;
    }
    return std::nullopt;
}

}  // namespace

// `text` must hold the head with its closing empty line. After a refusal `head` may be partly
// filled and is not to be used.
std::optional<Refusal> ParseHead(std::string_view text, RequestHead& head) {
    const auto requestLine = TakeLine(text);
    if (!requestLine) return Malformed("The request has no request line");
    if (auto refusal = ParseRequestLine(*requestLine, head.request)) return refusal;
    for (;;) {
        const auto line = TakeLine(text);
        if (!line) return Malformed("The header fields do not end");
        if (line->empty()) break;
        // Tested before the field is added, so 256 fields pass and the next one is refused.
        if (head.request.headers.size() >= kMaxHeaderFields)
            return Refusal{431, "The request has too many header fields"};
        if (auto refusal = ParseField(*line, head.request.headers)) return refusal;
    }
    return ReadFraming(head);
}

// The length is not compared with the cap here: the caller must have refused a larger one before.
BodyReader::BodyReader(BodyFraming framing, uint64_t contentLength, size_t cap, size_t maxTrailerBytes)
    : framing_(framing), cap_(cap), maxTrailerBytes_(maxTrailerBytes) {
    if (framing == BodyFraming::Chunked) {
        stage_ = Stage::SizeLine;
    } else if (framing == BodyFraming::Length && contentLength > 0) {
        stage_ = Stage::Data;
        remaining_ = contentLength;
        // The length is known and within the cap: its buffer, once, as large as it needs.
        body_.reserve(static_cast<size_t>(contentLength));
    }
}

// Runs the stages for as long as they use up input. Returning nothing means either that the body
// is complete or that more bytes are needed; what is left in `input` must then be offered again,
// followed by the new bytes. Once Done, it takes nothing, so bytes after the body stay in `input`.
std::optional<Refusal> BodyReader::Take(std::string_view& input) {
    for (;;) {
        // Each change of stage uses up bytes, so an unchanged size means that the stage is
        // waiting.
        const size_t before = input.size();
        std::optional<Refusal> step;
        switch (stage_) {
            case Stage::SizeLine:
                step = TakeSizeLine(input);
                break;
            case Stage::Data:
                TakeData(input);
                break;
            case Stage::DataEnd:
                step = TakeDataEnd(input);
                break;
            case Stage::Trailers:
                step = TakeTrailer(input);
                break;
            case Stage::Done:
                return std::nullopt;
        }
        if (step) return step;
        // Nothing taken: the rest of this part has not arrived.
        if (input.size() == before && stage_ != Stage::Done) return std::nullopt;
    }
}

std::optional<Refusal> BodyReader::TakeSizeLine(std::string_view& input) {
    const auto line = TakeLine(input);
    if (!line) {
        // Without this limit a line that never ends would be buffered for ever.
        if (input.size() > kMaxChunkLine) return Malformed("A chunk's size line does not end");
        return std::nullopt;
    }
    uint64_t size = 0;
    const char* digitsEnd = line->data();
    const char* lineEnd = line->data() + line->size();
    while (digitsEnd != lineEnd && std::isxdigit(static_cast<unsigned char>(*digitsEnd)))
        ++digitsEnd;
    const auto digits = digitsEnd - line->data();
    if (digits == 0 || digits > kMaxChunkSizeDigits) return Malformed("A chunk's size is not a size");
    // For "1A;x" the digits are "1A", the size is 26 and the rest is ";x".
    std::from_chars(line->data(), digitsEnd, size, 16);
    // What may follow the size: blanks, then extensions (which say nothing to this server).
    const std::string_view rest = TrimmedOfBlanks(std::string_view(digitsEnd, lineEnd - digitsEnd));
    if (!rest.empty() && rest.front() != ';') return Malformed("A chunk's size is not a size");
    // A chunk of size zero is the last one and has no data; only trailer fields and an empty line
    // follow.
    if (size == 0) {
        stage_ = Stage::Trailers;
        return std::nullopt;
    }
    // Subtracting avoids an overflow that adding the two sizes could cause. With a cap of 10 and 8
    // bytes held, a chunk of 3 is refused because only 2 are left.
    if (size > cap_ - body_.size()) return Refusal{413, "The request body is too large"};
    remaining_ = size;
    MakeRoom(body_.size() + static_cast<size_t>(size));
    stage_ = Stage::Data;
    return std::nullopt;
}

void BodyReader::TakeData(std::string_view& input) {
    const size_t count = static_cast<size_t>(std::min<uint64_t>(remaining_, input.size()));
    body_.append(input.substr(0, count));
    input.remove_prefix(count);
    remaining_ -= count;
    // A chunk's data is followed by a CRLF of its own; a body with a Content-Length simply ends.
    if (remaining_ == 0) stage_ = framing_ == BodyFraming::Chunked ? Stage::DataEnd : Stage::Done;
}

std::optional<Refusal> BodyReader::TakeDataEnd(std::string_view& input) {
    if (input.size() < kLineEnd.size()) {
        // A lone CR may be the start of the line end and waits for the next byte; any other byte
        // is refused at once.
        if (!kLineEnd.starts_with(input)) return Malformed("A chunk is longer than its size");
        return std::nullopt;
    }
    if (!input.starts_with(kLineEnd)) return Malformed("A chunk is longer than its size");
    input.remove_prefix(kLineEnd.size());
    stage_ = Stage::SizeLine;
    return std::nullopt;
}

std::optional<Refusal> BodyReader::TakeTrailer(std::string_view& input) {
    const auto line = TakeLine(input);
    // An unfinished line counts towards the limit but is not added to trailerBytes_, since its
    // bytes stay in `input` and are counted again next time.
    const size_t taken = line ? line->size() + kLineEnd.size() : input.size();
    if (trailerBytes_ + taken > maxTrailerBytes_)
        return Refusal{431, "The request's trailer fields are too large"};
    if (!line) return std::nullopt;
    trailerBytes_ += taken;
    // The empty line ends the trailers. Their contents are dropped, not added to the request's
    // headers.
    if (line->empty()) stage_ = Stage::Done;
    return std::nullopt;
}

// Grows by doubling, but never past the cap, so many small chunks do not each cause a copy. From a
// capacity of 100, a need of 120 reserves 200, or 150 if that is the cap. `size` must not exceed
// the cap, which TakeSizeLine checks first.
void BodyReader::MakeRoom(size_t size) {
    if (size <= body_.capacity()) return;
    std::string larger;
    // An empty string reserves exactly what it is asked for.
    larger.reserve(std::clamp(body_.capacity() * 2, size, cap_));
    larger.append(body_);
    body_.swap(larger);
}

// Uses up the reader, as the body is moved out; call it once the body is complete. However many
// chunks came in, a chunked body goes out as one, so that it still matches a head that announces
// chunks.
std::vector<std::string> BodyReader::Request(std::string head) && {
    std::vector<std::string> parts;
    parts.push_back(std::move(head));
    if (framing_ != BodyFraming::Chunked) {
        parts.push_back(std::move(body_));
        return parts;
    }
    std::array<char, kMaxChunkSizeDigits> digits{};
    const auto end = std::to_chars(digits.begin(), digits.end(), body_.size(), 16).ptr;
    // A body of 26 bytes gets the size line "1a". An empty one gets none, because a zero size
    // would already be the closing chunk.
    if (!body_.empty()) parts.push_back(std::string(digits.begin(), end) + "\r\n");
    // Noted before the move, after which the content of body_ is unspecified.
    const bool empty = body_.empty();
    parts.push_back(std::move(body_));
    parts.push_back(empty ? "0\r\n\r\n" : "\r\n0\r\n\r\n");
    return parts;
}

}  // namespace courtrover::backend
