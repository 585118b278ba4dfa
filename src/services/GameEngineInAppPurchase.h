#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "account/GameEngineInAppPurchaseBridge.h"
#include "framework/GameEngineSingleton.h"
#include "sdk/store/BillingService.h"

namespace courtrover {

class GameEngineItemDefinition;

// The store bridge: keeps the store products of the catalog's real-money items, runs the account's store
// purchases through the billing service, and keeps what the store delivers without a request waiting for
// it (an interrupted purchase) until the main menu replays it. Answers reach the account on the main
// thread, from the service's poll in Update.
class GameEngineInAppPurchase : public GameEngineSingleton<GameEngineInAppPurchase>,
                                public GameEngineInAppPurchaseBridge,
                                public store::BillingListener {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // The store's billing service; none in a build without store.
    void SetBillingService(std::shared_ptr<store::BillingService> billing);
    bool IsConnected() const { return billing_ && billing_->IsConnected(); }
    // Requests the store is working on, and store purchases kept without a request.
    const std::vector<std::shared_ptr<GameEnginePlayerAccountPurchaseRequest>>& ActiveRequests() const {
        return active_;
    }
    const std::vector<store::Purchase>& PendingTransactions() const { return kept_; }
    // Every product, available or not, in the order added.
    const std::vector<GameEngineInAppPurchaseProduct>& AvailableProducts() const { return products_; }

    // An unavailable consumable product of the item, unless one with its id is there.
    void AddProduct(const GameEngineItemDefinition& item);
    // Fills the products the store returned with its texts and tells the promotions that prices are ready.
    void RegisterFetchedProducts(const std::vector<store::Product>& fetched);
    // A product with the id exists, with the store's data or not.
    bool isProductAvailable(const std::string& productId) const;
    // A product with the id exists and the store has returned its data.
    bool isProductReadyForPurchase(const std::string& productId) const;
    // How often the product was bought on this device ("PurchaseCount_" + id [+ "_" + appendix]).
    int32_t GetProductPurchaseCount(const std::string& productId, const std::string& appendix = {}) const;
    void IncProductPurchaseCount(const std::string& productId, const std::string& appendix = {});

    // The player's text of a store failure.
    static const char* PurchaseFailureToString(store::FailureReason reason);
    // The price text from its first digit up to its last digit and at most one character after it, without
    // the white space that ends it; a text without digits as it is.
    static std::string StripCharacters(std::string_view text);
    // Prices in currency C read as the stripped number and " C" where the store's own symbol is not drawn
    // by the game's fonts.
    static void AdjustCurrencySymbol(GameEngineInAppPurchaseProduct& product, std::string_view currency);

    // ---- GameEngineInAppPurchaseBridge ----
    void AddAdditionalProducts() override;
    void ConfirmPurchase(GameEnginePlayerAccountPurchaseRequest& purchaseRequest) override;
    const GameEngineInAppPurchaseProduct* GetProductByIdentifier(const std::string& productId) const override;
    bool HasFinishedPendingTransactions() const override;
    void ProcessPendingTransactions(std::function<void()> onDone) override;
    bool PurchaseProduct(std::shared_ptr<GameEnginePlayerAccountPurchaseRequest> purchaseRequest) override;

    // ---- store::BillingListener ----
    void OnConnected(bool available) override;
    void OnProductsAvailable(const std::vector<store::Product>& products) override;
    void OnPurchaseUpdated(const store::Purchase& purchase) override;
    void OnPurchaseFailed(const store::PurchaseFailure& failure) override;

    void Update() override;
    void OnDestroy() override;

private:
    GameEngineInAppPurchaseProduct* FindProduct(const std::string& productId);
    void QueryProducts(bool onlyMissing);
    GameEngineInAppPurchasePurchasedProduct PurchasedProduct(const store::Purchase& purchase) const;
    void Fail(GameEnginePlayerAccountPurchaseRequest& request, const std::string& message,
              int32_t code = 1039) const;

    std::shared_ptr<store::BillingService> billing_;
    bool connecting_ = false;
    std::vector<GameEngineInAppPurchaseProduct> products_;
    std::vector<std::shared_ptr<GameEnginePlayerAccountPurchaseRequest>> active_;
    std::vector<store::Purchase> kept_;
};

}  // namespace courtrover
