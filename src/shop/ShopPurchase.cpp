// Every shop purchase: the rewarded video that pays a video price, the account's purchase, the offer marked
// taken, and the bought items turned into card packs and opened.

#include <algorithm>

#include "account/GameEngineItemDefinition.h"
#include "account/GameEnginePlayerAccountPurchaseRequest.h"
#include "account/GameEngineStore.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountEconomyHooks.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/data/JsonMapping.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "shop/CardPackManager.h"
#include "shop/ResourceProvider.h"
#include "shop/ShopHooks.h"
#include "shop/ShopManager.h"
#include "ui/GameEngineMenu.h"

namespace courtrover {

namespace {

using RequestPtr = std::shared_ptr<ShopPurchaseRequest>;

PlayerAccount* Account() {
    return PlayerAccount::InstanceIfAwake();
}

// Real-money prices are ruled out first, so one is not sent to the video even if its currency code
// is "RV" or "LV".
bool IsVideoPrice(const GameEngineItemPrice& price) {
    return !price.purchaseWithRealCurrency && (price.Currency() == "RV" || price.Currency() == "LV");
}

void ShowSpinner(const ShopPurchaseRequest& request, const char* text) {
    if (request.menu) request.menu->ShowSpinner(GameEngineLocalization::Translate(text), -1);
}

void ShowPurchasingSpinner(const ShopPurchaseRequest& request) {
    if (request.menu) request.menu->ShowPurchasingSpinner(std::nullopt);
}

void HideSpinner(const ShopPurchaseRequest& request) {
    if (request.menu) request.menu->HideSpinner();
}

// What the purchase was paid with: the offer's price, else the store item's.
std::optional<GameEngineItemPrice> PaidPrice(const ShopPurchaseRequest& request) {
    // The same order as GetPrice, but read from the request once the account has answered. An
    // offer without a price of its own falls through to the store item.
    if (request.shopItem && request.shopItem->price) return request.shopItem->price;
    if (request.storeItem) return request.storeItem->price;
    return std::nullopt;
}

// What was bought is the player's own from the grant on (an avatar): there is no pack to open. A bundle
// always shows what it held.
bool KeptAsOwned(const ShopPurchaseRequest& request) {
    // An empty grant has to be turned away here, because all_of over no elements is true. One
    // instance without a definition, or one the hook does not keep, sends the whole grant on to be
    // made into packs.
    const auto& kept = PlayerAccountEconomyHooks::Current().keptAsOwned;
    const auto& granted = request.itemInstances;
    if (!kept || granted.empty() || !request.bundleItemInstanceID.empty()) return false;
    return std::all_of(granted.begin(), granted.end(), [&](const auto& instance) {
        return instance && instance->itemDefinition && kept(instance->itemDefinition->itemID);
    });
}

// The one end of a purchase that is not a shortfall.
void Finish(ShopPurchaseRequest& request, bool success) {
    // The result is written before the callback, which reads it from the request. Cancelled is not
    // touched here: a caller that needs it sets it beforehand.
    request.result.Success = success;
    if (request.onFinished) request.onFinished(request);
}

}  // namespace

std::vector<std::string> ShopPurchaseRequest::GetItemInstancesIds() const {
    std::vector<std::string> ids;
    if (!bundleItemInstanceID.empty()) ids.push_back(bundleItemInstanceID);
    // Null instances are skipped, so the list can be empty although itemInstances is not. A bundle
    // "B" holding "x" and a null gives {"B", "x"}, and a bundle with no contents still gives one
    // id.
    for (const auto& instance : itemInstances)
        if (instance) ids.push_back(instance->instanceId);
    return ids;
}

std::optional<GameEngineItemPrice> ShopManager::GetPrice(const ShopItem* shopItem,
                                                         const GameEngineStoreItem* storeItem,
                                                         const GameEngineItemDefinition* item) {
    // The offer's price wins, so a discounted offer is charged at its own price. A store item ends
    // the search: the item's own price is read only when there is none.
    if (shopItem && shopItem->price) return shopItem->price;
    if (storeItem) return storeItem->price;
    if (item && item->price) return item->price;
    return std::nullopt;
}

void ShopManager::PlayPurchaseAudio(const std::optional<GameEngineItemPrice>& price) {
    if (!price) return;
    const ResourceProvider* resources = ResourceProvider::InstanceIfAwake();
    GameEngineAudio* audio = GameEngineAudio::InstanceIfAwake();
    if (!resources || !audio) return;
    // The clip is chosen by currency code: a price in "RV" looks for "PurchaseAudio/RV". A
    // currency without a clip is simply silent.
    const std::string path = "PurchaseAudio/" + price->Currency();
    if (auto clip = resources->GetResource<engine::AudioClip>(path, false))
        audio->PlayOneShot(clip, true, 1.0f);
}

void ShopManager::Purchase(RequestPtr request) {
    if (!request) return;
    // Without an offer the UID stays as the caller set it.
    if (request->shopItem) request->UID = request->shopItem->UID;
    // Settled before anything is shown or asked, because the later steps work from this stored
    // value: the video callbacks dereference it without a check, and the pack request reports it
    // as the price paid.
    request->price = GetPrice(request->shopItem.get(), request->storeItem.get(), request->item);
    if (!request->price) {
        engine::Log::Error("ShopManager: nothing to pay for purchase " + request->UID);
        return Finish(*request, false);
    }
    if (IsVideoPrice(*request->price)) return WatchVideoThenPurchase(std::move(request));
    // The spinner must come before the next call, which moves the request away. A video price
    // skips both lines and shows its own spinner first.
    ShowPurchasingSpinner(*request);
    PurchaseFromAccount(std::move(request));
}

// Runs in three stages, each started by the callback of the one before: show the video, credit its
// currency, then buy from the account with that currency. The callbacks hold the request by shared
// pointer, which keeps it alive between the stages.
void ShopManager::WatchVideoThenPurchase(RequestPtr request) {
    std::string placement = request->adPlacementId;
    if (placement.empty() && request->shop) placement = request->shop->Name;
    ShowSpinner(*request, "LOADING VIDEO...");
    // Tested again inside each callback, since the answers may arrive after the manager is gone.
    const engine::Ref<ShopManager> self(this);
    const auto watched = [self, request](RewardedVideoResult result) {
        if (!self) return;
        // Every result but Finished counts as cancelled, including NoVideo, where there was
        // nothing to watch.
        if (result != RewardedVideoResult::Finished) {
            request->result.Cancelled = true;
            HideSpinner(*request);
            return Finish(*request, false);
        }
        ShowPurchasingSpinner(*request);
        const GameEngineItemPrice& price = *request->price;
        // The currency code is copied into the callback because it is needed after the credit has
        // been answered.
        const auto credited = [self, request, currency = price.Currency()](bool given) {
            if (!self) return;
            // Without the watch currency the purchase it pays for would be refused.
            if (!given) {
                // Cancelled stays false here: the player did watch the video, and it is the credit
                // that failed.
                HideSpinner(*request);
                return Finish(*request, false);
            }
            // Only "LV" uses up the free pack; an "RV" price goes straight on to the account.
            if (currency == "LV") self->MarkFreePackRedeemed();
            self->PurchaseFromAccount(request);
        };
        const auto& give = ShopHooks::Current().giveRewardedVideoWatchCurrency;
        // With no hook to credit the currency, the purchase goes ahead and the account decides
        // whether the player can pay.
        if (!give) return credited(true);
        give(price.Currency(), price.purchasePrice, credited);
    };
    const auto& show = ShopHooks::Current().showRewardedVideo;
    // With no hook to show a video, the request still ends through the same callback, as a
    // cancelled purchase.
    if (!show) return watched(RewardedVideoResult::NoVideo);
    show(request->menu.Get(), placement, request->eventUID, watched);
}

void ShopManager::PurchaseFromAccount(RequestPtr request) {
    // Opens a pause that the later steps must close with NotifyShopUpdatedPause(false). A new way
    // out of OnAccountPurchaseDone or OnPurchaseGranted has to close it as well.
    NotifyShopUpdatedPause(true);
    PlayerAccount* account = Account();
    auto purchase = std::make_shared<GameEnginePlayerAccountPurchaseRequest>();
    purchase->shop = request->shop;
    purchase->shopItem = request->shopItem;
    purchase->storeItem = request->storeItem;
    purchase->itemDefinition = request->item;
    const engine::Ref<ShopManager> self(this);
    // The callback owns a share of the shop request, so the request lives at least as long as the
    // account's purchase does.
    purchase->onDone = [self, request](GameEnginePlayerAccountPurchaseRequest& done) {
        if (self) self->OnAccountPurchaseDone(request, done);
    };
    if (!account) {
        // A missing account is put into the result as an ordinary error, the form
        // OnAccountPurchaseDone already turns into a failed-purchase message.
        purchase->result.error = GameEnginePlayerAccountError{};
        purchase->result.error->errorMessage = "Session expired";
        return purchase->Done();
    }
    account->PurchaseItem(request->menu.Get(), std::move(purchase));
}

void ShopManager::OnAccountPurchaseDone(RequestPtr request, GameEnginePlayerAccountPurchaseRequest& done) {
    const GameEnginePlayerAccountPurchaseResult& outcome = done.result;
    // Tested before the error, so a result that carries both is treated as a shortfall and shows
    // no failure message.
    if (outcome.insufficientFunds) {
        NotifyShopUpdatedPause(false);
        HideSpinner(*request);
        if (request->onInsufficientFunds)
            return request->onInsufficientFunds(*request, *outcome.insufficientFunds);
        // A caller without a shortfall handler still hears of the end.
        return Finish(*request, false);
    }
    if (outcome.error) {
        NotifyShopUpdatedPause(false);
        // The failure message takes the place of the purchasing spinner, so HideSpinner is not
        // called on this path. A cancel reported by the account is passed to the menu only;
        // result.Cancelled is left as it was.
        if (request->menu)
            request->menu->ShowPurchaseFailedSpinner({outcome.userCancelled, outcome.error->errorMessage});
        return Finish(*request, false);
    }
    PlayPurchaseAudio(PaidPrice(*request));
    // Replaces whatever event id the request carried into the video. It must be set before the
    // packs are asked for, since it is sent along with them.
    request->eventUID = outcome.eventUID.value_or("");
    auto granted = outcome.itemInstances;
    // An empty grant is reported but is not a failure: it goes on to OnPurchaseGranted, which
    // finds no instance ids and finishes with success.
    if (granted.empty()) {
        engine::Json body = {{"Shop", request->shop ? engine::ToJson(*request->shop) : engine::Json()}};
        if (request->shopItem)
            body["ItemID"] = request->shopItem->ItemId;
        else if (request->storeItem && request->storeItem->itemDefinition)
            body["ItemID"] = request->storeItem->itemDefinition->itemID;
        else
            body["ItemID"] = "";
        if (PlayerAccount* account = Account())
            account->WriteClientErrorEvent("No item instance returned on purchase", body);
    }
    GameEngineItemInstance* first = granted.empty() ? nullptr : granted.front().get();
    // Only the first instance decides whether this is a bundle. Anything else, an empty grant
    // included, is passed on as it stands.
    if (!first || !first->itemDefinition || !first->itemDefinition->HasBundleContent())
        return OnPurchaseGranted(request, std::move(granted));
    PlayerAccount* account = Account();
    // Copied, because the granted instances may be released when this function returns, while the
    // callback still needs the id.
    const std::string bundleId = first->instanceId;
    const engine::Ref<ShopManager> self(this);
    account->GetBundledItemInstances(bundleId, [self, request, bundleId](const auto& contents) {
        if (!self) return;
        if (!contents) {
            // What the bundle held is unknown: no packs can be asked for.
            engine::Log::Error("ShopManager: the contents of bundle " + bundleId + " could not be read");
            self->NotifyShopUpdatedPause(false);
            HideSpinner(*request);
            return Finish(*request, false);
        }
        // Must be set before OnPurchaseGranted, which reads it twice: a bundle is not treated as
        // kept, and its id goes first in the list sent to the back end.
        request->bundleItemInstanceID = bundleId;
        self->OnPurchaseGranted(request, *contents);
    });
}

void ShopManager::OnPurchaseGranted(RequestPtr request,
                                    std::vector<std::shared_ptr<GameEngineItemInstance>> granted) {
    request->itemInstances = std::move(granted);
    // The return value is ignored on purpose of flow: a shop or offer that cannot be found is
    // logged, and the player still gets what was paid for.
    RedeemPurchaseLocal(*request);
    // A grant the game keeps as owned, or one of nothing it knows as an item (a coin pack's currency), has
    // no packs to be made of it: the back end would refuse a call without instances.
    if (KeptAsOwned(*request) || request->GetItemInstancesIds().empty()) {
        NotifyShopUpdatedPause(false);
        HideSpinner(*request);
        return Finish(*request, true);
    }
    // Returns before the packs are necessarily made. The spinner is therefore left showing, and
    // the pack callback hides it.
    CreateCardPacksFromItemInstances(request, false);
    NotifyShopUpdatedPause(false);
}

// Finds the manager's own shop, since the request may carry a different object. The name is tried
// first, then the store id among the promotions. The pointer is not owned by the caller, so use it
// at once and do not keep it.
Shop* ShopManager::FindHeldShop(const Shop& shop) const {
    if (Shops)
        if (auto held = (*Shops)[shop.Name]) return held.get();
    const auto& promotionWithStore = ShopHooks::Current().promotionWithStore;
    return promotionWithStore ? promotionWithStore(shop.Store) : nullptr;
}

// True only when the offer was newly marked as taken and the listeners were told.
bool ShopManager::RedeemPurchaseLocal(const ShopPurchaseRequest& request) {
    if (!request.shop || !request.shopItem) return false;
    const Shop& bought = *request.shop;
    Shop* shop = FindHeldShop(bought);
    if (!shop) {
        engine::Log::Error("RedeemPurchaseLocal: shop not found for '" + bought.Name + "'/'" + bought.Store +
                           "'");
        return false;
    }
    const std::string& uid = request.shopItem->UID;
    const std::shared_ptr<ShopItem> offer = shop->GetItem(uid);
    if (!offer) {
        engine::Log::Error("RedeemPurchaseLocal: shopItem " + uid + "' not found for '" + bought.Name +
                           "'/'" + bought.Store + "'");
        return false;
    }
    // An offer that can be bought again stays on sale: it is marked only when no purchases are
    // left and it is not unlimited. RedeemItem runs last because it is the step that changes the
    // shop.
    if (offer->HasPurchasesLeft() || offer->CanBuyUnlimited || !shop->RedeemItem(uid)) return false;
    NotifyShopUpdated();
    return true;
}

void ShopManager::CreateCardPacksFromItemInstances(RequestPtr request, bool pendingPurchase) {
    std::optional<std::string> storeItemId;
    if (request->storeItem && request->storeItem->itemDefinition)
        storeItemId = request->storeItem->itemDefinition->itemID;
    CardPackManager::CreateCardPacksFromItemInstances(
        *request, storeItemId, pendingPurchase,
        [request](const std::optional<ShopPurchasesConfiguration>& made) {
            // Hidden before the outcome is looked at, so a failure does not leave the spinner up.
            HideSpinner(*request);
            const auto& show = ShopHooks::Current().showPopupPackOpen;
            // Success stands for opened packs, so a paid purchase whose packs could not be made or
            // shown finishes with false.
            if (!made || !show) return Finish(*request, false);
            show(made->CardPacks, request->showOpenAnimation, [request](bool opened) {
                // Done whether or not the packs were opened, and before Finish hands control back
                // to the caller.
                if (PlayerAccount* account = Account()) account->RescheduleLocalPushNotifications();
                Finish(*request, opened);
            });
        });
}

}  // namespace courtrover
