#pragma once

// The exact compact JSON writer of the analytics payloads: no white space at all, objects in their order,
// and fixed byte forms:
// - strings: \" and \\, \b \f \n \r \t, every other character outside printable ASCII (32 to 126) as \u and
//   four lower-case hexadecimal digits of its UTF-16 code unit(s) (a character beyond U+FFFF as its two
//   surrogates), printable ASCII unchanged, "/" included; ill-formed UTF-8 is written as \ufffd;
// - integers as decimal digits; reals in the invariant culture in the chosen JsonRealFormat; NaN and the
//   infinities, which JSON cannot carry, as null.
//
// A Json tree holds every real as a double. A payload that mixes floats and doubles and needs the float
// forms is written through CompactJsonWriter, which takes each number with its own type.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/JsonFwd.h"

namespace engine {

enum class JsonRealFormat {
    // The shortest text that reads back to the same value: 0.1, 1E+20, 1E-05; a float in its own shortest
    // digits (0.1f is "0.1"); plain notation for decimal exponents from -4 up to 16 (8 for a float).
    Shortest,
    // The platform's older round-trip texts: 15 significant digits when they read back, else 17 (7 else 9 for
    // a float); plain notation for decimal exponents from -4 up to the digit count less one (1E+15).
    Digits15Or17,
};

struct CompactJsonOptions {
    JsonRealFormat realFormat = JsonRealFormat::Shortest;
    // Treats every real of a Json tree as a float (a tree built from float values only).
    bool realsAreFloats = false;
};

std::string SerializeCompact(const Json& value, const CompactJsonOptions& options = {});

// Text of one real as SerializeCompact writes it ("null" when not finite).
std::string FormatCompactReal(double value, JsonRealFormat format);
std::string FormatCompactReal(float value, JsonRealFormat format);

// Streams one JSON value. Separators are the writer's business: call Key before each member value of an
// object, and nothing between array elements.
class CompactJsonWriter {
public:
    explicit CompactJsonWriter(CompactJsonOptions options = {}) : options_(options) {}

    CompactJsonWriter& Null();
    CompactJsonWriter& Bool(bool value);
    CompactJsonWriter& Int(int64_t value);
    CompactJsonWriter& UInt(uint64_t value);
    CompactJsonWriter& Float(float value);
    CompactJsonWriter& Double(double value);
    CompactJsonWriter& String(std::string_view text);
    CompactJsonWriter& Value(const Json& value);

    CompactJsonWriter& BeginObject();
    CompactJsonWriter& Key(std::string_view key);
    CompactJsonWriter& EndObject();
    CompactJsonWriter& BeginArray();
    CompactJsonWriter& EndArray();

    const std::string& Text() const { return text_; }
    std::string TakeText() { return std::move(text_); }

private:
    void BeforeValue();
    void Open(char bracket);
    void Close(char bracket);

    CompactJsonOptions options_;
    std::string text_;
    std::vector<bool> scopeIsEmpty_;  // one entry per open array or object
    bool afterKey_ = false;
};

}  // namespace engine
