/*
 * Keeps reply data as a list of entries with unique keys, searched in order. An entry's value lies
 * in a parsed document, in its own JSON, or in both once JsonOf has converted it. The whole map is
 * also built on demand and kept until Changed drops it, so whatever alters the entries must call
 * that.
 */
#include "account/ExecuteResult.h"

#include <stdexcept>
#include <utility>

namespace courtrover {

ExecuteResult::ExecuteResult(std::shared_ptr<const engine::JsonDocument> document,
                             engine::JsonElement object) {
    if (!object.is_object()) return;
    entries_.reserve(object.size());
    for (const auto& [key, value] : object.members()) {
        // A repeated key keeps its first place and takes the last value, as a parsed tree of it would.
        if (Entry* known = Find(key)) {
            known->element = value;
            known->json.reset();
            continue;
        }
        entries_.push_back({std::string(key), value, std::nullopt});
    }
    // The elements point into the document, so it is held for as long as the map.
    documents_.push_back(std::move(document));
}

ExecuteResult::ExecuteResult(engine::Json object) {
    if (!object.is_object()) return;
    auto& members = object.get_ref<engine::Json::object_t&>();
    entries_.reserve(members.size());
    for (auto& [key, value] : members)
        entries_.push_back({key, std::nullopt, std::move(value)});
}

const ExecuteResult::Entry* ExecuteResult::Find(std::string_view key) const {
    for (const Entry& entry : entries_)
        if (entry.key == key) return &entry;
    return nullptr;
}

ExecuteResult::Entry* ExecuteResult::Find(std::string_view key) {
    for (Entry& entry : entries_)
        if (entry.key == key) return &entry;
    return nullptr;
}

const engine::Json& ExecuteResult::JsonOf(const Entry& entry) const {
    // Converts on first use only. An entry without an element must therefore have its JSON set.
    // The reference handed out lies inside the entry, so adding keys or merging can end its life.
    if (!entry.json) entry.json = entry.element->ToJson();
    return *entry.json;
}

const engine::Json& ExecuteResult::operator[](std::string_view key) const {
    static const engine::Json kNull;
    const Entry* entry = Find(key);
    return entry == nullptr ? kNull : JsonOf(*entry);
}

const engine::Json& ExecuteResult::at(std::string_view key) const {
    const Entry* entry = Find(key);
    if (entry == nullptr) throw std::out_of_range("key '" + std::string(key) + "' not found");
    return JsonOf(*entry);
}

const engine::Json& ExecuteResult::Json() const {
    if (whole_) return *whole_;
    engine::Json whole = engine::Json::object();
    auto& members = whole.get_ref<engine::Json::object_t&>();
    // Made at its full size first: growing an ordered object copies all it holds.
    members.reserve(entries_.size());
    for (const Entry& entry : entries_)
        members.emplace_back(entry.key, JsonOf(entry));
    whole_ = std::move(whole);
    return *whole_;
}

// Merging {b:3, c:4} into {a:1, b:2} gives {a:1, b:3, c:4}.
void ExecuteResult::Merge(ExecuteResult other) {
    Changed();
    entries_.reserve(entries_.size() + other.entries_.size());
    for (Entry& entry : other.entries_) {
        if (Entry* known = Find(entry.key)) {
            // Both forms are replaced together, as an old converted value left behind would hide
            // the new element from JsonOf.
            known->element = entry.element;
            known->json = std::move(entry.json);
        } else {
            entries_.push_back(std::move(entry));
        }
    }
    // The entries taken over still point into the other map's documents, so those come along.
    for (auto& document : other.documents_)
        documents_.push_back(std::move(document));
}

void ExecuteResult::AddIfMissing(const std::string& key, engine::Json value) {
    // Leaves before Changed, so a whole map already built stays valid when nothing is added.
    if (Find(key) != nullptr) return;
    Changed();
    entries_.push_back({key, std::nullopt, std::move(value)});
}

}  // namespace courtrover
