#pragma once

// Composite formatting as the platform does it: "{index[,alignment][:formatString]}" items in a text,
// "{{" and "}}" for literal braces. Format strings are handed to the argument (NumberFormat.h, DateTime.h,
// TimeSpan.h, ...); alignment pads the argument's text with spaces to that many UTF-16 code units, on the
// left when positive and on the right when negative: "{0,5}" of 42 is "   42", "{0,-5:0.00}" of 1.5 is
// "1.50 ". An index may be followed by spaces, and so may an alignment.
//
// Format texts come from outside (translations from the back end), so a malformed one must never crash or
// read past the arguments. It is malformed when a "{" or "}" stands alone, an item is not closed, an index
// or alignment is missing or not a number, an index has no argument, an alignment exceeds
// kMaxFormatAlignment in magnitude, a "{" appears inside an item, or an argument rejects its format string
// ("{0:Z}" for a number, "{0:D2}" for a double). Then:
// - TryFormat gives nothing, for callers that fall back on their own (the localisation tries the
//   translation, then the original text);
// - Format gives the format text unchanged.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/FormatArg.h"

namespace engine {

inline constexpr int kMaxFormatAlignment = 1000;

std::optional<std::string> TryFormat(std::string_view format, std::span<const FormatArg> args);

inline std::string Format(std::string_view format, std::span<const FormatArg> args) {
    if (auto text = TryFormat(format, args)) return *std::move(text);
    return std::string(format);
}

// An argument list already built (std::vector<FormatArg>, std::array) goes to the span overloads.
template <typename... Args>
concept FormatArguments =
    !(sizeof...(Args) == 1 && (std::is_convertible_v<const Args&, std::span<const FormatArg>> && ...));

template <typename... Args>
requires FormatArguments<Args...> std::optional<std::string> TryFormat(std::string_view format,
                                                                       const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return TryFormat(format, std::span<const FormatArg>(list));
}

template <typename... Args>
requires FormatArguments<Args...> std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return Format(format, std::span<const FormatArg>(list));
}

}  // namespace engine
