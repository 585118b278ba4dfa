/*
 * Applies catalog custom data to cloth items and answers questions about a cloth's kind, rarity
 * and ownership. Catalog data passes through the base item into clothConfiguration, from which a
 * shirt then derives its cheerleader colours and the rarity lookups read their name.
 */
#include "collection/ClothDefinition.h"

#include "collection/CatalogCustomData.h"
#include "engine/math/ColorUtility.h"
#include "framework/GameProfile.h"

namespace courtrover {

void ClothDefinition::OnCatalogItemReceived(std::shared_ptr<const playfab::CatalogItem> catalogItem) {
    // Taken before the next line moves the pointer away; afterwards catalogItem is empty.
    const std::string customData = CustomDataOf(catalogItem);
    ItemDefinition::OnCatalogItemReceived(std::move(catalogItem));
    ReadCatalogCustomData(customData, clothConfiguration);
}

void ClothShirtDefinition::OnCatalogItemReceived(std::shared_ptr<const playfab::CatalogItem> catalogItem) {
    // The base must run first, as the colours are read from the configuration it fills.
    ClothDefinition::OnCatalogItemReceived(std::move(catalogItem));
    const auto& texts = clothConfiguration.cheerLeadersColors;
    if (!texts || texts->empty()) return;
    cheerLeadersColors.clear();
    // A bad text still takes its place, so overlay and details keep their positions: "#FF0000" and
    // "oops" give red, then white.
    for (const std::string& text : *texts)
        cheerLeadersColors.push_back(
            engine::ColorUtility::TryParseHtmlString(text).value_or(engine::Color{1, 1, 1, 1}));
}

// A missing and an unknown rarity both fall back to Common, whereas Cloth::GetRarity gives nothing
// for them.
std::string ClothDefinition::GetRaritySprite() const {
    const auto rarity =
        clothConfiguration.Rarity ? engine::EnumFromName<Rarity>(*clothConfiguration.Rarity) : std::nullopt;
    return "EquipmentCard/" + std::string(*engine::EnumToName(rarity.value_or(Rarity::Common)));
}

// Matching is case-sensitive and the lowest value wins: "BallDunk" stops at Ball (4) before Dunk
// (7). The values must run from 0 without gaps and None must stay last, because the loop
// dereferences each name and ends before None.
Cloth::ClothType Cloth::GetClothTypeByItemID(const std::string& itemID) {
    for (int32_t value = 0; value < static_cast<int32_t>(ClothType::None); ++value) {
        const auto type = static_cast<ClothType>(value);
        if (itemID.find(*engine::EnumToName(type)) != std::string::npos) return type;
    }
    return ClothType::None;
}

std::string Cloth::GetClothTypeReadableString(ClothType type, bool singular) {
    const auto name = [singular](const char* one, const char* many) { return singular ? one : many; };
    switch (type) {
        case ClothType::Logo:
            return name("LOGO", "LOGOS");
        case ClothType::Shirt:
            return name("JERSEY", "JERSEYS");
        case ClothType::Short:
            // Singular and plural are the same word.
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
            return name("CLOTH", "CLOTHS");
    }
}

// The debug switch changes only this answer; the isOwning field stays as granted.
bool Cloth::IsOwning() const {
    const GameProfile* profile = GameProfile::Instance();
    return isOwning || (profile && profile->debugCloth.value());
}

std::optional<Rarity> Cloth::GetRarity() const {
    if (!clothDefinition || !clothDefinition->clothConfiguration.Rarity) return std::nullopt;
    return engine::EnumFromName<Rarity>(*clothDefinition->clothConfiguration.Rarity);
}

}  // namespace courtrover
