#include "collection/ClothDefinition.h"

#include "collection/CatalogCustomData.h"

namespace courtrover {

void ClothDefinition::OnCatalogItemReceived(std::shared_ptr<const playfab::CatalogItem> catalogItem) {
    const std::string customData = CustomDataOf(catalogItem);
    ItemDefinition::OnCatalogItemReceived(std::move(catalogItem));
    ReadCatalogCustomData(customData, clothConfiguration);
}

std::string Cloth::GetClothTypeReadableString(ClothType type, bool singular) {
    const auto name = [singular](const char* one, const char* many) { return singular ? one : many; };
    switch (type) {
        case ClothType::Logo:
            return name("LOGO", "LOGOS");
        case ClothType::Shirt:
            return name("JERSEY", "JERSEYS");
        case ClothType::Short:
            return "SHORTS";
        case ClothType::Shoes:
            return name("SNEAKER", "SNEAKERS");
        case ClothType::Ball:
            return name("BALL", "BALLS");
        case ClothType::Celebration:
            return name("CELEBRATION", "CELEBRATIONS");
        case ClothType::Mascot:
            return name("MASCOT", "MASCOTS");
        case ClothType::Dunk:
            return name("DUNK", "DUNKS");
        case ClothType::Cheerleader:
            return name("CHEERLEADER", "CHEERLEADERS");
        default:
            return name("CLOTH", "CLOTHES");
    }
}

std::optional<Rarity> Cloth::GetRarity() const {
    if (!clothDefinition || !clothDefinition->clothConfiguration.Rarity) return std::nullopt;
    return engine::EnumFromName<Rarity>(*clothDefinition->clothConfiguration.Rarity);
}

}  // namespace courtrover
