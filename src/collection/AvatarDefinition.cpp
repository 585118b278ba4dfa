/*
 * Fills an avatar's configuration from its catalog item and gives the definition its equality,
 * hash, text and card frame path. Equality and hash both build on the base item's result and then
 * add the configuration's; Equals also compares price and currency. What this code adds to a hash
 * must also be compared for equality, or equal avatars could hash apart.
 */
#include "collection/AvatarDefinition.h"

#include "collection/CatalogCustomData.h"
#include "engine/data/EnumNames.h"
#include "framework/HashCode.h"
#include "framework/ToStringHelper.h"

namespace courtrover {

namespace {

// Absent text counts as 0, so two configurations that both lack a field still hash alike.
size_t HashOfText(const std::optional<std::string>& text) {
    return text ? HashOf(*text) : 0;
}

// A missing price reads as 0 and its currency as none, so in Equals it matches a price of 0 that
// names no currency.
int32_t PurchasePrice(const AvatarDefinition& definition) {
    return definition.price ? definition.price->purchasePrice : 0;
}

std::optional<std::string> PurchaseCurrency(const AvatarDefinition& definition) {
    return definition.price ? definition.price->purchaseCurrencyID : std::nullopt;
}

}  // namespace

size_t AvatarConfiguration::GetHashCode() const {
    size_t seed = HashOf(Name);
    // Only what equality compares: two equal configurations hash alike.
    for (const size_t value : {HashOfText(Group), HashOfText(Rarity), HashOf(MinVersion), HashOf(MinDate),
                               HashOfText(Distribution), HashOf(URL)})
        HashCombine(seed, value);
    return seed;
}

std::string AvatarConfiguration::ToString() const {
    return ToStringHelper::GetObjectRepresentation("AvatarConfiguration", {{"Name", Name},
                                                                           {"Group", Group},
                                                                           {"Locked", Locked},
                                                                           {"Rarity", Rarity},
                                                                           {"MinVersion", MinVersion},
                                                                           {"MinDate", MinDate},
                                                                           {"Priority", Priority},
                                                                           {"Distribution", Distribution},
                                                                           {"URL", URL}});
}

void AvatarDefinition::OnCatalogItemReceived(std::shared_ptr<const playfab::CatalogItem> catalogItem) {
    // The custom data is taken out first because the next line moves catalogItem away and leaves
    // the pointer empty.
    const std::string customData = CustomDataOf(catalogItem);
    ItemDefinition::OnCatalogItemReceived(std::move(catalogItem));
    ReadCatalogCustomData(customData, avatarConfiguration);
}

bool AvatarDefinition::Equals(const GameEngineItemDefinition* other) const {
    if (other == this) return true;
    // The cast gives null for a null argument or another kind of definition, and the chain below
    // then stops before reading through it.
    const auto* avatar = dynamic_cast<const AvatarDefinition*>(other);
    return avatar && ItemDefinition::Equals(other) && avatar->avatarConfiguration == avatarConfiguration &&
           PurchasePrice(*avatar) == PurchasePrice(*this) &&
           PurchaseCurrency(*avatar) == PurchaseCurrency(*this);
}

// Price and currency are compared by Equals but left out here: avatars that differ only in price
// share a hash, which is allowed, and equality tells them apart.
int32_t AvatarDefinition::GetHashCode() const {
    // Going through uint32_t keeps a negative base hash from being sign-extended in a 64-bit
    // size_t: -1 becomes 0xFFFFFFFF. The return keeps only the low 32 bits of the combined seed.
    size_t seed = static_cast<size_t>(static_cast<uint32_t>(ItemDefinition::GetHashCode()));
    HashCombine(seed, avatarConfiguration.GetHashCode());
    return static_cast<int32_t>(static_cast<uint32_t>(seed));
}

std::string AvatarDefinition::ToString() const {
    return ToStringHelper::GetObjectRepresentation("AvatarDefinition",
                                                   {{"itemID", itemID},
                                                    {"itemName", itemName},
                                                    {"purchasePrice", PurchasePrice(*this)},
                                                    {"purchaseCurrencyID", PurchaseCurrency(*this)},
                                                    {"avatarConfiguration", avatarConfiguration}});
}

std::string AvatarDefinition::GetRaritySprite(std::optional<Rarity> rarity, bool clothCard) const {
    // The configured rarity is read only when the caller gives none, and text that names no known
    // rarity leaves it empty.
    if (!rarity && avatarConfiguration.Rarity)
        rarity = engine::EnumFromName<Rarity>(*avatarConfiguration.Rarity);
    // An empty rarity and a value without a name both end as "Common": with no rarity from either
    // source, a cloth card gets "EquipmentCard/Common".
    const auto name = rarity ? engine::EnumToName(*rarity) : std::nullopt;
    return std::string(clothCard ? "EquipmentCard/" : "AvatarCard/") + std::string(name.value_or("Common"));
}

}  // namespace courtrover
