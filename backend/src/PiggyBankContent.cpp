/*
 * Builds a checked PiggyBankContent from piggybank.json and the title data's "PiggyBank", or gives
 * back nothing and one error text. Load reads the banks first: ReadBank handles one bank and
 * passes its three reward lists to ReadRewards, then CheckProducts holds the tiers against the
 * store. The title data follows with a second Checker, so its problems are reported under its own
 * file name. A field that fails to read gets a fallback value and leaves its failure in the
 * Checker, so the values count only once Ok() has been asked.
 */
#include "PiggyBankContent.h"

#include <filesystem>
#include <set>

#include "ContentCheck.h"
#include "RankUpPacks.h"

namespace courtrover::backend {

namespace {

namespace fs = std::filesystem;

constexpr const char* kStore = "PiggyBank";
constexpr int64_t kMostTier = 100;
// Bounds both a bank's PointsRequired and the points of one pack, so adding the two stays far
// inside int64_t.
constexpr int64_t kMostPoints = 1'000'000;
constexpr int64_t kLongestHours = 24 * 365;

// An optional list that is absent leaves `into` as it was, the empty array of PiggyBankRules. A
// list that is present but empty fails, even when optional.
void ReadRewards(Checker& check, const Json& bank, const std::string& path, const char* key, bool required,
                 const EconomyContent& economy, const CardPackContent& packs, Json& into) {
    const Json* rewards = check.Array(bank, path, key, required);
    if (!rewards) return;
    if (rewards->empty()) check.Fail(Checker::Join(path, key), "expected at least one reward");
    for (size_t i = 0; i < rewards->size() && check.Ok(); ++i)
        CheckPackPrize(check, (*rewards)[i], Checker::Join(path, key) + "[" + std::to_string(i) + "]",
                       economy, packs);
    into = *rewards;
    // The content names a pack prize by its pack, whose id is its sub type; the game shows the prize by its
    // sub type.
    for (Json& reward : into)
        if (reward.value("Type", "") == "CardPack" && !reward.contains("SubType"))
            reward["SubType"] = reward.value("ItemID", "");
}

PiggyBankRules ReadBank(Checker& check, const Json& bank, const std::string& path,
                        const EconomyContent& economy, const CardPackContent& packs) {
    PiggyBankRules rules;
    rules.tier = check.ReadInteger(bank, path, "Tier", 1, kMostTier, true).value_or(1);
    rules.grade = check.ReadInteger(bank, path, "Grade", 1, kMostTier, true).value_or(1);
    rules.pointsRequired = check.ReadInteger(bank, path, "PointsRequired", 1, kMostPoints, true).value_or(0);
    // The product needs 64 bits: 24 hours give 86,400,000 ms, but the longest wait, 8,760 hours,
    // gives 31,536,000,000.
    rules.expireMs =
        check.ReadInteger(bank, path, "ExpireHours", 1, kLongestHours, true).value_or(0) * 3600 * 1000;
    if (const Json* price = check.Object(bank, path, "Price", true)) {
        rules.priceCurrency = check.ReadText(*price, path + ".Price", "Currency", true).value_or("");
        rules.priceAmount =
            check.ReadInteger(*price, path + ".Price", "Amount", 1, UINT32_MAX, true).value_or(0);
        // Looked up only while nothing has failed, so the "" that stands in for an absent currency
        // is not searched for.
        if (check.Ok() && !economy.Currency(rules.priceCurrency))
            check.Fail(path + ".Price.Currency", "not a currency of currencies.json");
    }
    // Only this list is required, because a redeem falls back to it when the list it names is
    // empty.
    ReadRewards(check, bank, path, "Rewards", true, economy, packs, rules.rewards);
    ReadRewards(check, bank, path, "RewardsReduced", false, economy, packs, rules.rewardsReduced);
    ReadRewards(check, bank, path, "RewardsIap", false, economy, packs, rules.rewardsIap);
    return rules;
}

// Each tier's product is a real-money item the store sells, at the position of its tier.
void CheckProducts(Checker& check, const std::vector<PiggyBankRules>& banks, const EconomyContent& economy) {
    const StoreContent* store = economy.Store(kStore);
    if (!store) {
        check.Fail("Banks", "no store PiggyBank in stores/");
        return;
    }
    // Banks may share a tier, so the set has each product checked once.
    std::set<int64_t> tiers;
    for (const PiggyBankRules& bank : banks)
        tiers.insert(bank.tier);
    for (const int64_t tier : tiers) {
        const std::string product = PiggyBankContent::ProductOf(tier);
        // Tiers start at 1 and positions at 0: tier 3 must be the store's item at index 2, even if
        // no bank has tier 2.
        const auto index = static_cast<size_t>(tier - 1);
        const CatalogEntry* item = economy.Item(product);
        const bool placed = index < store->items.size() && store->items[index].value("ItemId", "") == product;
        if (!item || !item->RealMoneyPrice() || !placed)
            check.Fail("Banks", "the store PiggyBank lacks the real-money item " + product + " at position " +
                                    std::to_string(tier));
    }
}

}  // namespace

// Both the check at load and PiggyBankPurchase take the id from here, so they compare the same
// text; tier 2 gives "courtrover.iap.piggybank.tier2".
std::string PiggyBankContent::ProductOf(int64_t tier) {
    return "courtrover.iap.piggybank.tier" + std::to_string(tier);
}

// An unlisted sub-type gives 0, the same as one listed with 0, and OnPackOpened then leaves the
// bank alone.
int64_t PiggyBankContent::PackPoints(std::string_view subType) const {
    const auto found = packPoints_.find(subType);
    return found == packPoints_.end() ? 0 : found->second;
}

std::optional<PiggyBankContent> PiggyBankContent::Load(const std::string& dataDirectory,
                                                       const TitleData& titleData,
                                                       const EconomyContent& economy,
                                                       const CardPackContent& packs, std::string* error) {
    const fs::path file = fs::path(dataDirectory) / "piggybank.json";
    const auto value = ReadJsonFile(file, error);
    if (!value) return std::nullopt;
    PiggyBankContent content;
    Checker check;
    const Json* banks = value->is_object() ? check.Array(*value, "", "Banks", true) : nullptr;
    if (!value->is_object()) check.Fail("", "expected an object");
    // Bank() relies on this: it takes size() - 1, which wraps round for an empty list and would
    // let it index a bank that does not exist.
    if (banks && banks->empty()) check.Fail("Banks", "expected at least one bank");
    for (size_t i = 0; banks && i < banks->size() && check.Ok(); ++i) {
        const std::string path = "Banks[" + std::to_string(i) + "]";
        if (!(*banks)[i].is_object()) {
            check.Fail(path, "expected an object");
            break;
        }
        content.banks_.push_back(ReadBank(check, (*banks)[i], path, economy, packs));
    }
    // Runs only on banks that passed, so each tier is at least 1 and its index cannot fall below
    // zero.
    if (check.Ok()) CheckProducts(check, content.banks_, economy);
    if (!check.Ok()) {
        if (error) *error = file.string() + ": " + check.Problem();
        return std::nullopt;
    }

    // Who collects points, and how many each pack gives, is the title data's, as the client reads it too.
    const Json* title = titleData.Find("PiggyBank");
    std::string problem;
    auto eligibility = PlayerEligibility::Read(title, &problem);
    Checker points;
    const Json* listed =
        title && title->is_object() ? points.Object(*title, "", "PackPoints", true) : nullptr;
    if (!title || !title->is_object()) points.Fail("", "expected an object");
    // Without a list the iterator is default-made and must not be compared, so the condition tests
    // `listed` first.
    for (auto it = listed ? listed->begin() : Json::const_iterator(); listed && it != listed->end(); ++it) {
        points.IntegerValue(it.value(), "PackPoints." + it.key(), 0, kMostPoints);
        if (points.Ok() && !packs.Pack(it.key()))
            points.Fail("PackPoints." + it.key(), "not a sub-type of cardpacks.json");
        // get runs only after the integer check passed; from the first failure on, nothing more is
        // added.
        if (points.Ok()) content.packPoints_.emplace(it.key(), it.value().get<int64_t>());
    }
    // When both parts fail, the eligibility problem is the one reported.
    if (!eligibility || !points.Ok()) {
        if (error) *error = "title/PiggyBank.json: " + (eligibility ? points.Problem() : problem);
        return std::nullopt;
    }
    content.eligibility_ = std::move(*eligibility);
    return content;
}

}  // namespace courtrover::backend
