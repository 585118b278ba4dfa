#include "services/GameEngineInAppPurchase.h"

#include <algorithm>
#include <utility>

#include "account/GameEngineItemDefinition.h"
#include "account/GameEnginePlayerAccountPurchaseRequest.h"
#include "account/Items.h"
#include "account/PlayerAccount.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/playfab/PlayFabError.h"

namespace courtrover {

namespace {

using Request = GameEnginePlayerAccountPurchaseRequest;

const std::string& ProductIdOf(const Request& request) {
    static const std::string kNone;
    if (request.product) return request.product->productIdentifier;
    return request.itemDefinition ? request.itemDefinition->itemID : kNone;
}

}  // namespace

void GameEngineInAppPurchase::SetBillingService(std::shared_ptr<store::BillingService> billing) {
    if (billing_) billing_->Disconnect();
    billing_ = std::move(billing);
    connecting_ = false;
}

void GameEngineInAppPurchase::OnDestroy() {
    // The service may outlive the bridge; it must not call back into a destroyed one.
    if (billing_) billing_->Disconnect();
}

void GameEngineInAppPurchase::Update() {
    if (billing_) billing_->Poll(engine::Time::RealtimeSinceStartupAsDouble());
}

void GameEngineInAppPurchase::AddAdditionalProducts() {
    if (Items* registry = Items::Instance()) {
        for (const auto& item : registry->items) {
            if (!item->IsPurchasableWithRealCurrency()) continue;
            if (std::find(registered_.begin(), registered_.end(), item->itemID) == registered_.end())
                registered_.push_back(item->itemID);
        }
    }
    if (!billing_) return;
    if (!billing_->IsConnected()) {
        if (!connecting_) {
            connecting_ = true;
            billing_->Connect(this);
        }
        return;
    }
    QueryMissingProducts();
}

void GameEngineInAppPurchase::QueryMissingProducts() {
    std::vector<std::string> missing;
    for (const std::string& id : registered_)
        if (!products_.contains(id)) missing.push_back(id);
    if (!missing.empty()) billing_->QueryProducts(missing);
}

void GameEngineInAppPurchase::OnConnected(bool available) {
    connecting_ = false;
    if (!available) {
        engine::Log::Warning("GameEngineInAppPurchase: the store is not available");
        return;
    }
    QueryMissingProducts();
}

void GameEngineInAppPurchase::OnProductsAvailable(const std::vector<store::Product>& products) {
    for (const store::Product& product : products)
        products_.insert_or_assign(product.id, KnownProduct{{product.id, product.formattedPrice}, product});
}

const GameEngineInAppPurchaseProduct* GameEngineInAppPurchase::GetProductByIdentifier(
    const std::string& productId) const {
    if (productId.empty()) return nullptr;
    const auto found = products_.find(productId);
    return found == products_.end() ? nullptr : &found->second.product;
}

void GameEngineInAppPurchase::Fail(Request& request, const std::string& message) const {
    if (PlayerAccount* account = PlayerAccount::Instance())
        request.result.error = account->FormatError(message, playfab::PlayFabErrorCode::UnknownError);
}

bool GameEngineInAppPurchase::PurchaseProduct(std::shared_ptr<Request> purchaseRequest) {
    Request& request = *purchaseRequest;
    const std::string productId = request.itemDefinition ? request.itemDefinition->itemID : std::string();
    const GameEngineInAppPurchaseProduct* product = GetProductByIdentifier(productId);
    if (!product) {
        Fail(request, "PRODUCT NOT AVAILABLE");
        return false;
    }
    if (!IsConnected()) {
        Fail(request, "PURCHASES NOT POSSIBLE");
        return false;
    }
    const bool busy = std::any_of(active_.begin(), active_.end(),
                                  [&](const auto& other) { return ProductIdOf(*other) == productId; }) ||
                      std::any_of(kept_.begin(), kept_.end(),
                                  [&](const store::Purchase& kept) { return kept.productId == productId; });
    if (busy) {
        Fail(request, "A PURCHASE OF THIS PRODUCT IS STILL PENDING");
        return false;
    }
    request.product = *product;
    active_.push_back(std::move(purchaseRequest));
    billing_->Buy(productId);
    return true;
}

GameEngineInAppPurchasePurchasedProduct GameEngineInAppPurchase::PurchasedProduct(
    const store::Purchase& purchase) const {
    GameEngineInAppPurchasePurchasedProduct purchased;
    purchased.receipt = purchase.receipt;
    purchased.storeSpecificId = purchase.productId;
    purchased.transactionId = purchase.purchaseToken;
    if (const auto found = products_.find(purchase.productId); found != products_.end()) {
        purchased.isoCurrencyCode = found->second.store.isoCurrencyCode;
        purchased.localizedPrice = found->second.store.localizedPrice;
    }
    return purchased;
}

void GameEngineInAppPurchase::OnPurchaseUpdated(const store::Purchase& purchase) {
    // A receipt the store still marks as pending is no purchase yet.
    if (purchase.state == store::PurchaseState::Pending) return;
    const auto tokenOf = [](const Request& request) {
        return request.result.purchasedProduct ? request.result.purchasedProduct->transactionId
                                               : std::string();
    };
    // The request waiting for this product hears of it once; the same purchase again (also a delivery of a
    // request's transaction that stayed unconfirmed) is kept for the main menu to replay.
    const auto waiting = std::find_if(active_.begin(), active_.end(), [&](const auto& active) {
        return !active->result.purchasedProduct && ProductIdOf(*active) == purchase.productId;
    });
    if (waiting == active_.end()) {
        const bool replaying = std::any_of(active_.begin(), active_.end(), [&](const auto& active) {
            return active->isProcessing && tokenOf(*active) == purchase.purchaseToken;
        });
        const bool known = std::any_of(kept_.begin(), kept_.end(), [&](const store::Purchase& kept) {
            return kept.purchaseToken == purchase.purchaseToken;
        });
        if (!replaying && !known) kept_.push_back(purchase);
        return;
    }
    const std::shared_ptr<Request> answered = *waiting;
    answered->result.purchasedProduct = PurchasedProduct(purchase);
    answered->isProcessing = true;
    if (PlayerAccount* account = PlayerAccount::Instance()) account->OnInAppPurchaseDone(answered);
}

void GameEngineInAppPurchase::OnPurchaseFailed(const store::PurchaseFailure& failure) {
    const auto request = std::find_if(active_.begin(), active_.end(), [&](const auto& active) {
        return ProductIdOf(*active) == failure.productId;
    });
    if (request == active_.end()) return;
    const std::shared_ptr<Request> failed = *request;
    active_.erase(request);
    PlayerAccount* account = PlayerAccount::Instance();
    if (!account) return;
    if (failure.reason == store::FailureReason::UserCancelled) {
        failed->result.error =
            account->FormatError(failure.message, playfab::PlayFabErrorCode::UserCancelled);
        failed->result.userCancelled = true;
    } else {
        failed->result.error = account->FormatError(failure.message, playfab::PlayFabErrorCode::UnknownError);
    }
    account->OnInAppPurchaseDone(failed);
}

void GameEngineInAppPurchase::ConfirmPurchase(Request& purchaseRequest) {
    purchaseRequest.isProcessing = false;
    const std::string token = purchaseRequest.result.purchasedProduct
                                  ? purchaseRequest.result.purchasedProduct->transactionId
                                  : std::string();
    // Also the request of a transaction that stayed unconfirmed and is now finished by its replay.
    std::erase_if(active_, [&](const auto& active) {
        return active.get() == &purchaseRequest || (!token.empty() && active->result.purchasedProduct &&
                                                    active->result.purchasedProduct->transactionId == token);
    });
    std::erase_if(kept_, [&](const store::Purchase& kept) { return kept.purchaseToken == token; });
    if (billing_ && billing_->IsConnected() && !token.empty()) billing_->Confirm(token);
}

bool GameEngineInAppPurchase::HasFinishedPendingTransactions() const {
    return !kept_.empty();
}

void GameEngineInAppPurchase::ProcessPendingTransactions(std::function<void()> onDone) {
    const auto done = [onDone] {
        if (onDone) onDone();
    };
    if (kept_.empty()) return done();
    // Taken off the list: one that stays unconfirmed comes back with the store's next delivery, not at once.
    const store::Purchase purchase = kept_.front();
    kept_.erase(kept_.begin());
    const GameEngineInAppPurchaseProduct* product = GetProductByIdentifier(purchase.productId);
    PlayerAccount* account = PlayerAccount::Instance();
    if (!product || !account) {
        if (billing_ && billing_->IsConnected()) billing_->Confirm(purchase.purchaseToken);
        return done();
    }
    auto request = std::make_shared<Request>();
    request->product = *product;
    if (Items* registry = Items::Instance())
        request->itemDefinition = registry->GetItemDefinitionByID(purchase.productId);
    request->result.purchasedProduct = PurchasedProduct(purchase);
    request->isProcessing = true;
    request->onDone = [this, done](Request& ended) {
        std::erase_if(active_, [&](const auto& active) { return active.get() == &ended; });
        done();
    };
    active_.push_back(request);
    account->OnInAppPurchaseDone(request);
}

}  // namespace courtrover
