/*
 * Holds the player's victory packs and answers questions about them by scanning the list on each
 * call, with no cached counts or flags to keep in step. Whether a pack is unlocking depends on
 * server time, so answers can change without any update to the list.
 */
#include "shop/VictoryPackManager.h"

#include <algorithm>
#include <utility>

#include "account/PlayerAccount.h"

namespace courtrover {

void VictoryPackManager::Awake() {
    PlayerAccount::onResetPlayerAccount.Subscribe(*this, [this] { Reset(); });
    PlayerAccount::onCardsRedeemed.Subscribe(*this, [this](const std::string& uid) { OnCardsRedeemed(uid); });
    // Starts from an empty configuration, as after an account reset.
    Reset();
}

void VictoryPackManager::UpdateVictoryPack(const VictoryCardPack& cardPack) {
    if (VictoryCardPack* held = GetVictoryCardPackWithUID(cardPack.UID)) held->UpdateCardPack(cardPack);
}

VictoryCardPack* VictoryPackManager::GetVictoryCardPackWithUID(const std::string& uid) {
    // The as_const selects the const overload; without it this method would call itself forever.
    // The pointer leads into the vector, so it must not be kept across a change of
    // userConfiguration.
    return const_cast<VictoryCardPack*>(std::as_const(*this).GetVictoryCardPackWithUID(uid));
}

const VictoryCardPack* VictoryPackManager::GetVictoryCardPackWithUID(const std::string& uid) const {
    if (uid.empty()) return nullptr;
    const auto& packs = userConfiguration.CardPacks;
    const auto found = std::find_if(packs.begin(), packs.end(),
                                    [&](const VictoryCardPack& pack) { return pack.UID == uid; });
    return found == packs.end() ? nullptr : &*found;
}

int32_t VictoryPackManager::GetFreeSlotsCount() const {
    return maxSlots - static_cast<int32_t>(userConfiguration.CardPacks.size());
}

bool VictoryPackManager::IsAnyVictoryCardPackUnlocking(const VictoryCardPack* skipPack) const {
    return std::any_of(userConfiguration.CardPacks.begin(), userConfiguration.CardPacks.end(),
                       [skipPack](const VictoryCardPack& pack) {
                           return pack.IsUnlocking() && (!skipPack || pack.UID != skipPack->UID);
                       });
}

bool VictoryPackManager::HasUnlockableVictoryPack() const {
    // A pack whose time has run out no longer counts as unlocking, even while its State still says
    // so, and does not block the next one.
    if (IsAnyVictoryCardPackUnlocking()) return false;
    return std::any_of(userConfiguration.CardPacks.begin(), userConfiguration.CardPacks.end(),
                       [](const VictoryCardPack& pack) { return pack.IsLocked(); });
}

int32_t VictoryPackManager::GetEarliestUnlockingVictoryPack() const {
    // The negative start value marks that nothing was found yet, so the first unlocking pack is
    // taken whatever its time. Packs with 900 and 300 seconds left give 300.
    int32_t earliest = -1;
    for (const VictoryCardPack& pack : userConfiguration.CardPacks) {
        if (!pack.IsUnlocking()) continue;
        const int32_t remaining = pack.UnlockTimeRemaining(false);
        if (earliest < 0 || remaining < earliest) earliest = remaining;
    }
    return earliest;
}

}  // namespace courtrover
