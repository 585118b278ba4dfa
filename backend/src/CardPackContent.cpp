/*
 * Turns cardpacks.json and the catalog into lookup tables, then answers queries about packs,
 * tiers, hoop ranks and items from them. `Load` drives the work in a fixed order: catalog items
 * are sorted by kind and rarity, then the pack rules are read, then the victory and hoop packs
 * that refer to those rules by sub-type, and last the catalog's own packs are compared with them.
 * The loaders pass a `Checker` down with a path such as "Packs[2].Currencies[0]"; once it holds a
 * problem, later steps are skipped and the half-built content is dropped. After loading, the
 * queries are const and hand out pointers or references into the tables, which live as long as the
 * content object.
 */
#include "CardPackContent.h"

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <set>

#include "ContentCheck.h"

namespace courtrover::backend {

namespace {

constexpr const char* kFileName = "cardpacks.json";
// Upper limits for numbers read from the file. They also keep later arithmetic far inside 64 bits:
// four guarantees sum to at most 4000, and a pack of 1000 cards times six copies is 6000.
constexpr int64_t kMostCards = 1000;
constexpr int64_t kMostAmount = 1000000;
constexpr int64_t kMostWeight = 1000000;
constexpr int64_t kMostSeconds = 30 * 24 * 3600;
// The position in this list is the hoop-type number: it picks the slot in `hoopRanks_` on loading,
// and `HoopPackFor` takes the same number. Reordering the names would change which type a caller
// gets.
constexpr std::array<std::string_view, 4> kHoopTypes = {"Score", "Pointer2", "Pointer3", "Dunk"};
// The shop's names of the guaranteed player cards, Rare up to Mythical.
constexpr std::array<const char*, 4> kGuaranteedNames = {"RarePlayerCards", "EpicPlayerCards",
                                                         "LegendaryPlayerCards", "MythicalPlayerCards"};

// Extends a path by an array index for problem texts: "Packs" and 2 give "Packs[2]".
std::string At(const std::string& path, size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

// A pack of fixed prizes: currencies only, each one its bundle credits, and every bundled currency shown.
void CheckFixedPack(Checker& check, const CatalogEntry& item, const Json& prizes, const std::string& path) {
    size_t shown = 0;
    for (size_t p = 0; p < prizes.size() && check.Ok(); ++p) {
        const Json& prize = prizes[p];
        const std::string at = At(path, p);
        if (!prize.is_object() || prize.value("Type", "") != "Currency") {
            check.Fail(at + ".Type", "expected a currency prize (" + item.itemId + ")");
            break;
        }
        const std::string currency = prize.value("Currency", "");
        const auto bundled =
            std::find_if(item.bundledCurrencies.begin(), item.bundledCurrencies.end(),
                         [&currency](const auto& credited) { return credited.first == currency; });
        // A prize without an Amount yields a null value here, which then fails the integer test
        // like any other non-number.
        const Json amount = prize.value("Amount", Json());
        // The order of the tests matters: `bundled` is dereferenced only once it is known to be
        // found, and the amount is read as an integer only once it is one.
        if (bundled == item.bundledCurrencies.end() || !amount.is_number_integer() ||
            amount.get<int64_t>() != static_cast<int64_t>(bundled->second)) {
            check.Fail(at + ".Amount", "expected the amount of " + currency + " the item's bundle credits (" +
                                           item.itemId + ")");
            break;
        }
        ++shown;
    }
    if (check.Ok() && shown != item.bundledCurrencies.size())
        check.Fail(path,
                   "expected a prize for every currency the item's bundle credits (" + item.itemId + ")");
}

// Players and avatars need the exact class name, while any class starting with "Cloth" counts as
// cloth. Nothing is returned for other classes, and `LoadItems` leaves those items out.
std::optional<CardKind> KindOfClass(std::string_view itemClass) {
    if (itemClass == "CharacterDefinition") return CardKind::Player;
    if (itemClass == "AvatarDefinition") return CardKind::Avatar;
    if (itemClass.starts_with("Cloth")) return CardKind::Cloth;
    return std::nullopt;
}

// The rarity a catalog item's custom data names; Common when it names none.
int64_t CatalogRarity(const CatalogEntry& entry) {
    // The custom data is a string that itself holds JSON, so it is parsed a second time here. Each
    // missing or unreadable step, and a rarity name that is not in `kRarityNames`, ends in 0
    // (Common) instead of failing the load, so the result is always a valid rarity index.
    const auto custom = entry.served.find("CustomData");
    if (custom == entry.served.end() || !custom->is_string()) return 0;
    const auto data = ParseJson(custom->get<std::string>());
    if (!data || !data->is_object()) return 0;
    const auto rarity = data->find("Rarity");
    if (rarity == data->end() || !rarity->is_string()) return 0;
    return RarityNumber(rarity->get<std::string>()).value_or(0);
}

// {"Common": 80, "Rare": 18}: a weight per rarity, the ones left out at 0, at least one above 0.
std::array<int64_t, kRarityCount> ReadRarityWeights(Checker& check, const Json& entry,
                                                    const std::string& path) {
    // Starts at all zeros, so a rarity the file leaves out keeps weight 0: {"Common": 80, "Rare":
    // 18} becomes 80, 18, 0, 0, 0.
    std::array<int64_t, kRarityCount> weights{};
    const Json* given = check.Object(entry, path, "RarityWeights", true);
    if (!given) return weights;
    const std::string at = Checker::Join(path, "RarityWeights");
    for (const auto& [name, value] : given->items()) {
        // The member name decides the slot, so the order of the members in the file has no effect.
        // An unknown name must stop here, as it has no slot to write to.
        const auto rarity = RarityNumber(name);
        if (!rarity) {
            check.Fail(Checker::Join(at, name.c_str()), "not a rarity (Common to Mythical)");
            break;
        }
        weights[static_cast<size_t>(*rarity)] =
            check.ReadInteger(*given, at, name.c_str(), 0, kMostWeight, true).value_or(0);
    }
    // The weights cannot be negative, so a sum of 0 means that each one is 0 and a draw by weight
    // would have nothing to choose from. The `int64_t{0}` start value makes the sum 64-bit.
    if (check.Ok() && std::accumulate(weights.begin(), weights.end(), int64_t{0}) == 0)
        check.Fail(at, "expected a weight above 0");
    return weights;
}

// Calls `read` with each entry of the member's array and its path while the check holds; the array is
// required, and an entry that is no object fails the check.
template <class Read>
void ForEachObject(Checker& check, const Json& parent, const std::string& path, const char* key, Read read) {
    const Json* list = check.Array(parent, path, key, true);
    const std::string at = Checker::Join(path, key);
    // `list` is tested first because it is null when the member could not be read. Testing the
    // check again on each turn stops the walk as soon as `read` reports a problem.
    for (size_t i = 0; list && i < list->size() && check.Ok(); ++i) {
        if (!(*list)[i].is_object()) {
            check.Fail(At(at, i), "expected an object");
            return;
        }
        read((*list)[i], At(at, i));
    }
}

}  // namespace

// The index in `kRarityNames` is the rarity number, so "Epic" gives 2. The match is exact,
// including case; anything else gives nothing.
std::optional<int64_t> RarityNumber(std::string_view name) {
    const auto found = std::find(kRarityNames.begin(), kRarityNames.end(), name);
    if (found == kRarityNames.end()) return std::nullopt;
    return found - kRarityNames.begin();
}

int64_t PackRule::GuaranteedCount() const {
    return std::accumulate(guaranteed.begin(), guaranteed.end(), int64_t{0});
}

int64_t PackRule::MostOf(std::string_view currency) const {
    for (const CurrencyRange& range : currencies)
        if (range.currency == currency) return range.max;
    return 0;
}

int64_t PackCopies(std::string_view superType) {
    if (superType == "MegaBox") return 3;
    if (superType == "UltraBox") return 6;
    return 1;
}

std::optional<Json> CatalogPack(const CatalogEntry& item) {
    const auto custom = item.served.find("CustomData");
    if (custom == item.served.end() || !custom->is_string()) return std::nullopt;
    auto data = ParseJson(custom->get<std::string>());
    if (!data || !data->is_object()) return std::nullopt;
    const auto pack = data->find("CardPack");
    if (pack == data->end() || !pack->is_object()) return std::nullopt;
    // Returned as a copy, because the parsed document it sits in is local to this call.
    return *pack;
}

// The pointer leads into `timers` and holds only until that vector changes. While a tier is being
// loaded, it sees just the timers added so far, which is how repeated sub-types are found.
const VictoryTimer* VictoryTier::Timer(std::string_view subType) const {
    for (const VictoryTimer& timer : timers)
        if (timer.subType == subType) return &timer;
    return nullptr;
}

std::optional<CardPackContent> CardPackContent::Load(const std::string& dataDirectory,
                                                     const EconomyContent& economy,
                                                     const MatchContent& matches, const TitleData& titleData,
                                                     std::string* error) {
    const std::string file = (std::filesystem::path(dataDirectory) / kFileName).string();
    const auto value = ReadJsonFile(file, error);
    if (!value) return std::nullopt;
    CardPackContent content;
    // Must come before `LoadPacks`, whose `CheckDealable` looks into the item lists filled here.
    // With empty lists, a rule that draws players would be refused.
    content.LoadItems(economy);
    // Preset for the one failure no loader reports, a file whose top value is not an object. The
    // loaders get the address of this local, so they can write to it without a null test even when
    // the caller passed no `error`.
    std::string problem = "(value): expected an object";
    // The short circuit keeps the order: the victory timers and hoop ranks call `Pack`, so the
    // rules must already be in `packs_`.
    const bool loaded = value->is_object() && content.LoadPacks(*value, economy, &problem) &&
                        content.LoadVictoryPacks(*value, matches, &problem) &&
                        content.LoadHoopPacks(*value, &problem);
    if (!loaded) {
        if (error) *error = file + ": " + problem;
        return std::nullopt;
    }
    // Runs once the rules are complete, since drawn catalog packs are looked up among them. The
    // message names catalog.json, because the path in it points into the catalog's items.
    if (!content.CheckCatalogPacks(economy, &problem)) {
        if (error) *error = (std::filesystem::path(dataDirectory) / "catalog.json").string() + ": " + problem;
        return std::nullopt;
    }
    // Who gets hoop packs at all: the title data's own record, as the client reads it.
    auto hoopPacksFor = PlayerEligibility::Read(titleData.Find("HoopPack"), &problem);
    if (!hoopPacksFor) {
        if (error)
            *error =
                (std::filesystem::path(dataDirectory) / "title" / "HoopPack.json").string() + ": " + problem;
        return std::nullopt;
    }
    content.hoopPacksFor_ = std::move(*hoopPacksFor);
    return content;
}

void CardPackContent::LoadItems(const EconomyContent& economy) {
    for (const CatalogEntry& entry : economy.Items()) {
        const auto kind = KindOfClass(entry.itemClass);
        if (!kind) continue;
        const CardItem item{entry.itemId, *kind, CatalogRarity(entry)};
        // Both indexes stay in bounds: `CardKind` has three values and `CatalogRarity` returns 0
        // to 4. An Epic player goes to slot [0][2].
        itemsByKind_[static_cast<size_t>(item.kind)][static_cast<size_t>(item.rarity)].push_back(item.itemId);
        items_.emplace(item.itemId, item);
    }
}

// A rule reaches `packs_` only after its own fields, the items it may deal and its sub-type have
// passed, so each later lookup by `Pack` sees complete rules.
bool CardPackContent::LoadPacks(const Json& file, const EconomyContent& economy, std::string* error) {
    Checker check;
    std::set<std::string> subTypes;
    ForEachObject(check, file, "", "Packs", [&](const Json& entry, const std::string& path) {
        PackRule rule = ReadPackRule(check, entry, path, economy);
        if (check.Ok()) CheckDealable(check, rule, path);
        if (check.Ok() && rule.subType.empty()) check.Fail(path + ".SubType", "expected a non-empty text");
        // The insert both records the name and tells whether it was new. Names must be unique
        // because `Pack` returns the first match, which would leave a second rule out of reach.
        if (check.Ok() && !subTypes.insert(rule.subType).second) check.Fail(path + ".SubType", "named twice");
        if (check.Ok()) packs_.push_back(std::move(rule));
    });
    if (!check.Ok()) *error = check.Problem();
    return check.Ok();
}

// Reads one entry field by field. A field that fails falls back to 0 or an empty text so that
// reading can go on; the caller must test the check before using the rule, as it may be only
// partly filled.
PackRule CardPackContent::ReadPackRule(Checker& check, const Json& entry, const std::string& path,
                                       const EconomyContent& economy) {
    PackRule rule;
    rule.subType = check.ReadText(entry, path, "SubType", true).value_or("");
    rule.displayName = check.ReadText(entry, path, "DisplayName", true).value_or("");
    rule.hint = check.ReadText(entry, path, "Hint", false).value_or("");
    rule.totalCards = check.ReadInteger(entry, path, "TotalCards", 1, kMostCards, true).value_or(0);
    rule.bonusCard = check.ReadBool(entry, path, "BonusCard");
    if (const Json* guaranteed = check.Object(entry, path, "GuaranteedPrizes", true)) {
        const std::string at = Checker::Join(path, "GuaranteedPrizes");
        // The names start at Rare, which is rarity 1, hence the shift by one: "EpicPlayerCards" at
        // index 1 fills `guaranteed[2]`. The Common slot stays 0, and a name left out counts as 0.
        for (size_t r = 0; r < kGuaranteedNames.size(); ++r)
            rule.guaranteed[r + 1] =
                check.ReadInteger(*guaranteed, at, kGuaranteedNames[r], 0, kMostCards, false).value_or(0);
    }
    // The guarantees are added up, not overlapped: with TotalCards 8, 5 Rare and 2 Epic make 7 and
    // pass, while 5 Rare and 4 Epic make 9 and fail.
    if (check.Ok() && rule.GuaranteedCount() > rule.totalCards)
        check.Fail(path + ".GuaranteedPrizes", "more guaranteed cards than the pack's TotalCards");
    if (check.Ok())
        ForEachObject(check, entry, path, "Currencies", [&](const Json& row, const std::string& at) {
            CurrencyRange range;
            range.currency = check.ReadText(row, at, "Currency", true).value_or("");
            range.min = check.ReadInteger(row, at, "Min", 0, kMostAmount, true).value_or(0);
            range.max = check.ReadInteger(row, at, "Max", 0, kMostAmount, true).value_or(0);
            if (check.Ok() && !economy.Currency(range.currency))
                check.Fail(at + ".Currency", "no currency of currencies.json has this code");
            if (check.Ok() && range.max < range.min) check.Fail(at + ".Max", "below Min");
            // Added even when a check above has failed; this does no harm, as `LoadPacks` then
            // discards the whole rule.
            rule.currencies.push_back(std::move(range));
        });
    if (check.Ok()) rule.rarityWeights = ReadRarityWeights(check, entry, path);
    // The condition makes `kinds` null after an earlier failure, so the block is skipped and the
    // weights stay 0.
    if (const Json* kinds = check.Ok() ? check.Object(entry, path, "KindWeights", true) : nullptr) {
        const std::string at = Checker::Join(path, "KindWeights");
        rule.playerWeight = check.ReadInteger(*kinds, at, "Player", 0, kMostWeight, false).value_or(0);
        rule.clothWeight = check.ReadInteger(*kinds, at, "Cloth", 0, kMostWeight, false).value_or(0);
        // Either weight may be left out and counts as 0, but not both. Avatars have no weight
        // here, although the catalog's avatars are indexed as items.
        if (check.Ok() && rule.playerWeight + rule.clothWeight == 0)
            check.Fail(at, "expected a weight above 0");
    }
    return rule;
}

// Every card the draw may deal has an item to show: a player of each rarity it may draw or guarantee, and
// some cloth when clothes are dealt.
void CardPackContent::CheckDealable(Checker& check, const PackRule& rule, const std::string& path) const {
    for (size_t r = 0; r < kRarityCount && check.Ok(); ++r) {
        const bool drawn = rule.rarityWeights[r] > 0 ||
                           std::any_of(rule.guaranteed.begin() + static_cast<long>(r), rule.guaranteed.end(),
                                       [](int64_t count) { return count > 0; });
        if (drawn && ItemsOf(CardKind::Player, static_cast<int64_t>(r)).empty())
            check.Fail(path + ".RarityWeights",
                       "no player of the catalog is " + std::string(kRarityNames[r]));
    }
    // Clothes are judged as a group: one cloth of any rarity is enough, unlike the player test
    // above, which goes rarity by rarity.
    const auto& clothes = itemsByKind_[static_cast<size_t>(CardKind::Cloth)];
    if (check.Ok() && rule.clothWeight > 0 &&
        std::all_of(clothes.begin(), clothes.end(), [](const auto& items) { return items.empty(); }))
        check.Fail(path + ".KindWeights.Cloth", "the catalog has no cloth");
}

// Every catalog item that is a card pack is one the back end can make and that the shop shows truly: a
// drawn pack names a rule, and its usage count (the "x8" of its tile) is the cards it deals; a pack of fixed
// prizes shows the currencies its bundle credits, no more and no less.
bool CardPackContent::CheckCatalogPacks(const EconomyContent& economy, std::string* error) const {
    Checker check;
    const std::vector<CatalogEntry>& items = economy.Items();
    for (size_t i = 0; i < items.size() && check.Ok(); ++i) {
        const CatalogEntry& item = items[i];
        const auto pack = CatalogPack(item);
        if (!pack) continue;
        const std::string path = At("Items", i) + ".CustomData.CardPack";
        // "Content" tells the two forms apart: present, it is a pack of fixed prizes; absent, a
        // drawn pack that needs a rule.
        const Json* prizes = check.Array(*pack, path, "Content", false);
        // Stops before a malformed "Content" could be taken for an absent one and the item judged
        // as a drawn pack.
        if (!check.Ok()) break;
        if (prizes) {
            CheckFixedPack(check, item, *prizes, path + ".Content");
            continue;
        }
        const PackRule* rule = Pack(pack->value("SubType", ""));
        if (!rule) {
            check.Fail(path + ".SubType",
                       "no pack of cardpacks.json has this sub-type (" + item.itemId + ")");
            break;
        }
        // For a rule of 8 cards, a plain pack must state 8 uses, a MegaBox 24 and an UltraBox 48.
        // The bonus card is not part of the count.
        const int64_t cards = rule->totalCards * PackCopies(pack->value("SuperType", ""));
        // An item without a usage count is refused as well; the test for it comes first so that an
        // empty optional is not read.
        if (!item.usageCount || *item.usageCount != cards)
            check.Fail(
                At("Items", i) + ".Consumable.UsageCount",
                "expected the " + std::to_string(cards) + " cards the pack deals (" + item.itemId + ")");
    }
    if (!check.Ok()) *error = check.Problem();
    return check.Ok();
}

bool CardPackContent::LoadVictoryPacks(const Json& file, const MatchContent& matches, std::string* error) {
    Checker check;
    ForEachObject(check, file, "", "VictoryPacks", [&](const Json& entry, const std::string& path) {
        VictoryTier tier;
        tier.tier = check.ReadInteger(entry, path, "Tier", 1, 1000, true).value_or(0);
        // `VictoryTierOf` searches the tiers stored so far. The current one is added only at the
        // end of this function, so it cannot collide with itself.
        if (check.Ok() && VictoryTierOf(tier.tier)) check.Fail(path + ".Tier", "named twice");
        if (check.Ok())
            ForEachObject(check, entry, path, "Timers", [&](const Json& row, const std::string& at) {
                VictoryTimer timer;
                timer.subType = check.ReadText(row, at, "SubType", true).value_or("");
                timer.unlockTime =
                    check.ReadInteger(row, at, "UnlockTime", 0, kMostSeconds, true).value_or(0);
                // ReduceTime and TimePerCost may be left out and are then 0, unlike UnlockTime.
                // Each time is at most 30 days, or 2592000 seconds.
                timer.reduceTime =
                    check.ReadInteger(row, at, "ReduceTime", 0, kMostSeconds, false).value_or(0);
                timer.timePerCost =
                    check.ReadInteger(row, at, "TimePerCost", 0, kMostSeconds, false).value_or(0);
                if (check.Ok() && !Pack(timer.subType))
                    check.Fail(at + ".SubType", "no pack of this sub-type");
                // Has to run before the timer is added, or each row would find itself and be
                // refused.
                if (check.Ok() && tier.Timer(timer.subType)) check.Fail(at + ".SubType", "named twice");
                tier.timers.push_back(std::move(timer));
            });
        const Json* cycle = check.Ok() ? check.Array(entry, path, "Cycle", true) : nullptr;
        // The loop below reads each value as a string, which throws for other types, so it runs
        // only when this test has passed.
        if (cycle) check.Texts(*cycle, path + ".Cycle", 1);
        for (size_t c = 0; cycle && c < cycle->size() && check.Ok(); ++c) {
            const std::string subType = (*cycle)[c].get<std::string>();
            // Each step of the cycle needs a timer of the same tier. A sub-type may come up
            // several times in the cycle, though it has just one timer.
            if (!tier.Timer(subType)) check.Fail(At(path + ".Cycle", c), "no timer of this sub-type");
            tier.cycle.push_back(subType);
        }
        if (check.Ok()) victoryTiers_.push_back(std::move(tier));
    });
    // Done after the whole list is read, as a stadium may use any tier in it. Slam-dunk stadiums
    // are exempt, and a tier that no stadium uses is accepted.
    for (const StadiumContent& stadium : matches.Stadiums()) {
        if (!check.Ok()) break;
        if (!stadium.slamDunk && !VictoryTierOf(stadium.tier))
            check.Fail("VictoryPacks", "no victory pack of tier " + std::to_string(stadium.tier) +
                                           " (stadium " + stadium.id + ")");
    }
    if (!check.Ok()) *error = check.Problem();
    return check.Ok();
}

bool CardPackContent::LoadHoopPacks(const Json& file, std::string* error) {
    Checker check;
    ForEachObject(check, file, "", "HoopPacks", [&](const Json& entry, const std::string& path) {
        const std::string type = check.ReadText(entry, path, "HoopType", true).value_or("");
        const auto found = std::find(kHoopTypes.begin(), kHoopTypes.end(), type);
        if (check.Ok() && found == kHoopTypes.end())
            check.Fail(path + ".HoopType", "expected Score, Pointer2, Pointer3 or Dunk");
        // Leaves before `found` becomes an index: for an unknown type it points past the last
        // name, which would give slot 4 of an array of four.
        if (!check.Ok()) return;
        std::vector<HoopRank>& ranks = hoopRanks_[static_cast<size_t>(found - kHoopTypes.begin())];
        // A filled slot means that the type came earlier in the file. This works because an empty
        // "Ranks" list is refused below, so a type that was read has at least one row.
        if (!ranks.empty()) check.Fail(path + ".HoopType", "named twice");
        const Json* rows = check.Ok() ? check.Array(entry, path, "Ranks", true) : nullptr;
        if (rows && rows->empty()) check.Fail(path + ".Ranks", "expected at least one entry");
        if (check.Ok())
            ForEachObject(check, entry, path, "Ranks", [&](const Json& row, const std::string& at) {
                HoopRank rank;
                rank.rankMin = check.ReadInteger(row, at, "RankMin", 1, 1000, true).value_or(0);
                rank.draw = check.ReadText(row, at, "Draw", true).value_or("");
                rank.hoopsRequired =
                    check.ReadInteger(row, at, "HoopsRequired", 1, kMostAmount, true).value_or(0);
                rank.displayName = check.ReadText(row, at, "DisplayName", true).value_or("");
                rank.description = check.ReadText(row, at, "Description", false).value_or("");
                rank.hint = check.ReadText(row, at, "Hint", false).value_or("");
                if (check.Ok() && !Pack(rank.draw)) check.Fail(at + ".Draw", "no pack of this sub-type");
                // Strictly rising ranks are what `HoopPackFor` relies on when it takes the last
                // row that fits; equal ranks would hide the earlier row.
                if (check.Ok() && !ranks.empty() && rank.rankMin <= ranks.back().rankMin)
                    check.Fail(at + ".RankMin", "expected ranks rising through the list");
                ranks.push_back(std::move(rank));
            });
    });
    if (!check.Ok()) *error = check.Problem();
    return check.Ok();
}

// A linear search by exact name. The pointer leads into `packs_`, which grows only in `LoadPacks`,
// so it stays valid for the life of a loaded content that is not moved or assigned to.
const PackRule* CardPackContent::Pack(std::string_view subType) const {
    for (const PackRule& rule : packs_)
        if (rule.subType == subType) return &rule;
    return nullptr;
}

const VictoryTier* CardPackContent::VictoryTierOf(int64_t tier) const {
    for (const VictoryTier& entry : victoryTiers_)
        if (entry.tier == tier) return &entry;
    return nullptr;
}

const HoopRank* CardPackContent::HoopPackFor(int64_t hoopType, int64_t rank) const {
    if (hoopType < 0 || hoopType >= static_cast<int64_t>(hoopRanks_.size())) return nullptr;
    const HoopRank* fits = nullptr;
    // The rows rise by rank, so the last one not above `rank` wins: with rows from 1, 10 and 20,
    // rank 15 gets the row from 10, and rank 0 gets none. A type the file leaves out has no rows
    // and also gives null.
    for (const HoopRank& row : hoopRanks_[static_cast<size_t>(hoopType)])
        if (row.rankMin <= rank) fits = &row;
    return fits;
}

const std::vector<std::string>& CardPackContent::ItemsOf(CardKind kind, int64_t rarity) const {
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const std::vector<std::string> none;
    if (rarity < 0 || rarity >= static_cast<int64_t>(kRarityCount)) return none;
    return itemsByKind_[static_cast<size_t>(kind)][static_cast<size_t>(rarity)];
}

const CardItem* CardPackContent::Item(std::string_view itemId) const {
    // The map's `std::less<>` lets it be searched with a `string_view` directly, without building
    // a string.
    const auto found = items_.find(itemId);
    return found == items_.end() ? nullptr : &found->second;
}

// The numbers are for a single pack; the copies of a MegaBox or UltraBox are not multiplied in.
// Weights, the bonus card and the display texts are left out of the rows.
Json CardPackContent::CardPacksDetails() const {
    Json rows = Json::array();
    for (const PackRule& rule : packs_) {
        Json guaranteed = Json::object();
        // Writes all four names, with 0 where nothing is guaranteed, using the same shift by one
        // as `ReadPackRule`; the two must change together.
        for (size_t r = 0; r < kGuaranteedNames.size(); ++r)
            guaranteed[kGuaranteedNames[r]] = rule.guaranteed[r + 1];
        Json currencies = Json::array();
        for (const CurrencyRange& range : rule.currencies)
            currencies.push_back({{"Currency", range.currency}, {"Min", range.min}, {"Max", range.max}});
        rows.push_back({{"SubType", rule.subType},
                        {"TotalCards", rule.totalCards},
                        {"GuaranteedPrizes", std::move(guaranteed)},
                        {"Currencies", std::move(currencies)}});
    }
    return rows;
}

}  // namespace courtrover::backend
