// Rank-up packs on the back end: reaching a rank pays the pack the title data names for it, once, however
// the experience came and however often the rank is reached again.

#include "RankUpPacks.h"

#include <algorithm>
#include <utility>

#include "CardPackDraw.h"
#include "CardPackRecords.h"
#include "CardPackStore.h"
#include "ContentCheck.h"
#include "FunctionErrors.h"
#include "ReadOnlyRecords.h"

namespace courtrover::backend {

namespace {

// Bounds the ranks a definition may name, not the rank a player may reach; a rank above it simply
// has no prizes.
constexpr int64_t kHighestRank = 1000;
// For a currency this is the sum paid, for a card pack the number of times the pack is drawn.
constexpr int64_t kMostAmount = 1'000'000;

}  // namespace

// Reports through `check` and returns nothing, so the caller must ask Ok() afterwards. `path`
// places the problem for whoever edits the data, as in "Definitions[0].Content[1].Currency".
void CheckPackPrize(Checker& check, const Json& prize, const std::string& path, const EconomyContent& economy,
                    const CardPackContent& packs) {
    if (!prize.is_object()) {
        check.Fail(path, "expected an object");
        return;
    }
    const std::string type = check.ReadText(prize, path, "Type", true).value_or("");
    check.ReadInteger(prize, path, "Amount", 1, kMostAmount, true);
    // Also stops when `check` had failed before this prize, so the lookups below run only on
    // fields that were read properly.
    if (!check.Ok()) return;
    if (type == "Currency") {
        const std::string currency = check.ReadText(prize, path, "Currency", true).value_or("");
        if (check.Ok() && !economy.Currency(currency))
            check.Fail(path + ".Currency", "not a currency of currencies.json");
    } else if (type == "CardPack") {
        const std::string pack = check.ReadText(prize, path, "ItemID", true).value_or("");
        if (check.Ok() && !packs.Pack(pack)) check.Fail(path + ".ItemID", "not a pack of cardpacks.json");
    } else {
        check.Fail(path + ".Type", "expected Currency or CardPack");
    }
}

// Replaces each card pack by what is drawn from it and keeps the other prizes and the order. One
// currency prize and a pack of "Amount" 2 that yields three entries a draw make 1 + 2 * 3 = 7
// entries. The prizes must have passed CheckPackPrize, because the pack's rule is dereferenced
// without a test.
Json DealPackPrizes(const Json& prizes, const CardPackContent& packs, GameDraws& draws) {
    Json dealt = Json::array();
    for (const Json& prize : prizes) {
        if (prize.value("Type", "") != "CardPack") {
            dealt.push_back(prize);
            continue;
        }
        const PackRule& rule = *packs.Pack(prize.value("ItemID", ""));
        for (int64_t i = 0; i < RecordNumber(prize, "Amount", 1); ++i)
            for (const Json& drawn : DrawPackContent(rule, packs, draws))
                dealt.push_back(drawn);
    }
    return dealt;
}

std::optional<RankUpContent> RankUpContent::Load(const TitleData& titleData, const EconomyContent& economy,
                                                 const CardPackContent& packs, std::string* error) {
    RankUpContent content;
    const Json* value = titleData.Find("RankUpCardPacks");
    Checker check;
    if (!value || !value->is_object()) check.Fail("", value ? "expected an object" : "missing");
    const Json* definitions = check.Ok() ? check.Array(*value, "", "Definitions", true) : nullptr;
    // A null `definitions` skips the loop, and the first problem ends it, so the error tells of
    // one fault at a time.
    for (size_t i = 0; definitions && i < definitions->size() && check.Ok(); ++i) {
        const std::string path = "Definitions[" + std::to_string(i) + "]";
        const Json& definition = (*definitions)[i];
        if (!definition.is_object()) {
            check.Fail(path, "expected an object");
            break;
        }
        // "Rank" and "Ranks" may stand together: 5 with [10, 15] gives three ranks the same
        // prizes. A rank named in both fails below as a second definition.
        std::vector<int64_t> ranks;
        if (const auto rank = check.ReadInteger(definition, path, "Rank", 1, kHighestRank, false))
            ranks.push_back(*rank);
        if (const Json* many = check.Array(definition, path, "Ranks", false))
            for (size_t r = 0; r < many->size() && check.Ok(); ++r) {
                check.IntegerValue((*many)[r], path + ".Ranks[" + std::to_string(r) + "]", 1, kHighestRank);
                if (check.Ok()) ranks.push_back((*many)[r].get<int64_t>());
            }
        if (check.Ok() && ranks.empty()) check.Fail(path, "expected a Rank or Ranks");
        const Json* prizes = check.Ok() ? check.Array(definition, path, "Content", true) : nullptr;
        if (prizes && prizes->empty()) check.Fail(path + ".Content", "expected at least one prize");
        for (size_t p = 0; prizes && p < prizes->size() && check.Ok(); ++p)
            CheckPackPrize(check, (*prizes)[p], path + ".Content[" + std::to_string(p) + "]", economy, packs);
        // `prizes` is dereferenced only while the check is good, which means the required
        // "Content" was read. emplace does not overwrite, so a rank defined twice is an error
        // rather than a matter of order.
        for (const int64_t rank : ranks)
            if (check.Ok() && !content.prizes_.emplace(rank, *prizes).second)
                check.Fail(path, "a second definition of rank " + std::to_string(rank));
    }
    if (!check.Ok()) {
        if (error) *error = "title/RankUpCardPacks.json: " + check.Problem();
        return std::nullopt;
    }
    return content;
}

// Null means the rank pays nothing, which is no error. The pointer leads into this content and
// lasts as long as it does.
const Json* RankUpContent::PrizesOf(int64_t rank) const {
    const auto found = prizes_.find(rank);
    return found == prizes_.end() ? nullptr : &found->second;
}

// Returns true when the record was written, even if none of the ranks passed has a pack; the
// caller then knows to send the record to the client.
bool HoldRankUpPacks(FunctionCall& call, const RankUpServices& services, int64_t rankBefore,
                     int64_t rankAfter) {
    Json record = ReadOnlyRecord(call.store, call.player.playerId, kRankUpKey);
    const int64_t handled = RecordNumber(record, "LastRankHandled");
    // Starting above both numbers keeps each rank to one payment. From rank 3 to 5 with 4 handled,
    // only 5 pays; after a reset of the experience, climbing to 3 with 5 handled pays nothing. A
    // player of rank 10 without a record who reaches 11 gets the pack of 11, not those of the
    // ranks before.
    if (rankAfter <= std::max(rankBefore, handled)) return false;
    PackList(record);
    HeldPacks held(call.store);
    for (int64_t rank = std::max(rankBefore, handled) + 1; rank <= rankAfter; ++rank) {
        const Json* prizes = services.content.PrizesOf(rank);
        if (!prizes) continue;
        // The held pack and its entry in the player's record carry the same UID, which ties the
        // two together. The content is drawn now, so what the pack contains is settled before it
        // is opened.
        const std::string uid = services.draws.Guid();
        Json pack = {{"UID", uid},
                     {"DisplayName", "LEVEL UP"},
                     {"SeasonId", ""},
                     {"Type", "RankUpCardPack"},
                     {"SuperType", ""},
                     {"SuperID", ""},
                     {"SubType", "Rank" + std::to_string(rank)},
                     {"ItemInstanceID", ""},
                     {"Tier", 0},
                     {"SkipOpen", false},
                     {"Context",
                      {{"Source", "RankUp"},
                       {"PriceCurrency", ""},
                       {"PriceAmount", 0},
                       {"EventUID", ""},
                       {"ItemID", ""},
                       {"PredefinedState", ""}}},
                     {"Content", DealPackPrizes(*prizes, services.packs, services.draws)},
                     {"StillAvailable", true},
                     {"PlayerRank", rank}};
        // Must come before the move below, which empties `pack`.
        if (!held.Hold(call.player.playerId, {uid, kRankUpKey, "", pack, {}})) StoreFailed(call);
        record["CardPacks"].push_back(std::move(pack));
    }
    // Can only rise, since the test at the top lets through no rank at or below the handled one.
    // Ranks without a pack count as handled too, so a pack defined for them later is not paid to
    // this player.
    record["LastRankHandled"] = rankAfter;
    WriteReadOnlyRecord(call.store, call.player.playerId, kRankUpKey, record);
    return true;
}

}  // namespace courtrover::backend
