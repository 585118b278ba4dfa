// The real-money road: the purchase is announced to the back end ("PurchaseRequest"), bought in the store
// through the store bridge, its receipt validated by the back-end service, the outcome reported
// ("PurchaseResult"), and only then is the store transaction confirmed, unless the failure is one a later
// attempt could still turn into a grant. Purchases that were interrupted are finished from the main menu
// (ProcessPendingPurchases).

#include <algorithm>
#include <utility>

#include "account/GameEngineConnectivity.h"
#include "account/GameEngineInAppPurchaseBridge.h"
#include "account/GameEngineItemDefinition.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/GameEnginePlayerAccountPurchaseRequest.h"
#include "account/GameEngineStore.h"
#include "account/GameSettings.h"
#include "account/Items.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountEconomyHooks.h"
#include "account/ServerFunctionRequests.h"
#include "account/StorePrice.h"
#include "engine/core/Log.h"
#include "engine/crypto/NewGuid.h"
#include "framework/GameEngineAutoplayBase.h"
#include "framework/GameEngineDevice.h"
#include "framework/GameEngineLocalization.h"
#include "sdk/playfab/PlayFabEconomy.h"

namespace courtrover {

namespace {

using Request = GameEnginePlayerAccountPurchaseRequest;

// Items whose ids start so are tiers of a promotion: never pending purchases.
constexpr std::string_view kPromotionTierPrefix = "courtrover.iap.promo.tier";

// Validation failures after which a later attempt could not grant anything either: the store transaction is
// confirmed (consumed). Every other failure leaves it for the store to deliver again.
constexpr int32_t kConfirmingCodes[] = {
    playfab::PlayFabErrorCode::InvalidParams,
    playfab::PlayFabErrorCode::InvalidReceipt,
    playfab::PlayFabErrorCode::ReceiptAlreadyUsed,
    playfab::PlayFabErrorCode::ReceiptCancelled,
    playfab::PlayFabErrorCode::InvalidVirtualCurrency,
    playfab::PlayFabErrorCode::ReceiptDoesNotContainInAppItems,
    playfab::PlayFabErrorCode::ReceiptContainsMultipleInAppItems,
    playfab::PlayFabErrorCode::InvalidBundleID,
    playfab::PlayFabErrorCode::NoMatchingCatalogItemForReceipt,
    playfab::PlayFabErrorCode::InvalidCurrencyCode,
};

// Null both when the game has set no storeBridge hook and when the hook returns none, so callers
// have a single pointer to test before they use the store.
GameEngineInAppPurchaseBridge* Bridge() {
    const auto& bridge = PlayerAccountEconomyHooks::Current().storeBridge;
    return bridge ? bridge() : nullptr;
}

// A null menu or an unset hook makes this do nothing, so a flow started without a screen needs no
// check of its own. Callers pass the untranslated text; the translation happens here.
void ShowSpinner(engine::Component* menu, const std::string& text) {
    const auto& show = PlayerAccountEconomyHooks::Current().showSpinner;
    if (menu && show) show(*menu, GameEngineLocalization::Translate(text));
}

// Accepts null as ShowSpinner does, which lets the late callbacks below pass the result of
// screen.Get() unchecked.
void HideSpinner(engine::Component* menu) {
    const auto& hide = PlayerAccountEconomyHooks::Current().hideSpinner;
    if (menu && hide) hide(*menu);
}

// Exact, case-sensitive match by linear search, used for the instance ids already handled in this
// session.
bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The shop a leftover inventory item belongs to, by the first prefix of its id that matches.
bool KeptAsOwned(const std::string& itemId) {
    // With no hook set nothing counts as kept, so such an item goes on to be treated as a pending
    // purchase.
    const auto& kept = PlayerAccountEconomyHooks::Current().keptAsOwned;
    return kept && kept(itemId);
}

// Matches on the start of the id and is case-sensitive. "DailyDeal7" gives {Named, "DailyDeals"};
// "LegendaryDailyDeal7" does not start with "DailyDeal" and so reaches its own entry.
PendingPurchaseShop PendingShopFor(const std::string& itemId) {
    using Kind = PendingPurchaseShop::Kind;
    // Left is the id prefix, right the shop's name; the two can differ, as with "DailyDeal" and
    // "DailyDeals". No prefix here begins another one, so the order of the entries is free. A new
    // entry that breaks this has to stand before the shorter prefix.
    static constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
        {"DailyDeal", "DailyDeals"},
        {"ProgressiveVideo", "ProgressiveVideoRewards"},
        {"PlayerDeal", "PlayerDeal"},
        {"LegendaryMonday", "LegendaryMonday"},
        {"LegendaryDailyDeal", "LegendaryDailyDeal"},
    };
    for (const auto& [prefix, shop] : kNamed)
        if (itemId.starts_with(prefix)) return {Kind::Named, std::string(shop)};
    if (itemId.starts_with("ThrowbackKits")) return {Kind::ThrowbackKits, {}};
    if (itemId.starts_with("Promo")) return {Kind::Promotion, {}};
    // An id with no known prefix yields a default-constructed shop and is still handed to the
    // shopPurchase hook, which must cope with it.
    return {};
}

// The receipt text of a Google Play purchase: {"Store":...,"Payload":"{\"json\":...,\"signature\":...}"}.
struct ReceiptParts {
    // True as soon as the outer text is a JSON object, even if the payload is missing or cannot be
    // read. The other fields may therefore be empty although this is set.
    bool parsed = false;
    // Kept as text because the iOS road sends it on whole as the receipt data, while the Android
    // road needs the two parts inside it.
    std::optional<std::string> payload;
    // This and the signature are filled only when the payload is itself a JSON object; the iOS
    // road uses neither.
    std::optional<std::string> json;
    std::optional<std::string> signature;
};

// A missing key and an explicit null both give nullopt. A string comes back without its quotes,
// any other value as its JSON text, so a payload written as a nested object,
// {"Payload":{"json":"x"}}, can be parsed again just like one written as a string.
std::optional<std::string> TextOf(const engine::Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return std::nullopt;
    return found->is_string() ? found->get<std::string>() : found->dump();
}

// Reads layer by layer and returns what it has at the first layer that fails, so the caller gets
// partly filled parts rather than an error.
ReceiptParts ReadReceipt(const std::string& receipt) {
    ReceiptParts parts;
    const std::optional<engine::Json> outer = engine::ParseJson(receipt);
    if (!outer || !outer->is_object()) return parts;
    parts.parsed = true;
    parts.payload = TextOf(*outer, "Payload");
    if (!parts.payload) return parts;
    // The payload is a JSON document stored inside a JSON string, so the first parse has only
    // removed the outer quoting and a second one is needed.
    const std::optional<engine::Json> inner = engine::ParseJson(*parts.payload);
    if (!inner || !inner->is_object()) return parts;
    parts.json = TextOf(*inner, "json");
    parts.signature = TextOf(*inner, "signature");
    return parts;
}

}  // namespace

// Rules out the cases in which no purchase may start, then announces it and opens the store only
// from the back end's answer. Each path that does not end with the store taking the purchase calls
// Done() itself; once PurchaseProduct has returned true, OnInAppPurchaseDone has to finish the
// request.
template <class T>
void GameEnginePlayerAccount<T>::PurchaseItemWithRealCurrency(PurchaseRequestPtr purchaseRequest) {
    Request& request = *purchaseRequest;
    // Analytics the caller supplied are kept; the shop item is only a fallback. With neither, the
    // hook before the store call receives an empty record.
    if (!request.analytics && request.shopItem)
        request.analytics = AnalyticsInAppPurchaseMetaData::FromShopItem(request.shopItem.get());
    // A missing connectivity object counts as being online; only one that reports no connectivity
    // stops the purchase.
    const GameEngineConnectivity* connectivity = GameEngineConnectivity::Instance();
    if (connectivity && !connectivity->hasConnectivity) {
        request.result.error = FormatError("Session expired", playfab::PlayFabErrorCode::UnknownError);
        return request.Done();
    }
    // Automated play outside production ends here, before the announcement, so it causes neither a
    // back-end call nor a store dialog.
    if (buildValues.buildType != GameEngineBuildSettings::BuildType::Production &&
        GameEngineAutoplayBase::Running()) {
        // Made up by automated play, so a warning rather than the game's error.
        GameEnginePlayerAccountError simulated;
        simulated.errorMessage = "SIMULATE ERROR ON DEVICE";
        simulated.playFabError =
            GeneratePlayfabError(simulated.errorMessage, playfab::PlayFabErrorCode::UnknownError);
        engine::Log::Warning("GameEnginePlayerAccount: " + simulated.errorMessage);
        request.result.error = simulated;
        return request.Done();
    }
    // A fresh id for each attempt. It ties the PurchaseRequest sent below to the PurchaseResult
    // that OnPurchaseValidated sends later, so it must stay unchanged on the request until then.
    request.UID = engine::NewGuid().ToString();
    PurchaseRequestArguments arguments;
    arguments.UID = *request.UID;
    // Every part of the request is optional here; what is absent leaves its argument at the
    // default.
    if (request.itemDefinition) arguments.ItemID = request.itemDefinition->itemID;
    if (request.shopItem) arguments.ShopItemID = request.shopItem->ItemId;
    if (request.shop) {
        arguments.ShopID = request.shop->Store;
        arguments.ShopName = request.shop->Name;
        arguments.ShopStoreID = request.shop->Store;
    }
    if (request.storeItem && request.storeItem->itemDefinition)
        arguments.StoreItemID = request.storeItem->itemDefinition->itemID;
    // The store is opened inside the success callback so that the back end knows the UID before
    // any money is spent. The content of the answer is not used. The callbacks copy the request
    // pointer but hold the account as a bare this, so the account has to outlive the call.
    ExecuteTyped(
        ServerFunctions::PurchaseRequest, arguments,
        [this, purchaseRequest](const engine::Json&) {
            Request& announced = *purchaseRequest;
            // Runs before the bridge is looked up, so it also fires for a purchase that then fails
            // because there is no bridge.
            const auto& beforeExecute = PlayerAccountEconomyHooks::Current().purchaseWithIAPBeforeExecute;
            if (beforeExecute) beforeExecute(announced.analytics.value_or(AnalyticsInAppPurchaseMetaData{}));
            GameEngineInAppPurchaseBridge* bridge = Bridge();
            if (!bridge) {
                announced.result.error =
                    FormatError("PURCHASES NOT POSSIBLE", playfab::PlayFabErrorCode::UnknownError);
            } else if (bridge->PurchaseProduct(purchaseRequest)) {
                // The bridge calls OnInAppPurchaseDone when the store has answered.
                return;
            }
            // Reached without a bridge or when PurchaseProduct returned false. No store answer is
            // waited for in either case, so the request is closed here.
            WritePurchaseFailedEvent(announced);
            announced.Done();
        },
        [purchaseRequest](const GameEnginePlayerAccountErrorExecute& error) {
            // The store has not been involved yet, so there is no transaction to confirm and the
            // request can simply end with the back end's error.
            purchaseRequest->result.error = error;
            purchaseRequest->Done();
        });
}

// Entry point for the store's answer. A failed purchase goes straight to the report; a successful
// one passes through ValidateReceipt and OnPurchaseValidated before the continuation below runs.
// That continuation runs whether or not the report reached the back end, so neither confirming nor
// Done() depends on it.
template <class T>
void GameEnginePlayerAccount<T>::OnInAppPurchaseDone(PurchaseRequestPtr purchaseRequest) {
    if (purchaseRequest->result.error) {
        // The store failed or the player cancelled: reported, never confirmed here.
        OnPurchaseValidated(purchaseRequest, false, [this, purchaseRequest] {
            WritePurchaseFailedEvent(*purchaseRequest);
            // Cleared before Done(), so code that Done() calls already sees the request as no
            // longer in progress.
            purchaseRequest->isProcessing = false;
            purchaseRequest->Done();
        });
        return;
    }
    ValidateReceipt(purchaseRequest, [this, purchaseRequest] {
        Request& request = *purchaseRequest;
        // Without an error the items are granted and the transaction is confirmed. With one, its
        // code decides: InvalidReceipt is in kConfirmingCodes and confirms, as does the "No items
        // purchased" case, which carries ReceiptDoesNotContainInAppItems. NotAuthenticated and
        // PlatformNotSupported, both set in ValidateReceipt, are not in the list and leave the
        // transaction open.
        bool confirm = true;
        if (request.result.error) {
            WritePurchaseFailedEvent(request);
            const int32_t code = request.result.error->playFabError.Error;
            confirm = std::find(std::begin(kConfirmingCodes), std::end(kConfirmingCodes), code) !=
                      std::end(kConfirmingCodes);
        }
        if (confirm) {
            // Looked up again instead of being kept from the start of the purchase. If there is no
            // bridge now, the transaction stays unconfirmed but the request still ends.
            if (GameEngineInAppPurchaseBridge* bridge = Bridge()) bridge->ConfirmPurchase(request);
        }
        request.isProcessing = false;
        request.Done();
    });
}

// Picks the platform's validation call and turns its answer into item instances or an error on the
// request. Every path, including the early failures, ends in OnPurchaseValidated with didValidate
// true, and onDone is run from there, not here.
template <class T>
void GameEnginePlayerAccount<T>::ValidateReceipt(PurchaseRequestPtr purchaseRequest,
                                                 std::function<void()> onDone) {
    Request& request = *purchaseRequest;
    // Done ahead of the hook, so the hook is given a request whose event UID has already been
    // ensured.
    request.result.EnsureEventUID();
    if (const auto& beforeValidate = PlayerAccountEconomyHooks::Current().purchaseWithIAPBeforeValidate)
        beforeValidate(request);
    // Checked before calling the service. The code used is not a confirming one, so a purchase
    // made while signed out remains with the store for a later attempt.
    if (!IsUserLoggedIn()) {
        request.result.error = FormatError("User not logged in", playfab::PlayFabErrorCode::NotAuthenticated);
        return OnPurchaseValidated(purchaseRequest, true, std::move(onDone));
    }
    // Without a device object the receipt is treated as one from Android.
    const GameEngineDevice* device = GameEngineDevice::Instance();
    const auto platform = device ? device->platform : GameEngineDevice::Platform::Android;
    // A missing product is replaced by an empty one, so the code below can read its fields without
    // checks.
    const GameEngineInAppPurchasePurchasedProduct product =
        request.result.purchasedProduct.value_or(GameEngineInAppPurchasePurchasedProduct{});
    const ReceiptParts receipt = ReadReceipt(product.receipt);
    // Stays optional because the two roads differ: Android passes an absent price on as absent,
    // iOS sends 0 in its place.
    const std::optional<uint32_t> priceInHundredths = HundredthsOfDecimal(product.localizedPrice);

    // Shared by both platforms. An item counts only if it has an instance id and the registry
    // knows its item id. With two fulfillments, one without items and one holding a known and an
    // unknown item, counted ends at 1 and the purchase succeeds; at 0 it becomes an error.
    const auto validated = [this, purchaseRequest,
                            onDone](const std::vector<playfab::PurchaseReceiptFulfillment>& fulfillments) {
        Request& answered = *purchaseRequest;
        Items* registry = Items::Instance();
        int counted = 0;
        for (const playfab::PurchaseReceiptFulfillment& fulfillment : fulfillments) {
            if (!fulfillment.FulfilledItems) continue;
            for (const playfab::ItemInstance& item : *fulfillment.FulfilledItems) {
                // With no Items registry the definition is null for every item, so nothing is
                // counted.
                GameEngineItemDefinition* definition = registry && !item.ItemInstanceId.empty()
                                                           ? registry->GetItemDefinitionByID(item.ItemId)
                                                           : nullptr;
                if (!definition) continue;
                // The stored instances are what OnPurchaseValidated later lists as granted, so
                // this has to happen before it is called.
                answered.result.itemInstances.push_back(definition->AddInstance(item));
                ++counted;
            }
        }
        if (counted == 0)
            answered.result.error =
                FormatError("No items purchased", playfab::PlayFabErrorCode::ReceiptDoesNotContainInAppItems);
        OnPurchaseValidated(purchaseRequest, true, onDone);
    };
    // Keeps the service's error code on the request; OnInAppPurchaseDone reads it to decide
    // whether the transaction is confirmed.
    const auto refused = [this, purchaseRequest, onDone](const playfab::PlayFabError& failure) {
        purchaseRequest->result.error = FormatError(failure);
        OnPurchaseValidated(purchaseRequest, true, onDone);
    };

    if (platform == GameEngineDevice::Platform::Android) {
        playfab::ValidateGooglePlayPurchaseRequest call;
        // An empty version leaves the field unset instead of naming a catalog with an empty name.
        if (!buildValues.catalogVersion.empty()) call.CatalogVersion = buildValues.catalogVersion;
        if (receipt.parsed) {
            if (receipt.json) call.ReceiptJson = *receipt.json;
            if (receipt.signature) call.Signature = *receipt.signature;
            call.CurrencyCode = product.isoCurrencyCode;
            call.PurchasePrice = priceInHundredths;
            // Copied onto the request because the call object is gone when the answer arrives, and
            // both the success hook and the PurchaseResult report read from there.
            request.result.receipt = call.ReceiptJson;
            request.result.signature = call.Signature;
        } else {
            // Only logged. The call still goes out without the receipt fields, and the service's
            // answer settles the outcome.
            engine::Log::Info("GameEnginePlayerAccountPlayFab: Invalid receipt");
        }
        playfab::ValidateGooglePlayPurchase(
            Client(), call,
            [validated](const playfab::ValidateGooglePlayPurchaseResult& answer) {
                // An absent list is treated as an empty one, which leads to the "No items
                // purchased" error.
                validated(answer.Fulfillments.value_or(std::vector<playfab::PurchaseReceiptFulfillment>{}));
            },
            refused);
        return;
    }
    if (platform == GameEngineDevice::Platform::iOS) {
        playfab::ValidateIOSReceiptRequest call;
        if (!buildValues.catalogVersion.empty()) call.CatalogVersion = buildValues.catalogVersion;
        if (receipt.parsed) {
            // The payload is sent as it stands, without looking inside it. There is no separate
            // signature on this road, so none is stored on the request.
            call.ReceiptData = receipt.payload.value_or(std::string());
            call.CurrencyCode = product.isoCurrencyCode;
            call.PurchasePrice = static_cast<int32_t>(priceInHundredths.value_or(0));
            request.result.receipt = call.ReceiptData;
        } else {
            engine::Log::Info("GameEnginePlayerAccountPlayFab: Invalid receipt");
        }
        playfab::ValidateIOSReceipt(
            Client(), call,
            [validated](const playfab::ValidateIOSReceiptResult& answer) {
                validated(answer.Fulfillments.value_or(std::vector<playfab::PurchaseReceiptFulfillment>{}));
            },
            refused);
        return;
    }
    engine::Log::Info("ValidateReceipt: Platform not supported");
    request.result.error =
        FormatError("Unsupported platform", playfab::PlayFabErrorCode::PlatformNotSupported);
    OnPurchaseValidated(purchaseRequest, true, std::move(onDone));
}

// Applies the local consequences of the outcome, then reports it. With didValidate false, the case
// of a store failure, the hooks and the error message are skipped and only the report is sent.
// Both answers to the report call onDone, so the purchase flow continues either way.
template <class T>
void GameEnginePlayerAccount<T>::OnPurchaseValidated(PurchaseRequestPtr purchaseRequest, bool didValidate,
                                                     std::function<void()> onDone) {
    const Request& request = *purchaseRequest;
    const GameEnginePlayerAccountPurchaseResult& result = request.result;
    const PlayerAccountEconomyHooks& hooks = PlayerAccountEconomyHooks::Current();
    std::vector<std::string> granted;
    if (didValidate) {
        if (result.error) {
            if (hooks.iapPurchaseFailed) hooks.iapPurchaseFailed();
            ShowErrorMessage("ValidateReceipt", result.error->playFabError);
        } else {
            // The hook takes plain strings, so a receipt or signature that was not recorded is
            // passed as an empty one.
            if (hooks.iapPurchaseSucceeded)
                hooks.iapPurchaseSucceeded(request, result.receipt.value_or(""),
                                           result.signature.value_or(""));
            // Filled only on success, so the report of a failed purchase lists no items. Null
            // instances are left out.
            for (const auto& instance : result.itemInstances)
                if (instance) granted.push_back(instance->instanceId);
        }
    }
    PurchaseResultRequest arguments;
    arguments.UID = request.UID;
    arguments.Error = result.error.has_value();
    if (result.error) {
        arguments.ErrorCode = result.error->playFabError.Error;
        arguments.ErrorMessage = result.error->errorMessage;
    }
    // The id the store uses for the product; left unset when the store returned no product.
    if (result.purchasedProduct) arguments.ProductID = result.purchasedProduct->storeSpecificId;
    arguments.ItemInstances = std::move(granted);
    arguments.Spent = result.spent;
    arguments.Receipt = result.receipt;
    // Its own failure is no failure of the purchase.
    ExecuteTyped(
        ServerFunctions::PurchaseResult, arguments,
        [onDone](const engine::Json&) {
            if (onDone) onDone();
        },
        [onDone](const GameEnginePlayerAccountErrorExecute&) {
            if (onDone) onDone();
        });
}

// ---- pending purchases ----

template <class T>
bool GameEnginePlayerAccount<T>::HasPendingPurchases() {
    // These skip rules have to match those of the walk in ProcessPendingPurchases. A looser test
    // here would put up the spinner for a walk that finds nothing to handle. Nothing is marked as
    // processed here, so asking repeatedly gives the same answer until the inventory or the list
    // changes.
    for (const playfab::ItemInstance& item : userProfile.userInventory) {
        // Compared by instance id, not item id, so two copies of the same item are two pending
        // purchases.
        if (Contains(processedPendingPurchasesInSession, item.ItemInstanceId)) continue;
        if (item.ItemId.starts_with(kPromotionTierPrefix) || KeptAsOwned(item.ItemId)) continue;
        engine::Log::Info("pending: " + item.ItemId);
        return true;
    }
    return false;
}

// Finishes store transactions first, then leftover inventory items, and starts at most one piece
// of work per call. True means work was started whose callback takes care of the spinner; false
// means nothing was started. With a promotion tier A and shop items B and C, the first call marks
// A and B and hands over B, the second hands over C, the third returns false.
template <class T>
bool GameEnginePlayerAccount<T>::ProcessPendingPurchases(engine::Component* menu) {
    const GameSettings* settings = GameSettings::Loaded();
    const PlayerAccountEconomyHooks& hooks = PlayerAccountEconomyHooks::Current();
    // The callbacks below may run much later, so they ask this Ref for the screen instead of
    // keeping the raw menu pointer.
    const engine::Ref<engine::Component> screen(menu);
    GameEngineInAppPurchaseBridge* bridge = Bridge();
    // Missing settings disable neither stage.
    if (!(settings && settings->DisablePendingTransactions) && bridge &&
        bridge->HasFinishedPendingTransactions()) {
        ShowSpinner(menu, "PROCESSING PENDING TRANSACTIONS");
        // Starts over once the store is through, so that items just granted are picked up too. The
        // second pass gets to the inventory only if the bridge then no longer reports finished
        // transactions. Its return value is dropped because the caller has already been told true.
        bridge->ProcessPendingTransactions([this, screen] {
            HideSpinner(screen.Get());
            ProcessPendingPurchases(screen.Get());
        });
        return true;
    }
    if ((settings && settings->DisablePendingPurchases) || !HasPendingPurchases()) return false;
    ShowSpinner(menu, "PROCESSING PENDING PURCHASES");
    // A copy: what the walk starts may replace the inventory.
    const std::vector<playfab::ItemInstance> inventory = userProfile.userInventory;
    for (const playfab::ItemInstance& item : inventory) {
        if (Contains(processedPendingPurchasesInSession, item.ItemInstanceId)) continue;
        // Marked before the outcome is known and even for items skipped below. A purchase that
        // fails is therefore not tried again until ResetFailedPendingPurchases empties the list.
        processedPendingPurchasesInSession.push_back(item.ItemInstanceId);
        if (item.ItemId.starts_with(kPromotionTierPrefix) || KeptAsOwned(item.ItemId)) continue;
        // The marker may stand anywhere in the id. If the hook is unset or returns false, the pass
        // is left alone and the walk moves on to the next item.
        if (item.ItemId.find("iap.seasonpass") != std::string::npos) {
            if (hooks.seasonPassPurchased &&
                hooks.seasonPassPurchased([screen] { HideSpinner(screen.Get()); }))
                return true;
            continue;
        }
        // When the piggy bank is not eligible or one of its hooks is missing, the item falls
        // through to the general shop handling below.
        if (item.ItemId.find("iap.piggybank") != std::string::npos && hooks.piggyBankEligible &&
            hooks.piggyBankEligible() && hooks.piggyBankPurchase) {
            hooks.piggyBankPurchase(item.ItemInstanceId, [screen](bool) { HideSpinner(screen.Get()); });
            return true;
        }
        // Without the shop there is nothing to turn the item into.
        if (!hooks.shopPurchase) continue;
        engine::Log::Info("GameEnginePlayerAccountPurchase: Process pending purchase '" + item.ItemId + ")");
        PendingShopPurchase purchase;
        // Without a registry the instance keeps its default, and the hook has the item id to go
        // by.
        if (Items* registry = Items::Instance())
            purchase.itemInstance = registry->GetItemInstanceByID(item.ItemInstanceId);
        purchase.itemId = item.ItemId;
        purchase.eventUID = "0";
        purchase.currency = item.UnitCurrency.value_or(std::string());
        purchase.amount = static_cast<int32_t>(item.UnitPrice);
        purchase.shop = PendingShopFor(item.ItemId);
        // The item is captured by copy because the loop variable refers to the local inventory,
        // which is gone when the answer comes. Success hides the spinner directly; failure is
        // first reported to the back end.
        hooks.shopPurchase(purchase, [this, screen, item](bool success) {
            if (success) return HideSpinner(screen.Get());
            ProcessPendingPurchasesFailed(screen.Get(), item);
        });
        return true;
    }
    // Reached when the walk passed over every remaining item. No callback is outstanding, so the
    // spinner shown above has to be taken down here.
    HideSpinner(menu);
    return false;
}

// Sends the complete inventory record of the item to the back end. Either answer is treated alike,
// and no new attempt is started from here.
template <class T>
void GameEnginePlayerAccount<T>::ProcessPendingPurchasesFailed(engine::Component* menu,
                                                               const playfab::ItemInstance& itemInstance) {
    const engine::Ref<engine::Component> screen(menu);
    ExecuteTyped(
        ServerFunctions::ProcessPendingPurchaseFailed, ProcessPendingPurchaseFailedRequest{itemInstance},
        [screen](const engine::Json&) { HideSpinner(screen.Get()); },
        [screen](const GameEnginePlayerAccountErrorExecute&) { HideSpinner(screen.Get()); });
    HideSpinner(menu);
}

// Empties the whole list, handled items as well as failed ones, so the next
// ProcessPendingPurchases looks at everything still in the inventory again.
template <class T>
void GameEnginePlayerAccount<T>::ResetFailedPendingPurchases() {
    processedPendingPurchasesInSession.clear();
}

// The members this file defines, for the game's account.
template void GameEnginePlayerAccount<PlayerAccount>::PurchaseItemWithRealCurrency(PurchaseRequestPtr);
// Template bodies in a .cpp can be instantiated only where they are visible, so a member missing
// from this list may leave callers in other files with a link error.
template void GameEnginePlayerAccount<PlayerAccount>::OnInAppPurchaseDone(PurchaseRequestPtr);
template void GameEnginePlayerAccount<PlayerAccount>::ValidateReceipt(PurchaseRequestPtr,
                                                                      std::function<void()>);
template void GameEnginePlayerAccount<PlayerAccount>::OnPurchaseValidated(PurchaseRequestPtr, bool,
                                                                          std::function<void()>);
template bool GameEnginePlayerAccount<PlayerAccount>::HasPendingPurchases();
template bool GameEnginePlayerAccount<PlayerAccount>::ProcessPendingPurchases(engine::Component*);
template void GameEnginePlayerAccount<PlayerAccount>::ProcessPendingPurchasesFailed(
    engine::Component*, const playfab::ItemInstance&);
template void GameEnginePlayerAccount<PlayerAccount>::ResetFailedPendingPurchases();

}  // namespace courtrover
