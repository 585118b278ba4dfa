#include "match/FormationDefinition.h"

#include "engine/data/JsonMapping.h"
#include "engine/text/TextUtil.h"
#include "sdk/playfab/PlayFabEconomyModels.h"

namespace courtrover {

void FormationDefinition::OnCatalogItemReceived(std::shared_ptr<const playfab::CatalogItem> catalogItem) {
    const std::string customData = catalogItem ? catalogItem->CustomData.value_or("") : "";
    ItemDefinition::OnCatalogItemReceived(std::move(catalogItem));
    if (!engine::Trim(customData).empty()) {
        if (auto configuration = engine::FromJsonText<FormationConfiguration>(customData))
            formationConfiguration = std::move(*configuration);
    }
    isNew = false;
    isOwning = formationConfiguration.MinRank < 2;
}

}  // namespace courtrover
