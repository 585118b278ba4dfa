#include "shop/ResourceProvider.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace courtrover {

namespace {

void LogMiss(bool logMiss, std::string_view identifier, std::string_view type) {
    if (logMiss)
        engine::Log::Warning("ResourceProvider: Resource '" + std::string(identifier) + "' of type " +
                             std::string(type) + " not found");
}

template <class Item>
const Item* FindItem(const std::vector<std::pair<std::string, Item>>& items, std::string_view name) {
    for (const auto& [itemName, item] : items) {
        if (itemName == name) return &item;
    }
    return nullptr;
}

// "collection/item": exactly one "/".
bool IsPath(std::string_view identifier) {
    const size_t slash = identifier.find('/');
    return slash != std::string_view::npos && identifier.find('/', slash + 1) == std::string_view::npos;
}

}  // namespace

std::pair<const ResourceProvider::ResourceCollection*, std::string_view> ResourceProvider::Locate(
    std::string_view identifier) const {
    if (!IsPath(identifier)) return {nullptr, {}};
    const size_t slash = identifier.find('/');
    const std::string_view collectionName = identifier.substr(0, slash);
    const auto collection =
        std::find_if(collections.begin(), collections.end(),
                     [&](const ResourceCollection& c) { return c.name == collectionName; });
    if (collection == collections.end()) return {nullptr, identifier.substr(slash + 1)};
    return {&*collection, identifier.substr(slash + 1)};
}

std::shared_ptr<engine::Sprite> ResourceProvider::FindSprite(std::string_view identifier,
                                                             bool logMiss) const {
    if (!IsPath(identifier)) return nullptr;
    const auto [collection, itemName] = Locate(identifier);
    if (!collection) {
        LogMiss(logMiss, identifier, "Sprite");
        return nullptr;
    }
    if (const auto* sprite = FindItem(collection->sprites, itemName)) return *sprite;
    LogMiss(logMiss, identifier, "Sprite");
    return missingSprite;
}

const engine::Template* ResourceProvider::FindTemplate(std::string_view identifier, bool logMiss) const {
    const auto [collection, itemName] = Locate(identifier);
    const engine::Template* const* found = collection ? FindItem(collection->templates, itemName) : nullptr;
    if (!found) LogMiss(logMiss, identifier, "Template");
    return found ? *found : nullptr;
}

}  // namespace courtrover
