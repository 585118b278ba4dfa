#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collection/ClothDefinition.h"
#include "collection/ClothesConfiguration.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The cloth items of the game and which of them the local player owns. Its template reads the cosmetics
// catalogue from the build data "ClothManager".
class ClothManager : public GameEngineSingleton<ClothManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    static constexpr const char* kResourceName = "ClothManager";

    // The owned clothes as the read-only data lists them; a push never replaces it.
    std::optional<courtrover::ClothesConfiguration> ClothesConfiguration;
    // Item ids that pushes marked owned, in the order they first came; nothing is ever unmarked here.
    std::vector<std::string> ownedClothItemIDs;
    // The cosmetics catalogue, in catalogue order.
    std::vector<std::shared_ptr<ClothDefinition>> clothDefinitions;
    // The slam dunker's kit: entry 0 standard, entry 1 golden.
    std::vector<std::shared_ptr<ClothDefinition>> clothSlamDunkerShirt;
    std::vector<std::shared_ptr<ClothDefinition>> clothSlamDunkerShort;
    std::vector<std::shared_ptr<ClothDefinition>> clothSlamDunkerShoes;
    // The item registry's clothes of every kind, in registry order, rebuilt when a catalog was applied.
    std::vector<ClothDefinition*> clothes;

    void UpdateClothes(const courtrover::ClothesConfiguration& clothesConfiguration);
    void OnCatalogItemsReceived();

    // The catalogue item with that id, or nothing.
    std::shared_ptr<ClothDefinition> GetClothDefinition(const std::string& itemID) const;
    // The player's cloth of that catalogue item, made on first ask and kept (its new mark with it), its
    // ownership read afresh; nothing for an item the catalogue lacks.
    std::shared_ptr<Cloth> GetClothWithItemID(const std::string& itemID);
    bool IsOwned(const std::string& itemID) const;
    // The clothes asked for so far.
    std::vector<std::shared_ptr<Cloth>> clothList;
    // The first catalogue item of the kind that the test accepts, or nothing.
    template <class T, class Test>
    std::shared_ptr<T> FindFirst(Test test) const {
        for (const auto& definition : clothDefinitions) {
            if (auto typed = std::dynamic_pointer_cast<T>(definition); typed && test(*typed)) return typed;
        }
        return nullptr;
    }

    // Registers the "ClothManager" template, whose catalogue comes from the build data.
    static void RegisterTemplate();

    // Catalog ids of the cloth items still marked new.
    std::vector<std::string> newClothItemIDs;
    int32_t CountNewClothes() const { return static_cast<int32_t>(newClothItemIDs.size()); }
    void MarkAllClothesAsNonNew() { newClothItemIDs.clear(); }
};

}  // namespace courtrover
