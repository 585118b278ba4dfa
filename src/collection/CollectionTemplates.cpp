#include "collection/CollectionTemplates.h"

#include "collection/CharacterManager.h"
#include "collection/ClothManager.h"
#include "collection/PlayerCard.h"
#include "collection/UserPics.h"

namespace courtrover {

void RegisterCollectionTemplates() {
    CharacterManager::RegisterTemplate();
    ClothManager::RegisterTemplate();
    UserPics::RegisterTemplate();
    PlayerCard::RegisterTemplates();
}

}  // namespace courtrover
