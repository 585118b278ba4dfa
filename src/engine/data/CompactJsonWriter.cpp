/*
 * Builds compact JSON by appending to one growing string. The value methods first let BeforeValue
 * place any comma, then append their own text; Open and Close keep a stack with one flag per
 * container that says whether it is still empty. Key leaves a mark that makes the next value
 * follow the colon directly. A whole Json tree is walked recursively through these same methods,
 * so streamed and serialized output share their byte forms.
 */
#include "engine/data/CompactJsonWriter.h"

#include <cassert>
#include <charconv>
#include <cmath>

#include "engine/data/Json.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Utf.h"

namespace engine {

namespace {

void AppendHexEscape(std::string& out, uint32_t unit) {
    static constexpr char kDigits[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out.push_back(kDigits[(unit >> shift) & 0xf]);
}

void AppendEscapedString(std::string& out, std::string_view text) {
    out.push_back('"');
    size_t offset = 0;
    while (offset < text.size()) {
        const unsigned char byte = static_cast<unsigned char>(text[offset]);
        if (byte < 0x80) {
            ++offset;
            switch (byte) {
                case '"':
                    out += "\\\"";
                    break;
                case '\\':
                    out += "\\\\";
                    break;
                case '\b':
                    out += "\\b";
                    break;
                case '\f':
                    out += "\\f";
                    break;
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                default:
                    // Control characters without a short form, and 127 (DEL), fall through to the
                    // hexadecimal escape.
                    if (byte >= 32 && byte <= 126) {
                        out.push_back(static_cast<char>(byte));
                    } else {
                        AppendHexEscape(out, byte);
                    }
            }
            continue;
        }
        const Utf8Step step = DecodeUtf8At(text, offset);
        offset += step.length;
        const char32_t codePoint = step.codePoint;
        if (codePoint >= 0x10000) {
            const uint32_t bits = static_cast<uint32_t>(codePoint) - 0x10000;
            AppendHexEscape(out, 0xd800 + (bits >> 10));
            AppendHexEscape(out, 0xdc00 + (bits & 0x3ff));
        } else {
            AppendHexEscape(out, static_cast<uint32_t>(codePoint));
        }
    }
    out.push_back('"');
}

template <typename Integer>
void AppendInteger(std::string& out, Integer value) {
    // The longest 64-bit texts, such as -9223372036854775808, take 20 characters, so to_chars
    // cannot run out of room and its error code needs no check.
    char buffer[24];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, written.ptr);
}

}  // namespace

// The older round-trip texts never showed the sign of a negative zero; the shortest ones do ("-0").
std::string FormatCompactReal(double value, JsonRealFormat format) {
    if (!std::isfinite(value)) return "null";
    if (format == JsonRealFormat::Shortest) return ToString(value);
    // Negative zero compares equal to 0, so this test catches both zeros.
    return value == 0 ? "0" : ToStringRoundTrip15Or17(value);
}

// Kept apart from the double overload because widening 0.1f first would bring out digits the float
// never had, 0.10000000149011612.
std::string FormatCompactReal(float value, JsonRealFormat format) {
    if (!std::isfinite(value)) return "null";
    if (format == JsonRealFormat::Shortest) return ToString(value);
    return value == 0 ? "0" : ToStringRoundTrip7Or9(value);
}

std::string SerializeCompact(const Json& value, const CompactJsonOptions& options) {
    CompactJsonWriter writer(options);
    writer.Value(value);
    return writer.TakeText();
}

// In [1,2] the first element finds the flag true, writes no comma and clears it; the second finds
// it false and writes one. A value after a key skips all this, since the key already placed the
// comma. Outside any container there is nothing to separate.
void CompactJsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (scopeIsEmpty_.empty()) return;
    if (!scopeIsEmpty_.back()) text_.push_back(',');
    scopeIsEmpty_.back() = false;
}

void CompactJsonWriter::Open(char bracket) {
    // Must run before the push: the new container is itself a value of its parent, and the comma
    // depends on the parent's flag.
    BeforeValue();
    text_.push_back(bracket);
    scopeIsEmpty_.push_back(true);
}

// The stack records emptiness but not the kind of bracket, so callers must pair each Begin with
// its own End. The parent's flag needs no update here, as Open already cleared it.
void CompactJsonWriter::Close(char bracket) {
    assert(!scopeIsEmpty_.empty() && !afterKey_);
    if (!scopeIsEmpty_.empty()) scopeIsEmpty_.pop_back();
    text_.push_back(bracket);
}

CompactJsonWriter& CompactJsonWriter::Null() {
    BeforeValue();
    text_ += "null";
    return *this;
}

CompactJsonWriter& CompactJsonWriter::Bool(bool value) {
    BeforeValue();
    text_ += value ? "true" : "false";
    return *this;
}

CompactJsonWriter& CompactJsonWriter::Int(int64_t value) {
    BeforeValue();
    AppendInteger(text_, value);
    return *this;
}

CompactJsonWriter& CompactJsonWriter::UInt(uint64_t value) {
    BeforeValue();
    AppendInteger(text_, value);
    return *this;
}

CompactJsonWriter& CompactJsonWriter::Float(float value) {
    BeforeValue();
    text_ += FormatCompactReal(value, options_.realFormat);
    return *this;
}

CompactJsonWriter& CompactJsonWriter::Double(double value) {
    BeforeValue();
    text_ += FormatCompactReal(value, options_.realFormat);
    return *this;
}

CompactJsonWriter& CompactJsonWriter::String(std::string_view text) {
    BeforeValue();
    AppendEscapedString(text_, text);
    return *this;
}

CompactJsonWriter& CompactJsonWriter::BeginObject() {
    Open('{');
    return *this;
}

CompactJsonWriter& CompactJsonWriter::Key(std::string_view key) {
    assert(!afterKey_);
    BeforeValue();
    AppendEscapedString(text_, key);
    text_.push_back(':');
    // Set only after BeforeValue, which would otherwise consume the mark and leave out the comma
    // between members.
    afterKey_ = true;
    return *this;
}

CompactJsonWriter& CompactJsonWriter::EndObject() {
    Close('}');
    return *this;
}

CompactJsonWriter& CompactJsonWriter::BeginArray() {
    Open('[');
    return *this;
}

CompactJsonWriter& CompactJsonWriter::EndArray() {
    Close(']');
    return *this;
}

// Recurses once per level of nesting, so stack use grows with the depth of the tree.
CompactJsonWriter& CompactJsonWriter::Value(const Json& value) {
    switch (value.type()) {
        case Json::value_t::boolean:
            return Bool(value.get<bool>());
        case Json::value_t::number_integer:
            return Int(value.get<int64_t>());
        case Json::value_t::number_unsigned:
            return UInt(value.get<uint64_t>());
        case Json::value_t::number_float:
            // A tree holds 0.1f as 0.10000000149011612; narrowing gets the original float back, so
            // the shortest form prints 0.1.
            return options_.realsAreFloats ? Float(static_cast<float>(value.get<double>()))
                                           : Double(value.get<double>());
        case Json::value_t::string:
            return String(value.get_ref<const std::string&>());
        case Json::value_t::array:
            BeginArray();
            for (const auto& element : value)
                Value(element);
            return EndArray();
        case Json::value_t::object:
            BeginObject();
            for (const auto& [key, member] : value.items()) {
                Key(key);
                Value(member);
            }
            return EndObject();
        // JSON has no binary type, so the bytes become an array of numbers: 1 and 255 give
        // [1,255].
        case Json::value_t::binary:
            BeginArray();
            for (uint8_t byte : value.get_binary())
                UInt(byte);
            return EndArray();
        case Json::value_t::null:
        case Json::value_t::discarded:
            break;
    }
    // Null and discarded values still write something, so a key already written is not left
    // without its value.
    return Null();
}

}  // namespace engine
