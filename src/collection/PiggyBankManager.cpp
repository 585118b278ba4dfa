#include "collection/PiggyBankManager.h"

#include "account/GameEnginePlayerAccountJson.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "account/ServerFunctions.h"
#include "engine/text/DateTime.h"
#include "framework/GameEngineCobalt.h"

namespace courtrover {

bool PiggyBankManager::IsEligible() {
    if (!CobaltTestPiggyBank::IsPiggyBankEnabled()) return false;
    const PlayerAccount* account = PlayerAccount::Instance();
    return account && account->titleData && account->titleData->PiggyBank &&
           account->titleData->PiggyBank->IsEligible();
}

void PiggyBankManager::UpdatePiggyBank(const PiggyBankUpdate& update) {
    if (!userConfiguration) return;
    if (update.Points) userConfiguration->Points = *update.Points;
    if (update.ExpireDate) userConfiguration->ExpireDate = update.ExpireDate;
}

bool PiggyBankManager::IsLastChance() const {
    if (!CanRedeem() || !userConfiguration->ExpireDate) return false;
    const auto expiry = engine::DateTime::ParseIso8601(*userConfiguration->ExpireDate);
    return expiry && PlayerAccount::IsAwake() && *expiry <= PlayerAccount::Instance()->serverTimeUTC();
}

int32_t PiggyBankManager::GetTimeRemaining() const {
    if (!userConfiguration || !userConfiguration->ExpireDate || !PlayerAccount::IsAwake()) return -1;
    const auto expiry = engine::DateTime::ParseIso8601(*userConfiguration->ExpireDate);
    if (!expiry) return -1;
    return static_cast<int32_t>((*expiry - PlayerAccount::Instance()->serverTimeUTC()).TotalSeconds());
}

namespace {

const char* RewardsName(CobaltTestPiggyBank::RewardsType rewards) {
    switch (rewards) {
        case CobaltTestPiggyBank::RewardsType::Reduced:
            return "Reduced";
        case CobaltTestPiggyBank::RewardsType::Iap:
            return "Iap";
        case CobaltTestPiggyBank::RewardsType::Normal:
            break;
    }
    return "Normal";
}

}  // namespace

void PiggyBankManager::Redeem(RedeemContext context, std::function<void(bool)> onDone,
                              std::function<void()> onError) {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) {
        if (onError) onError();
        return;
    }
    const PiggyBankRedeemRequest arguments{context == RedeemContext::Shop ? "Shop" : "LastChance",
                                           RewardsName(CobaltTestPiggyBank::GetUserRewardsType())};
    account->ExecuteTyped(
        ServerFunctions::PiggyBankRedeem, arguments,
        [onDone = std::move(onDone)](const engine::Json&) {
            if (onDone) onDone(true);
        },
        [onError = std::move(onError)](const GameEnginePlayerAccountErrorExecute&) {
            if (onError) onError();
        });
}

}  // namespace courtrover
