/*
 * Loads the promotions from promotions.json and checks them against the economy content and the
 * picture files. Load reads each promotion in turn: its own members first, then its items with
 * their prices, then the match between those items and the promotion's store. One Checker is
 * passed through all the steps and stops the loop at a problem, so a caller gets the whole file's
 * promotions or none. Afterwards promotions are looked up by store, and their items by UID.
 */
#include "PromotionContent.h"

#include <filesystem>
#include <set>

#include "ContentCheck.h"
#include "Service.h"

namespace courtrover::backend {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kStorePrefix = "Promo";
constexpr std::string_view kItemPrefix = "Promo";
constexpr std::string_view kInAppPrefix = "courtrover.iap.promo.tier";
constexpr std::string_view kCdnScheme = "cdnazure://";
// A year, 8760 hours, is the upper bound of a promotion's duration and of its popup's frequency.
constexpr int64_t kLongestHours = 24 * 365;
constexpr int64_t kMostCount = 1'000'000;
constexpr const char* kPictures[] = {"UrlPromotion", "UrlBadge", "UrlBanner", "UrlBackground"};
constexpr const char* kSessionBounds[] = {"GamesTotalMinInSession", "GamesTotalMaxInSession",
                                          "GamesWonMinInSession",   "GamesWonMaxInSession",
                                          "GamesLostMinInSession",  "GamesLostMaxInSession"};

bool Fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

// A picture is a file the back end serves under /cdn/: the client reads the scheme as the title data's CDN.
void CheckPictures(Checker& check, const Json& customData, const std::string& path, const fs::path& cdn,
                   bool popupRequired) {
    for (const char* key : kPictures) {
        // Only the promotion's own UrlPromotion can be required; the same key in an item's custom
        // data may be missing, as may the other pictures everywhere.
        const bool required = popupRequired && std::string_view(key) == "UrlPromotion";
        const auto url = check.ReadText(customData, path, key, required);
        if (!check.Ok() || !url || url->empty()) continue;
        if (!url->starts_with(kCdnScheme)) {
            check.Fail(Checker::Join(path, key), "expected a picture " + std::string(kCdnScheme) + "{file}");
            continue;
        }
        const std::string file = url->substr(kCdnScheme.size());
        std::error_code failed;
        // The error code keeps a file system failure from throwing; it then counts as a file that
        // is not there.
        if (file.find("..") != std::string::npos || !fs::is_regular_file(cdn / file, failed))
            check.Fail(Checker::Join(path, key), "no file " + file + " in data/cdn");
    }
}

PromotionPopupRules ReadPopup(Checker& check, const Json& promotion, const std::string& path) {
    PromotionPopupRules rules;
    const Json* popup = check.Object(promotion, path, "Popup", false);
    // A promotion without a Popup keeps the default rules and is no problem.
    if (!popup) return rules;
    const std::string at = path + ".Popup";
    rules.frequencyHours =
        check.ReadInteger(*popup, at, "FrequencyHours", 0, kLongestHours, false).value_or(0);
    rules.sessions = check.ReadInteger(*popup, at, "Sessions", 0, kMostCount, false).value_or(0);
    rules.gamesTotal = check.ReadInteger(*popup, at, "GamesTotal", 0, kMostCount, false).value_or(0);
    rules.gamesWon = check.ReadInteger(*popup, at, "GamesWon", 0, kMostCount, false).value_or(0);
    rules.gamesLost = check.ReadInteger(*popup, at, "GamesLost", 0, kMostCount, false).value_or(0);
    // Counted in minutes, so the year's bound becomes 525600.
    rules.unlockMinutes =
        check.ReadInteger(*popup, at, "UnlockMinutes", 0, kLongestHours * 60, false).value_or(0);
    // A bound is stored only when the record gives it, so a missing bound stays distinct from one
    // of 0.
    for (const char* bound : kSessionBounds)
        if (const auto value = check.ReadInteger(*popup, at, bound, 0, kMostCount, false))
            rules.sessionBounds[bound] = *value;
    return rules;
}

// The offer's price: {"Currency","Amount"} of a currency, {"InApp": a promotion product}, or {"Free": true}.
void ReadPrice(Checker& check, const Json& item, const std::string& path, const EconomyContent& economy,
               ShopOffer& offer) {
    // The forms are tried in the order InApp, Free, Currency, and the first one present decides;
    // members of a later form are then not read.
    const Json* price = check.Object(item, path, "Price", true);
    if (!price) return;
    const std::string at = path + ".Price";
    if (const auto product = check.ReadText(*price, at, "InApp", false)) {
        // The product must carry the prefix, be in the catalog and have a real-money price there.
        // The null test stands before the price is asked for.
        const CatalogEntry* entry = economy.Item(*product);
        if (!product->starts_with(kInAppPrefix) || !entry || !entry->RealMoneyPrice())
            check.Fail(at + ".InApp", "expected a real-money item " + std::string(kInAppPrefix) + "{N}");
        offer.inAppProduct = *product;
        return;
    }
    if (check.ReadBool(*price, at, "Free")) return;
    const auto currency = check.ReadText(*price, at, "Currency", true);
    // The range starts at 1, so a price of nothing has to be written as Free, and it ends where
    // the 32-bit amount does, so the cast below loses nothing.
    const auto amount = check.ReadInteger(*price, at, "Amount", 1, UINT32_MAX, true);
    // Either optional may be empty after a problem, so this return has to come before they are
    // dereferenced.
    if (!check.Ok()) return;
    if (!economy.Currency(*currency)) check.Fail(at + ".Currency", "not a currency of currencies.json");
    offer.currency = *currency;
    offer.amount = static_cast<uint32_t>(*amount);
}

void ReadItems(Checker& check, const Json& promotion, const std::string& path, const EconomyContent& economy,
               const fs::path& cdn, PromotionRules& rules) {
    const Json* items = check.Array(promotion, path, "Items", true);
    if (!items || items->empty()) {
        check.Fail(path + ".Items", "expected at least one item");
        return;
    }
    // Lives for one promotion, so a UID must be unique among its items but may occur again in
    // another promotion.
    std::set<std::string> uids;
    for (size_t i = 0; i < items->size() && check.Ok(); ++i) {
        const Json& item = (*items)[i];
        const std::string at = path + ".Items[" + std::to_string(i) + "]";
        if (!item.is_object()) {
            check.Fail(at, "expected an object");
            return;
        }
        PromotionItemRules parsed;
        parsed.offer.uid = check.ReadText(item, at, "UID", true).value_or("");
        parsed.offer.itemId = check.ReadText(item, at, "ItemId", true).value_or("");
        // Copied from the promotion, whose name and store must therefore be read before its items.
        parsed.offer.shopName = rules.name;
        parsed.offer.store = rules.store;
        parsed.canBuyUnlimited = check.ReadBool(item, at, "CanBuyUnlimited");
        ReadPrice(check, item, at, economy, parsed.offer);
        if (const Json* custom = check.Object(item, at, "CustomData", false)) {
            parsed.customData = *custom;
            CheckPictures(check, *custom, at + ".CustomData", cdn, false);
            const Json* action = check.Object(*custom, at + ".CustomData", "RequestAction", false);
            // An item without a RequestAction is not redeemed; the null test guards the
            // dereference.
            parsed.redeems = action && check.ReadBool(*action, at + ".CustomData.RequestAction", "Redeem");
        }
        if (!check.Ok()) return;
        // The insert both tests and records the UID, so of two items with the same UID the second
        // is the one reported.
        if (parsed.offer.uid.empty() || !uids.insert(parsed.offer.uid).second)
            check.Fail(at + ".UID", "expected a UID of its own");
        else if (!parsed.offer.itemId.starts_with(kItemPrefix) || !economy.Item(parsed.offer.itemId))
            check.Fail(at + ".ItemId", "expected a catalog item beginning " + std::string(kItemPrefix));
        else if (parsed.redeems && !parsed.offer.IsFree())
            check.Fail(at + ".CustomData.RequestAction.Redeem", "only a free item is redeemed");
        rules.items.push_back(std::move(parsed));
    }
}

// The promotion's store holds exactly its items: the catalog purchase never sells them.
void CheckStore(Checker& check, const PromotionRules& rules, const EconomyContent& economy,
                const std::string& path) {
    // Compares both ways. With PromoA and PromoB offered and a store of PromoA and PromoC, PromoC
    // fails as not offered and PromoB as lacking. Items that share an ItemId count once.
    const StoreContent* store = economy.Store(rules.store);
    if (!IsPromotionStore(rules.store) || !store || !store->shopOnly) {
        check.Fail(path + ".Store",
                   "expected a shop-only store of stores/ beginning " + std::string(kStorePrefix));
        return;
    }
    std::set<std::string, std::less<>> offered;
    for (const PromotionItemRules& item : rules.items)
        offered.insert(item.offer.itemId);
    for (const auto& [itemId, prices] : store->pricesByItem)
        if (!offered.contains(itemId))
            check.Fail(path + ".Store", "the store holds " + itemId + ", not offered");
    for (const std::string& itemId : offered)
        if (!store->pricesByItem.contains(itemId)) check.Fail(path + ".Store", "the store lacks " + itemId);
}

// A missing time gives nothing and is no problem, while a text that does not parse is one.
std::optional<int64_t> ReadTime(Checker& check, const Json& promotion, const std::string& path,
                                const char* key) {
    const auto text = check.ReadText(promotion, path, key, false);
    if (!text) return std::nullopt;
    const auto time = ParseUtc(*text);
    if (!time) check.Fail(Checker::Join(path, key), "expected a UTC time");
    return time;
}

}  // namespace

bool IsPromotionStore(std::string_view storeId) {
    return storeId.starts_with(kStorePrefix);
}

// The pointer leads into `items`, so it holds only while that vector is unchanged; null when no
// item has the UID.
const PromotionItemRules* PromotionRules::Item(std::string_view uid) const {
    for (const PromotionItemRules& item : items)
        if (item.offer.uid == uid) return &item;
    return nullptr;
}

// Load refuses a second promotion of the same store, so the first match is the only one.
const PromotionRules* PromotionContent::Promotion(std::string_view store) const {
    for (const PromotionRules& promotion : promotions_)
        if (promotion.store == store) return &promotion;
    return nullptr;
}

std::optional<PromotionContent> PromotionContent::Load(const std::string& dataDirectory,
                                                       const EconomyContent& economy, std::string* error) {
    const fs::path file = fs::path(dataDirectory) / "promotions.json";
    const auto value = ReadJsonFile(file, error);
    if (!value) return std::nullopt;
    Checker check;
    PromotionContent content;
    // A file that is not an object leaves the list null, which the loop tests before asking for
    // its size.
    const Json* list = value->is_object() ? check.Array(*value, "", "Promotions", true) : nullptr;
    if (!value->is_object()) check.Fail("", "expected an object");
    const fs::path cdn = fs::path(dataDirectory) / "cdn";
    std::set<std::string> stores;
    for (size_t i = 0; list && i < list->size() && check.Ok(); ++i) {
        const Json& promotion = (*list)[i];
        const std::string path = "Promotions[" + std::to_string(i) + "]";
        if (!promotion.is_object()) {
            check.Fail(path, "expected an object");
            break;
        }
        PromotionRules rules;
        rules.store = check.ReadText(promotion, path, "Store", true).value_or("");
        rules.name = check.ReadText(promotion, path, "Name", true).value_or("");
        rules.disabled = check.ReadBool(promotion, path, "Disabled");
        // Hours become milliseconds: 24 gives 86,400,000. The longest duration, 31,536,000,000,
        // needs more than 32 bits.
        rules.durationMs =
            check.ReadInteger(promotion, path, "DurationHours", 1, kLongestHours, true).value_or(0) * 3600 *
            1000;
        rules.startMs = ReadTime(check, promotion, path, "StartDate");
        rules.endMs = ReadTime(check, promotion, path, "EndDate");
        rules.popup = ReadPopup(check, promotion, path);
        const Json* custom = check.Object(promotion, path, "CustomData", true);
        if (custom) {
            rules.customData = *custom;
            // The popup rules come from the promotion's own Popup member, so one inside the custom
            // data is dropped from the copy.
            rules.customData.erase("Popup");
            CheckPictures(check, *custom, path + ".CustomData", cdn, true);
        }
        // The items take their store and name from `rules`, and the store check needs the complete
        // item list, so these steps keep this order.
        if (check.Ok()) ReadItems(check, promotion, path, economy, cdn, rules);
        if (check.Ok()) CheckStore(check, rules, economy, path);
        if (check.Ok() && !stores.insert(rules.store).second) check.Fail(path + ".Store", "named twice");
        // A promotion with a problem is added too, but the check after the loop then discards the
        // whole content.
        content.promotions_.push_back(std::move(rules));
    }
    if (!check.Ok()) {
        Fail(error, file.string() + ": " + check.Problem());
        return std::nullopt;
    }
    return content;
}

}  // namespace courtrover::backend
