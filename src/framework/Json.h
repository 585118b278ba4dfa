#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/data/CompactJsonWriter.h"
#include "engine/data/JsonFwd.h"
#include "engine/data/OrderedMap.h"
#include "engine/text/FormatArg.h"

namespace Tallpine::Core {

class JsonValue;

// Members in the order they were added; writing a key again replaces its value where it stands.
using JsonMap = engine::OrderedMap<std::string, JsonValue>;

// A value tree for Json::Serialize, built the way payloads are written in code:
//
//     JsonValue::Map{{"event", "match_end"}, {"score", 21}, {"accuracy", 0.75f}, {"tags",
//     JsonValue::List{"a"}}}
//
// Floats and doubles stay apart, so that a float is written in its own shortest digits and notation (1E+10
// for a float, 10000000000 for the same double); engine::Json cannot carry payloads for this reason, as it
// keeps every real as a double. Any value with a ToString (DateTime, Guid, TimeSpan...) is kept as the text
// of its ToString().
class JsonValue {
public:
    using List = std::vector<JsonValue>;
    using Map = JsonMap;

    enum class Kind { Null, Text, Bool, Integer, Unsigned, Float, Double, List, Map, Tree };

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(const char* text);
    JsonValue(std::string text) : value_(std::move(text)) {}
    JsonValue(std::string_view text) : value_(std::string(text)) {}
    // One character is a one-character text.
    JsonValue(char c) : value_(std::string(1, c)) {}
    JsonValue(char32_t codePoint);
    JsonValue(bool value) : value_(value) {}
    // Any other pointer would quietly become a bool.
    template <typename T>
    requires(!std::is_same_v<std::remove_cv_t<T>, char>) JsonValue(T*)
    = delete;
    JsonValue(float value) : value_(value) {}
    JsonValue(double value) : value_(value) {}
    JsonValue(List list) : value_(std::move(list)) {}
    JsonValue(Map map) : value_(std::move(map)) {}

    template <engine::FormattableInteger T>
    JsonValue(T value) {
        if constexpr (std::is_signed_v<T>) {
            value_ = static_cast<int64_t>(value);
        } else {
            value_ = static_cast<uint64_t>(value);
        }
    }

    template <typename T>
    requires(!std::is_arithmetic_v<T> && !std::is_convertible_v<const T&, std::string_view> &&
             engine::HasToString<T>) JsonValue(const T& value)
        : value_(std::string(value.ToString())) {}

    // A parsed or built engine JSON tree, written as it stands (its reals as doubles).
    static JsonValue Tree(const engine::Json& tree);

    Kind GetKind() const { return static_cast<Kind>(value_.index()); }

private:
    friend class Json;

    std::variant<std::monostate, std::string, bool, int64_t, uint64_t, float, double, List, Map,
                 std::shared_ptr<const engine::Json>>
        value_;
};

// The core package's JSON writer of the analytics payloads.
class Json {
public:
    // Compact JSON text (no white space): texts escaped as the compact writer does (printable ASCII as it
    // stands, other characters as \u escapes), integers as digits, floats and doubles in their shortest
    // round-trip forms, maps in their order.
    static std::string Serialize(const JsonValue& value);
    // The same with reals written in the chosen form; the analytics records' is 15 digits, else 17 (1E+15).
    static std::string Serialize(const JsonValue& value, engine::JsonRealFormat realFormat);

private:
    static void Write(const JsonValue& value, engine::CompactJsonWriter& writer);
};

}  // namespace Tallpine::Core
