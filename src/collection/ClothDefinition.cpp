#include "collection/ClothDefinition.h"

#include "engine/data/JsonMapping.h"
#include "engine/text/TextUtil.h"
#include "sdk/playfab/PlayFabEconomyModels.h"

namespace courtrover {

void ClothDefinition::OnCatalogItemReceived(std::shared_ptr<const playfab::CatalogItem> catalogItem) {
    const std::string customData = catalogItem ? catalogItem->CustomData.value_or("") : "";
    ItemDefinition::OnCatalogItemReceived(std::move(catalogItem));
    if (engine::Trim(customData).empty()) return;
    if (auto configuration = engine::FromJsonText<ClothConfiguration>(customData))
        clothConfiguration = std::move(*configuration);
}

}  // namespace courtrover
