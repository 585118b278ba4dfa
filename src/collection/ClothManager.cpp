#include "collection/ClothManager.h"

#include <algorithm>

namespace courtrover {

void ClothManager::UpdateClothes(const courtrover::ClothesConfiguration& clothesConfiguration) {
    for (const ClothInstanceConfiguration& cloth : clothesConfiguration.Clothes) {
        if (std::find(ownedClothItemIDs.begin(), ownedClothItemIDs.end(), cloth.ItemID) ==
            ownedClothItemIDs.end())
            ownedClothItemIDs.push_back(cloth.ItemID);
    }
}

}  // namespace courtrover
