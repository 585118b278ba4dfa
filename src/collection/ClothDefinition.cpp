#include "collection/ClothDefinition.h"

#include "collection/CatalogCustomData.h"

namespace courtrover {

void ClothDefinition::OnCatalogItemReceived(std::shared_ptr<const playfab::CatalogItem> catalogItem) {
    const std::string customData = CustomDataOf(catalogItem);
    ItemDefinition::OnCatalogItemReceived(std::move(catalogItem));
    ReadCatalogCustomData(customData, clothConfiguration);
}

}  // namespace courtrover
