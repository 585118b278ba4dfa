/*
 * Turns named values of many types into one line of debug text. Value's constructors convert
 * implicitly, so a caller can list plain members in braces, and overload resolution picks the text
 * form for each. The text is made at once and stored, so a Value does not depend on its source
 * afterwards. Optionals and lists build further Values for their contents, which lets them nest.
 */
#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/data/EnumNames.h"
#include "engine/text/FormatArg.h"
#include "engine/text/NumberFormat.h"

namespace courtrover {

// The debug text of configuration and definition records: "Type { name=value, name=value }".
class ToStringHelper {
public:
    // One value as the debug text writes it: null when absent, a text in double quotes, a list as
    // "[ a, b ]" ("[ ]" when empty), anything else by its own text form.
    class Value {
    public:
        Value(std::nullptr_t) : text_("null") {}
        // The null test must come first, because a string view cannot be made from a null pointer.
        Value(const char* text) : text_(text != nullptr ? Quote(text) : "null") {}
        Value(const std::string& text) : text_(Quote(text)) {}
        Value(std::string_view text) : text_(Quote(text)) {}
        Value(bool value) : text_(engine::ToString(value)) {}
        // Any other pointer would quietly become a bool.
        template <typename T>
        requires(!std::is_same_v<std::remove_cv_t<T>, char>) Value(T*)
        = delete;
        Value(float value) : text_(engine::ToString(value)) {}
        Value(double value) : text_(engine::ToString(value)) {}
        template <engine::FormattableInteger T>
        Value(T value) : text_(engine::ToString(value)) {}
        template <engine::NamedEnum E>
        Value(E value) {
            const auto name = engine::EnumToName(value);
            // A value without a known name, such as a number read from data, is written as its
            // underlying integer.
            text_ = name ? std::string(*name) : std::to_string(static_cast<std::underlying_type_t<E>>(value));
        }
        // The content goes through its own constructor: an optional holding the text abc gives
        // "abc" in quotes, an empty one gives null without quotes.
        template <class T>
        Value(const std::optional<T>& value) : text_(value ? Value(*value).text_ : "null") {}
        template <class T>
        Value(const std::vector<T>& items) {
            if (items.empty()) {
                text_ = "[ ]";
                return;
            }
            text_ = "[ ";
            // Each item is converted like a single value, so the numbers 1 and 2 give [ 1, 2 ] and
            // texts in a list keep their quotes.
            for (size_t i = 0; i < items.size(); ++i)
                text_ += (i == 0 ? "" : ", ") + Value(items[i]).text_;
            text_ += " ]";
        }
        // For records with a ToString of their own. Numbers and anything that converts to a string
        // view are shut out, so they stay with the constructors above.
        template <class T>
        requires(!std::is_arithmetic_v<T> && !std::is_convertible_v<const T&, std::string_view> &&
                 engine::HasToString<T>) Value(const T& value)
            : text_(value.ToString()) {}

        const std::string& Text() const { return text_; }

    private:
        static std::string Quote(std::string_view text) { return "\"" + std::string(text) + "\""; }

        std::string text_;
    };

    using Variable = std::pair<std::string_view, Value>;

    static std::string GetObjectRepresentation(std::string_view objectType,
                                               std::initializer_list<Variable> variables);
    // For lists put together at run time; the overload above takes a braced list written in the
    // call.
    static std::string GetObjectRepresentation(std::string_view objectType,
                                               const std::vector<Variable>& variables);
};

}  // namespace courtrover
