/*
 * Builds the list of avatars on offer from the registered catalog definitions and works out which
 * of them the player owns, from his rank and from the item ids listed for him. A catalog refresh
 * filters and sorts the list, applies the rank locks and then regroups it; later user data or a
 * purchase works ownership out again on that same list. The list and the groups point to the same
 * avatar objects, so a change of ownership shows in both. The seen marks and the badge count are
 * kept in the storage's plist, so rebuilding the list does not lose them.
 */
#include "collection/AvatarManager.h"

#include <algorithm>

#include "account/GameSettings.h"
#include "account/Items.h"
#include "account/PlayerAccount.h"
#include "collection/AvatarDefinition.h"
#include "collection/CollectionOwnership.h"
#include "engine/core/Log.h"
#include "engine/data/JsonMapping.h"
#include "framework/GameEngineStorage.h"

namespace courtrover {

namespace {

constexpr const char* kAvatarsKey = "Avatars";

// Without an account the rank counts as 0, so only avatars with a locked rank of 0 or less pass
// the rank test in UpdateOwnership.
int32_t CurrentRank() {
    const PlayerAccount* account = PlayerAccount::Instance();
    return account ? account->userProfile.rank() : 0;
}

int32_t AccountPreviousRank() {
    const PlayerAccount* account = PlayerAccount::Instance();
    return account ? account->previousRank : 0;
}

// The pointer reaches into the avatar's definition and is good only while that definition lives.
// It is null without a definition, which the callers test for.
const AvatarConfiguration* ConfigurationOf(const Avatar& avatar) {
    return avatar.avatarDefinition ? &avatar.avatarDefinition->avatarConfiguration : nullptr;
}

// Group "Retro" with name "Fox" gives "AvatarSeen_Retro_Fox"; without a group it is
// "AvatarSeen__Fox". The item id plays no part, so changing the group or the name of an avatar
// makes it unseen again.
std::string SeenKey(const Avatar& avatar) {
    const AvatarConfiguration* configuration = ConfigurationOf(avatar);
    if (!configuration) return AvatarManager::kSeenKeyPrefix + std::string("_");
    return AvatarManager::kSeenKeyPrefix + configuration->Group.value_or("") + "_" + configuration->Name;
}

}  // namespace

// An avatar without a picture URL is refused first. One priced in "RV" or "LV" is refused when the
// account's build values rule videos out; without an account videos count as supported. What
// passes both is left to the definition's own check.
bool Avatar::IsEligible() const {
    const AvatarConfiguration* configuration = ConfigurationOf(*this);
    if (!configuration || configuration->URL.empty()) return false;
    const PlayerAccount* account = PlayerAccount::Instance();
    const bool videos = account ? account->buildValues.videosSupported : true;
    const auto& price = avatarDefinition->price;
    if (!videos && price && (price->Currency() == "RV" || price->Currency() == "LV")) return false;
    return avatarDefinition->IsEligible();
}

std::optional<Rarity> Avatar::GetRarity() const {
    const AvatarConfiguration* configuration = ConfigurationOf(*this);
    if (!configuration || !configuration->Rarity) return std::nullopt;
    return engine::EnumFromName<Rarity>(*configuration->Rarity);
}

int32_t Avatar::LockedRank() const {
    const AvatarConfiguration* configuration = ConfigurationOf(*this);
    return configuration ? configuration->Locked : 0;
}

void AvatarManager::Awake() {
    PlayerAccount::onRankChanged.Subscribe(this,
                                           [this](int32_t previousRank) { OnRankChanged(previousRank); });
}

// The old avatars are dropped, not updated, so sprites and ownership flags start afresh. The
// definitions must already be registered in Items; without a registry both the list and the groups
// end up empty.
void AvatarManager::OnCatalogItemsReceived() {
    avatarList.clear();
    if (Items* registry = Items::Instance()) {
        for (AvatarDefinition* definition : registry->GetItemsOfType<AvatarDefinition>()) {
            auto avatar = std::make_shared<Avatar>(definition);
            // Null definitions are dropped here, which is what lets the sort and BuildAvatarGroups
            // dereference avatarDefinition without a test.
            if (definition && avatar->IsEligible()) avatarList.push_back(std::move(avatar));
        }
    }
    // The stable sort keeps avatars of equal priority in registry order: priorities 2, 1, 2 come
    // out as second, first, third. It has to run before the grouping, because the groups take
    // their order from this list.
    std::stable_sort(avatarList.begin(), avatarList.end(), [](const auto& left, const auto& right) {
        return left->avatarDefinition->avatarConfiguration.Priority <
               right->avatarDefinition->avatarConfiguration.Priority;
    });
    // No rank event supplies a previous rank here, so the account's stored one is used.
    OnRankChanged(AccountPreviousRank());
    BuildAvatarGroups();
}

void AvatarManager::OnRankChanged(int32_t previousRank) {
    const int32_t rank = CurrentRank();
    for (const auto& avatar : avatarList)
        collection::ApplyRankLock(*avatar, avatar->LockedRank(), rank, previousRank);
}

void AvatarManager::OnUserDataReceived(const std::optional<UserDataTexts>& /*userData*/,
                                       const std::optional<UserDataTexts>& userReadOnlyData) {
    // Inside the class the bare name AvatarsConfiguration means the member, so the type has to be
    // written with its namespace.
    auto record = collection::ReadOwnedRecord<courtrover::AvatarsConfiguration>(userReadOnlyData, kAvatarsKey,
                                                                                "AvatarManager");
    // Without a readable record the earlier list and the ownership worked out from it stay as they
    // are.
    if (!record) return;
    AvatarsConfiguration = std::move(*record);
    UpdateOwnership();
}

// Ownership is first set back to what the rank gives and then extended by the listed ids, so an id
// that has left the list does not keep its avatar owned.
void AvatarManager::UpdateOwnership() {
    const int32_t rank = CurrentRank();
    collection::ResetToRankOwnership(avatarList, rank,
                                     [](const Avatar& avatar) { return avatar.LockedRank(); });
    if (!AvatarsConfiguration || !AvatarsConfiguration->Avatars) return;
    for (const AvatarInstanceConfiguration& owned : *AvatarsConfiguration->Avatars) {
        // A listed id may have no avatar here, for example when its definition was not eligible;
        // it is skipped. Being listed is not enough either: at rank 5 an avatar locked until rank
        // 8 is not marked as owned by this step.
        const std::shared_ptr<Avatar> avatar = GetAvatarWithItemID(owned.ItemID);
        if (avatar && rank >= avatar->LockedRank()) avatar->isOwning = true;
    }
}

// The purchase may come before any user data, so the record and its list are created when absent.
// Buying the same id twice leaves one entry. The next record that is read replaces the whole list,
// including what was added here.
void AvatarManager::OnAvatarPurchased(const std::string& itemID) {
    if (!AvatarsConfiguration) AvatarsConfiguration.emplace();
    auto& listed = AvatarsConfiguration->Avatars;
    if (!listed) listed.emplace();
    const bool known =
        std::any_of(listed->begin(), listed->end(),
                    [&](const AvatarInstanceConfiguration& entry) { return entry.ItemID == itemID; });
    if (!known) listed->push_back({itemID});
    UpdateOwnership();
}

// Avatars with groups A, B, A give group A with two avatars and then B with one. Those without a
// group gather under the empty name.
void AvatarManager::BuildAvatarGroups() {
    avatarGroups.clear();
    for (const auto& avatar : avatarList) {
        const std::string name = avatar->avatarDefinition->avatarConfiguration.Group.value_or("");
        auto group = std::find_if(avatarGroups.begin(), avatarGroups.end(),
                                  [&](const AvatarGroup& candidate) { return candidate.Name == name; });
        if (group == avatarGroups.end())
            group = avatarGroups.insert(avatarGroups.end(), AvatarGroup{name, {}});
        group->Avatars.push_back(avatar);
    }
}

// The pointer leads into avatarGroups and is good only until BuildAvatarGroups runs again.
const AvatarGroup* AvatarManager::GetAvatarGroupWithName(const std::string& name) const {
    for (const AvatarGroup& group : avatarGroups)
        if (group.Name == name) return &group;
    return nullptr;
}

std::shared_ptr<Avatar> AvatarManager::GetAvatarWithItemID(const std::string& itemID) const {
    for (const std::shared_ptr<Avatar>& avatar : avatarList)
        if (avatar && avatar->avatarDefinition && avatar->avatarDefinition->itemID == itemID) return avatar;
    return nullptr;
}

std::shared_ptr<Avatar> AvatarManager::GetAvatarWithModulo(int32_t index) const {
    // A negative index names no avatar rather than one before the list.
    if (avatarList.empty() || index < 0) return nullptr;
    // With five avatars index 7 gives the one at 2. The negative test has to come before the cast,
    // which would turn -1 into a huge index.
    return avatarList[static_cast<size_t>(index) % avatarList.size()];
}

// Asking also marks: the first call for an avatar returns false and the next one true, so a caller
// that needs the answer twice must keep it. Without storage the answer is false and nothing is
// marked.
bool AvatarManager::HasSeenAvatar(const Avatar& avatar) {
    GameEngineStorage* storage = GameEngineStorage::InstanceIfAwake();
    if (!storage) return false;
    const std::string key = SeenKey(avatar);
    const bool seen = storage->plist.getBool(key, false);
    storage->plist.setBool(key, true);
    return seen;
}

bool AvatarManager::HasNewAvatarsAvailable() const {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (avatarList.empty() || !account || account->userProfile.userPlayerAccountID.empty()) return false;
    const GameSettings* settings = GameSettings::Loaded();
    // Without loaded settings there is no minimum rank to meet.
    if (settings && CurrentRank() < settings->MinRankToShowNewAvatarsBadge) return false;
    const GameEngineStorage* storage = GameEngineStorage::InstanceIfAwake();
    const int32_t seen = storage ? storage->plist.getInt(kAvatarsSeenKey, 0) : 0;
    // The counts are compared for difference, not growth: after 12 were shown, both 13 and 11
    // light the badge. With nothing stored the count is 0, so a list with avatars counts as new.
    return static_cast<int32_t>(avatarList.size()) != seen;
}

void AvatarManager::MarkNewAvatarsAsShown() {
    // An empty list is not recorded; storing 0 for it would make the whole list count as new once
    // the catalog has filled it.
    if (avatarList.empty()) return;
    GameEngineStorage* storage = GameEngineStorage::Instance();
    if (!storage) return;
    storage->plist.setInt(kAvatarsSeenKey, static_cast<int32_t>(avatarList.size()));
    storage->Save(true);
}

void AvatarManager::FreeSprites() {
    for (const auto& avatar : avatarList)
        if (avatar) avatar->sprite.reset();
}

}  // namespace courtrover
