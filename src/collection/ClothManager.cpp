#include "collection/ClothManager.h"

#include <algorithm>
#include <functional>
#include <map>

#include "account/Items.h"
#include "collection/BuildDefinitions.h"
#include "collection/ClothDefinition.h"
#include "engine/core/Log.h"

namespace courtrover {

void ClothManager::UpdateClothes(const courtrover::ClothesConfiguration& clothesConfiguration) {
    for (const ClothInstanceConfiguration& cloth : clothesConfiguration.Clothes) {
        if (std::find(ownedClothItemIDs.begin(), ownedClothItemIDs.end(), cloth.ItemID) ==
            ownedClothItemIDs.end())
            ownedClothItemIDs.push_back(cloth.ItemID);
    }
}

namespace {

template <class Kind>
std::shared_ptr<ClothDefinition> MakeCloth() {
    return std::make_shared<Kind>();
}

// The kinds a cloth of the build data may be, by class name.
const std::map<std::string, std::function<std::shared_ptr<ClothDefinition>()>, std::less<>>& ClothKinds() {
    static const std::map<std::string, std::function<std::shared_ptr<ClothDefinition>()>, std::less<>> kinds =
        {
            {"ClothDefinition", &MakeCloth<ClothDefinition>},
            {"ClothBallDefinition", &MakeCloth<ClothBallDefinition>},
            {"ClothCelebrationDefinition", &MakeCloth<ClothCelebrationDefinition>},
            {"ClothCheerleaderDefinition", &MakeCloth<ClothCheerleaderDefinition>},
            {"ClothDunkDefinition", &MakeCloth<ClothDunkDefinition>},
            {"ClothMascotDefinition", &MakeCloth<ClothMascotDefinition>},
            {"ClothShirtDefinition", &MakeCloth<ClothShirtDefinition>},
        };
    return kinds;
}

}  // namespace

void ClothManager::Awake() {
    for (const BuildDefinitionEntry& entry : LoadBuildDefinitions("ClothManager", "clothDefinitions")) {
        const auto kind = ClothKinds().find(entry.className.empty() ? "ClothDefinition" : entry.className);
        if (kind == ClothKinds().end()) {
            engine::Log::Warning("ClothManager: " + entry.itemID + " has no cloth kind " + entry.className);
            continue;
        }
        std::shared_ptr<ClothDefinition> definition = kind->second();
        FillBuildDefinition(*definition, entry);
        clothDefinitions.push_back(std::move(definition));
    }
}

void ClothManager::OnCatalogItemsReceived() {
    clothes.clear();
    Items* registry = Items::Instance();
    if (!registry) return;
    for (const auto& item : registry->items)
        if (auto* cloth = dynamic_cast<ClothDefinition*>(item.get())) clothes.push_back(cloth);
}

}  // namespace courtrover
