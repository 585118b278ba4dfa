#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/data/JsonMapping.h"
#include "engine/text/TextUtil.h"
#include "sdk/playfab/PlayFabEconomyModels.h"

namespace courtrover {

// The catalog item's custom data as the definition's configuration record; blank or unreadable custom data
// keeps the configuration it had.
template <class Configuration>
void ReadCatalogCustomData(const std::string& customData, Configuration& configuration) {
    if (engine::Trim(customData).empty()) return;
    if (auto read = engine::FromJsonText<Configuration>(customData)) configuration = std::move(*read);
}

// The custom data of a catalog item; empty for none.
inline std::string CustomDataOf(const std::shared_ptr<const playfab::CatalogItem>& catalogItem) {
    return catalogItem ? catalogItem->CustomData.value_or("") : "";
}

}  // namespace courtrover
