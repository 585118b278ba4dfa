/*
 * Keeps a player's money, items, receipts, purchase records and stored function replies as rows in
 * the store's SQLite tables. A balance is brought up to date from its recharge anchor whenever it
 * is read, and the result is written back only when it is spent from or credited. Granting an item
 * writes instance rows, unpacks bundles, credits bundled currencies, then reads the rows back as
 * the JSON answer. Database errors go to the shared store through Fail, so an empty, zero or false
 * result can mean failure as well as absence; Usable tells the two apart.
 */
#include "Ledger.h"

#include <algorithm>
#include <limits>

#include "AvatarFunctions.h"
#include "Database.h"
#include "backend/Clock.h"

namespace courtrover::backend {

namespace {

// InstancesWhere reads these columns by position, from 0 for instance_id to 9 for expiration_ms.
// Inserting or reordering a name here means renumbering the reads there.
constexpr std::string_view kInstanceColumns =
    "instance_id, item_id, catalog_version, bundle_parent, bundle_contents, remaining_uses, unit_currency,"
    " unit_price, purchase_ms, expiration_ms";

// Instance ids: 16 upper-case hexadecimal digits, as the service writes them.
std::string NewInstanceId() {
    std::string id = RandomHex(8);
    std::transform(id.begin(), id.end(), id.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return id;
}

// What the service answers for a balance: an int, however much was granted.
int64_t Shown(int64_t amount) {
    // Only the answer is limited: a stored 3,000,000,000 shows as 2,147,483,647 and a negative
    // amount as 0, while Spend and BalanceOf work with the full number.
    return std::clamp<int64_t>(amount, 0, std::numeric_limits<int32_t>::max());
}

}  // namespace

// ---- balances ----

Ledger::Balance Ledger::Settled(std::string_view playerId, const CurrencyContent& currency) {
    // Computes the balance as of now without writing it, so reading twice never pays the same
    // recharge twice. With a maximum of 10, one unit per 60 s, 3 stored and an anchor 150 s ago, 2
    // units are due: the amount becomes 5 and the anchor moves 120 s on, leaving 30 s towards the
    // next unit.
    const int64_t now = store_.Now();
    // These values stand when the player has no row for the currency: the start amount, with
    // recharging counted from this moment, so nothing has accrued yet.
    Balance balance{currency.startAmount, now};
    Statement select(store_.Db(),
                     "SELECT amount, recharge_from_ms FROM balances WHERE player_id = ?1 AND currency = ?2");
    select.Bind(1, playerId).Bind(2, currency.code);
    if (select.Step()) {
        balance.amount = select.Integer(0);
        balance.rechargeFromMs = select.IsNull(1) ? std::nullopt : std::optional<int64_t>(select.Integer(1));
    } else if (select.Failed()) {
        store_.Fail(select.Error());
    }
    if (!currency.Recharges()) return balance;
    // A balance at or over the maximum has no anchor. The surplus is kept, since grants may lift
    // an amount above what recharging alone can reach.
    if (balance.amount >= currency.rechargeMax) {
        balance.rechargeFromMs.reset();
        return balance;
    }
    // A row below the maximum but without an anchor counts from now and so gains nothing on this
    // read.
    const int64_t from = balance.rechargeFromMs.value_or(now);
    const int64_t period = currency.rechargeSeconds * 1000;
    // Whole periods only. The floor of 0 keeps an anchor later than the clock from taking units
    // away.
    const int64_t units = std::max<int64_t>(0, (now - from) / period);
    // Recharging stops at the maximum: with 8 of 10 and 5 units due, 2 are added and the anchor is
    // dropped.
    balance.amount += std::min(units, currency.rechargeMax - balance.amount);
    balance.rechargeFromMs =
        balance.amount >= currency.rechargeMax ? std::nullopt : std::optional<int64_t>(from + units * period);
    return balance;
}

// Replaces amount and anchor together, as they only make sense as a pair. Fail runs only when the
// statement failed, and its result is then the return value.
bool Ledger::Write(std::string_view playerId, std::string_view currency, const Balance& balance) {
    Statement upsert(
        store_.Db(),
        "INSERT INTO balances (player_id, currency, amount, recharge_from_ms) VALUES (?1, ?2, ?3, ?4)"
        " ON CONFLICT (player_id, currency) DO UPDATE SET amount = excluded.amount,"
        " recharge_from_ms = excluded.recharge_from_ms");
    upsert.Bind(1, playerId).Bind(2, currency).Bind(3, balance.amount).Bind(4, balance.rechargeFromMs);
    return upsert.Run() || store_.Fail(upsert.Error());
}

// Existing rows are ignored by the insert, so calling this again neither resets a balance nor
// restarts its recharge, and it fills in currencies added to the content since.
bool Ledger::OpenBalances(std::string_view playerId) {
    if (!store_.Usable()) return false;
    for (const CurrencyContent& currency : content_.Currencies()) {
        // The anchor is set at opening only when there is something to recharge: a start amount of
        // 5 with a maximum of 5 is stored without one.
        const bool recharging = currency.Recharges() && currency.startAmount < currency.rechargeMax;
        Statement insert(store_.Db(),
                         "INSERT OR IGNORE INTO balances (player_id, currency, amount, recharge_from_ms)"
                         " VALUES (?1, ?2, ?3, ?4)");
        insert.Bind(1, playerId)
            .Bind(2, currency.code)
            .Bind(3, currency.startAmount)
            .Bind(4, recharging ? std::optional<int64_t>(store_.Now()) : std::nullopt);
        if (!insert.Run()) return store_.Fail(insert.Error());
    }
    return true;
}

// Lists each currency of the content, including those the player has no row for, which show their
// start amount.
Json Ledger::VirtualCurrency(std::string_view playerId) {
    Json balances = Json::object();
    if (!store_.Usable()) return balances;
    for (const CurrencyContent& currency : content_.Currencies())
        balances[currency.code] = Shown(Settled(playerId, currency).amount);
    return balances;
}

Json Ledger::RechargeTimes(std::string_view playerId) {
    Json times = Json::object();
    if (!store_.Usable()) return times;
    for (const CurrencyContent& currency : content_.Currencies()) {
        if (!currency.Recharges()) continue;
        const Balance balance = Settled(playerId, currency);
        Json time = {{"RechargeMax", currency.rechargeMax}};
        if (balance.rechargeFromMs) {
            const int64_t next = *balance.rechargeFromMs + currency.rechargeSeconds * 1000;
            // Rounds up to whole seconds, so a wait is not shown as 0 while time is left: 1 ms
            // gives 1, 1000 ms gives 1, 1001 ms gives 2.
            time["SecondsToRecharge"] = std::max<int64_t>(0, (next - store_.Now() + 999) / 1000);
            time["RechargeTime"] = FormatUtc(next);
        } else {
            time["SecondsToRecharge"] = 0;
        }
        times[currency.code] = std::move(time);
    }
    return times;
}

// Unlike VirtualCurrency this gives the settled amount without the 32-bit limit. An unknown
// currency code gives nullopt, not 0.
std::optional<int64_t> Ledger::BalanceOf(std::string_view playerId, std::string_view code) {
    const CurrencyContent* currency = content_.Currency(code);
    if (!currency || !store_.Usable()) return std::nullopt;
    return Settled(playerId, *currency).amount;
}

Ledger::Spending Ledger::Spend(std::string_view playerId, std::string_view code, int64_t amount) {
    const CurrencyContent* currency = content_.Currency(code);
    if (!currency || !store_.Usable()) return Spending::Failed;
    Balance balance = Settled(playerId, *currency);
    // Settled hands back the start amount when its read fails. Without this second check the
    // player could spend money that no row confirms.
    if (!store_.Usable()) return Spending::Failed;
    // An exact amount is enough: 50 from 50 leaves 0. On Short nothing is written, so the accrued
    // recharge stays derivable from the old anchor.
    if (balance.amount < amount) return Spending::Short;
    balance.amount -= amount;
    // Below its maximum again, the currency starts recharging now.
    if (currency->Recharges() && balance.amount < currency->rechargeMax && !balance.rechargeFromMs)
        balance.rechargeFromMs = store_.Now();
    return Write(playerId, code, balance) ? Spending::Spent : Spending::Failed;
}

bool Ledger::Credit(std::string_view playerId, std::string_view code, int64_t amount) {
    const CurrencyContent* currency = content_.Currency(code);
    if (!currency || !store_.Usable()) return false;
    Balance balance = Settled(playerId, *currency);
    balance.amount += amount;
    // A credit may pass the maximum: 8 plus 5 with a maximum of 10 stores 13 and ends the
    // recharge. It starts again when Spend brings the amount below 10.
    if (currency->Recharges() && balance.amount >= currency->rechargeMax) balance.rechargeFromMs.reset();
    return Write(playerId, code, balance);
}

// ---- inventory ----

Json Ledger::InstancesWhere(std::string_view condition, std::string_view playerId, std::string_view value) {
    // The condition becomes part of the SQL text, so it must be a fixed fragment that starts with
    // " AND" and uses ?2; the variable part belongs in value, which is bound. Rows come in rowid
    // order, and a failed read can leave the array empty or cut short.
    Json instances = Json::array();
    if (!store_.Usable()) return instances;
    Statement select(store_.Db(), "SELECT " + std::string(kInstanceColumns) +
                                      " FROM inventory WHERE player_id = ?1" + std::string(condition) +
                                      " ORDER BY rowid");
    select.Bind(1, playerId);
    // Without a condition the statement has no ?2 to bind to.
    if (!condition.empty()) select.Bind(2, value);
    while (select.Step()) {
        Json instance = Json::object();
        const std::string itemId = select.Text(1);
        instance["ItemId"] = itemId;
        instance["ItemInstanceId"] = select.Text(0);
        // Class and display name come from the current catalog, not from the row, so an instance
        // whose item the catalog does not have is still listed, just without them.
        if (const CatalogEntry* item = content_.Item(itemId)) {
            if (!item->itemClass.empty()) instance["ItemClass"] = item->itemClass;
            if (!item->displayName.empty()) instance["DisplayName"] = item->displayName;
        }
        instance["PurchaseDate"] = FormatUtc(select.Integer(8));
        if (!select.IsNull(9)) instance["Expiration"] = FormatUtc(select.Integer(9));
        if (!select.IsNull(5)) instance["RemainingUses"] = select.Integer(5);
        instance["CatalogVersion"] = select.Text(2);
        if (!select.IsNull(3)) instance["BundleParent"] = select.Text(3);
        // Contents that do not parse are left out of the answer instead of failing the whole
        // inventory.
        if (!select.IsNull(4)) {
            if (auto contents = ParseJson(select.Text(4))) instance["BundleContents"] = std::move(*contents);
        }
        if (!select.IsNull(6)) instance["UnitCurrency"] = select.Text(6);
        instance["UnitPrice"] = select.Integer(7);
        instances.push_back(std::move(instance));
    }
    if (select.Failed()) store_.Fail(select.Error());
    return instances;
}

Json Ledger::Inventory(std::string_view playerId) {
    return InstancesWhere("", playerId, "");
}

Json Ledger::UserInventory(std::string_view playerId) {
    Json answer = Json::object();
    answer["Inventory"] = Inventory(playerId);
    answer["VirtualCurrency"] = VirtualCurrency(playerId);
    answer["VirtualCurrencyRechargeTimes"] = RechargeTimes(playerId);
    return answer;
}

// Writes one row and returns its new id. It neither unpacks a bundle nor records an avatar; Grant
// does both around it.
std::optional<std::string> Ledger::NewInstance(std::string_view playerId, const CatalogEntry& item,
                                               std::string_view catalogVersion, std::string_view unitCurrency,
                                               uint32_t unitPrice,
                                               const std::optional<std::string>& bundleParent,
                                               const std::vector<std::string>& bundleContents) {
    const std::string id = NewInstanceId();
    Statement insert(
        store_.Db(),
        "INSERT INTO inventory (instance_id, player_id, item_id, catalog_version, bundle_parent,"
        " bundle_contents, remaining_uses, unit_currency, unit_price, purchase_ms, expiration_ms)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
    insert.Bind(1, id).Bind(2, playerId).Bind(3, item.itemId).Bind(4, catalogVersion);
    if (bundleParent) {
        insert.Bind(5, *bundleParent);
    } else {
        insert.BindNull(5);
    }
    // An empty list is stored as NULL, which makes InstancesWhere omit the BundleContents key
    // altogether.
    if (bundleContents.empty()) {
        insert.BindNull(6);
    } else {
        insert.Bind(6, DumpJson(bundleContents));
    }
    insert.Bind(7, item.usageCount ? std::optional<int64_t>(*item.usageCount) : std::nullopt);
    if (unitCurrency.empty()) {
        insert.BindNull(8);
    } else {
        insert.Bind(8, unitCurrency);
    }
    insert.Bind(9, int64_t{unitPrice}).Bind(10, store_.Now());
    // The period is in seconds and widened before the multiplication: 30 days are 2,592,000,000
    // ms, more than a signed 32-bit number holds.
    insert.Bind(11, item.usagePeriod
                        ? std::optional<int64_t>(store_.Now() + int64_t{*item.usagePeriod} * 1000)
                        : std::nullopt);
    if (!insert.Run()) {
        store_.Fail(insert.Error());
        return std::nullopt;
    }
    return id;
}

// Answers an array with the granted instance first and its bundle contents after it. A failure
// partway gives nullopt but takes back none of the rows already written, so the caller must not
// commit them.
std::optional<Json> Ledger::Grant(std::string_view playerId, const CatalogEntry& item,
                                  std::string_view catalogVersion, std::string_view unitCurrency,
                                  uint32_t unitPrice) {
    if (!store_.Usable()) return std::nullopt;
    // A stackable item without a usage count has nothing to add to a stack and gets a new instance
    // like any other.
    if (item.isStackable && item.usageCount) {
        // A stack the player has gains the uses: one instance however often it is granted.
        if (auto stack = OldestInstanceOf(playerId, item.itemId)) {
            // A stack whose uses are NULL counts as 0 here; in SQL, NULL plus a number would stay
            // NULL.
            Statement add(store_.Db(),
                          "UPDATE inventory SET remaining_uses = COALESCE(remaining_uses, 0) + ?1 WHERE "
                          "instance_id = ?2");
            add.Bind(1, int64_t{*item.usageCount}).Bind(2, *stack);
            if (!add.Run()) {
                store_.Fail(add.Error());
                return std::nullopt;
            }
            Json granted = InstancesWhere(" AND instance_id = ?2", playerId, *stack);
            if (granted.empty()) return std::nullopt;
            // These three fields describe this grant in the answer only. The row keeps the
            // currency and price it was first created with.
            granted.front()["UsesIncrementedBy"] = *item.usageCount;
            granted.front()["UnitCurrency"] = unitCurrency;
            granted.front()["UnitPrice"] = unitPrice;
            return granted;
        }
    }
    // An avatar is the player's from its grant on: the read-only list says so in the same transaction.
    const auto owned = [&](const CatalogEntry& granted) {
        if (!IsAvatar(granted) || ListOwnedAvatar(store_, playerId, granted.itemId)) return true;
        // If the store is still usable, the avatar list was refused for its content and not by a
        // database error, so the failure has to be recorded here.
        if (store_.Usable()) store_.Fail("the read-only \"Avatars\" is no record of owned avatars");
        return false;
    };
    const auto parent =
        NewInstance(playerId, item, catalogVersion, unitCurrency, unitPrice, std::nullopt, item.bundledItems);
    if (!parent || !owned(item)) return std::nullopt;
    // Bundles are unpacked one level deep: each listed id gets its own row at price 0 pointing to
    // the parent, an id listed twice gets two, and a bundled item's own contents are not followed.
    // An id the catalog lacks fails the whole grant.
    for (const std::string& bundledId : item.bundledItems) {
        const CatalogEntry* bundled = content_.Item(bundledId);
        if (!bundled || !NewInstance(playerId, *bundled, catalogVersion, "", 0, *parent, {}) ||
            !owned(*bundled))
            return std::nullopt;
    }
    for (const auto& [code, amount] : item.bundledCurrencies)
        if (!Credit(playerId, code, amount)) return std::nullopt;
    Json granted = InstancesWhere(" AND instance_id = ?2", playerId, *parent);
    const Json contents = InstancesWhere(" AND bundle_parent = ?2", playerId, *parent);
    for (const Json& content : contents)
        granted.push_back(content);
    // InstancesWhere reports a failed read only through the store, so the array alone cannot show
    // that it is complete.
    return store_.Usable() ? std::optional<Json>(std::move(granted)) : std::nullopt;
}

// Matches player and instance together, so another player's instance gives nullopt just as an
// unknown id does.
std::optional<std::string> Ledger::InstanceItem(std::string_view playerId, std::string_view instanceId) {
    if (!store_.Usable()) return std::nullopt;
    Statement select(store_.Db(), "SELECT item_id FROM inventory WHERE player_id = ?1 AND instance_id = ?2");
    select.Bind(1, playerId).Bind(2, instanceId);
    if (select.Step()) return select.Text(0);
    if (select.Failed()) store_.Fail(select.Error());
    return std::nullopt;
}

// Instances that came inside a bundle are skipped, so Grant never adds uses to a bundle's content
// row.
std::optional<std::string> Ledger::OldestInstanceOf(std::string_view playerId, std::string_view itemId) {
    if (!store_.Usable()) return std::nullopt;
    Statement select(
        store_.Db(),
        "SELECT instance_id FROM inventory WHERE player_id = ?1 AND item_id = ?2 AND bundle_parent IS NULL"
        " ORDER BY rowid LIMIT 1");
    select.Bind(1, playerId).Bind(2, itemId);
    if (select.Step()) return select.Text(0);
    if (select.Failed()) store_.Fail(select.Error());
    return std::nullopt;
}

// True means the statement ran, not that a row existed: deleting an unknown id succeeds too.
bool Ledger::RemoveInstance(std::string_view instanceId) {
    if (!store_.Usable()) return false;
    Statement remove(store_.Db(), "DELETE FROM inventory WHERE instance_id = ?1");
    remove.Bind(1, instanceId);
    return remove.Run() || store_.Fail(remove.Error());
}

// ---- receipts and purchases ----

bool Ledger::ReceiptUsed(std::string_view purchaseToken) {
    // False also covers a store that failed, so check Usable before treating a token as new.
    if (!store_.Usable()) return false;
    Statement select(store_.Db(), "SELECT 1 FROM used_receipts WHERE purchase_token = ?1");
    select.Bind(1, purchaseToken);
    if (select.Step()) return true;
    if (select.Failed()) store_.Fail(select.Error());
    return false;
}

// granted_by_function is not set here and takes the table's default; TakeUngrantedReceipt later
// looks for rows where it is 0.
bool Ledger::RecordReceipt(std::string_view purchaseToken, std::string_view playerId,
                           std::string_view productId, std::string_view orderId,
                           const std::optional<std::string>& currencyCode,
                           std::optional<int64_t> purchasePrice, std::string_view instanceId) {
    if (!store_.Usable()) return false;
    Statement insert(
        store_.Db(),
        "INSERT INTO used_receipts (purchase_token, player_id, product_id, order_id, currency_code,"
        " purchase_price, instance_id, validated_ms) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    insert.Bind(1, purchaseToken).Bind(2, playerId).Bind(3, productId).Bind(4, orderId);
    if (currencyCode) {
        insert.Bind(5, *currencyCode);
    } else {
        insert.BindNull(5);
    }
    insert.Bind(6, purchasePrice).Bind(7, instanceId).Bind(8, store_.Now());
    return insert.Run() || store_.Fail(insert.Error());
}

// Hands out each receipt once, oldest first: with two for the same product, the first call returns
// the earlier one's instance, the second the later one's, and a third nullopt.
std::optional<std::string> Ledger::TakeUngrantedReceipt(std::string_view playerId,
                                                        std::string_view productId) {
    if (!store_.Usable()) return std::nullopt;
    Statement select(store_.Db(),
                     "SELECT purchase_token, instance_id FROM used_receipts WHERE player_id = ?1 AND"
                     " product_id = ?2 AND granted_by_function = 0 ORDER BY validated_ms, rowid LIMIT 1");
    select.Bind(1, playerId).Bind(2, productId);
    if (!select.Step()) {
        if (select.Failed()) store_.Fail(select.Error());
        return std::nullopt;
    }
    const std::string token = select.Text(0);
    std::string instanceId = select.Text(1);
    // The mark is set before the instance id is returned; if it cannot be written, the id is
    // withheld, as the same receipt would be found again.
    Statement update(store_.Db(),
                     "UPDATE used_receipts SET granted_by_function = 1 WHERE purchase_token = ?1");
    update.Bind(1, token);
    if (!update.Run()) {
        store_.Fail(update.Error());
        return std::nullopt;
    }
    return instanceId;
}

bool Ledger::RecordPurchaseRequest(std::string_view playerId, std::string_view uid, std::string_view itemId,
                                   const Json& details) {
    if (!store_.Usable()) return false;
    Statement insert(store_.Db(),
                     "INSERT OR IGNORE INTO purchases (player_id, uid, item_id, details, requested_ms)"
                     " VALUES (?1, ?2, ?3, ?4, ?5)");
    insert.Bind(1, playerId).Bind(2, uid).Bind(3, itemId).Bind(4, DumpJson(details)).Bind(5, store_.Now());
    if (!insert.Run()) return store_.Fail(insert.Error());
    // An ignored insert changes 0 rows, so a repeated request gives false while the store stays
    // usable. That is how a caller tells a duplicate from a failure.
    return insert.Changes() == 1;
}

bool Ledger::RecordPurchaseResult(std::string_view playerId, const std::optional<std::string>& uid,
                                  const Json& report) {
    if (!store_.Usable()) return false;
    Statement insert(
        store_.Db(),
        "INSERT INTO purchase_results (player_id, uid, report, reported_ms) VALUES (?1, ?2, ?3, ?4)");
    insert.Bind(1, playerId);
    if (uid) {
        insert.Bind(2, *uid);
    } else {
        insert.BindNull(2);
    }
    insert.Bind(3, DumpJson(report)).Bind(4, store_.Now());
    return insert.Run() || store_.Fail(insert.Error());
}

bool Ledger::RecordPendingPurchaseFailure(std::string_view playerId, std::string_view instanceId,
                                          const Json& itemInstance) {
    if (!store_.Usable()) return false;
    Statement insert(
        store_.Db(),
        "INSERT INTO pending_purchase_failures (player_id, instance_id, item_instance, reported_ms)"
        " VALUES (?1, ?2, ?3, ?4)");
    insert.Bind(1, playerId).Bind(2, instanceId).Bind(3, DumpJson(itemInstance)).Bind(4, store_.Now());
    return insert.Run() || store_.Fail(insert.Error());
}

// No row means never bought and gives 0, but so does a failed read; GrantFreeItem checks Usable
// afterwards for this reason.
int64_t Ledger::OfferPurchases(std::string_view playerId, std::string_view uid) {
    if (!store_.Usable()) return 0;
    Statement select(store_.Db(), "SELECT purchases FROM offers WHERE player_id = ?1 AND uid = ?2");
    select.Bind(1, playerId).Bind(2, uid);
    if (select.Step()) return select.Integer(0);
    if (select.Failed()) store_.Fail(select.Error());
    return 0;
}

// The first purchase inserts a count of 1 and later ones add 1 in the same statement, with no
// separate read.
bool Ledger::CountOfferPurchase(std::string_view playerId, std::string_view uid) {
    if (!store_.Usable()) return false;
    Statement upsert(store_.Db(),
                     "INSERT INTO offers (player_id, uid, purchases) VALUES (?1, ?2, 1)"
                     " ON CONFLICT (player_id, uid) DO UPDATE SET purchases = purchases + 1");
    upsert.Bind(1, playerId).Bind(2, uid);
    return upsert.Run() || store_.Fail(upsert.Error());
}

// ---- refused purchases ----

bool Ledger::RecordInsufficientFunds(std::string_view playerId, const InsufficientFundsReport& report) {
    if (!store_.Usable()) return false;
    Statement insert(store_.Db(),
                     "INSERT INTO insufficient_funds_reports (player_id, currency, amount_required, balance,"
                     " amount_missing, reported_missing, reported_ms) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    insert.Bind(1, playerId)
        .Bind(2, report.currency)
        .Bind(3, report.amountRequired)
        .Bind(4, report.balance)
        .Bind(5, report.amountRequired - report.balance)
        .Bind(6, report.reportedMissing)
        .Bind(7, store_.Now());
    return insert.Run() || store_.Fail(insert.Error());
}

// ---- free items ----

std::optional<Json> Ledger::GrantFreeItem(std::string_view playerId, const CatalogEntry& item,
                                          std::string_view catalogVersion) {
    // Counted beside the offers bought, under a key no offer's UID can have.
    const std::string key = "item:" + item.itemId;
    // Three outcomes: the granted instances, an empty array when the player had the item already,
    // and nullopt on failure. The count outlives the instance, so removing the item does not make
    // it free again.
    const int64_t had = OfferPurchases(playerId, key);
    if (!store_.Usable()) return std::nullopt;
    if (had > 0) return Json::array();
    auto granted = Grant(playerId, item, catalogVersion, "", 0);
    if (!granted || !CountOfferPurchase(playerId, key)) return std::nullopt;
    return granted;
}

// ---- stored replies ----

std::optional<Ledger::StoredReply> Ledger::FindReply(std::string_view playerId, std::string_view executeId,
                                                     int iteration) {
    if (!store_.Usable()) return std::nullopt;
    Statement select(
        store_.Db(),
        "SELECT function_name, reply FROM function_replies WHERE player_id = ?1 AND execute_id = ?2"
        " AND iteration = ?3");
    select.Bind(1, playerId).Bind(2, executeId).Bind(3, int64_t{iteration});
    if (select.Step()) {
        // A stored reply that cannot be parsed fails the store instead of passing for a missing
        // one, which could let the call run a second time.
        auto reply = ParseJson(select.Text(1));
        if (!reply) {
            store_.Fail("a stored reply is not JSON");
            return std::nullopt;
        }
        return StoredReply{select.Text(0), std::move(*reply)};
    }
    if (select.Failed()) store_.Fail(select.Error());
    return std::nullopt;
}

bool Ledger::StoreReply(std::string_view playerId, std::string_view executeId, int iteration,
                        std::string_view functionName, const Json& reply) {
    if (!store_.Usable()) return false;
    Statement insert(
        store_.Db(),
        "INSERT INTO function_replies (player_id, execute_id, iteration, function_name, reply, stored_ms)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    insert.Bind(1, playerId)
        .Bind(2, executeId)
        .Bind(3, int64_t{iteration})
        .Bind(4, functionName)
        .Bind(5, DumpJson(reply))
        .Bind(6, store_.Now());
    return insert.Run() || store_.Fail(insert.Error());
}

// Only the reply text changes; function name and time stay as first stored. An update that matches
// no row still counts as success.
bool Ledger::ReplaceReply(std::string_view playerId, std::string_view executeId, int iteration,
                          const Json& reply) {
    if (!store_.Usable()) return false;
    Statement update(store_.Db(),
                     "UPDATE function_replies SET reply = ?4 WHERE player_id = ?1 AND execute_id = ?2"
                     " AND iteration = ?3");
    update.Bind(1, playerId).Bind(2, executeId).Bind(3, int64_t{iteration}).Bind(4, DumpJson(reply));
    return update.Run() || store_.Fail(update.Error());
}

std::optional<std::string> Ledger::LastReplyIdWith(std::string_view playerId, std::string_view prefix,
                                                   std::string_view functionName) {
    if (!store_.Usable()) return std::nullopt;
    // Rows are appended and replaced in place, so the highest row is the last one stored.
    Statement select(store_.Db(),
                     "SELECT execute_id FROM function_replies WHERE player_id = ?1 AND function_name = ?3"
                     " AND substr(execute_id, 1, length(?2)) = ?2 ORDER BY rowid DESC LIMIT 1");
    select.Bind(1, playerId).Bind(2, prefix).Bind(3, functionName);
    if (select.Step()) return select.Text(0);
    if (select.Failed()) store_.Fail(select.Error());
    return std::nullopt;
}

}  // namespace courtrover::backend
