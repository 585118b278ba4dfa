#pragma once

// Small text operations the standard library lacks, with the platform's semantics where the game relies on
// them (Split keeps empty items; Trim removes Unicode white space).

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Every item between separators, empty items included: Split("a,,b", ',') is {"a", "", "b"}; an empty text
// gives one empty item.
std::vector<std::string> Split(std::string_view text, char separator);
// An empty separator gives the whole text as the only item.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

std::string Join(const std::vector<std::string>& items, std::string_view separator);

// Every non-overlapping occurrence of `from`, left to right; an empty `from` leaves the text unchanged.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
inline bool Contains(std::string_view text, char c) {
    return text.find(c) != std::string_view::npos;
}

// White space is IsWhiteSpace's (Unicode separators and the ASCII controls tab to carriage return).
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);
// Only the given ASCII character, at both ends.
std::string_view Trim(std::string_view text, char c);

}  // namespace engine
