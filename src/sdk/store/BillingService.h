#pragma once

// The store's in-app billing service as the game sees it: products with their prices, purchases answered
// with a signed receipt, and confirmation. A purchase that is never confirmed is delivered again, so that an
// interrupted purchase is finished later.

#include <cstdint>
#include <string>
#include <vector>

namespace store {

struct Product {
    std::string id;
    // ISO 4217 ("USD").
    std::string isoCurrencyCode;
    // The price as a decimal text ("1.99").
    std::string localizedPrice;
    // The price as the store shows it ("$1.99").
    std::string formattedPrice;
    // The store's own title of the product, in the player's language.
    std::string title{};
};

// As the store writes it into the purchase data.
enum class PurchaseState : int32_t { Purchased = 0, Cancelled = 1, Pending = 2 };

struct Purchase {
    std::string productId;
    std::string orderId;
    // The purchase's own token: how it is confirmed and how the back end knows it was used.
    std::string purchaseToken;
    int64_t purchaseTimeMs = 0;
    PurchaseState state = PurchaseState::Purchased;
    // {"Store":"GooglePlay","Payload":"{\"json\":...,\"signature\":...}"}: the purchase data exactly as
    // signed and its signature.
    std::string receipt;
};

// Why the store did not sell, with the store's own numbers.
enum class FailureReason : int32_t {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7
};

// "PaymentDeclined"; "Unknown" for a number the store has no name for.
const char* FailureReasonName(FailureReason reason);

struct PurchaseFailure {
    std::string productId;
    FailureReason reason = FailureReason::PaymentDeclined;
    std::string message;
};

// Where the service's answers arrive, on the thread that polls it.
class BillingListener {
public:
    virtual ~BillingListener() = default;
    virtual void OnConnected(bool available) = 0;
    // The answer to a products query: those of the asked ids the store sells.
    virtual void OnProductsAvailable(const std::vector<Product>& products) = 0;
    // A new purchase, its final state after a pending one, or one delivered again because it is not
    // confirmed yet.
    virtual void OnPurchaseUpdated(const Purchase& purchase) = 0;
    virtual void OnPurchaseFailed(const PurchaseFailure& failure) = 0;
};

class BillingService {
public:
    virtual ~BillingService() = default;

    // Answers OnConnected, then delivers every purchase not yet confirmed.
    virtual void Connect(BillingListener* listener) = 0;
    virtual bool IsConnected() const = 0;
    // No answer reaches the listener any more; a later Connect starts again.
    virtual void Disconnect() = 0;
    virtual void QueryProducts(const std::vector<std::string>& productIds) = 0;
    virtual void Buy(const std::string& productId) = 0;
    // The purchase is done with: never delivered again.
    virtual void Confirm(const std::string& purchaseToken) = 0;
    // Delivers the answers that are due at this time (seconds on the caller's clock).
    virtual void Poll(double nowSeconds) = 0;
};

}  // namespace store
