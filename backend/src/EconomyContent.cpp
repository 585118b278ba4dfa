#include "EconomyContent.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "ContentCheck.h"

namespace courtrover::backend {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRealMoney = "RM";
constexpr int64_t kMaxAmount = 1'000'000'000;

bool IsIdText(std::string_view id) {
    return !id.empty() && id.size() <= 100 && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '.' || c == '-';
    });
}

bool IsCurrencyCode(std::string_view code) {
    return code.size() == 2 &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// One content file's reading: its checker and how problems name the file.
struct FileCheck {
    std::string file;
    Checker check;

    bool Ok() const { return check.Ok(); }
    std::string Problem() const { return file + ": " + check.Problem(); }
};

std::optional<std::string> Id(FileCheck& in, const Json& parent, const std::string& path, const char* key) {
    auto id = in.check.ReadText(parent, path, key, true);
    if (id && !IsIdText(*id)) {
        in.check.Fail(Checker::Join(path, key), "expected 1 to 100 letters, digits, '_', '.' or '-'");
        return std::nullopt;
    }
    return id;
}

// A price map {"CN": 100}: known currency codes (or "RM") with whole amounts.
std::optional<Prices> ReadPrices(FileCheck& in, const Json& parent, const std::string& path, const char* key,
                                 const std::set<std::string, std::less<>>& currencies, bool allowRealMoney) {
    const Json* map = in.check.Object(parent, path, key, false);
    if (!map) return std::nullopt;
    Prices prices;
    for (const auto& [code, amount] : map->items()) {
        const std::string at = Checker::Join(path, key) + "." + code;
        const bool known = currencies.contains(code) || (allowRealMoney && code == kRealMoney);
        if (!known) {
            in.check.Fail(at, "not a currency of currencies.json");
            return std::nullopt;
        }
        in.check.IntegerValue(amount, at, 0, kMaxAmount);
        if (!in.Ok()) return std::nullopt;
        prices.emplace_back(code, static_cast<uint32_t>(amount.get<int64_t>()));
    }
    return prices;
}

bool Fail(std::string* error, std::string problem) {
    if (error) *error = std::move(problem);
    return false;
}

// The .json files of a folder, sorted so that the first problem reported does not depend on the file
// system's order; none when there is no such folder.
std::vector<fs::path> JsonFilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code failure;
    if (!fs::is_directory(folder, failure)) return files;
    for (fs::directory_iterator entry(folder, failure), end; !failure && entry != end;
         entry.increment(failure))
        if (entry->path().extension() == ".json") files.push_back(entry->path());
    std::sort(files.begin(), files.end());
    return files;
}

Json PricesJson(const Prices& prices) {
    Json map = Json::object();
    for (const auto& [code, amount] : prices)
        map[code] = amount;
    return map;
}

std::optional<std::vector<CurrencyContent>> LoadCurrencies(const fs::path& file, std::string* error) {
    const auto value = ReadJsonFile(file, error);
    if (!value) return std::nullopt;
    FileCheck in{file.string(), {}};
    std::vector<CurrencyContent> currencies;
    const Json* list = value->is_object() ? in.check.Array(*value, "", "Currencies", true) : nullptr;
    if (!value->is_object()) in.check.Fail("", "expected an object");
    for (size_t i = 0; list && i < list->size() && in.Ok(); ++i) {
        const std::string path = "Currencies[" + std::to_string(i) + "]";
        const Json& entry = (*list)[i];
        if (!entry.is_object()) {
            in.check.Fail(path, "expected an object");
            break;
        }
        CurrencyContent currency;
        currency.code = in.check.ReadText(entry, path, "Code", true).value_or("");
        if (in.Ok() && (!IsCurrencyCode(currency.code) || currency.code == kRealMoney))
            in.check.Fail(path + ".Code", "expected two capital letters other than RM");
        if (in.Ok() && std::any_of(currencies.begin(), currencies.end(),
                                   [&](const CurrencyContent& other) { return other.code == currency.code; }))
            in.check.Fail(path + ".Code", "listed twice");
        currency.startAmount =
            in.check.ReadInteger(entry, path, "StartAmount", 0, kMaxAmount, false).value_or(0);
        currency.rechargeMax =
            in.check.ReadInteger(entry, path, "RechargeMax", 0, kMaxAmount, false).value_or(0);
        currency.rechargeSeconds =
            in.check.ReadInteger(entry, path, "RechargeSeconds", 0, 366LL * 24 * 3600, false).value_or(0);
        if (in.Ok() && (currency.rechargeMax > 0) != (currency.rechargeSeconds > 0))
            in.check.Fail(path, "RechargeMax and RechargeSeconds come together");
        currencies.push_back(std::move(currency));
    }
    if (!in.Ok()) {
        if (error) *error = in.Problem();
        return std::nullopt;
    }
    return currencies;
}

}  // namespace

bool CostsNothing(const Prices& prices) {
    return prices.empty() ||
           std::any_of(prices.begin(), prices.end(), [](const auto& price) { return price.second == 0; });
}

std::optional<int64_t> ShopOffer::Limit() const {
    if (purchaseLimit) return purchaseLimit;
    return IsFree() ? std::optional<int64_t>(1) : std::nullopt;
}

Json CatalogEntry::CustomData() const {
    const auto custom = served.find("CustomData");
    if (custom == served.end() || !custom->is_string()) return Json::object();
    auto data = ParseJson(custom->get<std::string>());
    return data && data->is_object() ? std::move(*data) : Json::object();
}

std::optional<uint32_t> CatalogEntry::PriceIn(std::string_view currency) const {
    if (!prices) return std::nullopt;
    for (const auto& [code, amount] : *prices)
        if (code == currency) return amount;
    return std::nullopt;
}

std::optional<uint32_t> CatalogEntry::RealMoneyPrice() const {
    const auto price = PriceIn(kRealMoney);
    return price && *price > 0 ? price : std::nullopt;
}

std::optional<EconomyContent> EconomyContent::Load(const std::string& dataDirectory, const Json* titleStores,
                                                   std::string* error) {
    EconomyContent content;
    auto currencies = LoadCurrencies(fs::path(dataDirectory) / "currencies.json", error);
    if (!currencies) return std::nullopt;
    content.currencies_ = std::move(*currencies);
    if (!content.LoadCatalog(dataDirectory, error) || !content.LoadStores(dataDirectory, error) ||
        !content.CheckTitleStores(dataDirectory, titleStores, error) ||
        !content.LoadShops(dataDirectory, error))
        return std::nullopt;
    return content;
}

std::set<std::string, std::less<>> EconomyContent::CurrencyCodes() const {
    std::set<std::string, std::less<>> codes;
    for (const CurrencyContent& currency : currencies_)
        codes.insert(currency.code);
    return codes;
}

bool EconomyContent::LoadCatalog(const std::string& root, std::string* error) {
    const std::set<std::string, std::less<>> codes = CurrencyCodes();
    const fs::path catalogFile = fs::path(root) / "catalog.json";
    const auto catalog = ReadJsonFile(catalogFile, error);
    if (!catalog) return false;
    FileCheck in{catalogFile.string(), {}};
    if (!catalog->is_object()) in.check.Fail("", "expected an object");
    const Json* versions = in.Ok() ? in.check.Array(*catalog, "", "CatalogVersions", true) : nullptr;
    if (versions) in.check.Texts(*versions, "CatalogVersions", 1);
    if (in.Ok()) catalogVersions_ = versions->get<std::vector<std::string>>();
    const Json* items = in.Ok() ? in.check.Array(*catalog, "", "Items", true) : nullptr;
    for (size_t i = 0; items && i < items->size() && in.Ok(); ++i) {
        const std::string path = "Items[" + std::to_string(i) + "]";
        const Json& item = (*items)[i];
        if (!item.is_object()) {
            in.check.Fail(path, "expected an object");
            break;
        }
        CatalogEntry entry;
        entry.itemId = Id(in, item, path, "ItemId").value_or("");
        if (in.Ok() && itemIndex_.contains(entry.itemId)) in.check.Fail(path + ".ItemId", "listed twice");
        entry.itemClass = in.check.ReadText(item, path, "ItemClass", false).value_or("");
        entry.displayName = in.check.ReadText(item, path, "DisplayName", false).value_or("");
        entry.description = in.check.ReadText(item, path, "Description", false).value_or("");
        entry.prices = ReadPrices(in, item, path, "VirtualCurrencyPrices", codes, true);
        entry.isStackable = in.check.ReadBool(item, path, "IsStackable");
        if (const Json* consumable = in.check.Object(item, path, "Consumable", false)) {
            const std::string at = path + ".Consumable";
            if (auto count = in.check.ReadInteger(*consumable, at, "UsageCount", 1, kMaxAmount, false))
                entry.usageCount = static_cast<uint32_t>(*count);
            if (auto period =
                    in.check.ReadInteger(*consumable, at, "UsagePeriod", 1, 10LL * 366 * 24 * 3600, false))
                entry.usagePeriod = static_cast<uint32_t>(*period);
        }
        if (in.Ok() && entry.isStackable && !entry.usageCount)
            in.check.Fail(path + ".IsStackable", "a stackable item needs Consumable.UsageCount");
        if (const Json* bundle = in.check.Object(item, path, "Bundle", false)) {
            const std::string at = path + ".Bundle";
            if (const Json* bundled = in.check.Array(*bundle, at, "BundledItems", false)) {
                in.check.Texts(*bundled, at + ".BundledItems", 0);
                if (in.Ok()) entry.bundledItems = bundled->get<std::vector<std::string>>();
            }
            entry.bundledCurrencies =
                ReadPrices(in, *bundle, at, "BundledVirtualCurrencies", codes, false).value_or(Prices{});
        }
        std::optional<std::string> customData;
        if (const auto found = item.find("CustomData"); found != item.end() && !found->is_null()) {
            if (found->is_object()) {
                customData = DumpJson(*found);
            } else if (found->is_string() && ParseJson(found->get<std::string>())) {
                customData = found->get<std::string>();
            } else {
                in.check.Fail(path + ".CustomData", "expected an object or a JSON text");
            }
        }
        if (!in.Ok()) break;
        // Served as the service writes catalog items; the version is the call's.
        Json served = Json::object();
        served["ItemId"] = entry.itemId;
        if (!entry.itemClass.empty()) served["ItemClass"] = entry.itemClass;
        if (!entry.displayName.empty()) served["DisplayName"] = entry.displayName;
        if (!entry.description.empty()) served["Description"] = entry.description;
        if (entry.prices) served["VirtualCurrencyPrices"] = PricesJson(*entry.prices);
        if (customData) served["CustomData"] = *customData;
        if (entry.usageCount || entry.usagePeriod) {
            Json consumable = Json::object();
            if (entry.usageCount) consumable["UsageCount"] = *entry.usageCount;
            if (entry.usagePeriod) consumable["UsagePeriod"] = *entry.usagePeriod;
            served["Consumable"] = std::move(consumable);
        }
        if (!entry.bundledItems.empty() || !entry.bundledCurrencies.empty()) {
            served["Bundle"] = {{"BundledItems", entry.bundledItems},
                                {"BundledVirtualCurrencies", PricesJson(entry.bundledCurrencies)}};
        }
        for (const char* passed : {"Tags", "ItemImageUrl", "Container"})
            if (const auto found = item.find(passed); found != item.end()) served[passed] = *found;
        served["IsStackable"] = entry.isStackable;
        entry.served = std::move(served);
        itemIndex_.emplace(entry.itemId, items_.size());
        items_.push_back(std::move(entry));
    }
    // A bundle holds items of the catalog that are no bundles themselves, so a grant never recurses.
    for (size_t i = 0; in.Ok() && i < items_.size(); ++i) {
        const CatalogEntry& entry = items_[i];
        for (size_t b = 0; b < entry.bundledItems.size(); ++b) {
            const CatalogEntry* bundled = Item(entry.bundledItems[b]);
            const std::string at =
                "Items[" + std::to_string(i) + "].Bundle.BundledItems[" + std::to_string(b) + "]";
            if (!bundled) {
                in.check.Fail(at, "not an item of the catalog");
            } else if (!bundled->bundledItems.empty() || !bundled->bundledCurrencies.empty()) {
                in.check.Fail(at, "a bundle cannot hold a bundle");
            }
            if (!in.Ok()) break;
        }
    }
    if (!in.Ok()) return Fail(error, in.Problem());

    return true;
}

bool EconomyContent::LoadStores(const std::string& root, std::string* error) {
    const std::set<std::string, std::less<>> codes = CurrencyCodes();
    for (const fs::path& file : JsonFilesIn(fs::path(root) / "stores")) {
        const auto value = ReadJsonFile(file, error);
        if (!value) return false;
        FileCheck store{file.string(), {}};
        StoreContent parsed;
        parsed.storeId = file.stem().string();
        if (!value->is_object()) store.check.Fail("", "expected an object");
        if (store.Ok()) {
            if (auto id = store.check.ReadText(*value, "", "StoreId", false); id && *id != parsed.storeId)
                store.check.Fail("StoreId", "differs from the file name");
        }
        if (store.Ok()) {
            if (const Json* marketing = store.check.Object(*value, "", "MarketingData", false))
                parsed.marketingData = *marketing;
        }
        if (store.Ok()) parsed.shopOnly = store.check.ReadBool(*value, "", "ShopOnly");
        const Json* list = store.Ok() ? store.check.Array(*value, "", "Store", true) : nullptr;
        for (size_t i = 0; list && i < list->size() && store.Ok(); ++i) {
            const std::string path = "Store[" + std::to_string(i) + "]";
            const Json& item = (*list)[i];
            if (!item.is_object()) {
                store.check.Fail(path, "expected an object");
                break;
            }
            const std::string itemId = Id(store, item, path, "ItemId").value_or("");
            if (store.Ok() && !Item(itemId)) store.check.Fail(path + ".ItemId", "not an item of the catalog");
            const auto prices = ReadPrices(store, item, path, "VirtualCurrencyPrices", codes, true);
            if (store.Ok() && !prices) store.check.Fail(path + ".VirtualCurrencyPrices", "missing");
            const Json* custom = store.Ok() ? store.check.Object(item, path, "CustomData", false) : nullptr;
            if (!store.Ok()) break;
            Json served = {{"ItemId", itemId}, {"VirtualCurrencyPrices", PricesJson(*prices)}};
            if (custom) served["CustomData"] = *custom;
            parsed.items.push_back(std::move(served));
            parsed.pricesByItem.insert_or_assign(itemId, *prices);
        }
        if (!store.Ok()) return Fail(error, store.Problem());
        stores_.emplace(parsed.storeId, std::move(parsed));
    }
    return true;
}

bool EconomyContent::CheckTitleStores(const std::string& root, const Json* titleStores, std::string* error) {
    if (titleStores) {
        const std::string file = (fs::path(root) / "title" / "Stores.json").string();
        if (!titleStores->is_array()) return Fail(error, file + ": expected a list of store ids");
        for (size_t i = 0; i < titleStores->size(); ++i) {
            const Json& id = (*titleStores)[i];
            if (!id.is_string() || !Store(id.get<std::string>()))
                return Fail(error, file + ": [" + std::to_string(i) + "]: no store of that id in stores/");
        }
    }

    return true;
}

bool EconomyContent::LoadShops(const std::string& root, std::string* error) {
    const std::set<std::string, std::less<>> codes = CurrencyCodes();
    for (const fs::path& file : JsonFilesIn(fs::path(root) / "shops")) {
        const auto value = ReadJsonFile(file, error);
        if (!value) return false;
        FileCheck shop{file.string(), {}};
        if (!value->is_object()) shop.check.Fail("", "expected an object");
        const std::string name = shop.Ok() ? Id(shop, *value, "", "Name").value_or("") : "";
        const std::string store =
            shop.Ok() ? shop.check.ReadText(*value, "", "Store", true).value_or("") : "";
        if (shop.Ok() && !Store(store)) shop.check.Fail("Store", "no store of that id in stores/");
        const Json* offers = shop.Ok() ? shop.check.Array(*value, "", "Items", true) : nullptr;
        for (size_t i = 0; offers && i < offers->size() && shop.Ok(); ++i) {
            const std::string path = "Items[" + std::to_string(i) + "]";
            const Json& item = (*offers)[i];
            if (!item.is_object()) {
                shop.check.Fail(path, "expected an object");
                break;
            }
            ShopOffer offer;
            offer.shopName = name;
            offer.store = store;
            offer.uid = Id(shop, item, path, "UID").value_or("");
            if (shop.Ok() && offers_.contains(offer.uid)) shop.check.Fail(path + ".UID", "listed twice");
            offer.itemId = Id(shop, item, path, "ItemId").value_or("");
            if (shop.Ok() && !Item(offer.itemId))
                shop.check.Fail(path + ".ItemId", "not an item of the catalog");
            offer.purchaseLimit = shop.check.ReadInteger(item, path, "PurchaseLimit", 1, kMaxAmount, false);
            const Json* price = shop.Ok() ? shop.check.Object(item, path, "Price", true) : nullptr;
            if (price) {
                const std::string at = path + ".Price";
                offer.inAppProduct = shop.check.ReadText(*price, at, "InApp", false).value_or("");
                offer.currency = shop.check.ReadText(*price, at, "Currency", false).value_or("");
                offer.amount = static_cast<uint32_t>(
                    shop.check.ReadInteger(*price, at, "Amount", 0, kMaxAmount, false).value_or(0));
                if (shop.Ok() && offer.IsInApp()) {
                    const CatalogEntry* product = Item(offer.inAppProduct);
                    if (!product || !product->RealMoneyPrice())
                        shop.check.Fail(at + ".InApp", "not a real-money item of the catalog");
                    else if (!offer.currency.empty())
                        shop.check.Fail(at, "an in-app price names no currency");
                }
                if (shop.Ok() && !offer.currency.empty() && !codes.contains(offer.currency))
                    shop.check.Fail(at + ".Currency", "not a currency of currencies.json");
            }
            if (!shop.Ok()) break;
            offers_.emplace(offer.uid, std::move(offer));
        }
        if (!shop.Ok()) return Fail(error, shop.Problem());
    }
    return true;
}

bool EconomyContent::SoldOnlyByItsShop(std::string_view itemId,
                                       const std::optional<std::string>& storeId) const {
    if (storeId) {
        const StoreContent* store = Store(*storeId);
        return store && store->shopOnly;
    }
    bool inShopOnlyStore = false;
    for (const auto& [id, store] : stores_) {
        if (!store.pricesByItem.contains(itemId)) continue;
        if (!store.shopOnly) return false;
        inShopOnlyStore = true;
    }
    return inShopOnlyStore;
}

const EconomyContent& EconomyContent::Empty() {
    static const EconomyContent empty;
    return empty;
}

std::optional<std::string> EconomyContent::CatalogVersion(const std::optional<std::string>& asked) const {
    if (!asked || asked->empty()) {
        if (catalogVersions_.empty()) return std::nullopt;
        return catalogVersions_.front();
    }
    if (std::find(catalogVersions_.begin(), catalogVersions_.end(), *asked) == catalogVersions_.end())
        return std::nullopt;
    return *asked;
}

const CatalogEntry* EconomyContent::Item(std::string_view itemId) const {
    const auto found = itemIndex_.find(itemId);
    return found == itemIndex_.end() ? nullptr : &items_[found->second];
}

const StoreContent* EconomyContent::Store(std::string_view storeId) const {
    const auto found = stores_.find(storeId);
    return found == stores_.end() ? nullptr : &found->second;
}

const CurrencyContent* EconomyContent::Currency(std::string_view code) const {
    for (const CurrencyContent& currency : currencies_)
        if (currency.code == code) return &currency;
    return nullptr;
}

const ShopOffer* EconomyContent::Offer(std::string_view uid) const {
    const auto found = offers_.find(uid);
    return found == offers_.end() ? nullptr : &found->second;
}

}  // namespace courtrover::backend
