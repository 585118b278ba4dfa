/*
 * Turns JSON scalars into C++ numbers, booleans and text and back, and gives the templated record
 * mapping its problem reports and paths. Integers share one route: a JSON number, or its text
 * where NumbersFromText allows it, becomes a sign and a magnitude, which is then compared with the
 * limits of the target type. Reals take a shorter route through double. A read that fails reports
 * to its context, returns false and leaves the caller's value as it was.
 */
#include "engine/data/JsonMapping.h"

#include <charconv>
#include <cmath>

#include "engine/text/Ascii.h"
#include "engine/text/NumberFormat.h"

namespace engine {

namespace {

// Both powers of two are exact as doubles, while the largest int64 and uint64 values are not and
// would round up to them. The range tests on reals therefore compare against these.
constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr double kTwoTo64 = 18446744073709551616.0;

std::string_view TrimAsciiSpace(std::string_view text) {
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Text as a number for NumbersFromText: the platform's invariant parsing accepts white space around and a
// leading "+", which from_chars does not.
std::string_view NumberBody(std::string_view text) {
    text = TrimAsciiSpace(text);
    // The plus goes only when something other than a minus follows: "+12" becomes "12", while
    // "+-5" keeps its plus and is then refused by from_chars, as is a lone "+".
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

// The whole text as one number of type T, nothing else before or after it.
template <typename T>
std::optional<T> ParseEntire(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops without an error at the first character it cannot use, so "12abc" is caught
    // only by comparing the end pointer. A number too large for T sets the error and also gives
    // nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> ParseRealText(std::string_view text) {
    return ParseEntire<double>(NumberBody(text));
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

void ReportExpected(std::string_view expected, const Json& found, const JsonReadContext& context) {
    context.Report("expected " + std::string(expected) + ", found " + std::string(JsonKindName(found)));
}

void ReportOutOfRange(std::string_view number, std::string_view typeName, const JsonReadContext& context) {
    context.Report(std::string(number) + " is out of range for " + std::string(typeName));
}

// A JSON number as an exact integer, if it is one: integers as they are, reals only when they are whole.
struct WholeNumber {
    bool negative = false;
    uint64_t magnitude = 0;     // for negative numbers, the absolute value
    // The magnitude is 0 when this is set, so it has to be tested before the magnitude is used.
    bool beyond64Bits = false;  // a real too large for any integer type
};

std::optional<WholeNumber> AsWholeNumber(const Json& json) {
    // Asked first because the library's is_number_integer is also true for unsigned numbers, and a
    // value above the int64 maximum would not survive the signed branch.
    if (json.is_number_unsigned()) return WholeNumber{false, json.get<uint64_t>()};
    if (json.is_number_integer()) {
        const int64_t value = json.get<int64_t>();
        if (value >= 0) return WholeNumber{false, static_cast<uint64_t>(value)};
        // Negates in unsigned arithmetic, as -value would overflow for the lowest int64. For -5
        // the cast gives 2^64 - 5, its complement is 4, and adding 1 gives 5.
        return WholeNumber{true, ~static_cast<uint64_t>(value) + 1};
    }
    const double value = json.get<double>();
    // Infinity, NaN and fractions end here: 2.5 is refused, 3.0 goes on as 3.
    if (!std::isfinite(value) || std::trunc(value) != value) return std::nullopt;
    if (value >= 0) {
        // 2^64 itself no longer fits, hence >=; converting such a double to uint64_t would be
        // undefined behaviour.
        if (value >= kTwoTo64) return WholeNumber{false, 0, true};
        return WholeNumber{false, static_cast<uint64_t>(value)};
    }
    // Strictly less, because -2^63 is a valid int64 and must reach the conversion below.
    if (value < -kTwoTo63) return WholeNumber{true, 0, true};
    return WholeNumber{true, ~static_cast<uint64_t>(static_cast<int64_t>(value)) + 1};
}

std::optional<WholeNumber> TextAsWholeNumber(std::string_view text) {
    text = NumberBody(text);
    if (!text.empty() && text.front() == '-') {
        // The digits are parsed as unsigned, where from_chars takes no sign, so "--5" gives
        // nothing.
        const auto magnitude = ParseEntire<uint64_t>(text.substr(1));
        if (!magnitude) return std::nullopt;
        // "-0" comes out as a plain zero, so it also fits the unsigned types.
        return WholeNumber{*magnitude != 0, *magnitude};
    }
    const auto magnitude = ParseEntire<uint64_t>(text);
    if (!magnitude) return std::nullopt;
    return WholeNumber{false, *magnitude};
}

std::string NumberText(const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    return json.dump();
}

// The shared part of every integer read: the JSON (or its text) as a whole number, or a reported problem.
std::optional<WholeNumber> ReadWholeNumber(const Json& json, std::string_view expected,
                                           const JsonReadContext& context) {
    if (json.is_number()) {
        auto whole = AsWholeNumber(json);
        if (!whole) context.Report(json.dump() + " is not a whole number");
        return whole;
    }
    if (json.is_string() && context.Has(JsonFlags::NumbersFromText)) {
        // Text is held to digits only: the number 3.0 is read as 3, but the text "3.0" is not a
        // whole number.
        auto whole = TextAsWholeNumber(json.get_ref<const std::string&>());
        if (!whole) context.Report(Quoted(json.get_ref<const std::string&>()) + " is not a whole number");
        return whole;
    }
    ReportExpected(expected, json, context);
    return std::nullopt;
}

// Expects min to be zero or below and max zero or above; value is written only on success.
bool FitsSigned(const WholeNumber& number, int64_t min, int64_t max, int64_t& value) {
    // Without this test a real such as 1e30 would pass with its magnitude of 0 and be read as
    // zero.
    if (number.beyond64Bits) return false;
    if (number.negative) {
        // For int8, min is -128 and the limit 128, so -128 fits and -129 does not. Negating in
        // unsigned arithmetic also gives the right limit, 2^63, for the lowest int64.
        const uint64_t limit = ~static_cast<uint64_t>(min) + 1;  // |min|, as min is negative or zero
        if (min >= 0 || number.magnitude > limit) return false;
        value = static_cast<int64_t>(~number.magnitude + 1);
        return true;
    }
    if (number.magnitude > static_cast<uint64_t>(max)) return false;
    value = static_cast<int64_t>(number.magnitude);
    return true;
}

std::optional<double> ReadReal(const Json& json, const JsonReadContext& context) {
    if (json.is_number()) return json.get<double>();
    if (json.is_string() && context.Has(JsonFlags::NumbersFromText)) {
        const auto& text = json.get_ref<const std::string&>();
        auto value = ParseRealText(text);
        if (!value) context.Report(Quoted(text) + " is not a number");
        return value;
    }
    ReportExpected("a number", json, context);
    return std::nullopt;
}

// The double whose shortest text is the float's shortest text.
double WidenByText(float value) {
    // Infinity and NaN have no digits to carry over, so they are converted directly.
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[32];
    // to_chars without a format writes the fewest digits that read back as the same float. For
    // 0.1f that is "0.1", which parses to the double 0.1, where a cast would give
    // 0.100000001490116.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double wide = 0;
    (void)std::from_chars(buffer, written.ptr, wide);
    return wide;
}

}  // namespace

std::string MappingProblem::ToString() const {
    return path.empty() ? message : path + ": " + message;
}

void JsonReadContext::Report(std::string message) const {
    // Without a problem list the message is dropped and no path is built. The path is made at
    // once, as the contexts it walks live only as long as the read.
    if (problems_ != nullptr) problems_->push_back({Path(), std::move(message)});
}

std::string JsonReadContext::Path() const {
    std::vector<const JsonReadContext*> chain;
    // Walks from the innermost context outwards and leaves out the root, which has neither key nor
    // index; the loop below then goes through the chain backwards.
    for (const JsonReadContext* step = this; step != nullptr && step->parent_ != nullptr;
         step = step->parent_) {
        chain.push_back(step);
    }
    std::string path;
    for (auto step = chain.rbegin(); step != chain.rend(); ++step) {
        if ((*step)->index_ != kNoIndex) {
            path += "[" + std::to_string((*step)->index_) + "]";
        } else {
            // A dot goes only before a key that has something in front of it. Key Items, index 2
            // and key Count give "Items[2].Count"; a list at the top starts with "[2]".
            if (!path.empty()) path += '.';
            path += (*step)->key_;
        }
    }
    return path;
}

std::string_view JsonKindName(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::binary:
            return "binary data";
        case Json::value_t::discarded:
            break;
    }
    return "nothing";
}

namespace json_detail {

std::optional<int64_t> ParseSignedText(std::string_view text) {
    auto whole = TextAsWholeNumber(text);
    int64_t value = 0;
    if (!whole || !FitsSigned(*whole, std::numeric_limits<int64_t>::min(),
                              std::numeric_limits<int64_t>::max(), value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<uint64_t> ParseUnsignedText(std::string_view text) {
    auto whole = TextAsWholeNumber(text);
    if (!whole || (whole->negative && whole->magnitude != 0)) return std::nullopt;
    return whole->magnitude;
}

// The caller passes the limits of its own type, so its later narrowing from int64_t loses nothing.
bool ReadSignedInteger(const Json& json, int64_t& value, int64_t min, int64_t max, std::string_view typeName,
                       const JsonReadContext& context) {
    const auto whole = ReadWholeNumber(json, "an integer", context);
    if (!whole) return false;
    if (!FitsSigned(*whole, min, max, value)) {
        ReportOutOfRange(NumberText(json), typeName, context);
        return false;
    }
    return true;
}

bool ReadUnsignedInteger(const Json& json, uint64_t& value, uint64_t max, std::string_view typeName,
                         const JsonReadContext& context) {
    const auto whole = ReadWholeNumber(json, "an integer", context);
    if (!whole) return false;
    // The sign needs its own test: -1 has the magnitude 1, which is within every unsigned maximum.
    if (whole->beyond64Bits || (whole->negative && whole->magnitude != 0) || whole->magnitude > max) {
        ReportOutOfRange(NumberText(json), typeName, context);
        return false;
    }
    value = whole->magnitude;
    return true;
}

Json WriteSignedInteger(int64_t value, JsonFlags flags) {
    if (HasFlag(flags, JsonFlags::NumbersAsText)) return std::to_string(value);
    return value;
}

Json WriteUnsignedInteger(uint64_t value, JsonFlags flags) {
    if (HasFlag(flags, JsonFlags::NumbersAsText)) return std::to_string(value);
    return value;
}

bool ReadEnumNumber(const Json& json, int64_t& number, std::string_view typeName,
                    const JsonReadContext& context) {
    // Checked here so that the problem names the enumeration rather than just an integer. The full
    // int64 range is let through below; the caller checks that the number fits the underlying type
    // and is a named value.
    if (!json.is_number() && !json.is_string()) {
        ReportExpected("a name or number of " + std::string(typeName), json, context);
        return false;
    }
    return ReadSignedInteger(json, number, std::numeric_limits<int64_t>::min(),
                             std::numeric_limits<int64_t>::max(), typeName, context);
}

void ReportUnknownEnumName(std::string_view name, std::string_view typeName, const JsonReadContext& context) {
    context.Report(Quoted(name) + " is not a name of " + std::string(typeName));
}

void ReportUnknownEnumNumber(int64_t number, std::string_view typeName, const JsonReadContext& context) {
    context.Report(std::to_string(number) + " is not a value of " + std::string(typeName));
}

}  // namespace json_detail

bool JsonTraits<bool>::Read(const Json& json, bool& value, const JsonReadContext& context) {
    if (json.is_boolean()) {
        value = json.get<bool>();
        return true;
    }
    if (json.is_string() && context.Has(JsonFlags::NumbersFromText)) {
        // Only the two words count, with white space around them allowed: "1" is refused, and so
        // is the number 1.
        const std::string_view text = TrimAsciiSpace(json.get_ref<const std::string&>());
        const bool isTrue = EqualsAsciiIgnoreCase(text, "true");
        if (isTrue || EqualsAsciiIgnoreCase(text, "false")) {
            value = isTrue;
            return true;
        }
        context.Report(Quoted(json.get_ref<const std::string&>()) + " is not a boolean");
        return false;
    }
    ReportExpected("a boolean", json, context);
    return false;
}

Json JsonTraits<bool>::Write(bool value, JsonFlags flags) {
    if (HasFlag(flags, JsonFlags::NumbersAsText)) return value ? "true" : "false";
    return value;
}

bool JsonTraits<float>::Read(const Json& json, float& value, const JsonReadContext& context) {
    const auto read = ReadReal(json, context);
    if (!read) return false;
    // Converting a finite double beyond float's range, such as 1e39, would be undefined, so it is
    // refused. Infinity and NaN, which from_chars reads from texts like "inf", have float
    // counterparts and pass.
    if (std::isfinite(*read) && std::fabs(*read) > static_cast<double>(std::numeric_limits<float>::max())) {
        ReportOutOfRange(NumberText(json), "float", context);
        return false;
    }
    value = static_cast<float>(*read);
    return true;
}

Json JsonTraits<float>::Write(float value, JsonFlags flags) {
    if (HasFlag(flags, JsonFlags::NumbersAsText)) return engine::ToString(value);
    return WidenByText(value);
}

bool JsonTraits<double>::Read(const Json& json, double& value, const JsonReadContext& context) {
    const auto read = ReadReal(json, context);
    if (!read) return false;
    value = *read;
    return true;
}

Json JsonTraits<double>::Write(double value, JsonFlags flags) {
    if (HasFlag(flags, JsonFlags::NumbersAsText)) return engine::ToString(value);
    // An infinity or NaN stays in the Json value as a real, but the library prints it as null.
    return value;
}

bool JsonTraits<std::string>::Read(const Json& json, std::string& value, const JsonReadContext& context) {
    if (json.is_string()) {
        value = json.get_ref<const std::string&>();
        return true;
    }
    if (context.Has(JsonFlags::TextFromNumbers) && (json.is_number() || json.is_boolean())) {
        // Reals go through the same ToString that writes them under NumbersAsText. The text is
        // made from the parsed value, so the sender's own spelling of a real is not kept.
        value = json.is_number_float() ? engine::ToString(json.get<double>()) : json.dump();
        return true;
    }
    ReportExpected("a string", json, context);
    return false;
}

Json JsonTraits<std::string>::Write(const std::string& value, JsonFlags) {
    return value;
}

}  // namespace engine
