#pragma once

#include <functional>
#include <memory>
#include <string>

namespace courtrover {

struct GameEnginePlayerAccountPurchaseRequest;

// A product of the store's in-app purchase service. Added without the store's data (isAvailable false, no
// texts); the store's answer fills the rest.
struct GameEngineInAppPurchaseProduct {
    // The catalog item id, which is also the store's product id.
    std::string productIdentifier;
    // The store's price with its currency, as price labels show it.
    std::string formattedPrice;
    // The store's title of the product, in the player's language.
    std::string title{};
    // The same text as formattedPrice.
    std::string price{};
    bool isConsumable = true;
    // ISO 4217, as the store gave it.
    std::string currencyCode{};
    // The price as a decimal number in text ("1.99"), so that no binary float ever rounds it.
    std::string priceDecimal{};
    bool isAvailable = false;
};

// What the store gave for a purchase.
struct GameEngineInAppPurchasePurchasedProduct {
    // {"Store":...,"Payload":...}.
    std::string receipt;
    // The store's own product id.
    std::string storeSpecificId;
    std::string isoCurrencyCode;
    // The product's price as the store wrote it, a decimal text ("1.99"): kept as text, so that no binary
    // float ever rounds it.
    std::string localizedPrice;
    // The store's token of this purchase, by which it is confirmed.
    std::string transactionId;
};

// What the account asks of the store bridge (the services' in-app purchase manager). The bridge calls the
// account's OnInAppPurchaseDone when the store has answered a request.
class GameEngineInAppPurchaseBridge {
public:
    virtual ~GameEngineInAppPurchaseBridge() = default;

    // Registers every definition purchasable with real money as a store product and asks the store for
    // those not yet known; connects when not connected.
    virtual void AddAdditionalProducts() = 0;
    // Ends the request's transaction with the store, so that it is not delivered again.
    virtual void ConfirmPurchase(GameEnginePlayerAccountPurchaseRequest& purchaseRequest) = 0;
    // Nothing for an empty id or an unknown product.
    virtual const GameEngineInAppPurchaseProduct* GetProductByIdentifier(
        const std::string& productId) const = 0;
    virtual bool HasFinishedPendingTransactions() const = 0;
    // Replays the first final kept transaction as a new request; onDone when that request has ended.
    virtual void ProcessPendingTransactions(std::function<void()> onDone) = 0;
    // Starts the store purchase of the request's item; false, with a 1039 error in the result, when it
    // cannot.
    virtual bool PurchaseProduct(std::shared_ptr<GameEnginePlayerAccountPurchaseRequest> purchaseRequest) = 0;
};

}  // namespace courtrover
