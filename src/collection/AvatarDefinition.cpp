#include "collection/AvatarDefinition.h"

#include "collection/CatalogCustomData.h"

namespace courtrover {

void AvatarDefinition::OnCatalogItemReceived(std::shared_ptr<const playfab::CatalogItem> catalogItem) {
    const std::string customData = CustomDataOf(catalogItem);
    ItemDefinition::OnCatalogItemReceived(std::move(catalogItem));
    ReadCatalogCustomData(customData, avatarConfiguration);
}

}  // namespace courtrover
