// Every purchase goes through PurchaseItem: the real-money road (GameEnginePlayerAccountInAppPurchase.cpp),
// a shop offer bought through the server function "ShopPurchase", or a catalog or store item bought with
// virtual currency through the back end's PurchaseItem. Grants by the server function "GrantItem" and the
// event of a failed purchase live here too.

#include <utility>

#include "account/GameEngineItemDefinition.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/GameEnginePlayerAccountPurchaseRequest.h"
#include "account/GameEngineShopPurchaseResult.h"
#include "account/GameEngineStore.h"
#include "account/Items.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountEconomyHooks.h"
#include "account/ServerFunctionRequests.h"
#include "engine/crypto/NewGuid.h"
#include "engine/data/JsonMapping.h"
#include "framework/GameEngineStorage.h"
#include "sdk/playfab/PlayFabEconomy.h"

namespace courtrover {

void GameEnginePlayerAccountPurchaseResult::EnsureEventUID() {
    // An id already set is kept, so repeated calls do not change it. The virtual-currency purchase
    // needs this; the shop purchase takes its id from the server's reply.
    if (!eventUID) eventUID = engine::NewGuid().ToString();
}

AnalyticsInAppPurchaseMetaData AnalyticsInAppPurchaseMetaData::FromShopItem(
    const GameEngineShopItem* shopItem) {
    AnalyticsInAppPurchaseMetaData metaData;
    // No shop item gives the default record.
    if (!shopItem) return metaData;
    metaData.ItemID = shopItem->ItemId;
    if (const ShopItemCustomDataAnalytics* analytics = shopItem->AnalyticsCustomData())
        metaData.Analytics = *analytics;
    if (shopItem->price) metaData.InApp = shopItem->price->purchaseInApp;
    // Computed last, since it reads the fields filled above: an item id, an analytics record with
    // an action id, and an in-app product must all be there.
    metaData.Valid = !metaData.ItemID.empty() && metaData.Analytics &&
                     !metaData.Analytics->ActionId.empty() && !metaData.InApp.empty();
    return metaData;
}

namespace {

using Request = GameEnginePlayerAccountPurchaseRequest;

// Each granted item adds its unit price to what was spent and an owned instance to the result.
void AddGrantedItems(Request& request, const std::vector<playfab::ItemInstance>& items) {
    Items* registry = Items::Instance();
    for (const playfab::ItemInstance& item : items) {
        // The price counts before the definition is looked up, so an item unknown to the registry
        // is still paid for. Two items at 50 and 30, the second unknown, add 80 to spent but one
        // instance to the result.
        request.result.spent += static_cast<int32_t>(item.UnitPrice);
        GameEngineItemDefinition* definition =
            registry ? registry->GetItemDefinitionByID(item.ItemId) : nullptr;
        if (!definition) continue;
        request.result.itemInstances.push_back(definition->AddInstance(item));
    }
}

}  // namespace

template <class T>
void GameEnginePlayerAccount<T>::PurchaseItem(engine::Component* menu, PurchaseRequestPtr purchaseRequest) {
    Request& request = *purchaseRequest;
    request.menu = menu;
    GameEngineStoreItem* storeItem = request.storeItem.get();
    // The order of these tests is the priority between the routes: real money for a store item,
    // real money for an item definition, the shop offer, the store's virtual-currency price, and
    // last the item's own price. Moving one changes how an item with several prices is bought.
    if (storeItem && storeItem->itemDefinition &&
        storeItem->itemDefinition->IsPurchasableWithRealCurrency()) {
        request.itemDefinition = storeItem->itemDefinition;
        return PurchaseItemWithRealCurrency(std::move(purchaseRequest));
    }
    if (request.itemDefinition && request.itemDefinition->IsPurchasableWithRealCurrency())
        return PurchaseItemWithRealCurrency(std::move(purchaseRequest));
    if (request.shopItem && request.shopItem->price) {
        const GameEngineItemPrice& price = *request.shopItem->price;
        // An offer whose price comes from another source than the shop falls through to the tests
        // below.
        if (price.source == GameEngineItemPrice::Source::Shop &&
            (price.purchaseWithVirtualCurrency || price.purchaseWithInApp || price.IsFree()))
            return PurchaseShopItem(std::move(purchaseRequest), true);
    }
    if (storeItem && storeItem->price.purchaseWithVirtualCurrency) {
        request.itemDefinition = storeItem->itemDefinition;
        // The store's price is used here, ahead of the price in the item definition.
        request.price = storeItem->price;
        return PurchaseItemWithVirtualCurrency(std::move(purchaseRequest));
    }
    if (request.itemDefinition && request.itemDefinition->price &&
        (request.itemDefinition->IsPurchasableWithVirtualCurrency() || request.itemDefinition->IsFree())) {
        request.price = request.itemDefinition->price;
        return PurchaseItemWithVirtualCurrency(std::move(purchaseRequest));
    }
    // No route fits. The request still has to end through Done, as otherwise its caller would wait
    // for an answer that never comes.
    request.result.error = FormatError("Item is not purchasable", playfab::PlayFabErrorCode::UnknownError);
    request.Done();
}

template <class T>
void GameEnginePlayerAccount<T>::PurchaseItemWithVirtualCurrency(PurchaseRequestPtr purchaseRequest) {
    Request& request = *purchaseRequest;
    // A copy, because the callbacks below use the price after this function has returned. They
    // hold the shared request for the same reason.
    const GameEngineItemPrice price = request.price.value_or(GameEngineItemPrice{});
    // Checked against the local state first, so a purchase known to be unaffordable costs no call.
    // The server may still refuse, which the failure callback handles.
    if (!request.itemDefinition || !IsItemFundable(price)) {
        request.result.insufficientFunds = InsufficientFunds(price.Currency(), price.purchasePrice);
        return request.Done();
    }
    playfab::PurchaseItemRequest call;
    if (!buildValues.catalogVersion.empty()) call.CatalogVersion = buildValues.catalogVersion;
    call.ItemId = request.itemDefinition->itemID;
    call.VirtualCurrency = price.Currency();
    call.Price = price.purchasePrice;
    // Names the store the price was taken from, when the item came from one.
    if (request.storeItem && request.storeItem->store) call.StoreId = request.storeItem->store->storeID;
    playfab::PurchaseItem(
        Client(), call,
        [this, purchaseRequest, price](const playfab::PurchaseItemResult& answer) {
            Request& done = *purchaseRequest;
            // An answer without items leaves spent and the instances as they were; the economy is
            // reloaded all the same.
            if (answer.Items && !answer.Items->empty()) {
                done.result.EnsureEventUID();
                AddGrantedItems(done, *answer.Items);
            }
            EndGrantedPurchase(purchaseRequest, price.Currency());
        },
        [this, purchaseRequest, price](const playfab::PlayFabError& failure) {
            Request& done = *purchaseRequest;
            // The server's refusal for lack of funds lands in the same field as the local check,
            // so the caller sees one outcome for both, and error stays for other failures.
            if (failure.Error == playfab::PlayFabErrorCode::InsufficientFunds) {
                done.result.insufficientFunds = InsufficientFunds(price.Currency(), price.purchasePrice);
            } else {
                done.result.error = FormatError(failure);
            }
            done.Done();
        });
}

template <class T>
void GameEnginePlayerAccount<T>::EndGrantedPurchase(PurchaseRequestPtr purchaseRequest,
                                                    const std::string& currency) {
    const Request& request = *purchaseRequest;
    const int32_t spent = request.result.spent;
    // Takes the cost off at once, so the balance is right before the reload answers: 200 with 80
    // spent shows 120. With nothing spent, as for a free item, the balance is not touched.
    if (spent > 0) SetLocalVirtualCurrencyBalance(currency, GetVirtualCurrencyBalance(currency) - spent);
    // The shop offer's id comes before the item definition's; with neither, the event carries an
    // empty text.
    const std::string item = request.shopItem         ? request.shopItem->ItemId
                             : request.itemDefinition ? request.itemDefinition->itemID
                                                      : std::string();
    // Raised after the local balance has changed and before the reload starts, so listeners read
    // the reduced balance.
    onPurchaseGranted.Raise(item, currency, spent);
    // The back end's numbers replace the local ones; the purchase stands whatever the reload gives.
    UpdateUserEconomy(
        userProfile,
        [purchaseRequest](const playfab::GetPlayerCombinedInfoResult&) { purchaseRequest->Done(); },
        [purchaseRequest](const playfab::PlayFabError&) { purchaseRequest->Done(); });
}

template <class T>
void GameEnginePlayerAccount<T>::PurchaseShopItem(PurchaseRequestPtr purchaseRequest, bool allowInAppInvoke) {
    // Expects request.shopItem to be set; PurchaseItem tests it before coming here. An offer that
    // needs an in-app payment passes through twice: first with allowInAppInvoke true, which starts
    // the payment, then with false to collect the items.
    Request& request = *purchaseRequest;
    const GameEngineShopItem& shopItem = *request.shopItem;
    const GameEngineItemPrice price = shopItem.price.value_or(GameEngineItemPrice{});
    if (!IsItemFundable(price)) {
        request.result.insufficientFunds = InsufficientFunds(price.Currency(), price.purchasePrice);
        return request.Done();
    }
    // The error must be in the result before Done runs, since Done is what hands the result on.
    if (ErrorIfNotLoggedIn("PurchaseShopItem", [&request](const GameEnginePlayerAccountError& error) {
            request.result.error = error;
        }))
        return request.Done();
    ShopPurchaseArguments arguments;
    arguments.Store = shopItem.storeID;
    // The offer refers to its shop weakly; if the shop is gone, the request goes out without its
    // name.
    if (const auto shop = shopItem.shop.lock()) arguments.Shop = shop->Name;
    arguments.UID = shopItem.UID;
    arguments.Price = price;
    // Holds the request by shared pointer, so it can be copied into the reply callback and used
    // there after this function has returned.
    const auto fail = [this, purchaseRequest](const std::string& message, int32_t code) {
        purchaseRequest->result.error = FormatError(message, code);
        purchaseRequest->Done();
    };
    ExecuteTyped(
        ServerFunctions::ShopPurchase, arguments,
        [this, purchaseRequest, price, allowInAppInvoke, fail](const GameEngineShopPurchaseResult& reply) {
            Request& done = *purchaseRequest;
            const std::string invalid = "Invalid shop item " + done.shopItem->UID;
            // The reply is read in a fixed order: lack of funds, then a payment still owed, then
            // the items. The items are looked at only when neither flag is set.
            if (reply.InsufficientFunds) {
                done.result.insufficientFunds = InsufficientFunds(price.Currency(), price.purchasePrice);
                return done.Done();
            }
            if (reply.RequiresInApp) {
                // This is the second pass: the product was paid, yet the server still asks for
                // payment. Ending here keeps the player from being sent to the store again and
                // again.
                if (!allowInAppInvoke)
                    return fail("Purchase failed or cancelled", playfab::PlayFabErrorCode::PurchaseFailed);
                Items* registry = Items::Instance();
                // The offer's in-app product is itself an item in the registry, found under the
                // product's id.
                GameEngineItemDefinition* product =
                    registry ? registry->GetItemDefinitionByID(price.purchaseInApp) : nullptr;
                if (!product) return fail(invalid, playfab::PlayFabErrorCode::ItemNotFound);
                // The payment gets its own request, so its result stays apart from the offer's.
                // The outer request remains open until the inner one reports back.
                auto inner = std::make_shared<Request>();
                inner->itemDefinition = product;
                inner->shop = done.shop;
                inner->shopItem = done.shopItem;
                inner->analytics = AnalyticsInAppPurchaseMetaData::FromShopItem(done.shopItem.get());
                // Captures the outer request, which keeps it alive for as long as the payment
                // takes.
                inner->onDone = [this, purchaseRequest](Request& paid) {
                    Request& outer = *purchaseRequest;
                    if (paid.result.error) {
                        outer.result.error = paid.result.error;
                        // Passed on with the error, because WritePurchaseFailedEvent writes
                        // nothing for a purchase the player cancelled.
                        outer.result.userCancelled = paid.result.userCancelled;
                        return outer.Done();
                    }
                    // A lack of funds reported for the payment is not one for the offer's own
                    // price, so the outer request ends with a general purchase failure.
                    if (paid.result.insufficientFunds) {
                        outer.result.error = FormatError("Purchase failed or cancelled",
                                                         playfab::PlayFabErrorCode::PurchaseFailed);
                        return outer.Done();
                    }
                    // The in-app product is paid: the offer is asked for again, now without a second store
                    // purchase.
                    PurchaseShopItem(purchaseRequest, false);
                };
                // The inner request carries the shop item as well, but PurchaseItem tests the item
                // definition for real money before it looks at the shop offer. A product sold for
                // real money therefore goes to the store and does not come back into
                // PurchaseShopItem.
                return PurchaseItem(done.menu.Get(), std::move(inner));
            }
            // Neither flag and no items: the server did not grant the offer, so it is reported as
            // invalid by its UID.
            if (!reply.Items || reply.Items->empty())
                return fail(invalid, playfab::PlayFabErrorCode::ItemNotFound);
            done.result.eventUID = reply.EventUID;
            AddGrantedItems(done, *reply.Items);
            // Only an offer that already has a purchase limit takes the new count; one without a
            // limit stays without.
            if (done.shopItem->PurchasesLeft) done.shopItem->PurchasesLeft = reply.PurchasesLeft;
            EndGrantedPurchase(purchaseRequest, price.Currency());
        },
        [purchaseRequest](const GameEnginePlayerAccountErrorExecute& error) {
            purchaseRequest->result.error = error;
            purchaseRequest->Done();
        });
}

template <class T>
void GameEnginePlayerAccount<T>::GrantItem(PurchaseRequestPtr purchaseRequest, std::function<void()> onDone) {
    // The outcome goes into the request's result and the end is told through onDone. The request's
    // own Done is not called here, so ending the request is left to the caller. An empty onDone is
    // allowed.
    const auto done = [onDone] {
        if (onDone) onDone();
    };
    const AccountErrorCallback refused = [&](const GameEnginePlayerAccountError& error) {
        purchaseRequest->result.error = error;
    };
    if (ErrorOnInvalidState(ServerFunctions::GrantItem.name, refused)) return done();
    Items* registry = Items::Instance();
    const std::string productId = purchaseRequest->product ? purchaseRequest->product->productIdentifier : "";
    // The store's product identifier serves as the item id for the lookup.
    GameEngineItemDefinition* definition = registry ? registry->GetItemDefinitionByID(productId) : nullptr;
    if (!definition) {
        purchaseRequest->result.error = FormatError("No item for the store product '" + productId + "'",
                                                    playfab::PlayFabErrorCode::ItemNotFound);
        return done();
    }
    // Copied out, so the callbacks need not hold on to the definition pointer.
    const std::string itemID = definition->itemID;
    ExecuteTyped(
        ServerFunctions::GrantItem, GrantItemRequest{itemID},
        [this, purchaseRequest, itemID, done](const engine::Json& merged) {
            const auto granted = merged.find("GrantedItems");
            // A missing key, another type and an empty array are treated alike, as nothing
            // granted.
            if (granted != merged.end() && granted->is_array() && !granted->empty()) {
                const engine::Json& first = granted->front();
                // For an element that is not an object, end() stands in for "not found", so the
                // test below covers both cases.
                const auto id = first.is_object() ? first.find("ItemInstanceID") : first.end();
                Items* items = Items::Instance();
                if (id != first.end() && id->is_string() && items) {
                    // The instance is looked up, not created. If the registry does not give one
                    // for this id, itemInstances stays as it was and no event is written.
                    if (auto instance = items->GetItemInstanceByID(id->get<std::string>()))
                        purchaseRequest->result.itemInstances.push_back(std::move(instance));
                }
            } else {
                // A grant without an item is recorded as a client error event, but result.error is
                // not set, so the caller sees it only by the empty itemInstances.
                WriteClientErrorEvent("No item instance returned on grant item",
                                      engine::Json{{"ItemID", itemID}});
            }
            done();
        },
        [purchaseRequest, done](const GameEnginePlayerAccountErrorExecute& error) {
            purchaseRequest->result.error = error;
            done();
        });
}

template <class T>
void GameEnginePlayerAccount<T>::WritePurchaseFailedEvent(
    const GameEnginePlayerAccountPurchaseRequest& purchaseRequest) {
    // A purchase the player cancelled is not a failure, and without a valid account state no event
    // is written.
    if (ErrorOnInvalidState() || purchaseRequest.result.userCancelled) return;
    engine::Json body = engine::Json::object();
    if (purchaseRequest.product) {
        body["StoreItem"] = purchaseRequest.product->productIdentifier;
        body["Item"] = purchaseRequest.product->productIdentifier;
    }
    // The key is present in either case, with null when the request carries no error.
    body["Error"] = purchaseRequest.result.error ? engine::Json(purchaseRequest.result.error->errorMessage)
                                                 : engine::Json(nullptr);
    const GameEngineStorage* storage = GameEngineStorage::Instance();
    // Without a storage instance the session time is given as 0.
    body["SessionTime"] = storage ? storage->playedSecondsSession() : 0;
    body["GameVersion"] = buildValues.gameVersion;
    body["BundleVersion"] = buildValues.bundleVersionCode;
    // The hook is optional and gets the body last, when the other fields are filled in.
    if (const auto& addLocation = PlayerAccountEconomyHooks::Current().addMenuLocationData) addLocation(body);
    WritePlayerEvent("player_purchase_failed", body);
}

// The members this file defines, for the game's account.
template void GameEnginePlayerAccount<PlayerAccount>::PurchaseItem(engine::Component*, PurchaseRequestPtr);
// The template bodies are in a .cpp, so a member added here needs its own line in this list, or
// calls to it from other source files fail to link.
template void GameEnginePlayerAccount<PlayerAccount>::PurchaseItemWithVirtualCurrency(PurchaseRequestPtr);
template void GameEnginePlayerAccount<PlayerAccount>::PurchaseShopItem(PurchaseRequestPtr, bool);
template void GameEnginePlayerAccount<PlayerAccount>::EndGrantedPurchase(PurchaseRequestPtr,
                                                                         const std::string&);
template void GameEnginePlayerAccount<PlayerAccount>::GrantItem(PurchaseRequestPtr, std::function<void()>);
template void GameEnginePlayerAccount<PlayerAccount>::WritePurchaseFailedEvent(
    const GameEnginePlayerAccountPurchaseRequest&);

}  // namespace courtrover
