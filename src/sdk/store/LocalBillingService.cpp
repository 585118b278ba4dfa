/*
 * Runs an in-process store on a queue of timed answers. Calls such as connecting, querying or
 * buying don't call the listener themselves; they queue a closure, and Poll runs it once its time
 * has come, so the caller's polled clock drives everything. A purchase passes from Buy, which
 * picks an outcome, to Settle, which builds and signs it. Its final form is then kept as
 * unconfirmed until Confirm takes it out, and until then it blocks another purchase of the same
 * product and is delivered again on connecting. The queued closures hold a bare pointer to the
 * service and test the listener when they run.
 */
#include "sdk/store/LocalBillingService.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/crypto/Bytes.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/data/Json.h"

namespace store {

namespace {

// Gives 48 hex digits, two for each of the 24 random bytes.
std::string RandomToken() {
    std::array<uint8_t, 24> bytes{};
    if (!engine::FillSecureRandom(bytes)) return {};
    return engine::ToHexLower(bytes);
}

}  // namespace

// The switch has no default: Unknown and numbers outside the enum both reach the last return.
const char* FailureReasonName(FailureReason reason) {
    switch (reason) {
        case FailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case FailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case FailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case FailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case FailureReason::UserCancelled:
            return "UserCancelled";
        case FailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case FailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case FailureReason::Unknown:
            break;
    }
    return "Unknown";
}

std::unique_ptr<LocalBillingService> LocalBillingService::Create(LocalBillingOptions options) {
    auto keys = courtrover::signing::RsaKeyPair::Generate(2048);
    if (!keys) return nullptr;
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<LocalBillingService>(
        new LocalBillingService(std::move(options), std::move(*keys)));
}

LocalBillingService::LocalBillingService(LocalBillingOptions options, courtrover::signing::RsaKeyPair keys)
    : options_(std::move(options)), keys_(std::move(keys)) {}

void LocalBillingService::At(double delaySeconds, std::function<void()> answer) {
    // Counts from the last polled time, not from a clock of its own: with now_ at 10, a delay of
    // 0.2 is due at 10.2. A negative delay counts as 0.
    const double at = now_ + std::max(0.0, delaySeconds);
    // In order of time; answers due at the same time keep the order they were given.
    const auto position = std::upper_bound(due_.begin(), due_.end(), at,
                                           [](double time, const Due& due) { return time < due.at; });
    due_.insert(position, Due{at, std::move(answer)});
}

void LocalBillingService::Poll(double nowSeconds) {
    // Time never runs back here: a smaller value than the last leaves now_ as it was.
    now_ = std::max(now_, nowSeconds);
    while (!due_.empty() && due_.front().at <= now_) {
        // The entry is taken out before it runs because the answer may call back into the service
        // and queue more, which changes due_. An answer queued with no delay from inside another
        // still runs in this same Poll.
        Due due = std::move(due_.front());
        due_.pop_front();
        due.answer();
    }
}

std::optional<std::vector<Product>> ReadProductSheet(std::string_view text, std::string& problem) {
    const std::optional<engine::Json> sheet = engine::ParseJson(text);
    if (!sheet || !sheet->is_array()) {
        problem = "the product sheet is not a JSON array";
        return std::nullopt;
    }
    std::vector<Product> products;
    for (const engine::Json& entry : *sheet) {
        // Gives the field only when the entry is an object and the value is a string, so a price
        // written as the number 1.99 counts as lacking.
        const auto field = [&](const char* name) -> std::optional<std::string> {
            const auto found = entry.is_object() ? entry.find(name) : entry.end();
            if (!entry.is_object() || found == entry.end() || !found->is_string()) return std::nullopt;
            return found->get<std::string>();
        };
        const auto id = field("id");
        const auto currency = field("isoCurrencyCode");
        const auto price = field("localizedPrice");
        const auto shown = field("formattedPrice");
        const auto title = field("title");
        // Counts from 1. Every earlier entry was accepted, or the function would have returned, so
        // the size gives the position: with two products read, a bad third entry is "product 3".
        const std::string place = "product " + std::to_string(products.size() + 1);
        if (!id || id->empty() || !currency || !price || !shown) {
            problem = place + " lacks one of id, isoCurrencyCode, localizedPrice, formattedPrice as texts";
            return std::nullopt;
        }
        if (std::any_of(products.begin(), products.end(), [&](const Product& p) { return p.id == *id; })) {
            problem = place + " repeats the id " + *id;
            return std::nullopt;
        }
        products.push_back({*id, *currency, *price, *shown, title.value_or(std::string())});
    }
    return products;
}

// The pointer goes into options_.products and holds only until the products are replaced, so
// callers use or copy it at once.
const Product* LocalBillingService::FindProduct(const std::string& id) const {
    for (const Product& product : options_.products)
        if (product.id == id) return &product;
    return nullptr;
}

// The exact text that gets signed. The receipt itself is not part of it, so it can be filled in
// afterwards.
std::string LocalBillingService::PurchaseData(const store::Purchase& purchase) const {
    engine::Json data = engine::Json::object();
    data["orderId"] = purchase.orderId;
    data["packageName"] = options_.packageName;
    data["productId"] = purchase.productId;
    data["purchaseTime"] = purchase.purchaseTimeMs;
    data["purchaseState"] = static_cast<int32_t>(purchase.state);
    data["purchaseToken"] = purchase.purchaseToken;
    return data.dump();
}

std::string LocalBillingService::SignedReceipt(const std::string& purchaseData) const {
    // The purchase data goes in as a string, not as nested JSON, and the payload is again text
    // inside the outer object. A reader that unpacks both layers gets back the very bytes the
    // signature covers; writing the data out anew could change them and break the check.
    const engine::Json payload = {{"json", purchaseData}, {"signature", keys_.SignSha256(purchaseData)}};
    return engine::Json{{"Store", "GooglePlay"}, {"Payload", payload.dump()}}.dump();
}

store::Purchase LocalBillingService::Signed(store::Purchase purchase) const {
    purchase.receipt = SignedReceipt(PurchaseData(purchase));
    return purchase;
}

void LocalBillingService::Connect(BillingListener* listener) {
    listener_ = listener;
    // Queued before the redeliveries below, which have the same delay; equal times keep their
    // order, so the listener hears OnConnected first.
    At(options_.answerDelaySeconds, [this] {
        connected_ = options_.available;
        if (listener_) listener_->OnConnected(connected_);
    });
    if (options_.available) RedeliverUnconfirmed(options_.answerDelaySeconds);
}

void LocalBillingService::Disconnect() {
    // Queued answers stay in the queue but find no listener. A purchase that becomes final
    // meanwhile is still kept as unconfirmed, and the next Connect delivers it.
    listener_ = nullptr;
    connected_ = false;
}

void LocalBillingService::RedeliverUnconfirmed(double delaySeconds) {
    for (const store::Purchase& purchase : unconfirmed_) {
        // Holds the token rather than the purchase, so one confirmed before the delivery is due is
        // not delivered.
        At(delaySeconds, [this, token = purchase.purchaseToken] {
            // Still unconfirmed when the delivery is due.
            const auto found =
                std::find_if(unconfirmed_.begin(), unconfirmed_.end(),
                             [&](const store::Purchase& kept) { return kept.purchaseToken == token; });
            if (found != unconfirmed_.end() && listener_) listener_->OnPurchaseUpdated(*found);
        });
    }
}

void LocalBillingService::QueryProducts(const std::vector<std::string>& productIds) {
    std::vector<Product> sold;
    for (const std::string& id : productIds)
        if (const Product* product = FindProduct(id)) sold.push_back(*product);
    // The products are copied at the time of the call, so replacing them before the answer is due
    // does not change it.
    At(options_.answerDelaySeconds, [this, sold = std::move(sold)] {
        if (listener_) listener_->OnProductsAvailable(sold);
    });
}

void LocalBillingService::Buy(const std::string& productId) {
    std::optional<PurchaseOutcome> scripted;
    // Taken before the checks below, so a purchase refused by them still uses up its scripted
    // outcome.
    if (!script_.empty()) {
        scripted = std::move(script_.front());
        script_.pop_front();
    }
    const auto fail = [this, productId](FailureReason reason, std::string message) {
        At(0, [this, failure = PurchaseFailure{productId, reason, std::move(message)}] {
            if (listener_) listener_->OnPurchaseFailed(failure);
        });
    };
    if (!connected_) return fail(FailureReason::PurchasingUnavailable, "The store is not connected");
    if (!FindProduct(productId))
        return fail(FailureReason::ProductUnavailable, "Unknown product " + productId);
    const bool owned = std::any_of(unconfirmed_.begin(), unconfirmed_.end(),
                                   [&](const store::Purchase& kept) { return kept.productId == productId; });
    if (owned)
        return fail(FailureReason::ExistingPurchasePending, "The product is owned and not yet consumed");
    if (scripted) return Settle(productId, *scripted);
    // The sheet answers at most once; what it answers goes at once.
    const auto asked = [this, productId,
                        answered = std::make_shared<bool>(false)](PurchaseOutcome::Kind kind) {
        if (std::exchange(*answered, true)) return;
        PurchaseOutcome outcome;
        outcome.kind = kind;
        outcome.delaySeconds = 0;
        Settle(productId, outcome);
    };
    // True means the sheet will answer through the callback, perhaps much later; false falls
    // through to the default outcome.
    if (sheet_ && sheet_(productId, asked)) return;
    Settle(productId, PurchaseOutcome{});
}

void LocalBillingService::Settle(const std::string& productId, const PurchaseOutcome& outcome) {
    const auto fail = [this, productId](FailureReason reason, std::string message, double delay) {
        At(delay, [this, failure = PurchaseFailure{productId, reason, std::move(message)}] {
            if (listener_) listener_->OnPurchaseFailed(failure);
        });
    };
    switch (outcome.kind) {
        case PurchaseOutcome::Kind::Cancel:
            return fail(FailureReason::UserCancelled, "Cancelled by the player", outcome.delaySeconds);
        case PurchaseOutcome::Kind::Fail:
            return fail(outcome.reason, outcome.message, outcome.delaySeconds);
        case PurchaseOutcome::Kind::Succeed:
        case PurchaseOutcome::Kind::PendingThenSucceed:
            break;
    }
    store::Purchase purchase;
    purchase.productId = productId;
    purchase.orderId = "GPA.LOCAL-" + std::to_string(++orders_);
    purchase.purchaseToken = RandomToken();
    purchase.purchaseTimeMs = static_cast<int64_t>(now_ * 1000);
    // With the default times and now_ at 10, a pending purchase is reported at 10.5 and becomes
    // final at 12.5.
    double finalAt = outcome.delaySeconds;
    if (outcome.kind == PurchaseOutcome::Kind::PendingThenSucceed) {
        purchase.state = PurchaseState::Pending;
        // Signed here as pending and again below as purchased, since the state is part of the
        // signed data; order id and token stay the same. The pending form is not put into
        // unconfirmed_.
        At(outcome.delaySeconds, [this, pending = Signed(purchase)] {
            if (listener_) listener_->OnPurchaseUpdated(pending);
        });
        finalAt += outcome.pendingSeconds;
    }
    purchase.state = PurchaseState::Purchased;
    At(finalAt, [this, done = Signed(purchase)] {
        // Kept before the listener is told, so the listener can confirm it from within the
        // callback.
        unconfirmed_.push_back(done);
        if (listener_) listener_->OnPurchaseUpdated(done);
    });
}

void LocalBillingService::Confirm(const std::string& purchaseToken) {
    const auto found =
        std::find_if(unconfirmed_.begin(), unconfirmed_.end(),
                     [&](const store::Purchase& kept) { return kept.purchaseToken == purchaseToken; });
    // An unknown token, or one already confirmed, changes nothing, so a token is not recorded
    // twice by repeated calls.
    if (found == unconfirmed_.end()) return;
    unconfirmed_.erase(found);
    confirmed_.push_back(purchaseToken);
}

}  // namespace store
