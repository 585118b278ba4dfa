#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "EconomyContent.h"
#include "backend/Json.h"
#include "backend/Store.h"

namespace courtrover::backend {

// The economy's state of one player through the call's store transaction: balances (recharged on the
// store clock), owned item instances, used receipts, real-money purchases and their reports, offers bought
// and free items granted, and the stored replies of economic functions. Reads in a read transaction settle
// recharges only in what they answer; writes settle them into the store. A failed step fails the
// transaction.
class Ledger {
public:
    Ledger(StoreTransaction& store, const EconomyContent& content) : store_(store), content_(content) {}

    // ---- balances ----
    // Every currency the player has no balance of yet starts at its start amount, recharging from now.
    bool OpenBalances(std::string_view playerId);
    // {"CN": 500, ...} and {"LV": {"RechargeMax", "SecondsToRecharge", "RechargeTime"?}, ...} as the service
    // writes them; the time only while the currency is below its maximum.
    Json VirtualCurrency(std::string_view playerId);
    Json RechargeTimes(std::string_view playerId);
    std::optional<int64_t> BalanceOf(std::string_view playerId, std::string_view currency);
    enum class Spending { Spent, Short, Failed };
    Spending Spend(std::string_view playerId, std::string_view currency, int64_t amount);
    bool Credit(std::string_view playerId, std::string_view currency, int64_t amount);

    // ---- inventory ----
    // The player's instances as the service writes them, in the order granted.
    Json Inventory(std::string_view playerId);
    // {"Inventory", "VirtualCurrency", "VirtualCurrencyRechargeTimes"}.
    Json UserInventory(std::string_view playerId);
    // A new instance of the item (a stackable one the player has gains its uses instead) and, for a bundle,
    // an instance of each bundled item and the bundled currencies; the instances as written, the item's
    // first. Nothing when a step failed.
    std::optional<Json> Grant(std::string_view playerId, const CatalogEntry& item,
                              std::string_view catalogVersion, std::string_view unitCurrency,
                              uint32_t unitPrice);
    // The item id of the player's instance; nothing when the player has none of that id.
    std::optional<std::string> InstanceItem(std::string_view playerId, std::string_view instanceId);
    // The player's oldest instance of the item, granted outside any bundle.
    std::optional<std::string> OldestInstanceOf(std::string_view playerId, std::string_view itemId);
    bool RemoveInstance(std::string_view instanceId);

    // ---- refused purchases ----
    // A purchase the client reports as refused for lack of money: the currency and price it names, the
    // player's balance here, and the amount it says was missing (kept as sent, never used).
    struct InsufficientFundsReport {
        std::string currency;
        int64_t amountRequired = 0;
        int64_t balance = 0;
        int64_t reportedMissing = 0;
    };
    bool RecordInsufficientFunds(std::string_view playerId, const InsufficientFundsReport& report);

    // ---- receipts and purchases ----
    bool ReceiptUsed(std::string_view purchaseToken);
    bool RecordReceipt(std::string_view purchaseToken, std::string_view playerId, std::string_view productId,
                       std::string_view orderId, const std::optional<std::string>& currencyCode,
                       std::optional<int64_t> purchasePrice, std::string_view instanceId);
    // One validated receipt of the product that no server function has taken yet, now marked as taken: the
    // instance its validation granted; nothing when there is none.
    std::optional<std::string> TakeUngrantedReceipt(std::string_view playerId, std::string_view productId);
    // False when the purchase was recorded already.
    bool RecordPurchaseRequest(std::string_view playerId, std::string_view uid, std::string_view itemId,
                               const Json& details);
    bool RecordPurchaseResult(std::string_view playerId, const std::optional<std::string>& uid,
                              const Json& report);
    bool RecordPendingPurchaseFailure(std::string_view playerId, std::string_view instanceId,
                                      const Json& itemInstance);
    int64_t OfferPurchases(std::string_view playerId, std::string_view uid);
    bool CountOfferPurchase(std::string_view playerId, std::string_view uid);

    // ---- free items ----
    // A catalog item that costs nothing is the player's once: its first grant answers what Grant answers,
    // counted with it; any later one grants nothing and answers an empty list. Nothing when a step failed.
    std::optional<Json> GrantFreeItem(std::string_view playerId, const CatalogEntry& item,
                                      std::string_view catalogVersion);

    // ---- stored replies ----
    struct StoredReply {
        std::string functionName;
        Json reply;
    };
    std::optional<StoredReply> FindReply(std::string_view playerId, std::string_view executeId,
                                         int iteration);
    bool StoreReply(std::string_view playerId, std::string_view executeId, int iteration,
                    std::string_view functionName, const Json& reply);
    // The stored reply of the call, as what the call went on to do in its transaction made it.
    bool ReplaceReply(std::string_view playerId, std::string_view executeId, int iteration,
                      const Json& reply);
    // The id of the player's last stored reply of the function whose id begins with `prefix`.
    std::optional<std::string> LastReplyIdWith(std::string_view playerId, std::string_view prefix,
                                               std::string_view functionName);

private:
    struct Balance {
        int64_t amount = 0;
        std::optional<int64_t> rechargeFromMs;
    };
    // The balance as stored (the start amount when there is none), with the recharges due by now added.
    Balance Settled(std::string_view playerId, const CurrencyContent& currency);
    bool Write(std::string_view playerId, std::string_view currency, const Balance& balance);
    std::optional<std::string> NewInstance(std::string_view playerId, const CatalogEntry& item,
                                           std::string_view catalogVersion, std::string_view unitCurrency,
                                           uint32_t unitPrice, const std::optional<std::string>& bundleParent,
                                           const std::vector<std::string>& bundleContents);
    Json InstancesWhere(std::string_view condition, std::string_view playerId, std::string_view value);

    StoreTransaction& store_;
    const EconomyContent& content_;
};

}  // namespace courtrover::backend
