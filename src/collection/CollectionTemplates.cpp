#include "collection/CollectionTemplates.h"

#include "collection/CharacterManager.h"
#include "collection/ClothManager.h"

namespace courtrover {

void RegisterCollectionTemplates() {
    CharacterManager::RegisterTemplate();
    ClothManager::RegisterTemplate();
}

}  // namespace courtrover
