#pragma once

#include <cstdint>

namespace engine {

// Choices of the record mapping that differ between wire formats. A record's flags apply to all its fields,
// a field's flags add to them; both reach into the field's lists, maps and optionals, not into nested
// records (those have their own).
enum class JsonFlags : uint32_t {
    None = 0,
    // Reading: a number or boolean field also accepts its text ("12", "-3.5", "true" in any letter case).
    NumbersFromText = 1u << 0,
    // Reading: a text field also accepts a number or boolean and keeps its JSON text ("12", "true").
    TextFromNumbers = 1u << 1,
    // Writing: numbers and booleans as text ("12" rather than 12).
    NumbersAsText = 1u << 2,
    // Writing: enumerations as their numbers rather than their names.
    EnumsAsNumbers = 1u << 3,
    // Writing: an empty optional as null rather than leaving its key out.
    NullForAbsent = 1u << 4,
    // Writing: NullForAbsent for every field of the value written, nested records included: a writer's
    // choice for all it writes rather than one record's.
    NullForAbsentEverywhere = 1u << 5,
};

constexpr JsonFlags operator|(JsonFlags a, JsonFlags b) {
    return static_cast<JsonFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

constexpr bool HasFlag(JsonFlags flags, JsonFlags flag) {
    return (static_cast<uint32_t>(flags) & static_cast<uint32_t>(flag)) != 0;
}

}  // namespace engine
