#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/store/BillingService.h"
#include "signing/RsaSigning.h"

namespace store {

// How the next purchase goes.
struct PurchaseOutcome {
    enum class Kind { Succeed, Cancel, Fail, PendingThenSucceed };
    Kind kind = Kind::Succeed;
    // Seconds until the store answers.
    double delaySeconds = 0.5;
    // For PendingThenSucceed: seconds the purchase stays pending before it becomes final.
    double pendingSeconds = 2;
    // For Fail.
    std::string message = "Payment declined";
    FailureReason reason = FailureReason::PaymentDeclined;
};

struct LocalBillingOptions {
    std::string packageName = "com.tallpine.courtrover";
    std::vector<Product> products;
    // False: the store answers every connection as unavailable.
    bool available = true;
    // Seconds until a connection or a products query is answered.
    double answerDelaySeconds = 0.2;
};

// The products a sheet of the store stand-in sells: a JSON array of {"id", "isoCurrencyCode",
// "localizedPrice", "formattedPrice"} and an optional "title", every field a text, ids unique and not empty.
// Nothing, with the fault in problem, for anything else: a run without its products would show its shop
// without prices.
std::optional<std::vector<Product>> ReadProductSheet(std::string_view text, std::string& problem);

// The store stand-in of local runs and tests: it sells its products, answers purchases after a delay as the
// script says (success, cancel, failure, pending then final), signs each receipt with a key pair of its own
// made when it starts (RSA-2048, SHA-256) and delivers unconfirmed purchases again at every connection and
// when asked. The public key is what a back end trusts to validate its receipts; the private key never
// leaves the object.
class LocalBillingService final : public BillingService {
public:
    // Asks the player how a purchase goes, as the store's own sheet would, and answers once; false when it
    // cannot ask, and the purchase goes as it would without a sheet.
    using PurchaseSheet =
        std::function<bool(const std::string& productId, std::function<void(PurchaseOutcome::Kind)> answer)>;

    // Nothing when no key pair can be made.
    static std::unique_ptr<LocalBillingService> Create(LocalBillingOptions options);

    std::string PublicKeyPem() const { return keys_.PublicKeyPem(); }
    const LocalBillingOptions& Options() const { return options_; }
    void SetProducts(std::vector<Product> products) { options_.products = std::move(products); }
    // The outcomes of the next purchases, in order; a purchase without one asks the sheet, and without a
    // sheet succeeds.
    void ScriptPurchase(PurchaseOutcome outcome) { script_.push_back(std::move(outcome)); }
    void SetPurchaseSheet(PurchaseSheet sheet) { sheet_ = std::move(sheet); }
    // Every purchase not yet confirmed is delivered again (as the store does when the app comes back).
    void RedeliverUnconfirmed(double delaySeconds = 0.1);
    // Purchases made and not confirmed, in the order made.
    const std::vector<Purchase>& Unconfirmed() const { return unconfirmed_; }
    const std::vector<std::string>& ConfirmedTokens() const { return confirmed_; }

    // The receipt of purchase data as this store writes and signs it; tests also sign altered data with it.
    std::string SignedReceipt(const std::string& purchaseData) const;
    std::string PurchaseData(const Purchase& purchase) const;

    void Connect(BillingListener* listener) override;
    bool IsConnected() const override { return connected_; }
    void Disconnect() override;
    void QueryProducts(const std::vector<std::string>& productIds) override;
    void Buy(const std::string& productId) override;
    void Confirm(const std::string& purchaseToken) override;
    void Poll(double nowSeconds) override;

private:
    LocalBillingService(LocalBillingOptions options, courtrover::signing::RsaKeyPair keys);
    void At(double delaySeconds, std::function<void()> answer);
    const Product* FindProduct(const std::string& id) const;
    store::Purchase Signed(store::Purchase purchase) const;
    // The purchase goes as the outcome says, from now.
    void Settle(const std::string& productId, const PurchaseOutcome& outcome);

    struct Due {
        double at;
        std::function<void()> answer;
    };

    LocalBillingOptions options_;
    courtrover::signing::RsaKeyPair keys_;
    BillingListener* listener_ = nullptr;
    bool connected_ = false;
    double now_ = 0;
    std::deque<Due> due_;
    std::deque<PurchaseOutcome> script_;
    PurchaseSheet sheet_;
    std::vector<store::Purchase> unconfirmed_;
    std::vector<std::string> confirmed_;
    int64_t orders_ = 0;
};

}  // namespace store
