#pragma once

#include <optional>
#include <string>
#include <vector>

#include "collection/ClothesConfiguration.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The cloth items of the game and which of them the local player owns.
class ClothManager : public GameEngineSingleton<ClothManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // The owned clothes as the read-only data lists them; a push never replaces it.
    std::optional<courtrover::ClothesConfiguration> ClothesConfiguration;
    // Item ids that pushes marked owned, in the order they first came; nothing is ever unmarked here.
    std::vector<std::string> ownedClothItemIDs;

    void UpdateClothes(const courtrover::ClothesConfiguration& clothesConfiguration);
};

}  // namespace courtrover
