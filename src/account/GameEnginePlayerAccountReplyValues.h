#pragma once

// How the account reads the plain values of a server reply, the same everywhere.

#include <optional>
#include <string>

#include "engine/data/Json.h"

namespace courtrover {

// A flag: a JSON bool, or the text "true" or "false" in any letter case; nothing for anything else.
inline std::optional<bool> ReadReplyFlag(const engine::Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (!value.is_string()) return std::nullopt;
    std::string text = value.get<std::string>();
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

// The value's text: a text value as it stands, any other value as its JSON.
inline std::string ReplyValueText(const engine::Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace courtrover
