/*
 * Reports the steps of the slam-dunk game to the back end as server function calls on the
 * PlayerAccount, and answers from account and store data whether an attempt can be played or
 * bought. The attempt record that SlamDunkStarted delivers has the type RewardPrize takes to send
 * with the result. Callers get results through callbacks, which may be empty. Without an account a
 * callback runs before the method returns, otherwise it is handed to the account call, so callers
 * must cope with both. The only result kept here is the last reward's packs.
 */
#include "match_screens/SlamDunkManager.h"

#include <algorithm>
#include <memory>

#include "account/GameEngineInAppPurchaseBridge.h"
#include "account/GameEngineItemDefinition.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/GameEnginePlayerAccountPurchaseRequest.h"
#include "account/GameEngineStore.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountEconomyHooks.h"
#include "account/ServerFunctionRequests.h"
#include "engine/data/JsonMapping.h"

namespace courtrover {

namespace {

// Used for both the start and the update, so the back end gets the setup in the same form from
// either call.
engine::Json SetupArgument(const SlamDunkManager::SlamDunkSetup& setup) {
    return PlayerAccount::ToJson(setup);
}

}  // namespace

bool SlamDunkManager::IsSlamDunkAvailable(bool includePurchase) const {
    const PlayerAccount* account = PlayerAccount::Instance();
    if (!account) return false;
    // A recharge time of 0 counts as an attempt even while the local balance still reads 0, so a
    // recharge that is due need not show in the balance first.
    if (account->GetVirtualCurrencyNextRechargeInSeconds(currencyFree) == 0 ||
        account->GetVirtualCurrencyBalance(currencyFree) > 0)
        return true;
    if (account->GetVirtualCurrencyBalance(currencyPaid) > 0) return true;
    // Being on sale needs more than a store entry: the configuration is empty until the store
    // bridge also knows the product.
    return includePurchase && GetGoldenSlamDunkConfiguration().has_value();
}

void SlamDunkManager::PrepareSlamDunk(std::function<void()> onDone, std::function<void()> onError) {
    PlayerAccount* account = PlayerAccount::Instance();
    if (!account) {
        if (onError) onError();
        return;
    }
    account->ExecuteTyped(
        ServerFunctions::PrepareSlamDunk, NoArguments{},
        [onDone](const engine::Json&) {
            if (onDone) onDone();
        },
        [onError](const GameEnginePlayerAccountErrorExecute&) {
            if (onError) onError();
        });
}

void SlamDunkManager::SlamDunkStarted(bool wasGolden, const SlamDunkSetup& setup,
                                      std::function<void(const std::optional<SlamDunkAttempt>&)> onUpdated) {
    PlayerAccount* account = PlayerAccount::Instance();
    if (!account) {
        if (onUpdated) onUpdated(std::nullopt);
        return;
    }
    // Lowered before the request goes out, so the local balance already counts this attempt while
    // the reply is pending: 3 golden attempts read as 2 from here on.
    account->ModifyLocalVirtualCurrencyBalance(wasGolden ? currencyPaid : currencyFree, -1);
    account->ExecuteTyped(
        ServerFunctions::SlamDunkStarted, SlamDunkStartedRequest{wasGolden, SetupArgument(setup)},
        [onUpdated](const engine::Json& merged) {
            // Attempt starts out empty, so a reply without one hands onUpdated the same empty
            // value as a failed call.
            SlamDunkStartedResult result{};
            engine::FromJson(merged, result);
            if (onUpdated) onUpdated(result.Attempt);
        },
        [onUpdated](const GameEnginePlayerAccountErrorExecute&) {
            if (onUpdated) onUpdated(std::nullopt);
        });
}

void SlamDunkManager::UpdateSlamDunkSetup(const SlamDunkSetup& setup) {
    PlayerAccount* account = PlayerAccount::Instance();
    if (!account) return;
    account->ExecuteTyped(ServerFunctions::UpdateSlamDunkSetup,
                          UpdateSlamDunkSetupRequest{SetupArgument(setup)}, {}, {});
}

void SlamDunkManager::RewardPrize(bool wasGolden, int32_t randomPrizeIndex, int32_t resultScore,
                                  const std::string& uid, const std::optional<SlamDunkAttempt>& attempt,
                                  std::function<void(const std::optional<std::vector<CardPack>>&)> onDone) {
    PlayerAccount* account = PlayerAccount::Instance();
    if (!account) {
        if (onDone) onDone(std::nullopt);
        return;
    }
    // The field order has to match SlamDunkRewardRequest: the score comes before the prize index
    // here, the reverse of this method's parameters. The profile's tier is read now, at the time
    // of the call. Without an attempt record an empty JSON value is sent.
    const SlamDunkRewardRequest arguments{wasGolden,
                                          resultScore,
                                          randomPrizeIndex,
                                          account->userProfile.tier(),
                                          uid,
                                          attempt ? PlayerAccount::ToJson(*attempt) : engine::Json()};
    // The reply may come long after this call, so the lambda holds a reference and tests it before
    // storing the packs. onDone gets the packs whether or not they could be stored.
    engine::Ref<SlamDunkManager> self(this);
    account->ExecuteTyped(
        ServerFunctions::SlamDunkReward, arguments,
        [self, onDone](const engine::Json& merged) {
            std::optional<std::vector<CardPack>> packs;
            // The field is looked for first to tell a reply without packs from one with an empty
            // list: the former gives onDone nothing, the latter an empty vector. A reply without
            // the field also leaves the packs of an earlier reward in place.
            if (merged.is_object() && merged.contains("CardPacks")) {
                SlamDunkRewardResult result;
                engine::FromJson(merged, result);
                packs = std::move(result.CardPacks);
                if (self) self->slamDunkCardPacks = packs;
            }
            if (onDone) onDone(packs);
        },
        [onDone](const GameEnginePlayerAccountErrorExecute&) {
            if (onDone) onDone(std::nullopt);
        });
}

void SlamDunkManager::SlamDunkFinished(int32_t successfulDunks, std::function<void()> onDone) {
    PlayerAccount* account = PlayerAccount::Instance();
    // Generic because the reply handler receives JSON and the failure handler an error object;
    // both end in the same callback, so the caller moves on either way.
    const auto done = [onDone](const auto&) {
        if (onDone) onDone();
    };
    if (!account) {
        if (onDone) onDone();
        return;
    }
    account->ExecuteTyped(ServerFunctions::SlamDunkFinished, SlamDunkFinishedRequest{successfulDunks}, done,
                          done);
}

std::shared_ptr<GameEngineStoreItem> SlamDunkManager::GetGoldenSlamDunkItem() const {
    const PlayerAccount* account = PlayerAccount::Instance();
    const auto store = account ? account->GetStore(kGoldenStore) : nullptr;
    if (!store || store->storeItems.empty()) return nullptr;
    return store->storeItems.front();
}

std::optional<GoldenSlamDunkConfiguration> SlamDunkManager::GetGoldenSlamDunkConfiguration() const {
    const auto item = GetGoldenSlamDunkItem();
    // Each missing piece ends in "not on sale": no item, no definition, no real-money price, no
    // golden currency in the bundle, no store bridge or no product under the item's ID.
    if (!item || !item->itemDefinition || !item->price.purchaseWithRealCurrency) return std::nullopt;
    const auto& bundled = item->itemDefinition->bundledVirtualCurrencies;
    const auto shots = bundled.find(currencyPaid);
    if (shots == bundled.end()) return std::nullopt;
    const auto& bridge = PlayerAccountEconomyHooks::Current().storeBridge;
    const GameEngineInAppPurchaseBridge* store = bridge ? bridge() : nullptr;
    const GameEngineInAppPurchaseProduct* product =
        store ? store->GetProductByIdentifier(item->itemDefinition->itemID) : nullptr;
    if (!product) return std::nullopt;
    // The price text comes from the store product, the number of attempts from the item's bundle:
    // a bundle with 5 of currencyPaid gives shots = 5.
    return GoldenSlamDunkConfiguration{product->formattedPrice, static_cast<int32_t>(shots->second)};
}

void SlamDunkManager::PurchaseGoldenSlamDunk(engine::Component* menu, std::function<void()> onPurchased,
                                             std::function<void(bool)> onFailed) {
    PlayerAccount* account = PlayerAccount::Instance();
    const auto item = GetGoldenSlamDunkItem();
    if (!account || !item || !item->itemDefinition) {
        if (onFailed) onFailed(false);
        return;
    }
    auto request = std::make_shared<GameEnginePlayerAccountPurchaseRequest>();
    request->itemDefinition = item->itemDefinition;
    request->storeItem = item;
    // Runs when the store purchase ends. Only a purchase without an error and with enough funds
    // goes on to the server call, and onPurchased waits for that call's success.
    request->onDone = [onPurchased, onFailed](GameEnginePlayerAccountPurchaseRequest& done) {
        if (done.result.insufficientFunds || done.result.error) {
            if (onFailed) onFailed(done.result.userCancelled);
            return;
        }
        // The account is fetched again instead of captured, since it may have gone while the
        // purchase was open.
        PlayerAccount* owner = PlayerAccount::Instance();
        if (!owner) {
            if (onFailed) onFailed(false);
            return;
        }
        owner->ExecuteTyped(
            ServerFunctions::PurchasedGoldenDunk, NoArguments{},
            [onPurchased](const engine::Json&) {
                if (onPurchased) onPurchased();
            },
            [onFailed](const GameEnginePlayerAccountErrorExecute&) {
                // The purchase itself went through by now, so false tells the caller that the
                // player did not cancel.
                if (onFailed) onFailed(false);
            });
    };
    account->PurchaseItem(menu, std::move(request));
}

}  // namespace courtrover
