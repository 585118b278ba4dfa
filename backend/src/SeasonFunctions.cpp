// The season pass on the back end. The player's joined season is his read-only "Season"; his place on its
// road is his statistic "SP", which only the back end raises (matches, skips) and a first join sets to 0.
// Whether a reward is reached, open to him and not taken yet, what a skip costs and what a pack holds are
// judged from the content and these records, never from the call. A refused call changes nothing.

#include "SeasonFunctions.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "CardPackStore.h"
#include "EconomyFunctions.h"
#include "FunctionErrors.h"
#include "Ledger.h"
#include "ReadOnlyRecords.h"
#include "RequestFields.h"
#include "SeasonPerks.h"
#include "Service.h"
#include "backend/Clock.h"

namespace courtrover::backend {

namespace {

// Names the read-only record and is also passed to HeldPacks with each pack made here.
const std::string kSeason(kSeasonPacks);
constexpr const char* kSeasonPoints = "SP";
constexpr const char* kMultiplierEvent = "MultiplierEvent";
constexpr const char* kRemoveExpiredEvent = "MultiplierEvents_RemoveExpiredEvent";
// Stamped over the "Type" of each pack made from a season's road.
constexpr const char* kSeasonPackType = "SeasonCardPack";

// The season the player joined, with the dates it runs on for him: a debug-joined season's own.
struct Joined {
    // The record as stored. Handlers change it in place and write it back whole through
    // SeasonReply.
    Json record;
    SeasonRun run;
};

// Turns the stored "SeasonID" back into a run. A record whose id no run has counts as no joined
// season. An expired season is still returned, so callers that care must test the run's dates
// themselves.
std::optional<Joined> JoinedSeason(FunctionCall& call, const SeasonContent& seasons) {
    Json record = ReadOnlyRecord(call.store, call.player.playerId, kSeason);
    auto run = seasons.RunOf(RecordText(record, "SeasonID"));
    if (!run) return std::nullopt;
    // Debug dates replace the schedule for this player alone. Each is taken by itself: one that
    // cannot be parsed leaves the run's own date standing, and the run's id stays as it is.
    if (const auto debug = record.find("Debug"); debug != record.end() && debug->is_object()) {
        const auto date = [&debug](const char* key, int64_t otherwise) {
            return ParseUtc(RecordText(*debug, key)).value_or(otherwise);
        };
        run->startMs = date("StartDate", run->startMs);
        run->endMs = date("EndDate", run->endMs);
        run->expireMs = date("ExpireDate", run->expireMs);
    }
    return Joined{std::move(record), std::move(*run)};
}

// The joined season the call names, while it has not expired.
std::variant<Joined, FunctionReply> JoinedAsNamed(FunctionCall& call, const SeasonContent& seasons,
                                                  const std::optional<std::string>& seasonId) {
    // Without a season id, whichever season is joined will do, as for MarkShown. With one, a call
    // meant for an earlier season is refused instead of acting on the current one.
    auto joined = JoinedSeason(call, seasons);
    if (!joined) return InvalidArgument("SeasonID", "The player has joined no season");
    if (seasonId && RecordText(joined->record, "SeasonID") != *seasonId)
        return InvalidArgument("SeasonID", "The player has not joined this season");
    // Tests the expiry and not the end: between the two the player may still collect rewards and
    // use a purchase of the pass. SeasonSkip tests the end on top of this.
    if (joined->run.ExpiredAt(call.store.Now())) return InvalidArgument("SeasonID", "The season has expired");
    return std::move(*joined);
}

int64_t SeasonPointsOf(FunctionCall& call, const SeasonServices& services) {
    const auto value = ReadStatistic(call.store, services.statistics, call.player.playerId, kSeasonPoints);
    if (call.store.Failed()) StoreFailed(call);
    // A player who has no "SP" yet stands at 0 points.
    return value.value_or(0);
}

void SetSeasonPoints(FunctionCall& call, const SeasonServices& services, int64_t value) {
    // The value is clamped before it is narrowed, so a sum past INT32_MAX is stored as INT32_MAX
    // and does not wrap to a negative number, which StandingAt could not take.
    if (!WriteStatistic(call.store, services.statistics, call.player.playerId, kSeasonPoints,
                        static_cast<int32_t>(std::clamp<int64_t>(value, 0, INT32_MAX))))
        StoreFailed(call);
}

// "SP" as the reply keys carry statistics, so that the client's road follows at once.
void ShowSeasonPoints(Json& reply, int64_t value) {
    // The same value goes out in two shapes: an object keyed by the statistic's name, and a list
    // of name and value entries.
    reply["UpdatePlayerStatistics"] = {{kSeasonPoints, value}};
    reply["UserStatistics"] = Json::array({{{"StatisticName", kSeasonPoints}, {"Value", value}}});
}

// Writes the record and answers it as "UpdateSeason" and as the read-only data.
FunctionReply SeasonReply(FunctionCall& call, const Json& record, Json reply = Json::object()) {
    // The write comes before ReadOnlyUpdate below, so that the update is made from the store as it
    // is after the change. Keys the caller already put in the reply, such as the packs made, are
    // kept beside the ones added here.
    WriteReadOnlyRecord(call.store, call.player.playerId, kSeason, record);
    // The key announces the record, which the game reads beside it under "Season".
    reply["UpdateSeason"] = true;
    reply["Season"] = record;
    reply["UserReadOnlyData"] = ReadOnlyUpdate(call, {kSeason});
    if (call.store.Failed()) StoreFailed(call);
    return FunctionReply::Data(std::move(reply));
}

// ---- SeasonJoin ----

struct DebugDates {
    int64_t startMs = 0;
    int64_t endMs = 0;
    int64_t expireMs = 0;
};

// Gives the three dates, or a refusal at the first one that is missing, malformed or out of order.
// They are not held to the repeat period, since they apply to one player's record and not to the
// schedule.
std::variant<DebugDates, FunctionReply> ReadDebugDates(FunctionCall& call, RequestFields& fields) {
    if (!call.player.isTestUser) return InvalidArgument("Debug", "Debug dates are for test accounts only");
    DebugDates dates;
    for (const auto& [key, into] :
         {std::pair{"StartDate", &dates.startMs}, std::pair{"EndDate", &dates.endMs},
          std::pair{"ExpireDate", &dates.expireMs}}) {
        const auto ms = ParseUtc(fields.Text(key).value_or(""));
        // A field of the wrong type is answered before the failed parse, which would otherwise
        // blame its format.
        if (fields.Problem()) return InvalidParams(*fields.Problem());
        if (!ms) return InvalidArgument(key, "Expected a UTC time such as 2026-01-01T00:00:00Z");
        *into = *ms;
    }
    if (dates.endMs <= dates.startMs) return InvalidArgument("EndDate", "Expected after StartDate");
    if (dates.expireMs < dates.endMs) return InvalidArgument("ExpireDate", "Expected at or after EndDate");
    // A season that had already expired would be joined and then refused by JoinedAsNamed on the
    // next call.
    if (dates.expireMs <= call.store.Now()) return InvalidArgument("ExpireDate", "Expected in the future");
    return dates;
}

// The player's rank as the game counts it from his experience: 0 below the table's second level (a new
// player on the shipped table), which the badge's rank floor keeps out of a season as the game does.
int64_t PlayerRank(FunctionCall& call, const SeasonServices& services) {
    // A player without the statistic has 0 experience. When services.teams is null he counts as
    // rank 1, so a "MinRank" of 0 or 1 still lets him in.
    const auto xp = ReadStatistic(call.store, services.statistics, call.player.playerId, "XP");
    return services.teams ? services.teams->RankOf(xp.value_or(0)) : 1;
}

// Joins in three steps: judge whether this player may join the season, answer a repeated join from
// the record he has, or start a new record with 0 points. The refusals all come before the first
// write.
FunctionReply SeasonJoin(FunctionCall& call, const SeasonServices& services) {
    RequestFields fields(call.argument);
    const auto seasonId = fields.Text("SeasonID");
    const bool debug = fields.Flag("Debug");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    if (!seasonId || seasonId->empty()) return InvalidArgument("SeasonID", "A season id is required");
    std::optional<DebugDates> dates;
    if (debug) {
        auto read = ReadDebugDates(call, fields);
        if (auto* refused = std::get_if<FunctionReply>(&read)) return std::move(*refused);
        dates = std::get<DebugDates>(read);
        // A debug start brings a season of the title data near: any of its runs.
        if (!services.seasons.RunOf(*seasonId)) return InvalidArgument("SeasonID", "No season has this id");
    } else {
        // The id must match the season ActiveFor picks for this player, so another season running
        // at the same time is refused even if it would admit him. A season past its end but not
        // expired can still be joined.
        const auto active =
            services.seasons.ActiveFor(call.store.Now(), call.player.playerId, PlayerRank(call, services));
        if (!active || active->id != *seasonId)
            return InvalidArgument("SeasonID", "Only the season running now for this player can be joined");
    }

    const Json earlier = ReadOnlyRecord(call.store, call.player.playerId, kSeason);
    // Joining the same season again keeps the points, the pass and the redeemed marks; going on
    // would reset them. This holds for a debug join too: the record keeps the dates it has.
    if (RecordText(earlier, "SeasonID") == *seasonId) {
        Json reply = Json::object();
        ShowSeasonPoints(reply, SeasonPointsOf(call, services));
        return SeasonReply(call, earlier, std::move(reply));
    }
    // "Redeemed" has to start empty, because its marks hold rank, lane and pack but not the
    // season: marks carried over would block the same rewards on the new road.
    Json record = {{"SeasonID", *seasonId},
                   {"JoinedDate", FormatUtc(call.store.Now())},
                   {"IsPremium", false},
                   {"Redeemed", Json::array()},
                   // Packs of an earlier season not opened yet stay the player's.
                   {"CardPacks", earlier.value("CardPacks", Json::array())},
                   {"DidShowEndOfSeason", false},
                   {"DidShowStartOfSeason", false}};
    // Kept as text, which JoinedSeason parses on each call. Without this field the player follows
    // the schedule.
    if (dates)
        record["Debug"] = {{"StartDate", FormatUtc(dates->startMs)},
                           {"EndDate", FormatUtc(dates->endMs)},
                           {"ExpireDate", FormatUtc(dates->expireMs)}};
    // One statistic serves all seasons, so points left from the last one would otherwise count on
    // the new road.
    SetSeasonPoints(call, services, 0);
    Json reply = Json::object();
    ShowSeasonPoints(reply, 0);
    return SeasonReply(call, record, std::move(reply));
}

// ---- SeasonStarted, SeasonEnded ----

FunctionReply MarkShown(FunctionCall& call, const SeasonServices& services, const char* flag) {
    // Passes no season id, since these calls do not read one. Once the season has expired the mark
    // is refused.
    auto joined = JoinedAsNamed(call, services.seasons, std::nullopt);
    if (auto* refused = std::get_if<FunctionReply>(&joined)) return std::move(*refused);
    Json& record = std::get<Joined>(joined).record;
    // Setting a flag that is already true changes nothing, so a repeated call gives the same
    // record.
    record[flag] = true;
    return SeasonReply(call, record);
}

FunctionReply SeasonStarted(FunctionCall& call, const SeasonServices& services) {
    return MarkShown(call, services, "DidShowStartOfSeason");
}

FunctionReply SeasonEnded(FunctionCall& call, const SeasonServices& services) {
    return MarkShown(call, services, "DidShowEndOfSeason");
}

// ---- SeasonCreateCardPack ----

struct RewardArguments {
    std::optional<std::string> seasonId;
    int64_t rank = 0;
    int64_t lane = 0;
    int64_t pack = 0;
    // Takes the whole lane; the pack index is still required but no longer chooses anything.
    bool combined = false;
};

// Checks form and range alone; whether the reward exists and is open to the player is judged
// later. Lane and pack stay within 0 to 15, as RedeemIndex needs.
std::variant<RewardArguments, FunctionReply> ReadReward(const Json& argument) {
    RequestFields fields(argument);
    RewardArguments reward;
    reward.seasonId = fields.Text("SeasonID");
    const auto rank = fields.Integer("Rank", 0, INT32_MAX);
    const auto lane = fields.Integer("LaneIndex", 0, kRedeemIndexBase - 1);
    const auto pack = fields.Integer("CardPackIndex", 0, kRedeemIndexBase - 1);
    reward.combined = fields.Flag("IsCombinedReward");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    if (!reward.seasonId) return InvalidArgument("SeasonID", "A season id is required");
    if (!rank) return InvalidArgument("Rank", "The reward's rank is required");
    if (!lane) return InvalidArgument("LaneIndex", "The reward's lane is required");
    if (!pack) return InvalidArgument("CardPackIndex", "The reward's pack is required");
    reward.rank = *rank;
    reward.lane = *lane;
    reward.pack = *pack;
    return reward;
}

// rank × 256 + lane × 16 + pack: the reward's mark in the record's "Redeemed".
int64_t RedeemIndex(int64_t rank, int64_t lane, int64_t pack) {
    // Rank 3, lane 1, pack 2 gives (3 × 16 + 1) × 16 + 2 = 786. With lane and pack below 16 no two
    // rewards share a number, and the largest rank read, INT32_MAX, still fits 64 bits. Stored
    // marks depend on the base, so changing it would make them mean other rewards.
    return (rank * kRedeemIndexBase + lane) * kRedeemIndexBase + pack;
}

// A record without the list, or with something else in its place, has nothing redeemed.
bool Redeemed(const Json& record, int64_t index) {
    const auto list = record.find("Redeemed");
    return list != record.end() && list->is_array() &&
           std::find(list->begin(), list->end(), Json(index)) != list->end();
}

// Gives the list inside the record itself, so that appending to it changes the record. A missing
// or wrongly typed value is replaced by an empty list first.
Json& ListOf(Json& record, const char* key) {
    Json& list = record[key];
    if (!list.is_array()) list = Json::array();
    return list;
}

// The packs of the lane the reward takes, by index: one, or with `combined` every pack of the lane (a full
// kit collected as one); a refusal when the reward is not the player's to take.
std::variant<std::vector<int64_t>, FunctionReply> PacksToTake(const Joined& joined, const SeasonStep& step,
                                                              const RewardArguments& reward) {
    // Comes first because the lane is used as an index into the step below; a step may have fewer
    // lanes than the 16 the call may name.
    if (reward.lane >= static_cast<int64_t>(step.lanes.size()))
        return InvalidArgument("LaneIndex", "The step has no such lane");
    if (reward.lane != 0 && !RecordFlag(joined.record, "IsPremium"))
        return InvalidArgument("LaneIndex", "The premium lane takes the season's pass");
    if (reward.lane == 0 && step.endOfRoad)
        return InvalidArgument("LaneIndex", "The end of the road has no free reward");
    const std::vector<Json>& lane = step.lanes[static_cast<size_t>(reward.lane)];
    std::vector<int64_t> packs;
    // Null entries are passed over in both cases. Of a lane [pack, null, pack], a combined reward
    // takes 0 and 2, while asking for pack 1 alone finds nothing and is refused below, like an
    // index past the lane's end.
    for (int64_t p = 0; p < static_cast<int64_t>(lane.size()); ++p)
        if (!lane[static_cast<size_t>(p)].is_null() && (reward.combined || p == reward.pack))
            packs.push_back(p);
    if (packs.empty()) return InvalidArgument("CardPackIndex", "The lane has no such pack");
    // One pack collected already refuses the whole combined reward, so the caller never gets part
    // of a lane. The mark uses the rank asked for and not the step's: on an end step of rank 30,
    // ranks 30 and 31 share lane 1, pack 0 but have marks 7696 and 7952, so each can be collected
    // once.
    for (const int64_t p : packs) {
        if (Redeemed(joined.record, RedeemIndex(reward.rank, reward.lane, p)))
            return InvalidArgument("CardPackIndex", "The reward is collected already");
    }
    return packs;
}

// Checks run from the call's form to the joined season, the step, the points and the pack. Then
// each pack is made, held, listed and marked, and SeasonReply writes the record once at the end.
FunctionReply SeasonCreateCardPack(FunctionCall& call, const SeasonServices& services) {
    auto read = ReadReward(call.argument);
    if (auto* refused = std::get_if<FunctionReply>(&read)) return std::move(*refused);
    const RewardArguments& reward = std::get<RewardArguments>(read);
    auto found = JoinedAsNamed(call, services.seasons, reward.seasonId);
    if (auto* refused = std::get_if<FunctionReply>(&found)) return std::move(*refused);
    Joined& joined = std::get<Joined>(found);
    const SeasonTemplate& season = *joined.run.season;
    const SeasonStep* step = season.StepOfRank(reward.rank);
    if (!step) return InvalidArgument("Rank", "No step of the road has this rank");
    // StepOfRank gives a step for ranks far past the end of the road, so this is what bounds them:
    // the rank counted from the stored points, with one more for each 75 beyond the road.
    if (reward.rank > season.StandingAt(SeasonPointsOf(call, services)).rank)
        return InvalidArgument("Rank", "The player's season points have not reached this rank");
    auto taking = PacksToTake(joined, *step, reward);
    if (auto* refused = std::get_if<FunctionReply>(&taking)) return std::move(*refused);

    const std::string& playerId = call.player.playerId;
    HeldPacks held(call.store);
    Json& packs = ListOf(joined.record, "CardPacks");
    Json& redeemed = ListOf(joined.record, "Redeemed");
    Json made = Json::array();
    for (const int64_t p : std::get<std::vector<int64_t>>(taking)) {
        // A copy, because the type, season and UID set below belong to this one pack and the
        // content is shared by all players.
        Json pack = step->lanes[static_cast<size_t>(reward.lane)][static_cast<size_t>(p)];
        pack["Type"] = kSeasonPackType;
        pack["SeasonId"] = joined.run.id;
        // Each pack gets an id of its own, also when several come from one combined reward, and it
        // is held under that id.
        pack["UID"] = services.draws.Guid();
        if (!held.Hold(playerId, {pack["UID"].get<std::string>(), kSeason, "", pack, {}})) StoreFailed(call);
        packs.push_back(pack);
        // The mark goes into the same record as the pack, so a single write stores both and a
        // reward is not listed without being marked.
        redeemed.push_back(RedeemIndex(reward.rank, reward.lane, p));
        made.push_back(std::move(pack));
    }
    // PacksToTake refuses an empty choice, so there is a first pack to answer with. "cardPack" is
    // that one and "CardPacks" the full list.
    return SeasonReply(call, joined.record, {{"cardPack", made[0]}, {"CardPacks", made}});
}

// ---- SeasonPurchasedPass ----

FunctionReply SeasonPurchasedPass(FunctionCall& call, const SeasonServices& services) {
    RequestFields fields(call.argument);
    const auto seasonId = fields.Text("SeasonID");
    // The season's end is the back end's; the date the client sends is only checked for its type.
    fields.Text("EndDate");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    if (!seasonId) return InvalidArgument("SeasonID", "A season id is required");
    // A season that has ended but not expired still takes the pass, which then opens the premium
    // lane for the ranks already reached.
    auto found = JoinedAsNamed(call, services.seasons, seasonId);
    if (auto* refused = std::get_if<FunctionReply>(&found)) return std::move(*refused);
    Joined& joined = std::get<Joined>(found);
    // A pass owned already takes no second purchase.
    if (RecordFlag(joined.record, "IsPremium")) return SeasonReply(call, joined.record);
    Ledger ledger(call.store, services.economy);
    // Taking the receipt uses it up, so it is the last thing that can refuse: everything about the
    // season is settled by now. The product asked for comes from the joined season's content, not
    // from the call.
    if (!ledger.TakeUngrantedReceipt(call.player.playerId, joined.run.season->premiumInApp)) {
        // Tells a store that failed from a purchase that is not there; both come back as false.
        if (call.store.Failed()) return StoreFailed(call);
        return Refused("No validated purchase of the season's pass is left", ErrorCode::InvalidReceipt,
                       "InvalidReceipt", "SeasonID");
    }
    // The flag is all the pass changes. PacksToTake and SeasonPerkPercent read it on later calls,
    // so rewards of ranks reached before the purchase open as well.
    joined.record["IsPremium"] = true;
    return SeasonReply(call, joined.record);
}

// ---- SeasonSkip ----

FunctionReply SeasonSkip(FunctionCall& call, const SeasonServices& services) {
    RequestFields fields(call.argument);
    const auto seasonId = fields.Text("SeasonID");
    const auto rank = fields.Integer("Rank", 0, INT32_MAX);
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    if (!seasonId) return InvalidArgument("SeasonID", "A season id is required");
    if (!rank) return InvalidArgument("Rank", "The rank to skip from is required");
    auto found = JoinedAsNamed(call, services.seasons, seasonId);
    if (auto* refused = std::get_if<FunctionReply>(&found)) return std::move(*refused);
    const Joined& joined = std::get<Joined>(found);
    // After the end no more points can be bought, though rewards can still be collected until the
    // expiry.
    if (joined.run.EndedAt(call.store.Now())) return InvalidArgument("SeasonID", "The season has ended");
    const SeasonTemplate& season = *joined.run.season;
    const SeasonStanding standing = season.StandingAt(SeasonPointsOf(call, services));
    if (standing.endOfRoad) return InvalidArgument("Rank", "The end of the road has no rank to skip");
    // Guards against paying twice: after a skip from rank 4 the player is at 5, so a second call
    // that still says 4 is refused before any gems are spent.
    if (*rank != standing.rank)
        return InvalidArgument("Rank", "The player's rank is " + std::to_string(standing.rank));

    // The step has a value here because the end of the road was refused above. The price is read
    // from the content.
    const int64_t price = season.steps[*standing.skipStep].skip;
    Ledger ledger(call.store, services.economy);
    const std::string& playerId = call.player.playerId;
    // A step with a price of 0 is skipped without asking the ledger to spend.
    if (price > 0) {
        const Ledger::Spending spent = ledger.Spend(playerId, "GM", price);
        if (spent == Ledger::Spending::Failed) return StoreFailed(call);
        // Too few gems is answered as data and not as an error, with the currency and price the
        // player lacks. His points stay as they were.
        if (spent == Ledger::Spending::Short)
            return FunctionReply::Data({{"InsufficientFunds", true},
                                        {"InsufficientFundsCurrency", "GM"},
                                        {"InsufficientFundsPrice", std::to_string(price)}});
    }
    // Raises the points to the threshold of the next rank, not by the step's full cost: on steps
    // of 0, 50 and 100, a player at 120 goes to 150, so progress he had made within the rank is
    // absorbed. This follows the spending, so points are not given when the gems are short.
    SetSeasonPoints(call, services, *standing.nextRankPoints);
    Json reply = {{"VirtualCurrency", ledger.VirtualCurrency(playerId)}};
    ShowSeasonPoints(reply, *standing.nextRankPoints);
    if (call.store.Failed()) return StoreFailed(call);
    return FunctionReply::Data(std::move(reply));
}

// ---- SeasonDebug (testers only) ----

// A tester's ways through his joined season: "Add" one rank's points (the end of the road's own once there),
// "Max" to the end of the road, "Reset" to 0, "Revoke" the pass, "Close" leaves the season, "SetTime" moves
// its end ("End", left as it is without) and its collect window ("Expire") for him alone.
FunctionReply SeasonDebug(FunctionCall& call, const SeasonServices& services) {
    RequestFields fields(call.argument);
    const auto action = fields.Text("Action");
    const auto expire = fields.Text("Expire");
    const auto end = fields.Text("End");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    if (!action) return InvalidArgument("Action", "An action is required");
    // Uses JoinedSeason and not JoinedAsNamed, so that a tester can still act on an expired
    // season, for instance to open it again with "SetTime".
    auto joined = JoinedSeason(call, services.seasons);
    if (!joined) return InvalidArgument("Action", "The player has joined no season");
    const SeasonTemplate& season = *joined->run.season;
    const std::string& playerId = call.player.playerId;
    // Shared by the actions that set points: it writes the statistic and answers the value,
    // leaving the season record alone.
    const auto pointsTo = [&](int64_t points) {
        SetSeasonPoints(call, services, points);
        Json reply = Json::object();
        ShowSeasonPoints(reply, points);
        if (call.store.Failed()) return StoreFailed(call);
        return FunctionReply::Data(std::move(reply));
    };
    if (*action == "Add") {
        const int64_t points = SeasonPointsOf(call, services);
        const SeasonStanding standing = season.StandingAt(points);
        const int64_t last = season.steps.empty() ? 0 : season.steps.back().points;
        // On steps of 0, 50 and 100, 60 points become 150, the start of rank 2. At the end of the
        // road there is no next threshold, and the last step's 100 points are added instead.
        return pointsTo(standing.nextRankPoints.value_or(points + last));
    }
    if (*action == "Max") {
        // The sum of all steps is the least that reaches the end of the road: nothing is left
        // over, so the rank is the last step's own. A player who was further is brought back to
        // it.
        int64_t road = 0;
        for (const SeasonStep& step : season.steps)
            road += step.points;
        return pointsTo(road);
    }
    if (*action == "Reset") return pointsTo(0);
    if (*action == "Revoke") {
        // Packs already made and marks already set stay in the record; just the premium lane and
        // the perks close.
        joined->record["IsPremium"] = false;
        return SeasonReply(call, joined->record);
    }
    if (*action == "Close") {
        // Removes the whole record, with the packs listed in it. "SP" is not touched, and the next
        // join sets it to 0.
        if (!call.store.RemoveUserData(playerId, DataScope::ReadOnly, kSeason)) return StoreFailed(call);
        return FunctionReply::Data({{"UserReadOnlyData", ReadOnlyUpdate(call, {kSeason})}});
    }
    if (*action == "SetTime") {
        const std::optional<int64_t> expireMs = expire ? ParseUtc(*expire) : std::nullopt;
        const std::optional<int64_t> endMs = end ? ParseUtc(*end) : std::nullopt;
        // "Expire" is required, and one that cannot be read gets the same answer as a missing one.
        // "End" may be left out, but if sent it must be a date.
        if (!expireMs) return InvalidArgument("Expire", "A date is required");
        if (end && !endMs) return InvalidArgument("End", "Not a date: " + *end);
        // The end kept here may itself come from an earlier "SetTime" or a debug join, since
        // JoinedSeason has already applied those dates.
        const int64_t endsMs = endMs.value_or(joined->run.endMs);
        // Both may fall on the same instant. Unlike a debug join, past dates are accepted, so a
        // tester can end or expire his season at once.
        if (endsMs > *expireMs)
            return InvalidArgument("Expire", "The collect window closes before the season ends");
        joined->record["Debug"] = {{"StartDate", FormatUtc(joined->run.startMs)},
                                   {"EndDate", FormatUtc(endsMs)},
                                   {"ExpireDate", FormatUtc(*expireMs)}};
        return SeasonReply(call, joined->record);
    }
    return InvalidArgument("Action", "No such action: " + *action);
}

// ---- multiplier events ----

// The player's event record, when it runs now: its multiplier, 1 otherwise.
int64_t RunningMultiplier(FunctionCall& call) {
    const Json record = ReadOnlyRecord(call.store, call.player.playerId, kMultiplierEvent);
    const auto start = ParseUtc(RecordText(record, "StartDate"));
    const auto end = ParseUtc(RecordText(record, "EndDate"));
    const int64_t now = call.store.Now();
    // An event still counts at its very end, as in EventAt. A record given ahead of its start, or
    // one without readable dates, multiplies by 1.
    if (!start || !end || now < *start || now > *end) return 1;
    // Never below 1, so a stored 0 or negative number cannot take points away.
    return std::max<int64_t>(1, RecordNumber(record, "SeasonPassPointsMultiplier", 1));
}

FunctionReply RemoveExpiredEvent(FunctionCall& call, const SeasonServices& /*services*/) {
    const std::string& playerId = call.player.playerId;
    const Json record = ReadOnlyRecord(call.store, playerId, kMultiplierEvent);
    // With no event there is nothing to remove, and the call succeeds with an empty reply.
    if (record.empty()) return FunctionReply::Data(Json::object());
    const auto end = ParseUtc(RecordText(record, "EndDate"));
    // An event that has yet to start is kept as well, since its end lies ahead. A record whose end
    // cannot be read is removed.
    if (end && call.store.Now() <= *end)
        return InvalidArgument("EndDate", "The event runs until " + FormatUtc(*end));
    if (!call.store.RemoveUserData(playerId, DataScope::ReadOnly, kMultiplierEvent)) StoreFailed(call);
    return FunctionReply::Data({{"UserReadOnlyData", ReadOnlyUpdate(call, {kMultiplierEvent})}});
}

// The login's own handler, then the event that runs or comes next given to the player, unless he has it.
FunctionHandler GivingMultiplierEvent(FunctionHandler login, const SeasonContent& seasons) {
    // The returned handler keeps a reference to the season content, which must outlive the
    // registry it is put in.
    return [login = std::move(login), &seasons](FunctionCall& call) {
        FunctionReply reply = login(call);
        // A login that was refused, or whose store failed, gives no event.
        if (!reply.data || call.store.Failed()) return reply;
        const auto event = seasons.EventAt(call.store.Now());
        if (!event) return reply;
        const Json record = event->Record();
        const std::string& playerId = call.player.playerId;
        // The whole record is compared: a new run has another id and dates, and a changed
        // multiplier counts too. When nothing differs, the login writes nothing here. The login's
        // reply stays as its handler built it.
        if (ReadOnlyRecord(call.store, playerId, kMultiplierEvent) != record)
            WriteReadOnlyRecord(call.store, playerId, kMultiplierEvent, record);
        return reply;
    };
}

}  // namespace

// The multiplied points are returned even when no season takes them; seasonPoints is set just when
// "SP" was raised. For a base of 30 with a multiplier of 2, points is 60, and an "SP" of 100
// becomes 160.
AwardedSeasonPoints AwardSeasonPoints(FunctionCall& call, const SeasonServices& services,
                                      int64_t basePoints) {
    AwardedSeasonPoints awarded{basePoints * RunningMultiplier(call), std::nullopt};
    const auto joined = JoinedSeason(call, services.seasons);
    const int64_t now = call.store.Now();
    // Points count after the start and before the end. In the collect window that follows, the
    // rank no longer moves.
    if (joined && joined->run.startMs < now && !joined->run.EndedAt(now)) {
        // Capped as SetSeasonPoints would cap it, so that the value reported is the value stored.
        awarded.seasonPoints = std::min<int64_t>(SeasonPointsOf(call, services) + awarded.points, INT32_MAX);
        SetSeasonPoints(call, services, *awarded.seasonPoints);
    }
    return awarded;
}

// A perk takes a joined season, its pass and a date before the season's end; lacking any of these,
// or the perk itself, PerkPercent is given no value. Of two perks with one name the first counts.
int64_t SeasonPerkPercent(FunctionCall& call, const SeasonContent& seasons, std::string_view perk) {
    const auto joined = JoinedSeason(call, seasons);
    if (!joined || !RecordFlag(joined->record, "IsPremium") || joined->run.EndedAt(call.store.Now()))
        return PerkPercent(std::nullopt);
    const auto& perks = joined->run.season->perks;
    const auto found =
        std::find_if(perks.begin(), perks.end(), [perk](const auto& entry) { return entry.first == perk; });
    return PerkPercent(found == perks.end() ? std::nullopt : std::optional<int64_t>(found->second));
}

void RegisterSeasonFunctions(FunctionRegistry& functions, const SeasonServices& services) {
    const auto add = [&](const char* name, FunctionReply (*handle)(FunctionCall&, const SeasonServices&)) {
        RegisterReplayed(functions, name, handle, services);
    };
    add("SeasonJoin", &SeasonJoin);
    add("SeasonStarted", &SeasonStarted);
    add("SeasonEnded", &SeasonEnded);
    add("SeasonCreateCardPack", &SeasonCreateCardPack);
    add("SeasonPurchasedPass", &SeasonPurchasedPass);
    add("SeasonSkip", &SeasonSkip);
    // Registered apart from the others because it needs the access level that add does not pass.
    RegisterReplayed(functions, "SeasonDebug", &SeasonDebug, services, FunctionAccess::TestUsersOnly);
    add(kRemoveExpiredEvent, &RemoveExpiredEvent);
    // Replaces the login with one that calls the old handler first, keeping its store setting. The
    // login must be registered before this runs; if it is not found, no player is given an event.
    if (auto login = functions.Find("PlayerLogin"))
        functions.Register("PlayerLogin", GivingMultiplierEvent(std::move(login->handler), services.seasons),
                           FunctionAccess::AnyPlayer, login->store);
}

}  // namespace courtrover::backend
