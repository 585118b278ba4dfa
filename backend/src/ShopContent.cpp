/*
 * Loads and checks the shops' rules, then answers lookups on them. Load reads the files of shops/
 * first and videos.json second, because the video placements take in the names of the loaded
 * shops, and checks the title data's throttle values last. A Checker gathers the problems of one
 * source, steps that build on earlier values run only while it is Ok, and the first bad source
 * ends the load. Offers are held as pointers obtained from the economy, so its offers must stay in
 * place while the content is used. The arithmetic that places a time in a refresh period is here
 * too.
 */
#include "ShopContent.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>

#include "ContentCheck.h"
#include "PromotionContent.h"
#include "Service.h"

namespace courtrover::backend {

namespace {

namespace fs = std::filesystem;

constexpr int64_t kLongestPeriodSeconds = 366LL * 24 * 3600;
constexpr int64_t kMostPerVideo = 1'000'000;
// The client waits this long at most between two shop updates.
constexpr double kLongestThrottleSeconds = 24.0 * 3600;

constexpr std::array<std::string_view, 7> kKinds = {
    "DailyDeals", "LegendaryMonday",         "LegendaryDailyDeal", "ThrowbackKits",
    "PlayerDeal", "ProgressiveVideoRewards", "CardPacks"};

// Returns false so that a bool loader can report and leave in one statement; a null `error` drops
// the message.
bool Fail(std::string* error, const std::string& problem) {
    if (error) *error = problem;
    return false;
}

// Directory iteration has no fixed order, so the paths are sorted: the shops' order, and which bad
// file is reported first, then do not depend on the file system. A folder that cannot be opened
// gives an empty list, since its error code is ignored.
std::vector<fs::path> JsonFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// An empty result means either that the shop has no "Refresh" or that it is wrong; the caller
// tells them apart by check.Ok().
std::optional<ShopRefresh> ReadRefresh(Checker& check, const Json& shop, size_t offerCount) {
    const Json* refresh = check.Object(shop, "", "Refresh", false);
    if (!refresh) return std::nullopt;
    ShopRefresh rules;
    const auto period =
        check.ReadInteger(*refresh, "Refresh", "PeriodSeconds", 60, kLongestPeriodSeconds, true);
    const auto anchor = check.ReadText(*refresh, "Refresh", "AnchorUTC", true);
    // The upper bound is the number of offers, so one period never shows an offer twice. For a
    // shop without offers the bound is raised to 1 to keep the range from being empty.
    const auto shown = check.ReadInteger(*refresh, "Refresh", "OffersShown", 1,
                                         static_cast<int64_t>(std::max<size_t>(offerCount, 1)), false);
    if (!check.Ok()) return std::nullopt;
    const auto anchorMs = ParseUtc(*anchor);
    if (!anchorMs) {
        check.Fail("Refresh.AnchorUTC", "expected a UTC time such as 2026-01-01T00:00:00Z");
        return std::nullopt;
    }
    // At least 60 s gives a period of 60,000 ms or more, so PeriodIndex never divides by zero for
    // a loaded shop. The longest, 31,622,400,000 ms, needs the 64-bit type.
    rules.periodMs = *period * 1000;
    rules.anchorMs = *anchorMs;
    if (shown) rules.offersShown = static_cast<size_t>(*shown);
    return rules;
}

// A shop-only store is its shop's: named like it, holding exactly the items the shop offers.
void CheckShopOnlyStore(Checker& check, const ShopRules& shop, const EconomyContent& economy) {
    // Stores that are not shop-only pass unchecked: they may hold more or fewer items than the
    // shop offers.
    const StoreContent* store = economy.Store(shop.store);
    if (!store || !store->shopOnly) return;
    if (shop.store != shop.name) {
        check.Fail("Store", "a shop-only store is named like its shop");
        return;
    }
    // A set, as two offers may sell the same item. The two loops below compare it with the store
    // in both directions, so a surplus item and a missing one are both reported.
    std::set<std::string, std::less<>> offered;
    for (const ShopOfferRules& offer : shop.offers)
        offered.insert(offer.offer->itemId);
    for (const auto& [itemId, prices] : store->pricesByItem)
        if (!offered.contains(itemId))
            check.Fail("Store", "the shop-only store holds " + itemId + ", which the shop does not offer");
    for (const std::string& itemId : offered)
        if (!store->pricesByItem.contains(itemId))
            check.Fail("Store", "the shop-only store does not hold the offered " + itemId);
}

}  // namespace

int64_t ShopRefresh::PeriodIndex(int64_t nowMs) const {
    // Plain division would round toward zero and make the periods on both sides of the anchor
    // share index 0. With a period of 100 ms, 1 ms and 100 ms before the anchor both give -1, and
    // 101 ms before gives -2.
    const int64_t since = nowMs - anchorMs;
    // Whole periods, rounded down also before the anchor.
    return since >= 0 ? since / periodMs : -((-since + periodMs - 1) / periodMs);
}

// A time exactly on a boundary starts the new period: with anchor 0 and period 100, 199 gives 100
// and 200 gives 200.
int64_t ShopRefresh::PeriodStart(int64_t nowMs) const {
    return anchorMs + PeriodIndex(nowMs) * periodMs;
}

std::span<const std::string_view> ShopContent::Kinds() {
    return kKinds;
}

// The pointer leads into shops_, so it must not be kept across a change of that vector; an unknown
// name gives nullptr.
const ShopRules* ShopContent::Shop(std::string_view name) const {
    for (const ShopRules& shop : shops_)
        if (shop.name == name) return &shop;
    return nullptr;
}

std::optional<ShopContent> ShopContent::Load(const std::string& dataDirectory, const EconomyContent& economy,
                                             const TitleData& titleData, std::string* error) {
    ShopContent content;
    if (!content.LoadShops(dataDirectory, economy, error) ||
        !content.LoadVideos(dataDirectory, economy, error))
        return std::nullopt;
    // The client waits these many seconds after a shop update before it sends the next one.
    if (const Json* settings = titleData.Find("GameSettings"); settings && settings->is_object()) {
        // The values are only checked here, not stored. Missing keys pass, as does title data in
        // which GameSettings is absent or not an object.
        Checker check;
        for (const char* key : {"ThrottleShopUpdateOnSuccess", "ThrottleShopUpdateOnFailure"})
            check.ReadNumber(*settings, "", key, 0, kLongestThrottleSeconds, false);
        if (!check.Ok()) {
            Fail(error,
                 (fs::path(dataDirectory) / "title" / "GameSettings.json").string() + ": " + check.Problem());
            return std::nullopt;
        }
    }
    return content;
}

bool ShopContent::LoadShops(const std::string& root, const EconomyContent& economy, std::string* error) {
    for (const fs::path& file : JsonFiles(fs::path(root) / "shops")) {
        // The offers themselves (ids, items, prices, limits) were checked with the economy.
        const auto value = ReadJsonFile(file, error);
        if (!value) return false;
        Checker check;
        ShopRules shop;
        shop.name = check.ReadText(*value, "", "Name", true).value_or("");
        shop.store = check.ReadText(*value, "", "Store", true).value_or("");
        shop.disabled = check.ReadBool(*value, "", "Disabled");
        if (check.Ok() && std::find(kKinds.begin(), kKinds.end(), shop.name) == kKinds.end())
            check.Fail("Name", "not a kind of shop the game keeps");
        // Shop() sees the files loaded so far, so of two files with one name the later in path
        // order is refused.
        if (check.Ok() && Shop(shop.name)) check.Fail("Name", "another file holds this shop");
        const Json* items = check.Ok() ? check.Array(*value, "", "Items", true) : nullptr;
        for (size_t i = 0; items && i < items->size() && check.Ok(); ++i) {
            const std::string path = "Items[" + std::to_string(i) + "]";
            const Json& item = (*items)[i];
            ShopOfferRules offer;
            // Null when the economy has no offer with this UID; that is reported below, before the
            // next item is read, so an accepted shop has no null offer.
            offer.offer = economy.Offer(item.value("UID", ""));
            offer.canBuyUnlimited = check.ReadBool(item, path, "CanBuyUnlimited");
            if (const Json* custom = check.Object(item, path, "CustomData", false))
                offer.customData = *custom;
            // The two contradict each other: an offer limited to 3 purchases must leave the shop
            // after the third, while an unlimited one stays.
            if (check.Ok() && offer.canBuyUnlimited && offer.offer && offer.offer->Limit())
                check.Fail(path + ".CanBuyUnlimited", "an offer with a purchase limit is not unlimited");
            if (check.Ok() && !offer.offer) check.Fail(path + ".UID", "no offer of the economy");
            shop.offers.push_back(std::move(offer));
        }
        // Comes after the loop because OffersShown is bounded by the number of offers read; the
        // store check below needs the full list as well.
        if (check.Ok()) shop.refresh = ReadRefresh(check, *value, shop.offers.size());
        if (check.Ok()) CheckShopOnlyStore(check, shop, economy);
        if (!check.Ok()) return Fail(error, file.string() + ": " + check.Problem());
        shops_.push_back(std::move(shop));
    }
    // CheckShopOnlyStore starts from a shop and cannot notice a store no shop names. This pass
    // starts from the stores, and has to wait until every shop file is loaded.
    for (const auto& [storeId, store] : economy.Stores()) {
        const std::string& id = storeId;
        const bool sold = std::any_of(shops_.begin(), shops_.end(),
                                      [&](const ShopRules& shop) { return shop.store == id; });
        // A promotion's store is sold from by the player's promotion, and checked with the promotions.
        if (store.shopOnly && !sold && !IsPromotionStore(id))
            return Fail(error, (fs::path(root) / "stores" / (storeId + ".json")).string() +
                                   ": ShopOnly: no shop of shops/ sells from this store");
    }
    return true;
}

bool ShopContent::LoadVideos(const std::string& root, const EconomyContent& economy, std::string* error) {
    const fs::path file = fs::path(root) / "videos.json";
    const auto value = ReadJsonFile(file, error);
    if (!value) return false;
    Checker check;
    if (!value->is_object()) check.Fail("", "expected an object");
    const Json* paid = check.Ok() ? check.Object(*value, "", "WatchCurrency", true) : nullptr;
    if (paid) {
        videos_.currency = check.ReadText(*paid, "WatchCurrency", "Currency", true).value_or("");
        // The fallback 0 stays only when the check has failed, and then the load is refused; an
        // accepted amount is at least 1.
        videos_.amountPerVideo =
            check.ReadInteger(*paid, "WatchCurrency", "AmountPerVideo", 1, kMostPerVideo, true).value_or(0);
        const CurrencyContent* currency = check.Ok() ? economy.Currency(videos_.currency) : nullptr;
        if (check.Ok() && !currency)
            check.Fail("WatchCurrency.Currency", "not a currency of currencies.json");
        if (check.Ok() && currency->Recharges())
            check.Fail("WatchCurrency.Currency",
                       "a recharging currency comes from the clock, not from videos");
    }
    const Json* placements = check.Ok() ? check.Array(*value, "", "Placements", true) : nullptr;
    // Checked before the conversion below, which throws on an element that is not a string.
    if (placements) check.Texts(*placements, "Placements", 0);
    if (!check.Ok()) return Fail(error, file.string() + ": " + check.Problem());
    videos_.placements = placements->get<std::vector<std::string>>();
    // Shop names not listed already are appended after the file's own placements: "Placements" of
    // ["A", "DailyDeals"] with the shops CardPacks and DailyDeals becomes ["A", "DailyDeals",
    // "CardPacks"].
    for (const ShopRules& shop : shops_)
        if (std::find(videos_.placements.begin(), videos_.placements.end(), shop.name) ==
            videos_.placements.end())
            videos_.placements.push_back(shop.name);
    return true;
}

}  // namespace courtrover::backend
