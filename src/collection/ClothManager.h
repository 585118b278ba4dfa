#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collection/ClothDefinition.h"
#include "collection/ClothesConfiguration.h"
#include "engine/data/OrderedMap.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The cloth items of the game and which of them the local player owns. Its template reads the cosmetics
// catalogue from the build data "ClothManager".
class ClothManager : public GameEngineSingleton<ClothManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    static constexpr const char* kResourceName = "ClothManager";

    using UserDataTexts = engine::OrderedMap<std::string, std::string>;

    // The owned clothes as the read-only data lists them; a push never replaces it.
    std::optional<courtrover::ClothesConfiguration> ClothesConfiguration;
    // The cosmetics catalogue, in catalogue order.
    std::vector<std::shared_ptr<ClothDefinition>> clothDefinitions;
    // The slam dunker's kit: entry 0 standard, entry 1 golden.
    std::vector<std::shared_ptr<ClothDefinition>> clothSlamDunkerShirt;
    std::vector<std::shared_ptr<ClothDefinition>> clothSlamDunkerShort;
    std::vector<std::shared_ptr<ClothDefinition>> clothSlamDunkerShoes;
    // The player's state of each catalogue item, in catalogue order; empty until the first catalog, made
    // anew by each.
    std::vector<std::shared_ptr<Cloth>> clothes;

    // Follows the account's rank changes.
    void Awake() override;

    // New states of every item, owned by the rank alone until "Clothes" is read again.
    void OnCatalogItemsReceived();
    // Rank-locked items follow the rank: below it not owned, at it owned (and new after a real rank-up).
    void OnRankChanged(int32_t previousRank);
    // Reads "Clothes" once the catalog came in this run; an unreadable record keeps the last one.
    void OnUserDataReceived(const std::optional<UserDataTexts>& userData,
                            const std::optional<UserDataTexts>& userReadOnlyData);
    // Ownership afresh from the kept record and the rank.
    void UpdateClothes();
    // Makes the listed items owned where the rank allows; never unowns and is not kept.
    void UpdateClothes(const courtrover::ClothesConfiguration& clothesConfiguration);

    // The catalogue item with that id, or nothing.
    std::shared_ptr<ClothDefinition> GetClothDefinition(const std::string& itemID) const;
    // The player's state of that catalogue item, or nothing.
    std::shared_ptr<Cloth> GetClothWithItemID(const std::string& itemID) const;
    bool IsOwned(const std::string& itemID) const;
    // The first catalogue item of the kind that the test accepts, or nothing.
    template <class T, class Test>
    std::shared_ptr<T> FindFirst(Test test) const {
        for (const auto& definition : clothDefinitions) {
            if (auto typed = std::dynamic_pointer_cast<T>(definition); typed && test(*typed)) return typed;
        }
        return nullptr;
    }

    int32_t CountNewClothes() const;
    int32_t CountNewClothes(Cloth::ClothType type) const;
    void MarkClothesOfTypeAsNonNew(Cloth::ClothType type);
    void MarkAllClothesAsNonNew();

    // Registers the "ClothManager" template, whose catalogue comes from the build data.
    static void RegisterTemplate();
};

}  // namespace courtrover
