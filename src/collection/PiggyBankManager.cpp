#include "collection/PiggyBankManager.h"

#include <algorithm>

#include "account/GameEngineInAppPurchaseBridge.h"
#include "account/GameEngineItemDefinition.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/GameEngineStore.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountEconomyHooks.h"
#include "account/ServerFunctionRequests.h"
#include "account/ServerFunctions.h"
#include "engine/core/Ref.h"
#include "engine/data/JsonMapping.h"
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

// What the back end answers a redeem or a simulation with.
struct PiggyBankReply {
    bool Success = false;
    std::optional<PiggyBankUserData> UserData;
};
ENGINE_RECORD(PiggyBankReply, Success, UserData);

struct PiggyBankPurchaseReply {
    bool IsSuccess = false;
};
ENGINE_RECORD(PiggyBankPurchaseReply, IsSuccess);

// A reply that is not such a record reads as a failure.
template <class Reply>
Reply Read(const engine::Json& reply) {
    return reply.is_object() ? engine::FromJson<Reply>(reply) : Reply{};
}

// A redeem's or a simulation's answer: a bank it carries replaces the held one before onDone(success).
std::function<void(const engine::Json&)> TakeBankThen(engine::Ref<PiggyBankManager> self,
                                                      std::function<void(bool)> onDone) {
    return [self = std::move(self), onDone = std::move(onDone)](const engine::Json& reply) {
        const auto read = Read<PiggyBankReply>(reply);
        if (self && read.UserData) self->userConfiguration = read.UserData;
        if (onDone) onDone(read.Success);
    };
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
    account->ExecuteTyped(ServerFunctions::PiggyBankRedeem, arguments,
                          TakeBankThen(engine::Ref<PiggyBankManager>(this), std::move(onDone)),
                          [onError = std::move(onError)](const GameEnginePlayerAccountErrorExecute&) {
                              if (onError) onError();
                          });
}

std::shared_ptr<GameEngineStoreItem> PiggyBankManager::GetIapPriceByTier() const {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    const std::shared_ptr<GameEngineStore> store = account ? account->GetStore(kStoreId) : nullptr;
    if (!store) return nullptr;
    const size_t tier = static_cast<size_t>(std::max(GetTier(), 1));
    if (store->storeItems.size() < tier) return nullptr;
    const std::shared_ptr<GameEngineStoreItem>& item = store->storeItems[tier - 1];
    return item && item->IsEligible() ? item : nullptr;
}

bool PiggyBankManager::IsBoughtInStore() const {
    return CobaltTestPiggyBank::HasUserIapRewards() && IsIapPriceEligible();
}

std::string PiggyBankManager::GetIapPriceFormatted() const {
    const std::shared_ptr<GameEngineStoreItem> item = GetIapPriceByTier();
    const auto& bridge = PlayerAccountEconomyHooks::Current().storeBridge;
    const GameEngineInAppPurchaseBridge* store = bridge ? bridge() : nullptr;
    if (!item || !item->itemDefinition || !store) return {};
    const GameEngineInAppPurchaseProduct* product =
        store->GetProductByIdentifier(item->itemDefinition->itemID);
    return product ? product->formattedPrice : std::string();
}

void PiggyBankManager::PiggyBankPurchase(const std::optional<std::string>& itemInstanceId, bool canConsume,
                                         std::function<void(bool)> onDone) {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) {
        if (onDone) onDone(false);
        return;
    }
    auto done = std::make_shared<std::function<void(bool)>>(std::move(onDone));
    account->ExecuteTyped(
        ServerFunctions::PiggyBankPurchase, PiggyBankPurchaseRequest{itemInstanceId, canConsume},
        [done](const engine::Json& reply) {
            if (*done) (*done)(Read<PiggyBankPurchaseReply>(reply).IsSuccess);
        },
        [done](const GameEnginePlayerAccountErrorExecute&) {
            if (*done) (*done)(false);
        });
}

void PiggyBankManager::Simulate(const std::string& action, std::function<void(bool)> onDone,
                                std::function<void()> onError) {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) {
        if (onError) onError();
        return;
    }
    account->ExecuteTyped(ServerFunctions::PiggyBankSimulate, PiggyBankSimulateRequest{action},
                          TakeBankThen(engine::Ref<PiggyBankManager>(this), std::move(onDone)),
                          [onError = std::move(onError)](const GameEnginePlayerAccountErrorExecute&) {
                              if (onError) onError();
                          });
}

}  // namespace courtrover
