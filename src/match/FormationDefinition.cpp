/*
 * Joins a formation with its catalogue entry and decides whether the user may play it.
 * OnCatalogItemReceived reads the configuration from the entry's custom data, and IsLocked later
 * compares its MinRank with the user's rank. Hashing and equality leave the display switches out,
 * so toggling one does not change a formation's identity.
 */
#include "match/FormationDefinition.h"

#include <functional>

#include "account/PlayerAccount.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/JsonMapping.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/TextUtil.h"
#include "framework/GameProfile.h"
#include "framework/HashCode.h"
#include "framework/ToStringHelper.h"
#include "match/Formation.h"
#include "sdk/playfab/PlayFabEconomyModels.h"

namespace courtrover {

// Covers the same fields as the comparison, so equal slots hash alike. Coordinates are combined in
// order: x and z exchanged make another value.
size_t FormationPosition::GetHashCode() const {
    size_t seed = HashOf(static_cast<int32_t>(Position));
    if (Coordinates)
        for (const std::string& coordinate : *Coordinates)
            HashCombine(seed, HashOf(coordinate));
    return seed;
}

std::string FormationPosition::ToString() const {
    return ToStringHelper::GetObjectRepresentation("FormationPosition",
                                                   {{"Position", Position}, {"Coordinates", Coordinates}});
}

size_t FormationConfiguration::GetHashCode() const {
    // A missing MinVersion starts the seed at 0, and missing Positions add nothing to it.
    size_t seed = MinVersion ? HashOf(*MinVersion) : 0;
    HashCombine(seed, HashOf(MinRank));
    if (Positions)
        for (const FormationPosition& position : *Positions)
            HashCombine(seed, position.GetHashCode());
    return seed;
}

std::string FormationConfiguration::ToString() const {
    return ToStringHelper::GetObjectRepresentation(
        "FormationConfiguration",
        {{"MinVersion", MinVersion}, {"MinRank", MinRank}, {"Positions", Positions}});
}

void FormationDefinition::OnCatalogItemReceived(std::shared_ptr<const playfab::CatalogItem> catalogItem) {
    // Copied out first, because the next line moves the catalogue item away and leaves the pointer
    // empty.
    const std::optional<std::string> customData = catalogItem ? catalogItem->CustomData : std::nullopt;
    ItemDefinition::OnCatalogItemReceived(std::move(catalogItem));
    // Text that does not parse leaves the earlier configuration in place, just as blank text does.
    if (customData && !engine::Trim(*customData).empty()) {
        if (auto configuration = engine::FromJsonText<FormationConfiguration>(*customData))
            formationConfiguration = std::move(*configuration);
    }
    isNew = false;
    // Worked out again on every arrival, from whichever configuration is now in force: MinRank 0
    // or 1 is owned, 2 is not.
    isOwning = formationConfiguration.MinRank < 2;
}

bool FormationDefinition::IsLocked() const {
    const GameProfile* profile = GameProfile::Instance();
    if (profile && profile->debugFormations.value()) return false;
    // Reaching the rank is enough: with MinRank 5, rank 4 is locked and rank 5 is open. isOwning
    // plays no part.
    return PlayerAccount::Instance()->userProfile.rank() < formationConfiguration.MinRank;
}

void FormationDefinition::ApplyPositionsFromFormationTemplate(const Formation& layout) {
    std::vector<FormationPosition> positions;
    for (const FormationPlayer* marker : layout.Owner().GetComponentsInChildren<FormationPlayer>(true)) {
        // World position, whereas the line-up cards use the local one, so a template moved away
        // from the origin shifts the stored coordinates. An x of -7.5 is stored as "-7.50".
        const engine::Vector3 at = marker->GetTransform().Position();
        positions.push_back({marker->role, std::vector<std::string>{engine::ToString(at.x, "N2"),
                                                                    engine::ToString(at.z, "N2")}});
    }
    // Replaces the whole list; MinVersion and MinRank stay as they were.
    formationConfiguration.Positions = std::move(positions);
}

bool FormationDefinition::Equals(const GameEngineItemDefinition* other) const {
    if (other == this) return true;
    // A null pointer or an item of another type fails the cast and compares unequal.
    const auto* formation = dynamic_cast<const FormationDefinition*>(other);
    return formation && ItemDefinition::Equals(other) &&
           formation->formationConfiguration == formationConfiguration;
}

int32_t FormationDefinition::GetHashCode() const {
    size_t seed = HashOf(itemID);
    HashCombine(seed, HashOf(itemName));
    HashCombine(seed, formationConfiguration.GetHashCode());
    // Keeps the low 32 bits of the seed, so the result may be negative.
    return static_cast<int32_t>(static_cast<uint32_t>(seed));
}

std::string FormationDefinition::ToString() const {
    return ToStringHelper::GetObjectRepresentation(
        "FormationDefinition",
        {{"itemID", itemID}, {"itemName", itemName}, {"formationConfiguration", formationConfiguration}});
}

}  // namespace courtrover
