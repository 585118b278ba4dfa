#pragma once

// How the account reads the plain values of a server reply and writes its date-times, the same everywhere.

#include <optional>
#include <string>

#include "engine/data/Json.h"
#include "engine/text/Ascii.h"
#include "engine/text/DateTime.h"

namespace courtrover {

// A flag: a JSON bool, or the text "true" or "false" in any letter case; nothing for anything else.
inline std::optional<bool> ReadReplyFlag(const engine::Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    if (engine::EqualsAsciiIgnoreCase(text, "true")) return true;
    if (engine::EqualsAsciiIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

// The value's text: a text value as it stands, any other value as its JSON.
inline std::string ReplyValueText(const engine::Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// Date-times on the wire: milliseconds at most, trailing zeros (and a zero fraction's point) dropped.
inline std::string WireDate(engine::DateTime value) {
    return value.ToString("yyyy-MM-ddTHH:mm:ss.FFFZ");
}

}  // namespace courtrover
