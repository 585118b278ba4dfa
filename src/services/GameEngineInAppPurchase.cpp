/*
 * Connects the item catalog, the player's account and the store's billing service. Catalog items
 * become products without store data, a connection to the store leads to a query, and its answer
 * fills in texts and prices. A purchase request waits in active_ until the store answers; a
 * purchase that no request is waiting for goes to kept_ and is replayed later through the same
 * account call. Requests are matched to store answers by product id, and finished purchases by
 * their token. ConfirmPurchase ends both paths by clearing the lists and telling the store.
 */
#include "services/GameEngineInAppPurchase.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "account/GameEngineItemDefinition.h"
#include "account/GameEnginePlayerAccountPurchaseRequest.h"
#include "account/Items.h"
#include "account/PlayerAccount.h"
#include "analytics/GameEngineAnalytics.h"
#include "collection/PromotionManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/GameEngineStorage.h"
#include "sdk/playfab/PlayFabError.h"

namespace courtrover {

namespace {

using Request = GameEnginePlayerAccountPurchaseRequest;

// The store's symbols of these currencies are not in the game's fonts.
constexpr std::array<std::string_view, 5> kSpelledOutCurrencies = {"RUB", "BDT", "INR", "PHP", "THB"};

// The product copied into the request wins over the item definition. A request with neither yields
// an empty id, and the static string keeps the returned reference valid in that case.
const std::string& ProductIdOf(const Request& request) {
    static const std::string kNone;
    if (request.product) return request.product->productIdentifier;
    return request.itemDefinition ? request.itemDefinition->itemID : kNone;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Bytes of the UTF-8 character that starts with the byte; 1 for a stray continuation byte.
size_t CharacterLength(unsigned char lead) {
    // The lead byte gives the length: 0xE2, the first byte of the euro sign, lies between 0xE0 and
    // 0xF0 and gives 3.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Bytes of the white space character the text ends with (no-break and typographic spaces too); 0 for none.
size_t TrailingSpaceLength(std::string_view text) {
    static constexpr std::array<std::string_view, 19> kWide = {
        "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81",
        "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86",
        "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8",
        "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"};
    if (text.empty()) return 0;
    if (std::string_view(" \t\n\v\f\r").find(text.back()) != std::string_view::npos) return 1;
    // Whole sequences are compared because a last byte alone proves nothing: 0xA0 ends the
    // no-break space C2 A0 but also the letter à, C3 A0.
    for (std::string_view space : kWide)
        if (text.ends_with(space)) return space.size();
    return 0;
}

std::string PurchaseCountKey(const std::string& productId, const std::string& appendix) {
    // Product "gems" gives "PurchaseCount_gems", and with the appendix "sale"
    // "PurchaseCount_gems_sale". The counts are stored under these keys, so changing the format
    // would orphan those already saved.
    return "PurchaseCount_" + productId + (appendix.empty() ? std::string() : "_" + appendix);
}

}  // namespace

const char* GameEngineInAppPurchase::PurchaseFailureToString(store::FailureReason reason) {
    using store::FailureReason;
    switch (reason) {
        case FailureReason::PurchasingUnavailable:
            return "PURCHASES NOT POSSIBLE";
        case FailureReason::ExistingPurchasePending:
            return "A PURCHASE OF THIS PRODUCT IS STILL PENDING";
        case FailureReason::ProductUnavailable:
            return "PRODUCT NOT AVAILABLE";
        case FailureReason::SignatureInvalid:
            return "SIGNATURE INVALID";
        case FailureReason::UserCancelled:
            return "CANCELLED";
        case FailureReason::PaymentDeclined:
            return "PAYMENT DECLINED";
        case FailureReason::DuplicateTransaction:
            return "DUPLICATE TRANSACTION";
        case FailureReason::Unknown:
            break;
    }
    // Reached for Unknown and for a value outside the enumeration, so the result is never null.
    return "UNKNOWN ERROR";
}

std::string GameEngineInAppPurchase::StripCharacters(std::string_view text) {
    const auto first = std::find_if(text.begin(), text.end(), IsDigit);
    if (first == text.end()) return std::string(text);
    const size_t start = static_cast<size_t>(first - text.begin());
    // A digit was found above, so this cannot be npos; with a single digit, first and last are the
    // same position.
    const size_t last = text.find_last_of("0123456789");
    // Keeps one character after the number: a currency's dot ("руб.") belongs to it.
    size_t end = last + 1;
    if (end < text.size())
        end = std::min(text.size(), end + CharacterLength(static_cast<unsigned char>(text[end])));
    // For "RUB 1 299,50 ₽" the range runs from the 1 to the space after the final 0. The loop
    // below then removes that space and leaves "1 299,50".
    std::string_view kept = text.substr(start, end - start);
    // Repeats for several spaces in a row, and stops at the number's last digit at the latest.
    while (const size_t space = TrailingSpaceLength(kept))
        kept.remove_suffix(space);
    return std::string(kept);
}

void GameEngineInAppPurchase::AdjustCurrencySymbol(GameEngineInAppPurchaseProduct& product,
                                                   std::string_view currency) {
    std::string code = product.currencyCode;
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // Only the product's code was put in upper case, so the currency passed in must already be.
    if (code != currency) return;
    // With INR, "₹ 499.00" becomes "499.00 INR". An empty text stays empty instead of turning into
    // a bare currency code.
    for (std::string* text : {&product.price, &product.formattedPrice})
        if (!text->empty()) *text = StripCharacters(*text) + " " + std::string(currency);
}

void GameEngineInAppPurchase::SetBillingService(std::shared_ptr<store::BillingService> billing) {
    // The old service is disconnected before it is replaced. Clearing connecting_ lets the next
    // AddAdditionalProducts connect the new one even if the old one had not answered yet.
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

void GameEngineInAppPurchase::AddProduct(const GameEngineItemDefinition& item) {
    // Despite its name this tests presence, not store data, so loading the catalog again neither
    // duplicates a product nor wipes prices already fetched.
    if (isProductAvailable(item.itemID)) return;
    GameEngineInAppPurchaseProduct product;
    product.productIdentifier = item.itemID;
    products_.push_back(std::move(product));
}

void GameEngineInAppPurchase::AddAdditionalProducts() {
    if (Items* registry = Items::Instance()) {
        for (const auto& item : registry->items)
            if (item->IsPurchasableWithRealCurrency()) AddProduct(*item);
    }
    // Once the store has answered for all products, a further catalog load causes no connection
    // and no query.
    const bool missing = std::any_of(products_.begin(), products_.end(),
                                     [](const GameEngineInAppPurchaseProduct& p) { return !p.isAvailable; });
    if (!missing || !billing_) return;
    if (billing_->IsConnected()) return QueryProducts(true);
    // A connection that failed is tried again at the next catalog load.
    if (!connecting_) {
        // Set before Connect, because OnConnected clears it: if the service answered within the
        // call, setting it afterwards would leave it true and block later attempts.
        connecting_ = true;
        billing_->Connect(this);
    }
}

void GameEngineInAppPurchase::QueryProducts(bool onlyMissing) {
    std::vector<std::string> ids;
    for (const GameEngineInAppPurchaseProduct& product : products_)
        if (!onlyMissing || !product.isAvailable) ids.push_back(product.productIdentifier);
    // An empty list is not sent. The callers make sure that billing_ exists.
    if (!ids.empty()) billing_->QueryProducts(ids);
}

void GameEngineInAppPurchase::OnConnected(bool available) {
    // Cleared on failure too, since otherwise no later catalog load could try to connect again.
    connecting_ = false;
    if (!available) {
        engine::Log::Warning(std::string("GameEngineInAppPurchase: Failed to initialize with error ") +
                             store::FailureReasonName(store::FailureReason::PurchasingUnavailable));
        return;
    }
    // Set up with every product, as the store's initialisation is.
    QueryProducts(false);
}

void GameEngineInAppPurchase::OnProductsAvailable(const std::vector<store::Product>& products) {
    RegisterFetchedProducts(products);
}

void GameEngineInAppPurchase::RegisterFetchedProducts(const std::vector<store::Product>& fetched) {
    for (const store::Product& answer : fetched) {
        GameEngineInAppPurchaseProduct* product = FindProduct(answer.id);
        // The store's answer adds no products; an id that is not in the list is skipped.
        if (!product) continue;
        product->title = answer.title;
        // Both texts are taken fresh from the store before the currency is adjusted, so a repeated
        // fetch does not append the currency code twice.
        product->price = answer.formattedPrice;
        product->formattedPrice = answer.formattedPrice;
        product->currencyCode = answer.isoCurrencyCode;
        product->priceDecimal = answer.localizedPrice;
        product->isAvailable = true;
        for (std::string_view currency : kSpelledOutCurrencies)
            AdjustCurrencySymbol(*product, currency);
    }
    // The promotions are told after the whole batch, so they find all its prices in place; an
    // empty batch notifies them too.
    if (PromotionManager* promotions = PromotionManager::InstanceIfAwake())
        promotions->NotifyPromoReady(nullptr);
}

GameEngineInAppPurchaseProduct* GameEngineInAppPurchase::FindProduct(const std::string& productId) {
    // Dropping const is allowed here because this object itself is not const in this method, and
    // it keeps the search in one place.
    return const_cast<GameEngineInAppPurchaseProduct*>(
        std::as_const(*this).GetProductByIdentifier(productId));
}

// The pointer leads into products_, and AddProduct may move that vector's contents, so do not keep
// it across a catalog load. An empty id finds nothing.
const GameEngineInAppPurchaseProduct* GameEngineInAppPurchase::GetProductByIdentifier(
    const std::string& productId) const {
    if (productId.empty()) return nullptr;
    const auto found = std::find_if(products_.begin(), products_.end(), [&](const auto& product) {
        return product.productIdentifier == productId;
    });
    return found == products_.end() ? nullptr : &*found;
}

bool GameEngineInAppPurchase::isProductAvailable(const std::string& productId) const {
    return GetProductByIdentifier(productId) != nullptr;
}

bool GameEngineInAppPurchase::isProductReadyForPurchase(const std::string& productId) const {
    const GameEngineInAppPurchaseProduct* product = GetProductByIdentifier(productId);
    return product && product->isAvailable;
}

int32_t GameEngineInAppPurchase::GetProductPurchaseCount(const std::string& productId,
                                                         const std::string& appendix) const {
    const GameEngineStorage* storage = GameEngineStorage::Instance();
    return storage ? storage->plist.getInt(PurchaseCountKey(productId, appendix), 0) : 0;
}

void GameEngineInAppPurchase::IncProductPurchaseCount(const std::string& productId,
                                                      const std::string& appendix) {
    GameEngineStorage* storage = GameEngineStorage::Instance();
    if (!storage) return;
    const std::string key = PurchaseCountKey(productId, appendix);
    // A missing count starts at 0, so the first purchase stores 1.
    storage->plist.setInt(key, storage->plist.getInt(key, 0) + 1);
    storage->Save(true);
}

// The account formats the error. Without an account the request carries none, and a false return
// from PurchaseProduct is then the only sign of the refusal.
void GameEngineInAppPurchase::Fail(Request& request, const std::string& message, int32_t code) const {
    if (PlayerAccount* account = PlayerAccount::Instance())
        request.result.error = account->FormatError(message, code);
}

// Returns false when the request is refused before the store is asked, with the reason in its
// result. True means only that the store was asked; the outcome comes later through
// OnPurchaseUpdated or OnPurchaseFailed.
bool GameEngineInAppPurchase::PurchaseProduct(std::shared_ptr<Request> purchaseRequest) {
    Request& request = *purchaseRequest;
    // A request without an item definition gets an empty id, which matches no product, so it ends
    // as "PRODUCT NOT AVAILABLE".
    const std::string productId = request.itemDefinition ? request.itemDefinition->itemID : std::string();
    const GameEngineInAppPurchaseProduct* product = GetProductByIdentifier(productId);
    if (!product) {
        Fail(request, PurchaseFailureToString(store::FailureReason::ProductUnavailable));
        return false;
    }
    if (!IsConnected()) {
        Fail(request, PurchaseFailureToString(store::FailureReason::PurchasingUnavailable));
        return false;
    }
    // The request takes its own copy, so later changes to the product list do not touch it.
    request.product = *product;
    // Store answers are matched by product id, so two open requests for one product could not be
    // told apart. A purchase still kept for replay blocks a new one as well, until it has been
    // dealt with.
    const bool active = std::any_of(active_.begin(), active_.end(),
                                    [&](const auto& other) { return ProductIdOf(*other) == productId; });
    const bool kept = std::any_of(kept_.begin(), kept_.end(), [&](const store::Purchase& transaction) {
        return transaction.productId == productId;
    });
    if (active || kept) {
        engine::Log::Info("GameEngineInAppPurchase: " +
                          std::string(active ? "Purchase request for " : "Pending transaction for ") +
                          productId + " is already active. Aborting this one");
        Fail(request, PurchaseFailureToString(store::FailureReason::ExistingPurchasePending));
        return false;
    }
    if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance())
        analytics->PurchaseRequest(productId);
    // Listed before Buy, so that an answer arriving within that call finds its request. The list
    // now shares ownership and keeps the request alive while the store works.
    active_.push_back(std::move(purchaseRequest));
    billing_->Buy(productId);
    return true;
}

GameEngineInAppPurchasePurchasedProduct GameEngineInAppPurchase::PurchasedProduct(
    const store::Purchase& purchase) const {
    GameEngineInAppPurchasePurchasedProduct purchased;
    purchased.receipt = purchase.receipt;
    purchased.storeSpecificId = purchase.productId;
    // The store's purchase token serves as the transaction id, by which ConfirmPurchase and the
    // check for repeated deliveries recognise the purchase.
    purchased.transactionId = purchase.purchaseToken;
    // Currency and price come from the product list, as they were last fetched; for an unknown
    // product both keep their defaults.
    if (const GameEngineInAppPurchaseProduct* product = GetProductByIdentifier(purchase.productId)) {
        purchased.isoCurrencyCode = product->currencyCode;
        purchased.localizedPrice = product->priceDecimal;
    }
    return purchased;
}

void GameEngineInAppPurchase::OnPurchaseUpdated(const store::Purchase& purchase) {
    // A receipt the store still marks as pending is no purchase yet: the store reports it again when paid.
    if (purchase.state == store::PurchaseState::Pending) return;
    // The request waiting for this product hears of it once; the same purchase again (also a delivery of a
    // request's transaction that stayed unconfirmed) is kept for the main menu to replay.
    const auto waiting = std::find_if(active_.begin(), active_.end(), [&](const auto& active) {
        return !active->result.purchasedProduct && ProductIdOf(*active) == purchase.productId;
    });
    if (waiting == active_.end()) {
        // The same token while its request is still being processed is a repeat and is dropped,
        // since keeping it would queue the purchase for a second replay. Once isProcessing is
        // false, a further delivery is kept.
        const bool replaying = std::any_of(active_.begin(), active_.end(), [&](const auto& active) {
            return active->isProcessing && active->result.purchasedProduct &&
                   active->result.purchasedProduct->transactionId == purchase.purchaseToken;
        });
        if (replaying) return;
        engine::Log::Info("GameEngineInAppPurchase: ProcessPurchaseNotification, add pendingTransation for " +
                          purchase.productId);
        // One kept transaction per product: the store's latest word on it.
        std::erase_if(kept_,
                      [&](const store::Purchase& kept) { return kept.productId == purchase.productId; });
        kept_.push_back(purchase);
        return;
    }
    // A shared copy is held instead of the iterator, because the account may call ConfirmPurchase
    // from within OnInAppPurchaseDone, which erases the entry and makes the iterator invalid.
    const std::shared_ptr<Request> answered = *waiting;
    answered->result.purchasedProduct = PurchasedProduct(purchase);
    // The request stays in active_ after the store's answer, so the product cannot be bought again
    // until ConfirmPurchase removes it.
    answered->isProcessing = true;
    if (PlayerAccount* account = PlayerAccount::Instance()) account->OnInAppPurchaseDone(answered);
}

void GameEngineInAppPurchase::OnPurchaseFailed(const store::PurchaseFailure& failure) {
    engine::Log::Info("GameEngineInAppPurchase: Purchase failed for " + failure.productId +
                      ", reason: " + store::FailureReasonName(failure.reason));
    const auto request = std::find_if(active_.begin(), active_.end(), [&](const auto& active) {
        return ProductIdOf(*active) == failure.productId;
    });
    if (request == active_.end()) {
        engine::Log::Error(
            "GameEngineInAppPurchase: PurchaseFailed event for non active purchase of product " +
            failure.productId);
        return;
    }
    const std::shared_ptr<Request> failed = *request;
    // Removed before the account hears of it, so a new attempt started from there is not refused
    // as still pending. The copy above keeps the request alive.
    active_.erase(request);
    const bool cancelled = failure.reason == store::FailureReason::UserCancelled;
    // A cancellation gets its own error code and flag, so that it can be told from a real failure.
    Fail(*failed, PurchaseFailureToString(failure.reason),
         cancelled ? playfab::PlayFabErrorCode::UserCancelled : playfab::PlayFabErrorCode::UnknownError);
    failed->result.userCancelled = cancelled;
    if (PlayerAccount* account = PlayerAccount::Instance()) account->OnInAppPurchaseDone(failed);
}

void GameEngineInAppPurchase::ConfirmPurchase(Request& purchaseRequest) {
    purchaseRequest.isProcessing = false;
    // The token is copied first because the erase below may release the last reference to the
    // request. After that erase, purchaseRequest must not be used.
    const std::string token = purchaseRequest.result.purchasedProduct
                                  ? purchaseRequest.result.purchasedProduct->transactionId
                                  : std::string();
    // Also the request of a transaction that stayed unconfirmed and is now finished by its replay.
    std::erase_if(active_, [&](const auto& active) {
        return active.get() == &purchaseRequest || (!token.empty() && active->result.purchasedProduct &&
                                                    active->result.purchasedProduct->transactionId == token);
    });
    // A kept copy of the same purchase goes too, or it would be replayed after it was already
    // finished.
    std::erase_if(kept_, [&](const store::Purchase& kept) { return kept.purchaseToken == token; });
    if (billing_ && billing_->IsConnected() && !token.empty()) billing_->Confirm(token);
}

bool GameEngineInAppPurchase::HasFinishedPendingTransactions() const {
    // True while purchases wait for replay; despite the name, these are not finished yet.
    return !kept_.empty();
}

// Handles one purchase per call, the oldest kept. With nothing to replay, an unknown product or no
// account, onDone is called before this returns; otherwise it follows when the account ends the
// request.
void GameEngineInAppPurchase::ProcessPendingTransactions(std::function<void()> onDone) {
    engine::Log::Warning("GameEngineInAppPurchase: ProcessPendingTransactions...");
    const auto done = [onDone] {
        if (onDone) onDone();
    };
    if (kept_.empty()) return done();
    // Taken off the list: one that stays unconfirmed comes back with the store's next delivery, not at once.
    const store::Purchase purchase = kept_.front();
    kept_.erase(kept_.begin());
    const GameEngineInAppPurchaseProduct* product = GetProductByIdentifier(purchase.productId);
    if (!product) {
        engine::Log::Warning("GameEngineInAppPurchase: ProcessPendingTransactions for invalid product " +
                             purchase.productId);
        // Finished for good: the catalog no longer sells it, so nothing could ever grant it.
        if (billing_ && billing_->IsConnected()) billing_->Confirm(purchase.purchaseToken);
        return done();
    }
    // Without an account it stays open at the store, which delivers it again.
    PlayerAccount* account = PlayerAccount::Instance();
    if (!account) return done();
    auto request = std::make_shared<Request>();
    request->product = *product;
    if (Items* registry = Items::Instance())
        request->itemDefinition = registry->GetItemDefinitionByID(purchase.productId);
    // The result is filled in beforehand, so the request enters the account as if the store had
    // just answered it; Buy is not called and the player does not pay again.
    request->result.purchasedProduct = PurchasedProduct(purchase);
    request->isProcessing = true;
    // The callback captures the id and not the request's shared pointer; a request that owned
    // itself through its own callback would never be freed.
    request->onDone = [this, done, id = purchase.productId](Request& ended) {
        if (ended.result.error) {
            engine::Log::Warning("GameEngineInAppPurchase: ProcessPendingTransactions failed for " + id);
            ended.isProcessing = false;
        }
        // Removes the request after a failure as well, so the product is not blocked for new
        // purchases. If ConfirmPurchase has already taken it out, nothing matches.
        std::erase_if(active_, [&](const auto& active) { return active.get() == &ended; });
        done();
    };
    // Listed before the account is called, so that ConfirmPurchase and a repeated delivery of the
    // same token can find it.
    active_.push_back(request);
    account->OnInAppPurchaseDone(request);
}

}  // namespace courtrover
