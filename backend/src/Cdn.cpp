// The content-delivery files: GET /cdn/{name} serves data/cdn/{name}, in data/cdn or one of its folders.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "Service.h"

namespace courtrover::backend {

namespace {

// Applies to the whole name, folders and slashes included.
constexpr size_t kMaxNameLength = 128;

// Refusing a leading dot rules out "." and ".." as well as hidden names, and the listed characters
// leave out backslash, colon and percent.
bool IsCdnSegment(std::string_view segment) {
    return !segment.empty() && segment.front() != '.' &&
           std::all_of(segment.begin(), segment.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '.' || c == '_' || c == '-';
           });
}

// Folders of data/cdn are named like its files; no segment may climb out or hide.
bool IsCdnName(const std::string& name) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    for (size_t start = 0;;) {
        const size_t slash = name.find('/', start);
        // Without a further slash the length is huge and substr cuts it to the rest. "a/b.png"
        // gives "a", then "b.png"; "a/", "/a" and "a//b" each give an empty segment and are
        // refused.
        const std::string_view segment = std::string_view(name).substr(start, slash - start);
        if (!IsCdnSegment(segment)) return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

std::optional<std::string> CdnFile(const std::string& dataDirectory, const std::string& name) {
    // Must come before the join: an absolute right-hand operand would replace the data directory
    // altogether.
    if (!IsCdnName(name)) return std::nullopt;
    const std::filesystem::path path = std::filesystem::path(dataDirectory) / "cdn" / name;
    std::error_code error;
    // The error_code overload reports trouble as false instead of throwing; folders and missing
    // files end here too.
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    // Tests the input stream, not the output: an empty file sets the fail bit on content only and
    // is still served, as an empty body.
    if (!file) return std::nullopt;
    return content.str();
}

// By the name's extension.
std::string CdnContentType(const std::string& name) {
    if (name.ends_with(".png")) return "image/png";
    if (name.ends_with(".jpg") || name.ends_with(".jpeg")) return "image/jpeg";
    if (name.ends_with(".json")) return "application/json";
    return "application/octet-stream";
}

}  // namespace

// A refused name and a missing file get the same 404.
Outgoing HandleCdnFile(Service& service, const Incoming& call) {
    std::optional<std::string> file = CdnFile(service.dataDirectory, call.name);
    if (!file) return HttpFailure(404, "No such file");
    Outgoing found{200, std::move(*file)};
    found.contentType = CdnContentType(call.name);
    return found;
}

}  // namespace courtrover::backend
