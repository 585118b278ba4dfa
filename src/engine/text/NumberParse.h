#pragma once

// Reading numbers and booleans from outside text in the engine's invariant culture, as the platform's default
// parsers do. Nothing throws: an unreadable text gives nothing.
//
// - Integers: optional white space, an optional "+" or "-", ASCII digits, optional white space. A value out
//   of the type's range is unreadable.
// - Reals: as integers, then an optional "." fraction ("5." and ".5" read), an optional exponent ("1e5",
//   "2.5E-3"), and "," group separators between the digits of the integer part ("1,234.5"). "NaN",
//   "Infinity" and "-Infinity" read in any letter case. A value beyond the type's range reads as
//   +/-Infinity, one too small as zero; the nearest float or double is chosen (a float directly, not through
//   a double).
// - Booleans: "True" or "False" in any letter case, with optional white space around.
// White space is the ASCII space, tab, line feed, vertical tab, form feed and carriage return.

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

std::optional<int32_t> ParseInt32(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<uint32_t> ParseUInt32(std::string_view text);
std::optional<uint64_t> ParseUInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);

}  // namespace engine
