#include "shop/ResourceProvider.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace courtrover {

std::shared_ptr<engine::Sprite> ResourceProvider::FindSprite(std::string_view identifier,
                                                             bool logMiss) const {
    const size_t slash = identifier.find('/');
    if (slash == std::string_view::npos || identifier.find('/', slash + 1) != std::string_view::npos)
        return nullptr;
    const std::string_view collectionName = identifier.substr(0, slash);
    const std::string_view itemName = identifier.substr(slash + 1);
    const auto miss = [&] {
        if (logMiss)
            engine::Log::Warning("ResourceProvider: Resource '" + std::string(identifier) +
                                 "' of type Sprite not found");
    };
    const auto collection =
        std::find_if(collections.begin(), collections.end(),
                     [&](const ResourceCollection& c) { return c.name == collectionName; });
    if (collection == collections.end()) {
        miss();
        return nullptr;
    }
    for (const auto& [name, sprite] : collection->sprites) {
        if (name == itemName) return sprite;
    }
    miss();
    return missingSprite;
}

}  // namespace courtrover
