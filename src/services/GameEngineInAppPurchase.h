#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/GameEngineInAppPurchaseBridge.h"
#include "framework/GameEngineSingleton.h"
#include "sdk/store/BillingService.h"

namespace courtrover {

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
    struct KnownProduct {
        GameEngineInAppPurchaseProduct product;
        store::Product store;
    };

    void QueryMissingProducts();
    GameEngineInAppPurchasePurchasedProduct PurchasedProduct(const store::Purchase& purchase) const;
    void Fail(GameEnginePlayerAccountPurchaseRequest& request, const std::string& message) const;

    std::shared_ptr<store::BillingService> billing_;
    bool connecting_ = false;
    // Definitions purchasable with real money, in the order registered.
    std::vector<std::string> registered_;
    std::map<std::string, KnownProduct> products_;
    std::vector<std::shared_ptr<GameEnginePlayerAccountPurchaseRequest>> active_;
    std::vector<store::Purchase> kept_;
};

}  // namespace courtrover
