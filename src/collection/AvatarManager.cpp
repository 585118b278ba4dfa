#include "collection/AvatarManager.h"

#include "account/Items.h"
#include "collection/AvatarDefinition.h"

namespace courtrover {

void AvatarManager::OnCatalogItemsReceived() {
    avatars.clear();
    if (Items* registry = Items::Instance()) avatars = registry->GetItemsOfType<AvatarDefinition>();
}

}  // namespace courtrover
