#pragma once

// The device's transport reads file addresses from the disk (a missing file is a connection error); a
// scripted transport answers them the same way through this, so that what reads the disk cache through the
// network layer meets the files a test put there.

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/HttpRequest.h"
#include "engine/net/ScriptedHttpTransport.h"

namespace testkit {

// The file's bytes for a file address; nothing for any other address.
inline std::optional<engine::ScriptedAnswer> AnswerFromDisk(const engine::HttpRequest& request) {
    constexpr std::string_view kFile = "file://";
    if (!request.url.starts_with(kFile)) return std::nullopt;
    std::ifstream in(request.url.substr(kFile.size()), std::ios::binary);
    if (!in) return engine::ScriptedAnswer::ConnectionFailure("Couldn't read a file:// file");
    return engine::ScriptedAnswer::Ok(
        std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

}  // namespace testkit
