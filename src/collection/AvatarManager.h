#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collection/Avatar.h"
#include "collection/AvatarsConfiguration.h"
#include "engine/data/OrderedMap.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The avatars the catalog offers, which of them the player owns (by the back end's list and by his rank),
// their tabs, and the marks of what he has seen.
class AvatarManager : public GameEngineSingleton<AvatarManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    using UserDataTexts = engine::OrderedMap<std::string, std::string>;
    static constexpr const char* kSeenKeyPrefix = "AvatarSeen_";
    static constexpr const char* kAvatarsSeenKey = "AvatarsSeen";

    // One per eligible avatar definition of the catalog, by priority.
    std::vector<std::shared_ptr<Avatar>> avatarList;
    // The avatars by group, groups in the order of their first avatar.
    std::vector<AvatarGroup> avatarGroups;
    // The last read-only "Avatars"; none before the first.
    std::optional<courtrover::AvatarsConfiguration> AvatarsConfiguration;

    // Follows the account's rank changes.
    void Awake() override;

    // A new list from the catalog's avatars, owned by rank alone until "Avatars" is read again.
    void OnCatalogItemsReceived();
    // Reads "Avatars" once the catalog came in this run: the listed avatars without rank lock are owned, the
    // others not; rank-locked ones follow the rank.
    void OnUserDataReceived(const std::optional<UserDataTexts>& userData,
                            const std::optional<UserDataTexts>& userReadOnlyData);
    // Rank-locked avatars follow the rank: below it not owned, at it owned (and new after a real rank-up).
    void OnRankChanged(int32_t previousRank);
    void BuildAvatarGroups();
    // A bought avatar is the player's at once, as the back end listed it with the purchase.
    void OnAvatarPurchased(const std::string& itemID);

    const AvatarGroup* GetAvatarGroupWithName(const std::string& name) const;
    // The avatar of that catalog item, or nothing.
    std::shared_ptr<Avatar> GetAvatarWithItemID(const std::string& itemID) const;
    // The avatar at the index modulo the avatar count; nothing without avatars or for a negative index.
    std::shared_ptr<Avatar> GetAvatarWithModulo(int32_t index) const;

    // Whether the avatar was asked about before; from now on it has been.
    virtual bool HasSeenAvatar(const Avatar& avatar);
    // The avatar count changed since the popup last opened, for a player of the badge's rank.
    virtual bool HasNewAvatarsAvailable() const;
    // The popup opened: the badge stays off until the count changes.
    virtual void MarkNewAvatarsAsShown();
    // Forgets every loaded picture.
    void FreeSprites();

private:
    void UpdateOwnership();
};

}  // namespace courtrover
