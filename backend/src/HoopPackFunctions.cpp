// Hoop packs: free packs that open once the player has shot enough hoops of their type in matches. The back
// end counts the hoops from the finished matches it accepted, never more than their scores hold, and decides
// when a pack is replaced by its own clock.

#include "HoopPackFunctions.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "EconomyFunctions.h"
#include "FunctionErrors.h"
#include "ReadOnlyRecords.h"
#include "RequestFields.h"
#include "SeasonPerks.h"
#include "Service.h"
#include "backend/Clock.h"

namespace courtrover::backend {

namespace {

constexpr const char* kEnsure = "EnsureHoopPack";
constexpr const char* kSimulateComplete = "HoopPackSimulateComplete";
constexpr const char* kHoopTypeNames[kHoopTypes] = {"Score", "Pointer2", "Pointer3", "Dunk"};
constexpr int64_t kMostShots = 999;

// The values index both kHoopTypeNames and HoopShots::byType, so the order of the names has to
// follow them.
enum HoopType : int64_t { kScore = 0, kPointer2 = 1, kPointer3 = 2, kDunk = 3 };

// The statistics are held by reference, so they must outlive the functions registered with them.
struct HoopServices {
    CardPackServices cardPacks;
    const StatisticSettings& statistics;
};

// The end of the pack's period; a pack without a readable one has ended.
int64_t EndOf(const Json& pack) {
    // INT64_MIN lies before every clock reading, so a missing, non-string or unparsable time
    // passes the test now >= EndOf(pack).
    const auto found = pack.find("EndTime");
    if (found == pack.end() || !found->is_string()) return INT64_MIN;
    return ParseUtc(found->get<std::string>()).value_or(INT64_MIN);
}

// The player's hoop packs, with the list made when there is none.
Json PlayersHoopPacks(FunctionCall& call) {
    // The added list exists only in this copy until a caller writes the record back. A "CardPacks"
    // that is something other than an array is replaced too.
    Json record = ReadOnlyRecord(call.store, call.player.playerId, kHoopPacksKey);
    if (!record["CardPacks"].is_array()) record["CardPacks"] = Json::array();
    return record;
}

// The first pack of the type, or null. The pointer leads into the record's own array: changes
// through it change the record, and it must not be used after a push_back, which may move the
// packs.
Json* HeldOfType(Json& record, int64_t hoopType) {
    for (Json& pack : record["CardPacks"])
        if (pack.is_object() && RecordNumber(pack, "HoopType") == hoopType) return &pack;
    return nullptr;
}

int64_t PlayerRank(FunctionCall& call, const HoopServices& services) {
    const auto xp = ReadStatistic(call.store, services.statistics, call.player.playerId, "XP");
    // Asked before the value is used, because a player without the statistic counts as having 0 XP
    // and a failed read must not pass for that.
    if (call.store.Failed()) StoreFailed(call);
    return std::max<int64_t>(1, services.cardPacks.teams.RankOf(xp.value_or(0)));
}

Json Pushed(Json packs) {
    return {{"CardPacks", std::move(packs)}};
}

// A hoop type by number or by name, as the client's record writes it.
std::optional<int64_t> ReadHoopType(const Json& argument) {
    const auto found = argument.find("HoopType");
    if (found == argument.end()) return std::nullopt;
    // A number outside 0 to 3 falls through to the refusal, as does 2.0, which is no integer in
    // JSON terms. Names match exactly: "Dunk" gives 3, "dunk" nothing.
    if (found->is_number_integer()) {
        const int64_t type = found->get<int64_t>();
        if (type >= 0 && type < kHoopTypes) return type;
    } else if (found->is_string()) {
        for (int64_t type = 0; type < kHoopTypes; ++type)
            if (found->get_ref<const std::string&>() == kHoopTypeNames[type]) return type;
    }
    return std::nullopt;
}

// ---- the functions ----

FunctionReply EnsureHoopPack(FunctionCall& call, const HoopServices& services) {
    const int64_t rank = PlayerRank(call, services);
    const std::string refusal = services.cardPacks.packs.HoopPacksFor().Refusal(call.player.playerId, rank);
    if (!refusal.empty())
        return InvalidArgument("HoopPack", "Hoop packs are not offered: the offer " + refusal);
    Json record = PlayersHoopPacks(call);
    // Read once, so that the packs given in one call share the same end.
    const int64_t now = call.store.Now();
    bool changed = false;
    for (int64_t type = 0; type < kHoopTypes; ++type) {
        Json* held = HeldOfType(record, type);
        // Both conditions are needed for a replacement. A pack opened after 2 hours is replaced 22
        // hours later at the earliest; an unopened one stays even when its end has passed.
        if (held && !(RecordFlag(*held, "Redeemed") && now >= EndOf(*held))) continue;
        std::optional<Json> made = HoldHoopPack(call, services.cardPacks, type, rank);
        // When no pack could be made, the type is passed over and an opened pack stays where it
        // is.
        if (!made) continue;
        (*made)["EndTime"] = FormatUtc(now + kHoopPackPeriodSeconds * 1000);
        // Overwriting in place keeps the list at one pack per type; only a type without a pack
        // grows it.
        if (held)
            *held = std::move(*made);
        else
            record["CardPacks"].push_back(std::move(*made));
        changed = true;
    }
    if (changed) WriteReadOnlyRecord(call.store, call.player.playerId, kHoopPacksKey, record);
    // The record travels whole as well: a client that forgot its own takes it from there.
    Json reply = {{"UpdateHoopPacks", Pushed(record["CardPacks"])},
                  {"UserReadOnlyData", ReadOnlyUpdate(call, {kHoopPacksKey})},
                  {"Success", true}};
    return FunctionReply::Data(std::move(reply));
}

// Raises the held pack's count to what HoopPackRedeemable asks for, using the same formula and
// percentage. A count already higher stays: with 12 required, 3 becomes 12 and 14 remains 14.
FunctionReply SimulateComplete(FunctionCall& call, const SeasonContent& seasons) {
    const std::optional<int64_t> type = ReadHoopType(call.argument);
    if (!type) return InvalidArgument("HoopType", "Expected a hoop type: 0 to 3, or its name");
    Json record = PlayersHoopPacks(call);
    Json* held = HeldOfType(record, *type);
    if (!held || RecordFlag(*held, "Redeemed"))
        return InvalidArgument("HoopType", "The player holds no unopened hoop pack of this type");
    const int64_t percent = SeasonPerkPercent(call, seasons, kHoopPacksPercentage);
    (*held)["HoopsShot"] = std::max(RecordNumber(*held, "HoopsShot"),
                                    HoopsRequiredAt(RecordNumber(*held, "HoopsRequired"), percent));
    WriteReadOnlyRecord(call.store, call.player.playerId, kHoopPacksKey, record);
    // Only the changed pack is pushed, where EnsureHoopPack pushes the whole list.
    return FunctionReply::Data({{"UpdateHoopPacks", Pushed(Json::array({*held}))}, {"Success", true}});
}

}  // namespace

int64_t HoopsRequiredAt(int64_t hoopsRequired, int64_t percent) {
    // Single-precision products round at each step, so regrouping the factors could carry a result
    // across a half and away from the client's number.
    const float share = static_cast<float>(PerkPercent(percent)) * 0.01f * static_cast<float>(hoopsRequired);
    // The default rounding mode rounds halves to the even neighbour.
    return std::lrint(share);
}

bool HoopPackRedeemable(FunctionCall& call, const SeasonContent& seasons, const Json& pack) {
    // The perk is applied at each check and never stored, so the same pack can need a different
    // number of hoops when the percentage changes.
    const int64_t percent = SeasonPerkPercent(call, seasons, kHoopPacksPercentage);
    return !RecordFlag(pack, "Redeemed") &&
           RecordNumber(pack, "HoopsShot") >= HoopsRequiredAt(RecordNumber(pack, "HoopsRequired"), percent);
}

std::variant<HoopShots, FunctionReply> ReadHoopShots(const Json& teamResult, int64_t acceptedScore) {
    RequestFields fields(teamResult, "TeamResult.");
    const int64_t fieldGoals = fields.Integer("FieldGoalCount", 0, kMostShots).value_or(0);
    const int64_t threes = fields.Integer("ThreePointerCount", 0, kMostShots).value_or(0);
    const int64_t freeThrows = fields.Integer("FreeThrowCount", 0, kMostShots).value_or(0);
    const int64_t dunks = fields.Integer("DunkCount", 0, kMostShots).value_or(0);
    // Checked before any count is used, since value_or(0) has already turned a refused field into
    // 0.
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    // Each kind of shot uses up points before the next. With a score of 10, 5 field goals, 2 of
    // them threes, 1 dunk and 3 free throws: 2 threes leave 4 points, 2 of the 3 twos fit and
    // leave 0, the dunk counts among them, and no free throw fits. Score is then 4.
    int64_t points = std::max<int64_t>(0, acceptedScore);
    HoopShots shots;
    int64_t(&by)[kHoopTypes] = shots.byType;
    by[kPointer3] = std::min(threes, points / 3);
    points -= 3 * by[kPointer3];
    by[kPointer2] = std::min(std::max<int64_t>(0, fieldGoals - threes), points / 2);
    points -= 2 * by[kPointer2];
    by[kDunk] = std::min(dunks, by[kPointer2]);
    by[kScore] = by[kPointer3] + by[kPointer2] + std::min(freeThrows, points);
    return shots;
}

std::optional<Json> FeedHoopPacks(FunctionCall& call, const CardPackServices& services,
                                  const HoopShots& shots, int64_t rank) {
    if (!services.packs.HoopPacksFor().Admits(call.player.playerId, rank)) return std::nullopt;
    // Read without PlayersHoopPacks, because a player who has no list should not get an empty one
    // here.
    Json record = ReadOnlyRecord(call.store, call.player.playerId, kHoopPacksKey);
    const auto list = record.find("CardPacks");
    if (list == record.end() || !list->is_array()) return std::nullopt;
    Json fed = Json::array();
    for (Json& pack : *list) {
        if (!pack.is_object() || RecordFlag(pack, "Redeemed")) continue;
        const int64_t type = RecordNumber(pack, "HoopType");
        // The range check comes first, as the stored type indexes byType. Packs whose type had no
        // shots are left out of the reply.
        if (type < 0 || type >= kHoopTypes || shots.byType[type] == 0) continue;
        // The pack is a reference into the record, so this updates what is written below; the
        // reply gets a copy. The sum stops at INT32_MAX.
        pack["HoopsShot"] =
            std::min<int64_t>(INT32_MAX, RecordNumber(pack, "HoopsShot") + shots.byType[type]);
        fed.push_back(pack);
    }
    if (fed.empty()) return std::nullopt;
    WriteReadOnlyRecord(call.store, call.player.playerId, kHoopPacksKey, record);
    return Pushed(std::move(fed));
}

void RegisterHoopPackFunctions(FunctionRegistry& functions, const CardPackServices& cardPacks,
                               const StatisticSettings& statistics) {
    // This local ends with the registration, so the first handler copies it. The second keeps only
    // a reference to the season content, which must outlive the registry's use of it.
    const HoopServices services{cardPacks, statistics};
    functions.Register(kEnsure, ReplayedByExecuteId(kEnsure, [services](FunctionCall& call) {
                           return EnsureHoopPack(call, services);
                       }));
    functions.Register(kSimulateComplete,
                       ReplayedByExecuteId(kSimulateComplete,
                                           [&seasons = cardPacks.seasons](FunctionCall& call) {
                                               return SimulateComplete(call, seasons);
                                           }),
                       FunctionAccess::TestUsersOnly);
}

}  // namespace courtrover::backend
