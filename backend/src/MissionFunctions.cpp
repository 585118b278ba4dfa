// Missions on the back end. The missions are the player's record alone: the back end draws them from its
// pool on its own clock, counts what the finished matches it paid count for them, pays a claim once from
// the mission as it drew it, charges a replace at the title data's prices and holds every won pack until
// "CardPackRedeem" opens it once. Nothing the client says of a mission's progress, points or prizes is
// read. A refusal changes nothing.

#include "MissionFunctions.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <utility>
#include <variant>

#include "CardPackDraw.h"
#include "CardPackRecords.h"
#include "CardPackStore.h"
#include "ContentCheck.h"
#include "EconomyFunctions.h"
#include "FunctionErrors.h"
#include "Ledger.h"
#include "RankUpPacks.h"
#include "ReadOnlyRecords.h"
#include "RequestFields.h"
#include "Service.h"
#include "backend/Clock.h"

namespace courtrover::backend {

namespace {

constexpr const char* kRedeem = "MissionsRedeem";
constexpr const char* kReplace = "MissionsReplace";
constexpr const char* kRefresh = "MissionsRefresh";
constexpr const char* kRedeemMasterPack = "MissionsRedeemMasterPack";
constexpr const char* kSimulateComplete = "MissionsSimulateComplete";
constexpr const char* kSimulateGetAll = "MissionsSimulateGetAll";
constexpr const char* kSimulateRefresh = "MissionsSimulateRefresh";
constexpr const char* kMissionUid = "MissionUID";
constexpr int64_t kMostGoal = 1'000'000;
constexpr int64_t kMostPoints = 100'000;
constexpr int64_t kMostMissionsPerSet = 10;
// 744 hours, which is 2,678,400,000 milliseconds and more than 32 bits hold, so the hours and
// their product stay in int64_t.
constexpr int64_t kLongestSetHours = 24 * 31;
constexpr int64_t kMillisecondsPerHour = 3'600'000;
// The type names as the pool file and the stored missions spell them. LoadTemplate refuses a type
// that is not listed here, and AdvanceMissions looks a stored mission's type up again through the
// same table.
constexpr std::array<std::pair<const char*, MissionCount>, 4> kCounts = {{
    {"PlayMatches", MissionCount::PlayMatches},
    {"WinMatches", MissionCount::WinMatches},
    {"ScorePoints", MissionCount::ScorePoints},
    {"ChangeAvatar", MissionCount::ChangeAvatar},
}};

// ---- content ----

std::optional<MissionCount> CountOf(const std::string& type) {
    for (const auto& [name, count] : kCounts)
        if (type == name) return count;
    return std::nullopt;
}

// Reads one entry of the pool. The value_or defaults only keep the reading going after a problem:
// a template with any problem is thrown away at the end, so no default reaches the pool in place
// of a required field. SeasonPoints and Prizes may be left out, which means none.
std::optional<MissionTemplate> LoadTemplate(Checker& check, const Json& entry, const std::string& path,
                                            const EconomyContent& economy, const CardPackContent& packs) {
    MissionTemplate mission;
    mission.id = check.ReadText(entry, path, "ID", true).value_or("");
    mission.type = check.ReadText(entry, path, "Type", true).value_or("");
    if (check.Ok() && !CountOf(mission.type))
        check.Fail(path + ".Type", "expected PlayMatches, WinMatches, ScorePoints or ChangeAvatar");
    // The dereference rests on the check before it: an unknown type has already failed the
    // checker, so CountOf has a value here.
    if (check.Ok()) mission.count = *CountOf(mission.type);
    mission.rarity = check.ReadText(entry, path, "Rarity", true).value_or("");
    if (check.Ok() && !RarityNumber(mission.rarity)) check.Fail(path + ".Rarity", "not a rarity");
    mission.requestedValue = check.ReadInteger(entry, path, "RequestedValue", 1, kMostGoal, true).value_or(0);
    mission.points = check.ReadInteger(entry, path, "Points", 0, kMostPoints, true).value_or(0);
    mission.seasonPoints = check.ReadInteger(entry, path, "SeasonPoints", 0, kMostPoints, false).value_or(0);
    mission.description = check.ReadText(entry, path, "Description", true).value_or("");
    if (check.Ok() && mission.description.empty()) check.Fail(path + ".Description", "expected a text key");
    mission.season = check.ReadBool(entry, path, "Season");
    if (const Json* prizes = check.Ok() ? check.Array(entry, path, "Prizes", false) : nullptr) {
        for (size_t p = 0; p < prizes->size() && check.Ok(); ++p)
            CheckPackPrize(check, (*prizes)[p], path + ".Prizes[" + std::to_string(p) + "]", economy, packs);
        // The prizes are kept as the JSON they were written in, once CheckPackPrize has passed
        // them; MissionFrom copies them into each drawn mission and Redeem deals them from there.
        mission.prizes = *prizes;
    }
    if (!check.Ok()) return std::nullopt;
    return mission;
}

// Reads missions.json into the content and stops at the first bad entry. The numbers and the
// master pack come before the pool because the size check at the end needs missionsPerSet.
// Problems go to the checker alone, so Load must ask Ok() before it uses the content.
void LoadPool(Checker& check, const Json& file, MissionContent& content, const EconomyContent& economy,
              const CardPackContent& packs) {
    content.missionsPerSet =
        check.ReadInteger(file, "", "MissionsPerSet", 1, kMostMissionsPerSet, true).value_or(0);
    // RefreshHours 24 becomes 86,400,000 milliseconds, the unit DrawSet adds to the store clock.
    content.refreshMs = check.ReadInteger(file, "", "RefreshHours", 1, kLongestSetHours, true).value_or(0) *
                        kMillisecondsPerHour;
    content.masterPack = check.ReadText(file, "", "MasterPack", true).value_or("");
    if (check.Ok() && !packs.Pack(content.masterPack))
        check.Fail("MasterPack", "not a pack of cardpacks.json");
    const Json* pool = check.Ok() ? check.Array(file, "", "Pool", true) : nullptr;
    for (size_t i = 0; pool && i < pool->size() && check.Ok(); ++i) {
        const std::string path = "Pool[" + std::to_string(i) + "]";
        if (!(*pool)[i].is_object()) {
            check.Fail(path, "expected an object");
            break;
        }
        auto mission = LoadTemplate(check, (*pool)[i], path, economy, packs);
        if (!mission) break;
        // Ids must be unique because DrawMission tells by the id alone whether the player already
        // holds a template.
        for (const MissionTemplate& other : content.pool)
            if (other.id == mission->id) check.Fail(path + ".ID", "a second mission of this id");
        content.pool.push_back(std::move(*mission));
    }
    // A replace draws a mission the set does not hold; so does a set with a season mission left out.
    const auto plain = std::count_if(content.pool.begin(), content.pool.end(),
                                     [](const MissionTemplate& mission) { return !mission.season; });
    // Equality fails too: with 3 missions per set and 3 plain ones in the pool, a full set would
    // hold them all and a replace would find no other, so 4 is the least.
    if (check.Ok() && plain <= content.missionsPerSet)
        check.Fail("Pool", "expected more missions outside seasons than a set holds");
}

// Reads the title data's part of the content: what each kind of master pack costs in mission
// points, and the prices of the two ways to get a new mission. A cost is at least 1, so no pack
// can be had for nothing by this table.
void LoadTitleData(Checker& check, const Json& value, MissionContent& content,
                   const EconomyContent& economy) {
    const Json* costs = check.Array(value, "", "MissionPointCosts", true);
    for (size_t i = 0; costs && i < costs->size() && check.Ok(); ++i) {
        const std::string path = "MissionPointCosts[" + std::to_string(i) + "]";
        const Json& cost = (*costs)[i];
        if (!cost.is_object()) {
            check.Fail(path, "expected an object");
            break;
        }
        const std::string type = check.ReadText(cost, path, "Type", true).value_or("");
        const int64_t points = check.ReadInteger(cost, path, "Points", 1, kMostGoal, true).value_or(0);
        // emplace keeps the first cost and answers false for a second of the same type, which
        // turns a duplicate into a problem instead of a silent choice between two prices.
        if (check.Ok() && !content.pointCosts.emplace(type, points).second)
            check.Fail(path + ".Type", "a second cost of this kind");
    }
    content.priceGetNow =
        ReadCurrencyAmount(check, value, "", "PriceGetNow", true, economy).value_or(CurrencyAmount{});
    content.priceReplace =
        ReadCurrencyAmount(check, value, "", "PriceReplace", true, economy).value_or(CurrencyAmount{});
}

// ---- the record ----

Json Record(FunctionCall& call) {
    return ReadOnlyRecord(call.store, call.player.playerId, kMissionsKey);
}

// Gives the list inside the record itself, so changes through the reference are changes to the
// record. A missing or malformed list is replaced by an empty one, in memory only until the record
// is written.
Json& MissionList(Json& record) {
    Json& list = record[kMissionsKey];
    if (!list.is_array()) list = Json::array();
    return list;
}

// The pointer leads into the record's list, and a handler edits the mission through it before it
// writes the record. It is good only until that list is reassigned or grows. Entries that are not
// objects are passed over.
Json* MissionOf(Json& record, const std::string& uid) {
    for (Json& mission : MissionList(record))
        if (mission.is_object() && RecordText(mission, "UID") == uid) return &mission;
    return nullptr;
}

bool Completed(const Json& mission) {
    return RecordNumber(mission, "Value") >= RecordNumber(mission, "RequestedValue");
}

// The season that runs now, for a season mission; none while no season runs.
std::optional<std::string> RunningSeason(FunctionCall& call, const MissionServices& services) {
    // The run must pass both questions at the same store time: one that ActiveAt answers but that
    // has already ended gives no season.
    const auto run = services.seasons.seasons.ActiveAt(call.store.Now());
    if (!run || run->EndedAt(call.store.Now())) return std::nullopt;
    return run->id;
}

// A mission without a season never ends this way. A season whose run is no longer known counts as
// ended, so its missions are cleared by the next refresh instead of staying for good.
bool SeasonEnded(FunctionCall& call, const MissionServices& services, const Json& mission) {
    const std::string season = RecordText(mission, "Season");
    if (season.empty()) return false;
    const auto run = services.seasons.seasons.RunOf(season);
    return !run || run->EndedAt(call.store.Now());
}

// Builds the mission as the record stores it. UID names this one drawn mission and is what the
// client sends back; PoolID names the template, which keeps DrawMission from drawing it twice.
// Points, prizes and the goal are copied in, so a later change of the pool file leaves missions
// already drawn as they were.
Json MissionFrom(const MissionTemplate& drawn, const std::optional<std::string>& season,
                 const std::string& uid) {
    Json mission = {{"UID", uid},
                    {"PoolID", drawn.id},
                    {"Type", drawn.type},
                    {"SubType", ""},
                    {"Tutorial", false},
                    {"League", false},
                    {"Consecutive", false},
                    {"Rarity", drawn.rarity},
                    {"Stadium", ""},
                    {"Redeemed", false},
                    {"PrevValue", 0},
                    {"Value", 0},
                    {"Points", drawn.points},
                    {"SeasonPoints", drawn.seasonPoints},
                    {"RequestedValue", drawn.requestedValue},
                    {"Description", drawn.description},
                    {"DescriptionParams", Json::array({drawn.requestedValue})},
                    {"Prizes", drawn.prizes}};
    // The season is written only on season missions, since SeasonEnded reads its absence as a
    // mission that outlasts seasons.
    if (drawn.season && season) mission["Season"] = *season;
    return mission;
}

// A mission of the pool the record does not hold yet, drawn; a season mission only while a season runs.
Json DrawMission(FunctionCall& call, const MissionServices& services, const Json& record) {
    const std::optional<std::string> season = RunningSeason(call, services);
    // Claimed missions are still in this list, so their templates count as held until the set is
    // drawn anew. So does the one a replace is about to overwrite, which therefore cannot come
    // straight back.
    const Json list = record.value(kMissionsKey, Json::array());
    std::vector<const MissionTemplate*> candidates;
    for (const MissionTemplate& mission : services.content.pool) {
        if (mission.season && !season) continue;
        const bool held = std::any_of(list.begin(), list.end(), [&mission](const Json& entry) {
            return entry.is_object() && RecordText(entry, "PoolID") == mission.id;
        });
        // With a pool of 6, one of them a season mission while no season runs, and 3 missions
        // held, 2 candidates are left to pick from.
        if (!held) candidates.push_back(&mission);
    }
    // The pool holds more missions outside seasons than a set: there is always one to draw.
    const MissionTemplate& drawn = *candidates[services.draws.Index(candidates.size())];
    return MissionFrom(drawn, season, services.draws.Guid());
}

// The master pack being filled, as the client shows it: the pack's kind and what one of them holds.
Json MasterPackOf(const MissionServices& services) {
    // The pack is there to dereference because LoadPool refuses a MasterPack that the card packs
    // do not know.
    const PackRule& rule = *services.packs.Pack(services.content.masterPack);
    // The card count includes the bonus card: a rule of 5 cards with a bonus shows 6.
    return {{"SubType", rule.subType},
            {"DisplayName", rule.displayName},
            {"MaxCurrencyCN", rule.MostOf("CN")},
            {"Hint", rule.hint},
            {"Cards", rule.totalCards + (rule.bonusCard ? 1 : 0)}};
}

// A new set of missions from now on the store clock; the points, the master pack and the packs stay.
void DrawSet(FunctionCall& call, const MissionServices& services, Json& record) {
    // The old list is emptied before the first draw, so its missions do not count as held and may
    // come again. Each new mission is pushed before the next draw, which reads the same record,
    // and so a set holds no template twice.
    Json& list = MissionList(record);
    list = Json::array();
    for (int64_t i = 0; i < services.content.missionsPerSet; ++i)
        list.push_back(DrawMission(call, services, record));
    // Both fields are set only when missing: a player who has saved 70 points keeps them, and the
    // kind of pack he is filling, through each new set.
    if (!record.contains("MasterPack")) record["MasterPack"] = MasterPackOf(services);
    if (!record.contains("MissionPoints")) record["MissionPoints"] = 0;
    record["RefreshTime"] = FormatUtc(call.store.Now() + services.content.refreshMs);
    // Starting again from zero makes the first replace of each set free.
    record["ReplacesDone"] = 0;
    PackList(record);
}

// A set is due when it is empty, when its time has come or cannot be read, or when one of its
// missions belongs to a season that has ended. The exact moment of RefreshTime counts as due. A
// record that was never written has no missions and so is due as well.
bool RefreshDue(FunctionCall& call, const MissionServices& services, Json& record) {
    const Json& list = MissionList(record);
    if (list.empty()) return true;
    const auto refreshAt = ParseUtc(RecordText(record, "RefreshTime"));
    if (!refreshAt || *refreshAt <= call.store.Now()) return true;
    return std::any_of(list.begin(), list.end(),
                       [&](const Json& mission) { return SeasonEnded(call, services, mission); });
}

// A won pack held under a UID of its own until it is opened, and shown in the record's packs.
void HoldPack(FunctionCall& call, const MissionServices& services, Json& record, const std::string& subType,
              bool master, Json content) {
    // One UID goes into both the held pack and the copy in the record, so the pack the client sees
    // and the one to be opened can be matched.
    const std::string uid = services.draws.Guid();
    Json pack = {{"UID", uid},
                 {"DisplayName", master ? "MASTER PACK" : "MISSION PRIZE"},
                 {"SeasonId", ""},
                 {"Type", "Mission"},
                 {"SuperType", ""},
                 {"SuperID", ""},
                 {"SubType", subType},
                 {"ItemInstanceID", ""},
                 {"Tier", 0},
                 {"SkipOpen", false},
                 {"Context",
                  {{"Source", "Missions"},
                   {"PriceCurrency", ""},
                   {"PriceAmount", 0},
                   {"EventUID", ""},
                   {"ItemID", ""},
                   {"PredefinedState", ""}}},
                 {"Content", std::move(content)},
                 {"IsMaster", master},
                 {"SubTypeIntern", master ? subType : std::string("Basic")}};
    // The content was dealt before this call and is stored with the pack, so it is settled when
    // the pack is won, not when it is opened. The pack is copied here and moved into the record
    // only afterwards; the other order would hold an emptied one.
    HeldPacks held(call.store);
    // StoreFailed's reply is dropped here, as this function returns nothing; Answer asks the store
    // for a failure before it sends any data.
    if (!held.Hold(call.player.playerId, {uid, kMissionsKey, "", pack, {}})) StoreFailed(call);
    PackList(record).push_back(std::move(pack));
}

// The common end of the functions that change the record: write it, add the read-only update to
// whatever the handler put in the reply, and ask last whether the store failed. Asked last, the
// question covers the handler's own earlier writes too, and a failure replaces the whole reply.
FunctionReply Answer(FunctionCall& call, const Json& record, Json reply = Json::object()) {
    WriteReadOnlyRecord(call.store, call.player.playerId, kMissionsKey, record);
    reply["UserReadOnlyData"] = ReadOnlyUpdate(call, {kMissionsKey});
    if (call.store.Failed()) return StoreFailed(call);
    return FunctionReply::Data(std::move(reply));
}

// The mission the call names, or the refusal naming why there is none.
std::variant<std::string, FunctionReply> NamedMission(FunctionCall& call) {
    // Three cases are told apart: a field that cannot be read is a problem with the parameters, a
    // missing or empty one is a bad argument, and otherwise the UID itself is the answer.
    RequestFields fields(call.argument);
    const auto uid = fields.Text(kMissionUid);
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    if (!uid || uid->empty()) return InvalidArgument(kMissionUid, "A mission's UID is required");
    return *uid;
}

// ---- the functions ----

FunctionReply Redeem(FunctionCall& call, const MissionServices& services) {
    // Pays a completed mission once. All refusals come before the first change, and the Redeemed
    // flag is written with the points and the prize pack, so a second claim of the same UID is
    // refused. The mission stays in the list, claimed, until a replace or a new set takes its
    // place.
    auto named = NamedMission(call);
    if (auto* refused = std::get_if<FunctionReply>(&named)) return std::move(*refused);
    Json record = Record(call);
    Json* mission = MissionOf(record, std::get<std::string>(named));
    if (!mission) return InvalidArgument(kMissionUid, "The player holds no mission of this UID");
    if (RecordFlag(*mission, "Redeemed"))
        return InvalidArgument(kMissionUid, "The mission is claimed already");
    if (!Completed(*mission)) return InvalidArgument(kMissionUid, "The mission is not completed yet");
    (*mission)["Redeemed"] = true;
    // The points come from the stored mission, not from the pool: a player with 40 who claims a
    // mission of 15 has 55 towards the master pack.
    record["MissionPoints"] = RecordNumber(record, "MissionPoints") + RecordNumber(*mission, "Points");
    const Json prizes = mission->value("Prizes", Json::array());
    // A mission without prizes gives points alone; holding a pack for it would leave the player an
    // empty one to open.
    if (!prizes.empty())
        HoldPack(call, services, record, "Mission", false,
                 DealtPrizes(prizes, services.packs, services.draws));
    Json reply = Json::object();
    // Season points are awarded only above zero, and the statistic is added to the reply only when
    // the award answers with a new total.
    if (const int64_t seasonPoints = RecordNumber(*mission, "SeasonPoints"); seasonPoints > 0) {
        const AwardedSeasonPoints awarded = AwardSeasonPoints(call, services.seasons, seasonPoints);
        reply["SeasonPoints"] = awarded.points;
        if (awarded.seasonPoints) reply["UpdatePlayerStatistics"] = {{"SP", *awarded.seasonPoints}};
    }
    return Answer(call, record, std::move(reply));
}

// Serves two requests, told apart by IsGetNow: with it, a claimed mission gives way to a new one
// at priceGetNow; without it, an open mission is swapped at the replace price. Each refuses the
// other's case, so a claimed mission never goes at the cheaper rate of a first swap.
FunctionReply Replace(FunctionCall& call, const MissionServices& services) {
    auto named = NamedMission(call);
    if (auto* refused = std::get_if<FunctionReply>(&named)) return std::move(*refused);
    RequestFields fields(call.argument);
    const bool getNow = fields.Flag("IsGetNow");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    Json record = Record(call);
    Json* mission = MissionOf(record, std::get<std::string>(named));
    if (!mission) return InvalidArgument(kMissionUid, "The player holds no mission of this UID");
    const bool redeemed = RecordFlag(*mission, "Redeemed");
    if (getNow && !redeemed)
        return InvalidArgument("IsGetNow", "A new mission takes the place of a claimed one only");
    // A completed mission is claimed, never replaced: its prizes would be lost.
    if (!getNow && (redeemed || Completed(*mission)))
        return InvalidArgument("IsGetNow", "Only an open mission is replaced");
    const int64_t replacesDone = RecordNumber(record, "ReplacesDone");
    // With ReplacesDone 0 the price is 0 and nothing is spent; with 1 or more it is the full
    // priceReplace. A get-now pays its own price whatever the count, and does not raise it below.
    const CurrencyAmount price = getNow ? services.content.priceGetNow
                                 : replacesDone == 0
                                     ? CurrencyAmount{services.content.priceReplace.currency, 0}
                                     : services.content.priceReplace;
    Ledger ledger(call.store, services.economy);
    // The price is taken before the mission is drawn, so a player who is short gets his answer
    // with the record untouched. That answer is data with InsufficientFunds set, not an error, and
    // names the currency and the amount needed.
    if (price.amount > 0) {
        const Ledger::Spending spent = ledger.Spend(call.player.playerId, price.currency, price.amount);
        if (spent == Ledger::Spending::Failed) return StoreFailed(call);
        if (spent == Ledger::Spending::Short)
            return FunctionReply::Data({{"InsufficientFunds", true},
                                        {"InsufficientFundsCurrency", price.currency},
                                        {"InsufficientFundsPrice", std::to_string(price.amount)}});
    }
    *mission = DrawMission(call, services, record);
    // Only swaps are counted, so a get-now does not use up the free swap of the set.
    if (!getNow) record["ReplacesDone"] = replacesDone + 1;
    return Answer(call, record, {{"VirtualCurrency", ledger.VirtualCurrency(call.player.playerId)}});
}

// Draws a new set when RefreshDue allows it, whatever the client believes about the time. Dirty
// tells the client which of the two happened, and the read-only data is sent in both cases.
FunctionReply Refresh(FunctionCall& call, const MissionServices& services) {
    Json record = Record(call);
    // A refresh the game asks for a little early finds the set as it was: no error, nothing drawn.
    if (!RefreshDue(call, services, record)) {
        Json reply = {{"Dirty", false}};
        reply["UserReadOnlyData"] = ReadOnlyUpdate(call, {kMissionsKey});
        return FunctionReply::Data(std::move(reply));
    }
    DrawSet(call, services, record);
    return Answer(call, record, {{"Dirty", true}});
}

FunctionReply RedeemMasterPack(FunctionCall& call, const MissionServices& services) {
    Json record = Record(call);
    // The kind comes from the player's record, where DrawSet wrote it, and not from the current
    // content. A player who has filled one kind is therefore charged for and given that same kind,
    // even when missions.json has since moved to another.
    const std::string subType = RecordText(record.value("MasterPack", Json::object()), "SubType");
    const auto cost = services.content.PointCost(subType);
    const PackRule* rule = services.packs.Pack(subType);
    // Both the cost and the rule are needed, and a kind that has lost either is refused before any
    // points go.
    if (!cost || !rule) return InvalidArgument("MasterPack", "The master pack of this kind has no cost");
    const int64_t points = RecordNumber(record, "MissionPoints");
    if (points < *cost)
        return InvalidArgument("MasterPack", "The master pack takes " + std::to_string(*cost) +
                                                 " mission points, the player has " + std::to_string(points));
    // What is left over stays for the next pack: 130 points against a cost of 100 leave 30. One
    // call pays for one pack, however many the points would cover.
    record["MissionPoints"] = points - *cost;
    HoldPack(call, services, record, subType, true, DrawPackContent(*rule, services.packs, services.draws));
    return Answer(call, record);
}

// Brings an open mission to its goal without paying it; the claim still goes through Redeem. The
// old value moves to PrevValue, just as it does when a match advances the mission.
FunctionReply SimulateComplete(FunctionCall& call, const MissionServices&) {
    auto named = NamedMission(call);
    if (auto* refused = std::get_if<FunctionReply>(&named)) return std::move(*refused);
    Json record = Record(call);
    Json* mission = MissionOf(record, std::get<std::string>(named));
    if (!mission || RecordFlag(*mission, "Redeemed") || Completed(*mission))
        return InvalidArgument(kMissionUid, "The player holds no open mission of this UID");
    (*mission)["PrevValue"] = RecordNumber(*mission, "Value");
    (*mission)["Value"] = RecordNumber(*mission, "RequestedValue");
    return Answer(call, record);
}

FunctionReply SimulateGetAll(FunctionCall& call, const MissionServices& services) {
    Json record = Record(call);
    // A record that never had a set first gets a full one, which gives it the master pack, the
    // points and the refresh time; only its list is then replaced by the pool.
    if (!record.contains("MasterPack")) DrawSet(call, services, record);
    const std::optional<std::string> season = RunningSeason(call, services);
    Json& list = MissionList(record);
    list = Json::array();
    // Each template comes once, fresh and with a UID of its own, and any progress on the old list
    // is gone. Season missions are left out while no season runs.
    for (const MissionTemplate& mission : services.content.pool)
        if (!mission.season || season) list.push_back(MissionFrom(mission, season, services.draws.Guid()));
    return Answer(call, record);
}

// Draws a new set without asking RefreshDue, which is what sets it apart from Refresh.
FunctionReply SimulateRefresh(FunctionCall& call, const MissionServices& services) {
    Json record = Record(call);
    DrawSet(call, services, record);
    return Answer(call, record);
}

// The first missions of a player come with his login.
FunctionHandler DrawingMissions(FunctionHandler login, const MissionServices& services) {
    // The login handler is moved and the services are copied into the lambda, because it runs long
    // after this function has returned.
    return [login = std::move(login), services](FunctionCall& call) {
        FunctionReply reply = login(call);
        // A refused login, or one whose store failed, is passed on as it is and draws nothing.
        if (!reply.data || call.store.Failed()) return reply;
        Json record = Record(call);
        // Only an empty list is filled. A set whose time is up is left for Refresh to replace, so
        // a login never takes away missions the player has not claimed.
        if (!MissionList(record).empty()) return reply;
        DrawSet(call, services, record);
        WriteReadOnlyRecord(call.store, call.player.playerId, kMissionsKey, record);
        return reply;
    };
}

}  // namespace

// Loads both sources, the title data first, because the last check needs its costs. Any problem
// gives nothing at all, with the error naming the file it lies in.
std::optional<MissionContent> MissionContent::Load(const std::string& dataDirectory,
                                                   const TitleData& titleData, const EconomyContent& economy,
                                                   const CardPackContent& packs, std::string* error) {
    MissionContent content;
    const auto fail = [error](const std::string& file, const std::string& problem) {
        if (error) *error = file + ": " + problem;
        return std::nullopt;
    };
    const Json* value = titleData.Find(kMissionsKey);
    Checker title;
    if (!value || !value->is_object()) title.Fail("", value ? "expected an object" : "missing");
    if (title.Ok()) LoadTitleData(title, *value, content, economy);
    if (!title.Ok()) return fail("title/Missions.json", title.Problem());

    const auto file = ReadJsonFile(std::filesystem::path(dataDirectory) / "missions.json", error);
    if (!file) return std::nullopt;
    Checker check;
    if (!file->is_object()) check.Fail("", "expected an object");
    if (check.Ok()) LoadPool(check, *file, content, economy, packs);
    // The two files must agree: without a cost for the pool's master pack, RedeemMasterPack would
    // refuse each player who filled one.
    if (check.Ok() && !content.PointCost(content.masterPack))
        check.Fail("MasterPack", "title/Missions.json lists no MissionPointCosts of this kind");
    if (!check.Ok()) return fail("missions.json", check.Problem());
    return content;
}

// No value means the kind has no listed cost, which callers must treat as a refusal and not as a
// price of zero.
std::optional<int64_t> MissionContent::PointCost(const std::string& subType) const {
    const auto found = pointCosts.find(subType);
    if (found == pointCosts.end()) return std::nullopt;
    return found->second;
}

void RegisterMissionFunctions(FunctionRegistry& functions, const MissionServices& services) {
    const auto add = [&](const char* name, FunctionReply (*handle)(FunctionCall&, const MissionServices&),
                         FunctionAccess access) {
        RegisterReplayed(functions, name, handle, services, access);
    };
    add(kRedeem, &Redeem, FunctionAccess::AnyPlayer);
    add(kReplace, &Replace, FunctionAccess::AnyPlayer);
    add(kRefresh, &Refresh, FunctionAccess::AnyPlayer);
    add(kRedeemMasterPack, &RedeemMasterPack, FunctionAccess::AnyPlayer);
    add(kSimulateComplete, &SimulateComplete, FunctionAccess::TestUsersOnly);
    add(kSimulateGetAll, &SimulateGetAll, FunctionAccess::TestUsersOnly);
    add(kSimulateRefresh, &SimulateRefresh, FunctionAccess::TestUsersOnly);
    // The login is wrapped only if it is registered by now, so this must run after PlayerLogin's
    // own registration. Otherwise no missions come with the login, and a player's first set waits
    // for his first MissionsRefresh. The wrapped handler keeps the store setting of the one it
    // wraps.
    if (auto login = functions.Find("PlayerLogin"))
        functions.Register("PlayerLogin", DrawingMissions(std::move(login->handler), services),
                           FunctionAccess::AnyPlayer, login->store);
}

// Moves the player's open missions on by one match and returns copies of those that gained.
// Claimed and completed missions are passed over, and nothing is paid here: a mission that reaches
// its goal waits for Redeem.
Json AdvanceMissions(FunctionCall& call, const MatchTally& tally) {
    Json record = Record(call);
    Json gained = Json::array();
    for (Json& mission : MissionList(record)) {
        if (!mission.is_object() || RecordFlag(mission, "Redeemed") || Completed(mission)) continue;
        const auto count = CountOf(RecordText(mission, "Type"));
        int64_t step = 0;
        if (count == MissionCount::PlayMatches) step = tally.played ? 1 : 0;
        if (count == MissionCount::WinMatches) step = tally.won ? 1 : 0;
        if (count == MissionCount::ScorePoints) step = tally.points;
        // A type that none of the tests above matches, or an unknown one, keeps step 0 and is left
        // as it was, PrevValue included.
        if (step <= 0) continue;
        const int64_t value = RecordNumber(mission, "Value");
        mission["PrevValue"] = value;
        // Progress stops at the goal: at 8 of 10, a match of 5 points gives PrevValue 8 and Value
        // 10, not 13.
        mission["Value"] = std::min(value + step, RecordNumber(mission, "RequestedValue"));
        gained.push_back(mission);
    }
    // A match that moves no mission leaves the stored record unwritten.
    if (!gained.empty()) WriteReadOnlyRecord(call.store, call.player.playerId, kMissionsKey, record);
    return gained;
}

}  // namespace courtrover::backend
