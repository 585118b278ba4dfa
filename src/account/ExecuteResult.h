#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/data/Json.h"
#include "engine/data/JsonElement.h"
#include "engine/data/JsonMapping.h"

namespace courtrover {

// The data of a server function's reply, and the merged data of all of a call's replies: its keys in the
// order they came, a later reply's value over an earlier one's. The values stay in the parsed reply; a
// record is read straight from it, and a key becomes an engine::Json only when a caller asks for it as
// one (the whole map too, made once for a caller that wants it all).
class ExecuteResult {
public:
    ExecuteResult() = default;
    // The members of a parsed object, read in place.
    ExecuteResult(std::shared_ptr<const engine::JsonDocument> document, engine::JsonElement object);
    // The members of an object (anything else gives an empty map).
    explicit ExecuteResult(engine::Json object);

    bool is_object() const { return true; }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }
    bool contains(std::string_view key) const { return Find(key) != nullptr; }
    // The key's value as JSON, null when the key is absent.
    const engine::Json& operator[](std::string_view key) const;
    // The key's value as JSON; throws std::out_of_range when the key is absent.
    const engine::Json& at(std::string_view key) const;
    // The whole map as a JSON object.
    const engine::Json& Json() const;
    operator const engine::Json&() const { return Json(); }

    // Adds the other map's keys, a key both have taking the other's value in its own place.
    void Merge(ExecuteResult other);
    // Sets the key's value unless the map has it already.
    void AddIfMissing(const std::string& key, engine::Json value);

    // Reads the key's value onto the record (a text value as the JSON it holds); false when the key is
    // absent or its value is not JSON text. Problems are appended as FromJson appends them.
    template <class Record>
    bool ReadKey(std::string_view key, Record& record, engine::MappingProblems* problems) const {
        const Entry* entry = Find(key);
        if (entry == nullptr) return false;
        if (entry->element) {
            if (entry->element->is_string())
                return engine::json_detail::ReadText(entry->element->text(), record, problems);
            engine::FromJson(*entry->element, record, problems);
            return true;
        }
        const engine::Json& value = *entry->json;
        if (value.is_string())
            return engine::json_detail::ReadText(value.get_ref<const std::string&>(), record, problems);
        engine::FromJson(value, record, problems);
        return true;
    }

    // The map read as one record, its fields taken from the keys of their names.
    template <class Record>
    void Read(Record& record) const {
        if constexpr (engine::JsonRecordType<Record>) {
            engine::MappingProblems problems;
            const engine::JsonReadContext context(&problems, engine::JsonFlags::None);
            constexpr auto& description = engine::kJsonRecord<Record>;
            std::apply(
                [&](const auto&... field) {
                    (ReadField(record.*(field.member), field.key,
                               context.Member(field.key, description.flags | field.flags)),
                     ...);
                },
                description.fields);
        } else {
            engine::FromJson(Json(), record);
        }
    }

private:
    struct Entry {
        std::string key;
        // The value in a parsed reply, or else in json.
        std::optional<engine::JsonElement> element;
        mutable std::optional<engine::Json> json;
    };

    const Entry* Find(std::string_view key) const;
    Entry* Find(std::string_view key);
    const engine::Json& JsonOf(const Entry& entry) const;
    void Changed() { whole_.reset(); }

    template <class Member>
    void ReadField(Member& member, std::string_view key, const engine::JsonReadContext& context) const {
        const Entry* entry = Find(key);
        if (entry == nullptr) return;
        if (entry->element) {
            engine::json_detail::ReadValue(*entry->element, member, context);
        } else {
            engine::json_detail::ReadValue(*entry->json, member, context);
        }
    }

    // The parsed replies the values are in.
    std::vector<std::shared_ptr<const engine::JsonDocument>> documents_;
    std::vector<Entry> entries_;
    mutable std::optional<engine::Json> whole_;
};

}  // namespace courtrover
