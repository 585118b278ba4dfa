/*
 * Turns a JsonValue tree into compact JSON text. Both Serialize forms end in Write, which visits
 * the value's variant and calls itself for the elements of lists and maps, all into one writer
 * whose text is taken at the end. The JsonValue constructors here settle the cases that need more
 * than a plain store: null pointers, code points and whole engine trees.
 */
#include "framework/Json.h"

#include "engine/data/CompactJsonWriter.h"
#include "engine/data/Json.h"
#include "engine/text/Utf.h"

namespace Tallpine::Core {

namespace {

// Joins one lambda per alternative into a single visitor for std::visit. An alternative without a
// handler of its own may still compile through a conversion, so a new one needs its own lambda in
// Write.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

JsonValue::JsonValue(const char* text) {
    // A null pointer leaves the variant at monostate, so it is written as null and not as an empty
    // text.
    if (text != nullptr) value_ = std::string(text);
}

JsonValue::JsonValue(char32_t codePoint) {
    std::string text;
    engine::AppendUtf8(text, codePoint);
    value_ = std::move(text);
}

JsonValue JsonValue::Tree(const engine::Json& tree) {
    JsonValue value;
    // The tree is copied once here; copies of the JsonValue then share that copy, and later
    // changes to the caller's tree do not show.
    value.value_ = std::make_shared<const engine::Json>(tree);
    return value;
}

std::string Json::Serialize(const JsonValue& value) {
    return Serialize(value, engine::JsonRealFormat::Shortest);
}

std::string Json::Serialize(const JsonValue& value, engine::JsonRealFormat realFormat) {
    engine::CompactJsonWriter writer({.realFormat = realFormat});
    Write(value, writer);
    return writer.TakeText();
}

void Json::Write(const JsonValue& value, engine::CompactJsonWriter& writer) {
    std::visit(Overloaded{
                   [&](std::monostate) { writer.Null(); },
                   [&](const std::string& text) { writer.String(text); },
                   [&](bool flag) { writer.Bool(flag); },
                   [&](int64_t number) { writer.Int(number); },
                   [&](uint64_t number) { writer.UInt(number); },
                   [&](float number) { writer.Float(number); },
                   [&](double number) { writer.Double(number); },
                   [&](const JsonValue::List& list) {
                       writer.BeginArray();
                       for (const JsonValue& element : list)
                           Write(element, writer);
                       writer.EndArray();
                   },
                   [&](const JsonValue::Map& map) {
                       writer.BeginObject();
                       for (const auto& [key, member] : map) {
                           // The key goes first, since the member's value may itself open an
                           // object or array.
                           writer.Key(key);
                           Write(member, writer);
                       }
                       writer.EndObject();
                   },
                   [&](const std::shared_ptr<const engine::Json>& tree) { writer.Value(*tree); },
               },
               value.value_);
}

}  // namespace Tallpine::Core
