/*
 * Keeps the list of bought, unopened card packs in step with the account. Received data replaces
 * the whole list, an account reset empties it, and a redeemed UID removes its packs. Data without
 * the key leaves the list alone.
 */
#include "shop/ShopPurchasesManager.h"

#include "account/PlayerAccount.h"
#include "engine/core/Log.h"
#include "engine/data/JsonMapping.h"
#include "shop/CardPackManager.h"

namespace courtrover {

void ShopPurchasesManager::Awake() {
    PlayerAccount::onResetPlayerAccount.Subscribe(this, [this] { Reset(); });
    PlayerAccount::onCardsRedeemed.Subscribe(this, [this](const std::string& uid) { OnCardsRedeemed(uid); });
    Reset();
}

void ShopPurchasesManager::OnUserDataReceived(
    const std::optional<engine::OrderedMap<std::string, std::string>>&,
    const std::optional<engine::OrderedMap<std::string, std::string>>& userReadOnlyData) {
    if (!userReadOnlyData) return;
    const auto found = userReadOnlyData->find(kKey);
    if (found == userReadOnlyData->end()) return;
    engine::MappingProblems problems;
    auto purchases = engine::FromJsonText<ShopPurchasesConfiguration>(found->second, &problems);
    // One mapping problem is enough to refuse the data, even if a value was produced, so a
    // half-read list does not replace a good one.
    if (!purchases || !problems.empty()) {
        engine::Log::Warning(
            "ShopPurchasesManager: the player's purchases cannot be read, kept as they were");
        return;
    }
    userConfiguration = std::move(*purchases);
    CardPackManager::RemoveInvalidCardPacks(userConfiguration.CardPacks);
}

void ShopPurchasesManager::OnCardsRedeemed(const std::string& uid) {
    if (uid.empty()) return;
    std::erase_if(userConfiguration.CardPacks, [&uid](const CardPack& pack) { return pack.UID == uid; });
}

}  // namespace courtrover
