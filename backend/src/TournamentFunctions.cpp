// The player's tournaments on the back end. Every bracket, score of a simulated opponent, fee, prize and
// leader point comes from the content and the draws; the client names a tournament by its UID and nothing
// else it sends is believed. Only matches the back end started for a tournament count in it, each once, and
// each won round's prize is held until "CardPackRedeem" opens it. A refusal changes nothing.

#include "TournamentFunctions.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "CardPackRecords.h"
#include "CardPackStore.h"
#include "EconomyFunctions.h"
#include "FunctionErrors.h"
#include "Ledger.h"
#include "ReadOnlyRecords.h"
#include "RequestFields.h"
#include "Service.h"

namespace courtrover::backend {

namespace {

// Serves a player's tournaments from being offered to being sealed. Offered tournaments are stored
// with brackets already drawn, StartTournament takes the fee, StartTournamentMatch marks a round
// as under way and FinishTournamentMatch counts its result, while UpgradeTournaments turns an
// attempt that is over into a second chance or seals it. The steps share one stored record: a
// handler loads it, edits a tournament in place through a reference into it and writes the whole
// record back, so an edit that is not followed by that write is lost. The flags Started, Playing,
// Lost and Won together with Round, Mode and Attempt hold the state between requests. Won packs
// and trophies are stored apart from that record, as part of counting a round.
constexpr const char* kRefresh = "RefreshTournaments";
constexpr const char* kDebug = "DebugTournaments";
constexpr const char* kStart = "StartTournament";
constexpr const char* kUpgrade = "UpgradeTournaments";
constexpr const char* kSimulateWin = "TournamentSimulateWin";
constexpr const char* kSimulateLoose = "TournamentSimulateLoose";
constexpr const char* kMarkViewed = "ThrophiesMarkViewed";
constexpr int64_t kMostUserPics = 100'000;

// ---- the player ----

struct PlayerFacts {
    int64_t rank = 0;
    int64_t league = 0;
    int64_t sessionTier = 0;
};

// A statistic without a value counts as 0, so a new player goes through the same rank and tier
// rules as others.
int64_t StatisticOf(FunctionCall& call, const TournamentServices& services, const char* name) {
    const auto value = ReadStatistic(call.store, services.statistics, call.player.playerId, name);
    if (call.store.Failed()) StoreFailed(call);
    return value.value_or(0);
}

// The rank is not stored but derived from the XP statistic at the time of the call. Each call
// reads two statistics and the login session again, so callers that need several facts should keep
// the result.
PlayerFacts FactsOf(FunctionCall& call, const TournamentServices& services) {
    const Json session = ReadOnlyRecord(call.store, call.player.playerId, "LoginSession");
    return {services.teams.RankOf(StatisticOf(call, services, "XP")), StatisticOf(call, services, "League"),
            RecordNumber(session, "SessionTier")};
}

// ---- the record ----

Json Record(FunctionCall& call) {
    return ReadOnlyRecord(call.store, call.player.playerId, kTournamentsKey);
}

// Gives a reference into the record, so changes to the list are changes to the record. A missing
// or malformed list is replaced by an empty one, which lets callers loop or append without
// checking first.
Json& ListOf(Json& record) {
    Json& list = record["Tournaments"];
    if (!list.is_array()) list = Json::array();
    return list;
}

// The pointer leads into the record's own array: edits through it are saved when the record is
// written, and it must not be used after the list has been replaced or has grown.
Json* Find(Json& record, const std::string& uid) {
    for (Json& tournament : ListOf(record))
        if (tournament.is_object() && RecordText(tournament, "UID") == uid) return &tournament;
    return nullptr;
}

// Null when the content no longer has the title, which can happen because the player's record
// outlives a change of the content. Code that dereferences the result relies on an earlier check,
// in Unplayable or in FinishTournamentMatch.
const TournamentDefinition* DefinitionOf(const TournamentServices& services, const Json& tournament) {
    return services.content.Definition(RecordText(tournament, "TitleID"));
}

std::optional<size_t> PlayerSlot(const Json& players) {
    for (size_t i = 0; i < players.size(); ++i)
        if (RecordFlag(players[i], "IsPlayer")) return i;
    return std::nullopt;
}

// Wraps one tournament in the same shape as the full record's list. It holds the tournament as it
// is at the time of the call, so call it after the last change.
Json Update(const Json& tournament) {
    return {{"Tournaments", Json::array({tournament})}};
}

// Common end of the handlers that change tournaments. The record is written before the update for
// the client is put together, and the store is checked after both, so a failure it reports
// replaces the success reply. A handler that also changed another record must name it in the shown
// keys.
FunctionReply Answer(FunctionCall& call, const Json& record, Json reply,
                     const std::vector<std::string>& shown = {kTournamentsKey}) {
    WriteReadOnlyRecord(call.store, call.player.playerId, kTournamentsKey, record);
    reply["UserReadOnlyData"] = ReadOnlyUpdate(call, shown);
    if (call.store.Failed()) return StoreFailed(call);
    return FunctionReply::Data(std::move(reply));
}

// ---- making offers ----

Json PackOf(const TournamentServices& services, const std::string& tournamentUid, const std::string& subType,
            const Json& content) {
    // Each call draws a new UID, so two packs made from the same content stay distinct. The link
    // back to the tournament is the EventUID in the context.
    return {{"UID", services.draws.Guid()},
            {"DisplayName", "TOURNAMENT PRIZE"},
            {"SeasonId", ""},
            {"Type", "TournamentCardPack"},
            {"SuperType", ""},
            {"SuperID", ""},
            {"SubType", subType},
            {"ItemInstanceID", ""},
            {"Tier", 0},
            {"SkipOpen", false},
            {"Context",
             {{"Source", "Tournament"},
              {"PriceCurrency", ""},
              {"PriceAmount", 0},
              {"EventUID", tournamentUid},
              {"ItemID", ""},
              {"PredefinedState", ""}}},
            {"Content", content}};
}

// Both ends are included, hence the + 1: for -2 to 2 it asks for an index among 5 and shifts it by
// -2. The low end must not be above the high end, or the count is no longer a positive size.
int64_t DrawBetween(GameDraws& draws, int64_t low, int64_t high) {
    return low + static_cast<int64_t>(draws.Index(static_cast<size_t>(high - low + 1)));
}

// A bracket of 2^Rounds slots: the player's slot drawn, each simulated slot with a drawn picture below the
// client's counts of pictures, a rank about the player's and its goals of every round.
Json DrawBracket(const TournamentServices& services, const TournamentDefinition& definition,
                 const Json& userPics, const PlayerFacts& player) {
    const TournamentContent& content = services.content;
    // Each round halves the field, so 3 rounds need 8 slots and 5 rounds need 32.
    const size_t slots = size_t{1} << definition.rounds;
    const size_t playerSlot = services.draws.Index(slots);
    Json players = Json::array();
    for (size_t slot = 0; slot < slots; ++slot) {
        const bool isPlayer = slot == playerSlot;
        // The player's own slot skips this draw and is written as "Male" with picture 0. The
        // number and order of draws thus depend on where the player's slot fell, and moving a draw
        // changes the bracket that a given sequence of draws yields.
        const bool female = !isPlayer && services.draws.Index(2) == 1;
        const int64_t pictures = RecordNumber(userPics, female ? "Female" : "Male");
        // Simulated slots get goals for all rounds up front, even for rounds they may not reach,
        // so the results of the bracket are settled when it is offered. The player's zeros are
        // placeholders that CountRound overwrites as rounds are played.
        Json goals = Json::array();
        for (int64_t round = 0; round < definition.rounds; ++round)
            goals.push_back(isPlayer ? 0 : DrawBetween(services.draws, content.goalsMin, content.goalsMax));
        // The drawn rank is kept at 1 or above: a player of rank 3 with a spread of 5 may draw -5,
        // which gives -2 and becomes 1.
        const int64_t rank =
            isPlayer ? player.rank
                     : std::max<int64_t>(1, player.rank + DrawBetween(services.draws, -content.rankSpread,
                                                                      content.rankSpread));
        players.push_back({{"Gender", female ? "Female" : "Male"},
                           {"AvatarModulo",
                            isPlayer || pictures <= 0
                                ? 0
                                : static_cast<int64_t>(services.draws.Index(static_cast<size_t>(pictures)))},
                           {"UseCustomAvatar", false},
                           {"IsSeasonPremium", false},
                           {"Rank", rank},
                           {"Goals", std::move(goals)},
                           {"Name", ""},
                           {"IsPlayer", isPlayer},
                           {"IsGuest", false},
                           {"League", player.league}});
    }
    return players;
}

// Builds a tournament in its unstarted state at round 1. The caller passes the UID, because a
// first offer gets a new one while a second chance goes on under the old one.
Json Offer(const TournamentServices& services, const TournamentDefinition& definition, const Json& userPics,
           const PlayerFacts& player, const std::string& uid, const std::string& mode, int64_t attempt) {
    Json prizes = Json::array();
    for (size_t round = 0; round < definition.prizes.size(); ++round)
        prizes.push_back(
            PackOf(services, uid, "Round" + std::to_string(round + 1), definition.prizes[round]));
    Json tournament = {{"Name", definition.name},
                       {"UID", uid},
                       {"TitleID", definition.id},
                       {"Round", 1},
                       {"Started", false},
                       {"Playing", false},
                       {"Lost", false},
                       {"Won", false},
                       {"Mode", mode},
                       {"Attempt", attempt},
                       {"Players", DrawBracket(services, definition, userPics, player)},
                       {"Prizes", std::move(prizes)}};
    // The tier is fixed at the time of the offer. Fees and leader points read it from here first,
    // so a later login in another tier does not change the terms of a tournament already offered.
    if (definition.useSessionTier) tournament["SessionTier"] = player.sessionTier;
    if (definition.eventPrize)
        tournament["EventPrize"] = PackOf(services, uid, "Event", *definition.eventPrize);
    return tournament;
}

// True between rounds as well as during a match, since Playing is not looked at.
bool Running(const Json& tournament) {
    return RecordFlag(tournament, "Started") && !RecordFlag(tournament, "Lost") &&
           !RecordFlag(tournament, "Won");
}

// The end itself is already outside the run: with an end of 1000, 999 is still open and 1000 has
// ended. A run without an end does not end.
bool Ended(const TournamentServices& services, const TournamentDefinition& definition, int64_t nowMs) {
    const TournamentRun run = services.content.RunAt(definition, nowMs);
    return run.endMs && nowMs >= *run.endMs;
}

// Every open tournament of the content offered anew; one the player is playing through stays as it is, so
// that an offer never takes away what he paid for.
void OfferAnew(FunctionCall& call, const TournamentServices& services, Json& record, const Json& userPics) {
    // Read once for the whole pass, so that the new brackets are all drawn about the same rank and
    // league.
    const PlayerFacts player = FactsOf(call, services);
    const int64_t now = call.store.Now();
    Json offered = Json::array();
    for (const TournamentDefinition& definition : services.content.definitions) {
        if (!definition.enabled || definition.disabled || Ended(services, definition, now)) continue;
        // Points into the old list, which therefore has to stay in place until the new one is
        // complete. The tournament is copied into the new list below, before the old list is
        // replaced.
        const Json* kept = nullptr;
        for (const Json& tournament : ListOf(record))
            if (RecordText(tournament, "TitleID") == definition.id && Running(tournament)) kept = &tournament;
        offered.push_back(
            kept ? *kept : Offer(services, definition, userPics, player, services.draws.Guid(), "First", 1));
    }
    record["Tournaments"] = std::move(offered);
    // Kept with the record because UpgradeTournaments draws new brackets too, and takes the
    // picture counts from here instead of from its request.
    record["UserPics"] = userPics;
    record["RefreshTime"] = FormatUtc(now + services.content.refreshMs);
    PackList(record);
}

// Gives the two counts under the keys that DrawBracket looks up by gender, or the refusal to send
// back. A count of 0 is allowed and leads to picture 0 for that gender.
std::variant<Json, FunctionReply> ReadUserPics(const Json& argument) {
    RequestFields fields(argument);
    const auto male = fields.Integer("CountUserPicsMale", 0, kMostUserPics);
    const auto female = fields.Integer("CountUserPicsFemale", 0, kMostUserPics);
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    return Json{{"Male", male.value_or(0)}, {"Female", female.value_or(0)}};
}

// Shared by the regular refresh and the debug one, which differ in whether the stored refresh time
// is respected. The picture counts are checked first, so a bad request is refused even when no new
// offers are due.
FunctionReply Offered(FunctionCall& call, const TournamentServices& services, bool always) {
    auto pics = ReadUserPics(call.argument);
    if (auto* refused = std::get_if<FunctionReply>(&pics)) return std::move(*refused);
    Json record = Record(call);
    const auto refreshAt = ParseUtc(RecordText(record, "RefreshTime"));
    // A refresh time that is missing or cannot be parsed counts as due, which is how a player
    // without a record gets the first offers. A time equal to now is due as well. When nothing is
    // due, the stored record is returned without a write.
    if (!always && refreshAt && *refreshAt > call.store.Now())
        return FunctionReply::Data({{"Dirty", false}, {"Tournaments", record}});
    OfferAnew(call, services, record, std::get<Json>(pics));
    return Answer(call, record, {{"Dirty", true}, {"Tournaments", record}});
}

FunctionReply Refresh(FunctionCall& call, const TournamentServices& services) {
    return Offered(call, services, false);
}

FunctionReply Debug(FunctionCall& call, const TournamentServices& services) {
    return Offered(call, services, true);
}

// ---- playing ----

// Why the tournament's next match cannot be played now; nothing when it can.
std::optional<std::string> Unplayable(FunctionCall& call, const TournamentServices& services,
                                      const Json& tournament) {
    const TournamentDefinition* definition = DefinitionOf(services, tournament);
    if (!definition) return "The tournament is no longer offered";
    if (RecordFlag(tournament, "Lost") || RecordFlag(tournament, "Won") ||
        RecordNumber(tournament, "Round") > definition->rounds)
        return "The tournament is over";
    if (RecordFlag(tournament, "Playing")) return "A match of the tournament is under way";
    const int64_t now = call.store.Now();
    const TournamentRun run = services.content.RunAt(*definition, now);
    // The start belongs to the run and the end does not: with a run from 100 to 200, matches can
    // be started from 100 to 199.
    if (run.startMs && now < *run.startMs) return "The tournament has not begun";
    if (run.endMs && now >= *run.endMs) return "The tournament has ended";
    const int64_t rank = FactsOf(call, services).rank;
    // Both limits apply, the general one for tournaments and the tournament's own, so in effect
    // the higher one counts.
    if (rank < services.content.minRank || rank < definition->minRank)
        return "The tournament is locked by rank";
    return std::nullopt;
}

FunctionReply StartTournament(FunctionCall& call, const TournamentServices& services) {
    RequestFields fields(call.argument);
    const std::string uid = fields.Text("UID").value_or("");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    if (uid.empty()) return InvalidArgument("UID", "A tournament UID is required");
    Json record = Record(call);
    Json* tournament = Find(record, uid);
    const Json refused = {{"Success", false}};
    // These cases share one plain refusal without a reason. The null check has to come first, and
    // Unplayable last also spares its reads of the player's facts when a flag already decides.
    if (!tournament || RecordFlag(*tournament, "Started") || RecordText(*tournament, "Mode") == "Sealed" ||
        Unplayable(call, services, *tournament))
        return FunctionReply::Data(refused);
    const TournamentDefinition& definition = *DefinitionOf(services, *tournament);
    // The mode of the offer chooses between the first fee and that of the second chance. The login
    // session's tier stands in when the offer carries none of its own.
    const auto fee = services.content.EntryFee(
        definition, RecordText(*tournament, "Mode"),
        RecordNumber(*tournament, "SessionTier", FactsOf(call, services).sessionTier));
    Ledger ledger(call.store, services.economy);
    // The fee is taken before the tournament is marked as started, and both refusals return
    // without writing the record, so a player who cannot pay keeps an unstarted tournament and can
    // try again. With no fee or a fee of 0 the ledger is not asked to spend.
    if (fee && fee->amount > 0) {
        const Ledger::Spending spent = ledger.Spend(call.player.playerId, fee->currency, fee->amount);
        if (spent == Ledger::Spending::Failed) return StoreFailed(call);
        if (spent == Ledger::Spending::Short)
            return FunctionReply::Data({{"Success", false},
                                        {"InsufficientFunds", true},
                                        {"InsufficentFundsCurrency", fee->currency},
                                        {"InsufficientFundsAmount", fee->amount}});
    }
    (*tournament)["Started"] = true;
    (*tournament)["Round"] = 1;
    const Json started = *tournament;
    return Answer(call, record,
                  {{"Success", true},
                   {"Tournament", started},
                   {"VirtualCurrency", ledger.VirtualCurrency(call.player.playerId)}});
}

// The won final's trophy: one more of it, new to the player.
void AwardTrophy(FunctionCall& call, const TournamentDefinition& definition) {
    // Trophies live in a record of their own, which is read and written here, apart from the
    // tournament record that the caller saves.
    Json record = ReadOnlyRecord(call.store, call.player.playerId, kTrophiesKey);
    Json& list = record["Trophies"];
    if (!list.is_array()) list = Json::array();
    Json* trophy = nullptr;
    for (Json& entry : list)
        if (entry.is_object() && RecordText(entry, "TrophyID") == definition.trophy) trophy = &entry;
    const std::string now = FormatUtc(call.store.Now());
    if (!trophy) {
        // A new entry begins at 0 because the shared step below adds the win: the first win gives
        // 1, the next 2. "First" is set here alone and keeps the date of the first win, while
        // "Last" moves with each one.
        list.push_back({{"TrophyID", definition.trophy}, {"Amount", 0}, {"First", now}});
        trophy = &list.back();
    }
    (*trophy)["Amount"] = RecordNumber(*trophy, "Amount") + 1;
    (*trophy)["Last"] = now;
    (*trophy)["Reason"] = "Tournament " + definition.id;
    (*trophy)["IsNew"] = true;
    WriteReadOnlyRecord(call.store, call.player.playerId, kTrophiesKey, record);
}

// A won prize held under a UID of its own (an offer's prizes come again with its second chance) and shown
// in the record's packs.
void HoldPrize(FunctionCall& call, const TournamentServices& services, Json& record, const Json& prize) {
    Json pack = prize;
    // The held pack and the one listed in the record must carry the same UID, since that is what
    // ties the shown pack to the one held. The prize inside the tournament keeps its own UID,
    // because a copy is changed.
    pack["UID"] = services.draws.Guid();
    HeldPacks held(call.store);
    if (!held.Hold(call.player.playerId, {pack["UID"], kTournamentsKey, "", pack, {}})) StoreFailed(call);
    PackList(record).push_back(std::move(pack));
}

// The round of the tournament played with these scores: a win pays the round, the final its trophy as
// well; a loss ends the attempt. The leader points the round paid.
int64_t CountRound(FunctionCall& call, const TournamentServices& services, Json& record, Json& tournament,
                   bool won, int64_t score, int64_t opponentScore) {
    const TournamentDefinition& definition = *DefinitionOf(services, tournament);
    const int64_t round = RecordNumber(tournament, "Round");
    Json& players = tournament["Players"];
    const auto playerSlot = PlayerSlot(players);
    const auto opponent = NextOpponent(players, round);
    // The bracket shows the round as it was played.
    const auto recordGoals = [round](Json& slot, int64_t goals) {
        Json& list = slot["Goals"];
        if (!list.is_array()) list = Json::array();
        // Fills the gap up to the round with zeros: for round 3 a list of [2] becomes [2, 0, 0],
        // and then index 2 takes the goals. Without it the assignment would write past the end of
        // a short list.
        while (static_cast<int64_t>(list.size()) < round)
            list.push_back(0);
        list[static_cast<size_t>(round - 1)] = goals;
    };
    if (playerSlot) recordGoals(players[*playerSlot], score);
    if (opponent) recordGoals(players[*opponent], opponentScore);
    tournament["Playing"] = false;
    // Moves on after a loss too. After the final of 3 rounds it stands at 4, which by itself makes
    // Unplayable report the tournament as over.
    tournament["Round"] = round + 1;
    // A loss leaves before points, prize and trophy, so those are reached by a won round alone.
    if (!won) {
        tournament["Lost"] = true;
        return 0;
    }
    const std::string mode = RecordText(tournament, "Mode");
    const int64_t points = services.content.LeaderPointsForRound(
        definition, mode, RecordNumber(tournament, "SessionTier", FactsOf(call, services).sessionTier),
        round);
    const Json& prizes = tournament["Prizes"];
    // Round 1 is prize index 0. The size check keeps a record with fewer prizes than rounds from
    // being read past its end.
    if (prizes.is_array() && static_cast<size_t>(round) <= prizes.size())
        HoldPrize(call, services, record, prizes[static_cast<size_t>(round - 1)]);
    // The final has already paid its round prize above, so an event with an event prize gives two
    // packs for it.
    if (round >= definition.rounds) {
        tournament["Won"] = true;
        if (tournament.contains("EventPrize") && tournament["EventPrize"].is_object())
            HoldPrize(call, services, record, tournament["EventPrize"]);
        AwardTrophy(call, definition);
    }
    return points;
}

// The tournament that a request's tournament info names, started and playable; the refusal otherwise.
std::variant<Json*, FunctionReply> Playable(FunctionCall& call, const TournamentServices& services,
                                            Json& record, const Json& info, const std::string& prefix) {
    RequestFields fields(info, prefix);
    // Whole-tournament refusals name the member that carries the info, or the UID of a bare one.
    const std::string field = prefix.empty() ? "UID" : prefix.substr(0, prefix.size() - 1);
    const std::string uid = fields.Text("UID").value_or("");
    const std::string titleId = fields.Text("TitleID").value_or("");
    const auto opponentIndex = fields.Integer("OpponentIndex");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    Json* tournament = Find(record, uid);
    if (!tournament || RecordText(*tournament, "TitleID") != titleId)
        return InvalidArgument(field, "The player has no tournament of this UID and title");
    if (!RecordFlag(*tournament, "Started"))
        return InvalidArgument(field, "The tournament has not been started");
    if (auto why = Unplayable(call, services, *tournament)) return InvalidArgument(field, *why);
    const auto opponent = NextOpponent((*tournament)["Players"], RecordNumber(*tournament, "Round"));
    // The opponent is worked out from the stored bracket, and the client's index merely has to
    // agree with it. This catches a client that shows an outdated bracket before a match is played
    // against the wrong slot.
    if (!opponent || !opponentIndex || static_cast<int64_t>(*opponent) != *opponentIndex)
        return InvalidArgument(prefix + "OpponentIndex",
                               "The player's next opponent is at " + std::to_string(opponent.value_or(0)));
    return tournament;
}

// Counts a round without a match through the same CountRound as a real one, so prizes, trophy and
// the end of the attempt come out the same way.
FunctionReply Simulate(FunctionCall& call, const TournamentServices& services, bool won) {
    Json record = Record(call);
    auto playable = Playable(call, services, record, call.argument, "");
    if (auto* refused = std::get_if<FunctionReply>(&playable)) return std::move(*refused);
    Json& tournament = *std::get<Json*>(playable);
    const int64_t round = RecordNumber(tournament, "Round");
    const Json& opponent = tournament["Players"][*NextOpponent(tournament["Players"], round)];
    const int64_t drawn = GoalsOf(opponent, round);
    // The score is set one goal beside the opponent's drawn goals: against 2 a win is 3 to 2 and a
    // loss 1 to 2. The floor of 0 keeps a loss against 0 from being recorded as -1.
    CountRound(call, services, record, tournament, won, won ? drawn + 1 : std::max<int64_t>(0, drawn - 1),
               drawn);
    const Json update = Update(tournament);
    return Answer(call, record, {{"UpdateTournaments", update}}, {kTournamentsKey, kTrophiesKey});
}

FunctionReply SimulateWin(FunctionCall& call, const TournamentServices& services) {
    return Simulate(call, services, true);
}

FunctionReply SimulateLoose(FunctionCall& call, const TournamentServices& services) {
    return Simulate(call, services, false);
}

// ---- after an attempt ----

// What a started attempt becomes once it is over: a lost or abandoned first attempt the second chance, with a
// bracket of its own; a lost second chance or a won tournament sealed. Nothing while it runs, once it is
// sealed, locked by rank or ended.
bool Upgrade(FunctionCall& call, const TournamentServices& services, const Json& userPics, Json& tournament) {
    const TournamentDefinition* definition = DefinitionOf(services, tournament);
    const std::string mode = RecordText(tournament, "Mode");
    if (!definition || mode == "Sealed" || !RecordFlag(tournament, "Started")) return false;
    if (Ended(services, *definition, call.store.Now())) return false;
    const PlayerFacts player = FactsOf(call, services);
    if (player.rank < services.content.minRank || player.rank < definition->minRank) return false;
    // A match still marked as under way counts as abandoned here, so calling this during a match
    // ends the attempt. The result of that match then finds Playing cleared, and
    // FinishTournamentMatch ignores it. Between two rounds neither flag is set and the attempt
    // goes on.
    const bool over = RecordFlag(tournament, "Lost") || RecordFlag(tournament, "Playing");
    // The won case is tested regardless of the mode, so a tournament won at the first attempt is
    // sealed and gets no second chance.
    if (RecordFlag(tournament, "Won") || (over && mode != "First")) {
        tournament["Mode"] = "Sealed";
        tournament["Playing"] = false;
        return true;
    }
    if (!over) return false;
    // The UID and attempt are read from the old tournament before the assignment replaces it. The
    // UID stays and attempt 1 becomes 2. The new offer is unstarted, so StartTournament has to be
    // called again and charges the fee of the second chance.
    tournament = Offer(services, *definition, userPics, player, RecordText(tournament, "UID"), "Second",
                       RecordNumber(tournament, "Attempt") + 1);
    return true;
}

FunctionReply UpgradeTournaments(FunctionCall& call, const TournamentServices& services) {
    Json record = Record(call);
    const Json userPics = record.value("UserPics", Json::object());
    bool dirty = false;
    for (Json& tournament : ListOf(record))
        if (tournament.is_object() && Upgrade(call, services, userPics, tournament)) dirty = true;
    // With nothing changed there is no write, and repeated calls are harmless: an upgraded
    // tournament is either sealed or unstarted, and both are passed over.
    if (!dirty) return FunctionReply::Data({{"Dirty", false}});
    return Answer(call, record, {{"Dirty", true}});
}

FunctionReply MarkViewed(FunctionCall& call, const TournamentServices&) {
    Json record = ReadOnlyRecord(call.store, call.player.playerId, kTrophiesKey);
    bool cleared = false;
    if (auto list = record.find("Trophies"); list != record.end() && list->is_array())
        for (Json& trophy : *list)
            if (RecordFlag(trophy, "IsNew")) {
                trophy["IsNew"] = false;
                cleared = true;
            }
    // Written only if a flag was cleared, while the reply carries the trophies either way. Answer
    // is not used here because it would write the tournament record.
    if (cleared) WriteReadOnlyRecord(call.store, call.player.playerId, kTrophiesKey, record);
    Json reply = Json::object();
    reply["UserReadOnlyData"] = ReadOnlyUpdate(call, {kTrophiesKey});
    if (call.store.Failed()) return StoreFailed(call);
    return FunctionReply::Data(std::move(reply));
}

}  // namespace

void RegisterTournamentFunctions(FunctionRegistry& functions, const TournamentServices& services) {
    const auto add = [&](const char* name, FunctionReply (*handle)(FunctionCall&, const TournamentServices&),
                         FunctionAccess access) {
        RegisterReplayed(functions, name, handle, services, access);
    };
    add(kRefresh, &Refresh, FunctionAccess::AnyPlayer);
    add(kStart, &StartTournament, FunctionAccess::AnyPlayer);
    add(kUpgrade, &UpgradeTournaments, FunctionAccess::AnyPlayer);
    add(kMarkViewed, &MarkViewed, FunctionAccess::AnyPlayer);
    // Limited to test users because these three get round the normal course: one skips the wait
    // for the refresh time and the others decide a round without a match, with real prizes.
    add(kDebug, &Debug, FunctionAccess::TestUsersOnly);
    add(kSimulateWin, &SimulateWin, FunctionAccess::TestUsersOnly);
    add(kSimulateLoose, &SimulateLoose, FunctionAccess::TestUsersOnly);
}

std::variant<TournamentMatch, FunctionReply> StartTournamentMatch(FunctionCall& call,
                                                                  const TournamentServices& services,
                                                                  const Json& info,
                                                                  const std::string& tierId) {
    Json record = Record(call);
    auto playable = Playable(call, services, record, info, "TournamentInfo.");
    if (auto* refused = std::get_if<FunctionReply>(&playable)) return std::move(*refused);
    Json& tournament = *std::get<Json*>(playable);
    const TournamentDefinition& definition = *DefinitionOf(services, tournament);
    // Checked before anything is changed, so a match asked for in the wrong stadium leaves the
    // tournament playable.
    if (definition.stadiumId != tierId)
        return InvalidArgument("TierID", "The tournament's matches are played in " + definition.stadiumId);
    const int64_t round = RecordNumber(tournament, "Round");
    const size_t opponent = *NextOpponent(tournament["Players"], round);
    // Set before the update is built, so that the client sees the match as under way. Until the
    // flag is cleared, Playable refuses another match, which keeps a tournament to one match at a
    // time.
    tournament["Playing"] = true;
    TournamentMatch match{RecordText(tournament, "UID"), round, tournament["Players"][opponent],
                          Update(tournament)};
    WriteReadOnlyRecord(call.store, call.player.playerId, kTournamentsKey, record);
    return match;
}

FinishedTournamentMatch FinishTournamentMatch(FunctionCall& call, const TournamentServices& services,
                                              const std::string& uid, int64_t round, bool won, int64_t score,
                                              int64_t opponentScore) {
    Json record = Record(call);
    Json* tournament = Find(record, uid);
    // The result has to belong to the match under way. After round 2 has been counted, Playing is
    // false and Round is 3, so the same result sent again gets an empty answer and pays nothing.
    // Dates and rank are not checked again, so a match begun before the tournament's end still
    // counts when it finishes later.
    if (!tournament || !DefinitionOf(services, *tournament) || !RecordFlag(*tournament, "Playing") ||
        RecordNumber(*tournament, "Round") != round)
        return {};
    FinishedTournamentMatch finished;
    finished.leaderPoints = CountRound(call, services, record, *tournament, won, score, opponentScore);
    // Built after CountRound, so that it shows the new round and flags and the recorded goals.
    finished.update = Update(*tournament);
    WriteReadOnlyRecord(call.store, call.player.playerId, kTournamentsKey, record);
    return finished;
}

}  // namespace courtrover::backend
