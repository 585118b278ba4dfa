#pragma once

// One argument of a composite format (Format.h), of any common type: integers of every width, float,
// double, bool ("True"/"False"), char (one character), char32_t (one code point), texts (const char*,
// std::string, std::string_view; a null const char* or nullptr is empty text), and any type with
//   std::optional<std::string> TryToString(std::string_view format) const   (format strings, may reject one)
//   std::string ToString(std::string_view format) const                      (format strings)
//   std::string ToString() const                                             (no format string)
// in that order of preference — DateTime, TimeSpan and Guid among them.
//
// An argument owns a copy of what it formats, so argument lists can be built and kept (a vector of
// FormatArg). Types with a ToString are copied into it; keep such arguments small.

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/text/NumberFormat.h"

namespace engine {

template <typename T>
concept HasTryToStringFormat = requires(const T& value, std::string_view format) {
    { value.TryToString(format) } -> std::convertible_to<std::optional<std::string>>;
};

template <typename T>
concept HasToStringFormat = requires(const T& value, std::string_view format) {
    { value.ToString(format) } -> std::convertible_to<std::string>;
};

template <typename T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

class FormatArg {
public:
    enum class Kind { Text, Integer, Double, Float, Bool, Custom };

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(const char* text) : text_(text ? text : "") {}
    FormatArg(std::string text) : text_(std::move(text)) {}
    FormatArg(std::string_view text) : text_(text) {}
    FormatArg(char c) : text_(1, c) {}
    FormatArg(char32_t codePoint);
    FormatArg(bool value) : kind_(Kind::Bool), bool_(value) {}
    FormatArg(double value) : kind_(Kind::Double), double_(value) {}
    FormatArg(float value) : kind_(Kind::Float), float_(value) {}

    template <FormattableInteger T>
    FormatArg(T value) : kind_(Kind::Integer), integer_(IntegerValue::Of(value)) {}

    template <typename T>
    requires(!std::is_arithmetic_v<T> && !std::is_convertible_v<const T&, std::string_view> &&
             (HasTryToStringFormat<T> || HasToStringFormat<T> || HasToString<T>)) FormatArg(const T& value)
        : kind_(Kind::Custom), custom_(MakeCustom(value)) {}

    Kind GetKind() const { return kind_; }

    // The argument's text with the item's format string (empty when the item has none); nothing when the
    // argument's type rejects that format string. Texts and booleans ignore the format string.
    std::optional<std::string> Format(std::string_view format) const;

private:
    using CustomFormatter = std::function<std::optional<std::string>(std::string_view)>;

    template <typename T>
    static CustomFormatter MakeCustom(const T& value) {
        return [copy = value](std::string_view format) -> std::optional<std::string> {
            if constexpr (HasTryToStringFormat<T>) {
                return copy.TryToString(format);
            } else if constexpr (HasToStringFormat<T>) {
                return std::string(copy.ToString(format));
            } else {
                return std::string(copy.ToString());
            }
        };
    }

    Kind kind_ = Kind::Text;
    std::string text_;
    IntegerValue integer_{};
    double double_ = 0;
    float float_ = 0;
    bool bool_ = false;
    CustomFormatter custom_;
};

}  // namespace engine
