#pragma once

// A parsed JSON text kept as the parser left it, and read in place: records are filled straight from it
// (JsonMapping.h reads a JsonElement as it reads a Json), and a value becomes an engine::Json only where a
// reader asks for one. For large replies most of whose values go into records, this saves building and
// freeing a tree of every value.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/data/Json.h"

namespace engine {

// One value inside a JsonDocument; valid while the document lives. Numbers read as they do in a Json:
// a whole number that is not negative is unsigned, one with a fraction or an exponent is a real.
class JsonElement {
public:
    JsonElement() = default;

    bool is_null() const;
    bool is_boolean() const;
    bool is_number() const;
    bool is_number_integer() const;
    bool is_number_unsigned() const;
    bool is_number_float() const;
    bool is_string() const;
    bool is_array() const;
    bool is_object() const;

    // The text of a string; empty for any other value.
    std::string_view text() const;
    // The members of an object or the elements of an array; 0 for any other value.
    size_t size() const;
    // The value as the engine's JSON, made in full; false when it nests deeper than maxDepth.
    bool ToJson(Json& out, int maxDepth = kJsonMaxDepth) const;
    Json ToJson() const;
    // A string, number, boolean or null as the engine's JSON; null for an array or an object.
    Json Scalar() const;

    // Walks an object's members in the order of the text (a repeated key comes as often as it was written).
    class MemberIterator {
    public:
        using value_type = std::pair<std::string_view, JsonElement>;
        using difference_type = std::ptrdiff_t;
        value_type operator*() const;
        MemberIterator& operator++();
        bool operator==(const MemberIterator& other) const;

    private:
        friend class JsonElement;
        alignas(8) std::array<unsigned char, 16> handle_{};
    };
    class ElementIterator {
    public:
        using value_type = JsonElement;
        using difference_type = std::ptrdiff_t;
        JsonElement operator*() const;
        ElementIterator& operator++();
        bool operator==(const ElementIterator& other) const;

    private:
        friend class JsonElement;
        alignas(8) std::array<unsigned char, 16> handle_{};
    };
    template <class Iterator>
    struct Range {
        Iterator first;
        Iterator last;
        Iterator begin() const { return first; }
        Iterator end() const { return last; }
    };
    // An object's members; nothing for any other value.
    Range<MemberIterator> members() const;
    // An array's elements; nothing for any other value.
    Range<ElementIterator> elements() const;

private:
    friend class JsonDocument;
    alignas(8) std::array<unsigned char, 16> handle_{};
    bool valid_ = false;
};

// A JSON text parsed once and kept for reading in place.
class JsonDocument {
public:
    // The document, or nothing when the fast parser refuses the text: a syntax error, ill-formed UTF-8,
    // nesting deeper than maxDepth, or a number beyond 64 bits (which ParseJson reads as a real). Where it
    // refuses, ParseJson's answer stands.
    static std::shared_ptr<const JsonDocument> Parse(std::string_view text, int maxDepth = kJsonMaxDepth);

    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;
    ~JsonDocument();

    JsonElement Root() const;

private:
    struct Storage;
    explicit JsonDocument(std::unique_ptr<Storage> storage);
    std::unique_ptr<Storage> storage_;
};

// The reading side of JSON values for the record mapping: each kind of source (Json, JsonElement) answers
// these the same way.
std::string_view JsonKindName(const JsonElement& value);
inline std::string_view JsonText(const JsonElement& value) {
    return value.text();
}
inline Json JsonScalar(const JsonElement& value) {
    return value.Scalar();
}
inline JsonElement::Range<JsonElement::MemberIterator> JsonMembers(const JsonElement& value) {
    return value.members();
}
inline JsonElement::Range<JsonElement::ElementIterator> JsonElements(const JsonElement& value) {
    return value.elements();
}
// Where a record keeps a member it found until it reads it.
inline JsonElement JsonHold(const JsonElement& value) {
    return value;
}

}  // namespace engine
