#include "shop/CardPackManager.h"

#include <cmath>

#include "account/GameEngineItemPrice.h"
#include "account/PlayerAccount.h"
#include "engine/data/JsonMapping.h"
#include "shop/CardPackHooks.h"

namespace courtrover {

namespace {

PlayerAccount* Account() {
    return PlayerAccount::InstanceIfAwake();
}

}  // namespace

void CardPackManager::Awake() {
    PlayerAccount::onCardsRedeemed.Subscribe(*this, [this](const std::string& uid) { OnCardsRedeemed(uid); });
}

void CardPackManager::OnCardsRedeemed(const std::string&) {
    if (!redeemDates) redeemDates.emplace();
    redeemDates->push_back(CardPackHooks::ServerTimeUTC());
    while (redeemDates->size() > static_cast<size_t>(maxRedeemDates))
        redeemDates->erase(redeemDates->begin());
}

double CardPackManager::GetLastRedeemTimesAverage(bool includeNow) const {
    if (!redeemDates || redeemDates->size() < static_cast<size_t>(maxRedeemDates)) return -1;
    const int32_t intervals = includeNow ? maxRedeemDates : maxRedeemDates - 1;
    if (intervals <= 0) return -1;
    const engine::DateTime end = includeNow ? CardPackHooks::ServerTimeUTC() : redeemDates->back();
    return std::abs((end - redeemDates->front()).TotalSeconds()) / intervals;
}

std::string CardPackManager::GetContextPriceCurrency(const GameEngineItemPrice* price) {
    if (!price) return "";
    if (price->purchaseCurrencyID) return *price->purchaseCurrencyID;
    return price->purchaseWithInApp ? "RM" : "";
}

bool CardPackManager::InvalidPackEventsWanted() {
    const PlayerAccount* account = Account();
    return account && account->titleData && account->titleData->Debugging.SendEventOnInvalidPacks;
}

void CardPackManager::WriteInvalidPacksEvent(const std::vector<const CardPack*>& cardPacks) {
    engine::Json packs = engine::Json::array();
    for (const CardPack* cardPack : cardPacks)
        packs.push_back(engine::ToJson(*cardPack));
    if (PlayerAccount* account = Account())
        account->WritePlayerEvent("player_cardpack_invalid", engine::Json{{"CardPacks", std::move(packs)}});
}

}  // namespace courtrover
