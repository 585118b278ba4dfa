// The packs a shop purchase made, asked of the back end.

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "account/GameEngineItemDefinition.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/GameEngineStore.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "account/ServerFunctions.h"
#include "engine/core/Log.h"
#include "shop/CardPackHooks.h"
#include "shop/CardPackManager.h"
#include "shop/ShopHooks.h"
#include "shop/ShopItemDefinition.h"
#include "shop/ShopPurchaseRequest.h"

namespace courtrover {

namespace {

// The currency that paid: its code, "RM" for an in-app product, else empty.
std::string ContextPriceCurrency(const std::optional<GameEngineItemPrice>& price) {
    if (!price) return {};
    // A currency id wins over the in-app flag: a price with both reports the id, and "RM" is used
    // only when there is no id.
    if (price->purchaseCurrencyID) return *price->purchaseCurrencyID;
    return price->purchaseWithInApp ? "RM" : "";
}

CreateCardPacksFromItemInstancesRequest ArgumentsOf(const ShopPurchaseRequest& request,
                                                    const std::optional<std::string>& storeItemID,
                                                    bool pendingPurchase) {
    CreateCardPacksFromItemInstancesRequest arguments;
    // The same list later tells which inventory entries to drop, so what is sent and what is
    // forgotten cannot differ.
    arguments.ItemInstanceIDs = request.GetItemInstancesIds();
    arguments.BundleInstanceID = request.bundleItemInstanceID;
    if (request.shop) {
        arguments.Shop = request.shop->Name;
        arguments.Store = request.shop->Store;
    }
    arguments.ItemUID = request.UID;
    arguments.ContextEventUID = request.eventUID;
    arguments.ContextSource = request.shop ? request.shop->Name : "shop";
    arguments.ContextPriceCurrency = ContextPriceCurrency(request.price);
    // A request without a price reports an amount of 0 next to an empty currency.
    arguments.ContextPriceAmount = request.price ? request.price->purchasePrice : 0;
    // The store item's id is only the fallback. When the first granted instance has a definition,
    // its id replaces this one; for a bundle that is the first of its contents, not the bundle.
    arguments.ContextItemID = storeItemID.value_or("");
    if (!request.itemInstances.empty() && request.itemInstances.front() &&
        request.itemInstances.front()->itemDefinition)
        arguments.ContextItemID = request.itemInstances.front()->itemDefinition->itemID;
    // A dynamic_cast of a null pointer gives null, so a store item without a definition needs no
    // test of its own. Other kinds of definition leave DisplayName at its default.
    const auto* definition = request.storeItem
                                 ? dynamic_cast<const ShopItemDefinition*>(request.storeItem->itemDefinition)
                                 : nullptr;
    if (definition) arguments.DisplayName = definition->GetDisplayName();
    const auto& activeSeasonId = ShopHooks::Current().activeSeasonId;
    if (activeSeasonId) arguments.SeasonId = activeSeasonId();
    arguments.PendingPurchase = pendingPurchase;
    return arguments;
}

// The back end has turned the instances into packs: the inventory the account holds still lists them until
// its next reload, and would offer them again as pending purchases.
void ForgetSpentInstances(const std::vector<std::string>& spent) {
    // Looked up again rather than passed in, because this runs when the reply arrives.
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account || spent.empty()) return;
    std::erase_if(account->userProfile.userInventory, [&spent](const playfab::ItemInstance& item) {
        return std::find(spent.begin(), spent.end(), item.ItemInstanceId) != spent.end();
    });
}

}  // namespace

// Asks the back end for the packs and hands them to onDone. A missing account, a refused call, and
// a reply that is unusable all arrive there as nullopt, so the caller has one failure to handle.
// Without an account, onDone runs before this function returns.
void CardPackManager::CreateCardPacksFromItemInstances(
    const ShopPurchaseRequest& request, const std::optional<std::string>& storeItemID, bool pendingPurchase,
    std::function<void(const std::optional<ShopPurchasesConfiguration>&)> onDone) {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) return onDone(std::nullopt);
    CreateCardPacksFromItemInstancesRequest arguments = ArgumentsOf(request, storeItemID, pendingPurchase);
    // Copied so that the reply callback has its own list, independent of the local arguments.
    const std::vector<std::string> spent = arguments.ItemInstanceIDs;
    account->ExecuteTyped(
        ServerFunctions::CreateCardPacksFromItemInstances, arguments,
        [onDone, spent](const engine::Json& reply) {
            // Without "Purchases" nothing shows that the instances were spent, so the inventory
            // keeps them.
            if (!reply.is_object() || !reply.contains("Purchases")) return onDone(std::nullopt);
            // Comes before the reading on purpose: the key's presence already means the instances
            // are spent, even if its contents then turn out to be unreadable.
            ForgetSpentInstances(spent);
            std::optional<ShopPurchasesConfiguration> purchases;
            try {
                // The reading can throw. The exception is caught here so that onDone is still
                // called.
                purchases = PlayerAccount::ReadUpdateKey<ShopPurchasesConfiguration>(reply, "Purchases");
            } catch (const std::exception& failure) {
                engine::Log::Warning(std::string("CardPackManager: ") + failure.what());
                return onDone(std::nullopt);
            }
            // Reported before the invalid packs are removed, so the hook sees everything the
            // purchase made, while onDone gets only the packs that remain.
            const auto& report = CardPackHooks::Current().purchasedWithVirtualCurrency;
            if (report) report(purchases->CardPacks);
            RemoveInvalidCardPacks(purchases->CardPacks);
            onDone(purchases);
        },
        [onDone](const GameEnginePlayerAccountErrorExecute&) { onDone(std::nullopt); });
}

}  // namespace courtrover
