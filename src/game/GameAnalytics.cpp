#include "game/GameAnalytics.h"

#include <memory>
#include <optional>
#include <vector>

#include "account/GameEnginePlayerAccountPurchaseRequest.h"
#include "account/PlayerAccountEconomyHooks.h"
#include "analytics/AnalyticsDataConverter.h"
#include "analytics/GameEngineAnalytics.h"
#include "collection/CharacterDefinition.h"
#include "match/Player.h"
#include "match/Team.h"
#include "shop/screens/PackOpenServices.h"

namespace courtrover::game {

namespace {

std::vector<AnalyticsPlayer> LineUp(const Team& team, std::optional<PlayerRole> role) {
    std::vector<AnalyticsPlayer> players;
    for (const std::shared_ptr<Player>& player : team.players) {
        if (!player || !player->characterDefinition) continue;
        if (role && !player->characterDefinition->IsRole(*role)) continue;
        players.emplace_back(player->characterDefinition->itemID, player->upgradeLevel, player->roleApplied,
                             player->GetStaminaCurrent(0));
    }
    return players;
}

// The account's store purchases, told to the hub.
void WirePurchases(PlayerAccountEconomyHooks& hooks) {
    hooks.purchaseWithIAPBeforeExecute = [](const AnalyticsInAppPurchaseMetaData& metaData) {
        if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance())
            analytics->PurchaseWithIAPBeforeExecute(metaData);
    };
    hooks.purchaseWithIAPBeforeValidate = [](const GameEnginePlayerAccountPurchaseRequest& request) {
        if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance())
            analytics->PurchaseWithIAPBeforeValidate(request);
    };
    hooks.iapPurchaseFailed = [] {
        if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance()) analytics->IAPPurchaseFailed();
    };
    hooks.iapPurchaseSucceeded = [](const GameEnginePlayerAccountPurchaseRequest& request,
                                    const std::string& receipt, const std::string& signature) {
        if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance())
            analytics->IAPPurchaseSucceeded(request, receipt, signature);
    };
}

}  // namespace

void WireAnalytics() {
    AnalyticsConverterHooks& hooks = AnalyticsConverterHooks::Current();
    hooks.packPoints = PackOpenServices::FromManagers().piggyPackPoints;
    hooks.lineUp = &LineUp;
    WirePurchases(PlayerAccountEconomyHooks::Current());
}

}  // namespace courtrover::game
