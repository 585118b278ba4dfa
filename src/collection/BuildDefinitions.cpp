/*
 * Reads a named list from a JSON resource into definition entries and copies such an entry onto an
 * item definition. A missing resource or list gives an empty result, while a single bad entry is
 * skipped and the rest kept, in each case with a warning.
 */
#include "collection/BuildDefinitions.h"

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/data/Json.h"

namespace courtrover {

std::vector<BuildDefinitionEntry> LoadBuildDefinitions(std::string_view resource, std::string_view listKey) {
    std::vector<BuildDefinitionEntry> entries;
    const auto warn = [&](const std::string& why) {
        engine::Log::Warning("BuildDefinitions: " + std::string(resource) + " " + why);
    };
    const std::optional<std::string> text = engine::Resources::LoadText(resource);
    if (!text) {
        warn("is missing");
        return entries;
    }
    const std::optional<engine::Json> data = engine::ParseJson(*text);
    // The list points into data, so data has to stay alive until the loop is done.
    const engine::Json* list =
        data && data->is_object() && data->contains(listKey) ? &(*data)[std::string(listKey)] : nullptr;
    if (!list || !list->is_array()) {
        warn("holds no list \"" + std::string(listKey) + "\"");
        return entries;
    }
    for (const engine::Json& entry : *list) {
        if (!entry.is_object() || !entry.contains("itemID") || !entry["itemID"].is_string()) {
            warn("has an entry without an item id");
            continue;
        }
        // Only the id is required: {"itemID": "a1"} becomes an entry with id "a1", an empty class
        // and an empty name.
        entries.push_back({entry.value("class", std::string()), entry["itemID"].get<std::string>(),
                           entry.value("itemName", std::string())});
    }
    return entries;
}

void FillBuildDefinition(GameEngineItemDefinition& definition, const BuildDefinitionEntry& entry) {
    // The object's name is the id, not the display name.
    definition.name = entry.itemID;
    definition.itemID = entry.itemID;
    definition.itemName = entry.itemName;
}

}  // namespace courtrover
