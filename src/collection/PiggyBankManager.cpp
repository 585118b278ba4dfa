/*
 * Holds the player's current piggy bank in userConfiguration and answers whether to show it, how
 * full it is, what it contains and what it costs. Eligibility and the points per pack come from
 * the account's title data, while progress, rewards and price come from the held bank. Redeem,
 * Forfeit and Simulate call the back end, and a reply that carries a bank replaces the held one
 * through TakeBankThen. A store purchase is started by PurchaseInStore, and PiggyBankPurchase
 * sends an item instance to the back end. An account reset drops the held bank and the memory of
 * which one was shown as new.
 */
#include "collection/PiggyBankManager.h"

#include <algorithm>

#include "account/GameEngineInAppPurchaseBridge.h"
#include "account/GameEngineItemDefinition.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/GameEnginePlayerAccountPurchaseRequest.h"
#include "account/GameEngineStore.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountEconomyHooks.h"
#include "account/ServerFunctionRequests.h"
#include "account/ServerFunctions.h"
#include "engine/core/Ref.h"
#include "engine/core/RunService.h"
#include "engine/data/JsonMapping.h"
#include "engine/text/DateTime.h"
#include "framework/GameEngineCobalt.h"

namespace courtrover {

// The hooks are optional: the code here tests each function before calling it.
PiggyBankHooks& PiggyBankManager::Hooks() {
    return engine::RunService<PiggyBankHooks>();
}

void PiggyBankManager::Awake() {
    PlayerAccount::onResetPlayerAccount.Subscribe(*this, [this] { Reset(); });
}

// redeeming_ is left alone, since the answer to a redeem under way clears it.
void PiggyBankManager::Reset() {
    userConfiguration.reset();
    piggyBankShownAsNew.reset();
}

namespace {

// Points into the account's title data, so use the result at once and do not keep it. Null while
// no account is awake or the title data has no PiggyBank record.
const PlayerAccountTitleDataPiggyBank* TitleRecord() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account && account->titleData && account->titleData->PiggyBank ? &*account->titleData->PiggyBank
                                                                          : nullptr;
}

}  // namespace

// The feature switch and the title data must both agree; without a record the answer is false.
bool PiggyBankManager::IsEligible() {
    if (!CobaltTestPiggyBank::IsPiggyBankEnabled()) return false;
    const PlayerAccountTitleDataPiggyBank* record = TitleRecord();
    return record && record->IsEligible();
}

// Checks the plain Rewards list, even for a player to whom GetRewards would give one of the other
// lists.
bool PiggyBankManager::ShowInShop() const {
    return IsEligible() && userConfiguration && userConfiguration->PointsRequired != 0 &&
           !userConfiguration->Rewards.empty() && userConfiguration->Price.has_value();
}

// A partial update: a field that is absent keeps its old value. Points is the new total, not an
// amount to add. Without a held bank, or when the player is not eligible, the update is dropped.
void PiggyBankManager::UpdatePiggyBank(const PiggyBankUpdate& update) {
    if (!userConfiguration || !IsEligible()) return;
    if (update.Points) userConfiguration->Points = *update.Points;
    if (update.ExpireDate) userConfiguration->ExpireDate = update.ExpireDate;
}

// The hook's answer goes first; an empty one falls back to the pack's own SubType. If that is
// empty too, the result is nothing, which GetPackPoints turns into 0.
std::optional<std::string> PiggyBankManager::GetPiggyBankSpecificPackType(const CardPack* cardPack) {
    if (!cardPack) return std::nullopt;
    if (const auto& inner = Hooks().innerPackType)
        if (std::optional<std::string> kind = inner(*cardPack); kind && !kind->empty()) return kind;
    return cardPack->SubType.empty() ? std::nullopt : std::optional<std::string>(cardPack->SubType);
}

int32_t PiggyBankManager::GetPackPoints(const CardPack& cardPack, bool zeroOnFullBank,
                                        bool zeroOnNonEligible) const {
    return GetPackPoints(GetPiggyBankSpecificPackType(&cardPack), zeroOnFullBank, zeroOnNonEligible);
}

int32_t PiggyBankManager::GetPackPoints(const std::optional<std::string>& subType, bool zeroOnFullBank,
                                        bool zeroOnNonEligible) const {
    const PlayerAccountTitleDataPiggyBank* record = TitleRecord();
    if (!subType || !record || record->PackPoints.empty()) return 0;
    if (zeroOnNonEligible && !IsEligible()) return 0;
    // A bank at 100 of 100 gives 0, but one at 99 of 100 still gives the pack's whole value, not
    // just the missing point.
    if (zeroOnFullBank && userConfiguration && GetPoints() >= GetPointsRequired()) return 0;
    const auto found = record->PackPoints.find(*subType);
    return found == record->PackPoints.end() ? 0 : found->second;
}

// Tier 2 and grade 3 give "2_3"; without a bank the id is empty. Banks of the same tier and grade
// share an id, and GetNewPiggyBankCount compares by it.
std::string PiggyBankManager::GetId() const {
    return userConfiguration
               ? std::to_string(userConfiguration->Tier) + "_" + std::to_string(userConfiguration->Grade)
               : std::string();
}

// Both outputs are written in either case; the result tells whether pointsRequired can be used as
// a divisor.
bool PiggyBankManager::GetPoints(int32_t& points, int32_t& pointsRequired) const {
    points = GetPoints();
    pointsRequired = GetPointsRequired();
    return pointsRequired > 0;
}

// The early return avoids a division by zero. 30 of 120 points give 25, and 150 of 120 are capped
// at 100.
float PiggyBankManager::GetFillPercentage() const {
    if (GetPointsRequired() == 0) return 0;
    return std::min(100.0f,
                    static_cast<float>(GetPoints()) / static_cast<float>(GetPointsRequired()) * 100.0f);
}

// The reduced list is tried before the store list. Each needs both a filled list and a player in
// the matching group; otherwise the next choice applies, ending with Rewards.
std::vector<CardPackContent> PiggyBankManager::GetRewards() const {
    if (!userConfiguration) return {};
    if (!userConfiguration->RewardsReduced.empty() && CobaltTestPiggyBank::HasUserReviewedRewards())
        return userConfiguration->RewardsReduced;
    if (!userConfiguration->RewardsIap.empty() && CobaltTestPiggyBank::HasUserIapRewards())
        return userConfiguration->RewardsIap;
    return userConfiguration->Rewards;
}

bool PiggyBankManager::CanRedeem() const {
    return userConfiguration && GetPoints() >= GetPointsRequired() && userConfiguration->Price.has_value();
}

// Asks whether the bank would be full once this pack's points are in: 80 of 100 with a pack worth
// 20 passes. The flags mean that a full bank does not zero the pack's points, while a player who
// is not eligible gets none.
bool PiggyBankManager::CanRedeemIncludingCardPack(const CardPack& cardPack) const {
    return userConfiguration && GetPoints() + GetPackPoints(cardPack, false, true) >= GetPointsRequired() &&
           userConfiguration->Price.has_value();
}

// Counts by the server's time, not the device's. -1 means there is no usable date, yet a date in
// the past gives negative numbers too, so the value alone cannot tell the two apart.
int32_t PiggyBankManager::GetTimeRemaining() const {
    if (!userConfiguration || !userConfiguration->ExpireDate || !PlayerAccount::IsAwake()) return -1;
    const auto expiry = engine::DateTime::ParseIso8601(*userConfiguration->ExpireDate);
    if (!expiry) return -1;
    return static_cast<int32_t>((*expiry - PlayerAccount::Instance()->serverTimeUTC()).TotalSeconds());
}

// The date has been reached, but the bank is full and has a price, so it can still be redeemed.
bool PiggyBankManager::IsLastChance() const {
    return HasExpireDate() && GetTimeRemaining() <= 0 && CanRedeem();
}

// Gives 1 at most. With reset the bank is marked as shown, but this call still returns 1; the next
// one returns 0 until a new bank with another id arrives.
int32_t PiggyBankManager::GetNewPiggyBankCount(bool reset) {
    if (!userConfiguration || userConfiguration->IsNew != true) return 0;
    if (piggyBankShownAsNew == GetId()) return 0;
    if (reset) ResetNewPiggyBank();
    return 1;
}

void PiggyBankManager::ResetNewPiggyBank() {
    if (userConfiguration) piggyBankShownAsNew = GetId();
}

namespace {

// These words go to the back end in the redeem request, so changing one changes what is sent.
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

// What the back end answers a redeem, a forfeit or a simulation with.
struct PiggyBankReply {
    // False by default, so that an empty reply counts as a failure.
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

// An answer that may carry the next bank: a successful one tells analytics of the bank it was about, then
// the carried bank replaces the held one before onDone(success).
std::function<void(const engine::Json&)> TakeBankThen(engine::Ref<PiggyBankManager> self,
                                                      std::function<void(const PiggyBankUserData&)> onSuccess,
                                                      std::optional<PiggyBankUserData> bank,
                                                      std::function<void(bool)> onDone) {
    // The bank is a copy from the time of the call, because the held one may have changed before
    // the answer comes.
    return [self = std::move(self), onSuccess = std::move(onSuccess), bank = std::move(bank),
            onDone = std::move(onDone)](const engine::Json& reply) {
        const auto read = Read<PiggyBankReply>(reply);
        if (read.Success && bank && onSuccess) onSuccess(*bank);
        // A carried bank is taken even when Success is false. self is tested because the manager
        // may be gone by now; onDone is called regardless.
        if (self && read.UserData) self->userConfiguration = read.UserData;
        if (onDone) onDone(read.Success);
    };
}

// Drops the error's details: the caller learns only that the call failed.
std::function<void(const GameEnginePlayerAccountErrorExecute&)> Failed(std::function<void()> onError) {
    return [onError = std::move(onError)](const GameEnginePlayerAccountErrorExecute&) {
        if (onError) onError();
    };
}

}  // namespace

// Allows one redeem at a time. A call while one is pending, without an account, or for a bank that
// is neither redeemable nor of the Iap kind ends in onError at once, with no request sent. Once
// sent, a reply without Success goes to onDone(false), and onError means that the call itself
// failed.
void PiggyBankManager::Redeem(RedeemContext context, std::function<void(bool)> onDone,
                              std::function<void()> onError) {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    const CobaltTestPiggyBank::RewardsType rewards = CobaltTestPiggyBank::GetUserRewardsType();
    // A bank bought in the store may not look full here (the purchase came from an earlier run): the back
    // end judges it by the purchase it recorded.
    if (redeeming_ || !account || (rewards != CobaltTestPiggyBank::RewardsType::Iap && !CanRedeem())) {
        if (onError) onError();
        return;
    }
    auto redeemed = [context](const PiggyBankUserData& bank) {
        if (const auto& hook = Hooks().redeemed) hook(context, bank);
    };
    // Cleared before the caller hears of the answer, so that what it opens next may redeem again.
    const engine::Ref<PiggyBankManager> self(this);
    // Holds a Ref instead of a bare this, as the answer may outlive the manager.
    const auto answered = [self] {
        if (self) self->redeeming_ = false;
    };
    // Raised before the call, so that an answer delivered during it would still be the last to
    // write the flag.
    redeeming_ = true;
    account->ExecuteTyped(ServerFunctions::PiggyBankRedeem, PiggyBankRedeemRequest{RewardsName(rewards)},
                          TakeBankThen(self, redeemed, userConfiguration,
                                       [answered, onDone = std::move(onDone)](bool succeeded) {
                                           answered();
                                           if (onDone) onDone(succeeded);
                                       }),
                          Failed([answered, onError = std::move(onError)] {
                              answered();
                              if (onError) onError();
                          }));
}

// Unlike Redeem, it neither checks how full the bank is nor uses redeeming_. The hook hears of the
// bank held when the call was made, and is not called if there was none.
void PiggyBankManager::Forfeit(std::function<void(bool)> onDone, std::function<void()> onError) {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) {
        if (onError) onError();
        return;
    }
    auto forfeited = [](const PiggyBankUserData& bank) {
        if (const auto& hook = Hooks().forfeited) hook(bank);
    };
    account->ExecuteTyped(
        ServerFunctions::PiggyBankForfeit, NoArguments{},
        TakeBankThen(engine::Ref<PiggyBankManager>(this), forfeited, userConfiguration, std::move(onDone)),
        Failed(std::move(onError)));
}

void PiggyBankManager::Simulate(const std::string& action, std::function<void(bool)> onDone,
                                std::function<void()> onError) {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) {
        if (onError) onError();
        return;
    }
    // The empty hook and missing bank keep a simulation out of analytics, but a bank in the reply
    // still replaces the held one.
    account->ExecuteTyped(
        ServerFunctions::PiggyBankSimulate, PiggyBankSimulateRequest{action},
        TakeBankThen(engine::Ref<PiggyBankManager>(this), {}, std::nullopt, std::move(onDone)),
        Failed(std::move(onError)));
}

// The store's order is the price list: tier 3 reads storeItems[2] and needs at least three items.
// Null when the store is absent or too short, or its item is not eligible.
std::shared_ptr<GameEngineStoreItem> PiggyBankManager::GetIapPriceByTier() const {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    const std::shared_ptr<GameEngineStore> store = account ? account->GetStore(kStoreId) : nullptr;
    if (!store) return nullptr;
    // No bank counts as tier 1. Raising the tier to 1 before the cast keeps a negative one from
    // becoming a huge size_t, and tier - 1 from wrapping around.
    const size_t tier = static_cast<size_t>(std::max(userConfiguration ? userConfiguration->Tier : 1, 1));
    if (store->storeItems.size() < tier) return nullptr;
    const std::shared_ptr<GameEngineStoreItem>& item = store->storeItems[tier - 1];
    return item && item->IsEligible() ? item : nullptr;
}

bool PiggyBankManager::IsBoughtInStore() const {
    return CobaltTestPiggyBank::HasUserIapRewards() && IsIapPriceEligible();
}

// The price text belongs to the platform store's product, found by the definition's itemID. The
// result is empty if any link is missing, so callers must be ready to show no price.
std::string PiggyBankManager::GetIapPriceFormatted() const {
    const std::shared_ptr<GameEngineStoreItem> item = GetIapPriceByTier();
    const auto& bridge = PlayerAccountEconomyHooks::Current().storeBridge;
    const GameEngineInAppPurchaseBridge* store = bridge ? bridge() : nullptr;
    if (!item || !item->itemDefinition || !store) return {};
    const GameEngineInAppPurchaseProduct* product =
        store->GetProductByIdentifier(item->itemDefinition->itemID);
    return product ? product->formattedPrice : std::string();
}

// True means only that the purchase was started; its outcome comes through onDone. After false,
// onDone is not called.
bool PiggyBankManager::PurchaseInStore(
    engine::Component* screen,
    std::function<void(const GameEnginePlayerAccountPurchaseResult&)> onDone) const {
    const std::shared_ptr<GameEngineStoreItem> product = GetIapPriceByTier();
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!product || !product->itemDefinition || !account) return false;
    auto purchase = std::make_shared<GameEnginePlayerAccountPurchaseRequest>();
    purchase->menu = screen;
    purchase->itemDefinition = product->itemDefinition;
    purchase->storeItem = product;
    // Reads the result from the request passed in. Capturing the shared pointer instead would make
    // the request keep itself alive.
    purchase->onDone = [onDone = std::move(onDone)](GameEnginePlayerAccountPurchaseRequest& done) {
        if (onDone) onDone(done.result);
    };
    account->PurchaseItem(screen, std::move(purchase));
    return true;
}

// There is no separate error callback: a missing account, a failed call and a refusal by the back
// end all arrive as onDone(false).
void PiggyBankManager::PiggyBankPurchase(const std::optional<std::string>& itemInstanceId, bool canConsume,
                                         std::function<void(bool)> onDone) {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) {
        if (onDone) onDone(false);
        return;
    }
    // Shared because both callbacks need it and a move could serve only one. The pointer is always
    // set, but the function in it may be empty, hence the tests below.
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

}  // namespace courtrover
