#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collection/ClothesConfiguration.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

class ClothDefinition;

// The cloth items of the game and which of them the local player owns.
class ClothManager : public GameEngineSingleton<ClothManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // The owned clothes as the read-only data lists them; a push never replaces it.
    std::optional<courtrover::ClothesConfiguration> ClothesConfiguration;
    // Item ids that pushes marked owned, in the order they first came; nothing is ever unmarked here.
    std::vector<std::string> ownedClothItemIDs;
    // The game's clothes of every kind (build data: data/resources/ClothManager.json).
    std::vector<std::shared_ptr<ClothDefinition>> clothDefinitions;
    // The item registry's clothes of every kind, in registry order, rebuilt when a catalog was applied.
    std::vector<ClothDefinition*> clothes;

    void UpdateClothes(const courtrover::ClothesConfiguration& clothesConfiguration);
    void OnCatalogItemsReceived();

    void Awake() override;
};

}  // namespace courtrover
