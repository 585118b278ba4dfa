#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/ItemDefinition.h"
#include "collection/PlayerRole.h"
#include "engine/core/Ref.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

class Formation;

// One slot of a formation in the catalogue's form: its role and its x and z, each written with two
// decimals and group separators.
struct FormationPosition {
    PlayerRole Position = PlayerRole::Bench;
    std::optional<std::vector<std::string>> Coordinates;
    // Editor display switch; not stored.
    bool configurationShow = false;

    // Role and coordinates; the display switch is not part of the value.
    bool operator==(const FormationPosition& other) const {
        return Position == other.Position && Coordinates == other.Coordinates;
    }
    size_t GetHashCode() const;
    std::string ToString() const;
};
ENGINE_RECORD(FormationPosition, Position, Coordinates);

// A formation's catalogue custom data: from which player rank it is unlocked and owned, and its slots.
struct FormationConfiguration {
    // Kept; nothing tests it.
    std::optional<std::string> MinVersion;
    int32_t MinRank = 0;
    std::optional<std::vector<FormationPosition>> Positions;

    bool operator==(const FormationConfiguration&) const = default;
    size_t GetHashCode() const;
    std::string ToString() const;
};
ENGINE_RECORD(FormationConfiguration, MinVersion, MinRank, Positions);

// A formation of the catalogue joined with its layout template, whose slot markers give the roles, the
// court positions and the card offsets of the line-up.
class FormationDefinition : public ItemDefinition {
public:
    // The layout with the slot markers.
    engine::Ref<Formation> templateFormation;
    FormationConfiguration formationConfiguration;
    // Shown with a "new" badge; kept by the team holder as the rank grows.
    bool isNew = false;
    // The user may use the formation.
    bool isOwning = false;
    // Editor display switch.
    bool configurationShowPositions = false;

    // The catalogue's entry arrived: the base, then its custom data, when not blank, becomes the
    // configuration (blank custom data keeps the one it had); then owned from the start when it unlocks
    // below rank 2, new to nobody.
    void OnCatalogItemReceived(std::shared_ptr<const playfab::CatalogItem> catalogItem) override;
    // Open to everyone while the debug-formations switch is on; else locked below its rank.
    bool IsLocked() const;
    // An authoring aid: the configuration's slots from the markers under a template, in hierarchy order,
    // with their roles and world x and z.
    void ApplyPositionsFromFormationTemplate(const Formation& layout);

    // The item (id and name) and the configuration; ownership and display switches are no part of the value.
    bool Equals(const GameEngineItemDefinition* other) const override;
    int32_t GetHashCode() const override;
    bool operator==(const FormationDefinition& other) const { return Equals(&other); }
    std::string ToString() const;
};
ENGINE_RECORD(FormationDefinition);

}  // namespace courtrover
