#include "collection/AvatarManager.h"

#include <algorithm>

#include "account/Items.h"
#include "collection/Avatar.h"
#include "collection/AvatarDefinition.h"

namespace courtrover {

bool AvatarManager::HasNewAvatarsAvailable() const {
    return std::any_of(avatarList.begin(), avatarList.end(),
                       [](const std::shared_ptr<Avatar>& avatar) { return avatar && avatar->isNew; });
}

void AvatarManager::OnCatalogItemsReceived() {
    avatars.clear();
    avatarList.clear();
    if (Items* registry = Items::Instance()) avatars = registry->GetItemsOfType<AvatarDefinition>();
    for (AvatarDefinition* definition : avatars)
        avatarList.push_back(std::make_shared<Avatar>(definition));
}

std::shared_ptr<Avatar> AvatarManager::GetAvatarWithItemID(const std::string& itemID) const {
    for (const std::shared_ptr<Avatar>& avatar : avatarList)
        if (avatar && avatar->avatarDefinition && avatar->avatarDefinition->itemID == itemID) return avatar;
    return nullptr;
}

std::optional<Rarity> Avatar::GetRarity() const {
    if (!avatarDefinition || !avatarDefinition->avatarConfiguration.Rarity) return std::nullopt;
    return engine::EnumFromName<Rarity>(*avatarDefinition->avatarConfiguration.Rarity);
}

std::shared_ptr<Avatar> AvatarManager::GetAvatarWithModulo(int32_t modulo) const {
    if (avatarList.empty()) return nullptr;
    const auto count = static_cast<int64_t>(avatarList.size());
    const int64_t index = ((modulo % count) + count) % count;
    return avatarList[static_cast<size_t>(index)];
}

}  // namespace courtrover
