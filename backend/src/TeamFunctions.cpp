// The server functions of player cards and teams. Levels, cards, prices, ranks and strengths come from the
// content and the player's stored records, never from the call: the rank, levels, cards, stamina and
// strength a call sends are not read. A refusal names the argument it is about and writes nothing.

#include "TeamFunctions.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "EconomyFunctions.h"
#include "FunctionErrors.h"
#include "Ledger.h"
#include "ReadOnlyRecords.h"
#include "RequestFields.h"
#include "Service.h"
#include "backend/Clock.h"

namespace courtrover::backend {

namespace {

// The names of the three stored records. The "Players" record holds the owned entries with level,
// cards and stamina in a list that is also called "Players"; the team record has its own "Players"
// list, which UpdateTeam fills with bare ItemIDs, so levels have to be looked up in the first one.
constexpr const char* kPlayers = "Players";
constexpr const char* kClothes = "Clothes";
constexpr const char* kTeam = "Team";
constexpr const char* kCoins = "CN";
constexpr const char* kGems = "GM";
// Bounds both the line-up a call may send and the slots TeamStrength adds up, so the two agree on
// how many players count.
constexpr size_t kLineUpSize = 5;
// Celebrations and dunks a team chooses at most.
constexpr size_t kMostChosen = 2;

// What the handlers share. The members are references, so the three objects given at registration
// must outlive the calls handled with them.
struct TeamServices {
    const TeamContent& teams;
    const EconomyContent& economy;
    const StatisticSettings& statistics;
};

// ---- the stored records ----

// The list a stored record keeps under a member ({"Players":[...]}), made when it has none.
Json& ListOf(Json& record, const char* member) {
    // Indexing with an absent key inserts null, which the next line turns into an empty list. The
    // returned reference points into the record, so a change made through it is part of what is
    // written when the record is stored.
    Json& list = record[member];
    if (list.is_null()) list = Json::array();
    // A member of another type throws instead of being replaced, so damaged stored data is not
    // overwritten with an empty list.
    if (!list.is_array())
        throw std::runtime_error(std::string("the stored record's \"") + member + "\" is no list");
    return list;
}

// The entry of a stored list whose ItemID is the id; nullptr when there is none.
template <class J>
J* EntryOf(J& list, std::string_view itemId) {
    // A linear search in which the first match wins. The template serves both const and mutable
    // lists; the pointer refers to an element of the list and must not be used after the list has
    // grown.
    for (J& entry : list)
        if (entry.is_object() && entry.value("ItemID", "") == itemId) return &entry;
    return nullptr;
}

// Reads a whole number and gives 0 when the key is absent or holds something else, such as text or
// a fraction. A caller who must tell a stored 0 from an absent member has to test for the member
// itself.
int64_t Number(const Json& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_number_integer() ? found->get<int64_t>() : 0;
}

// The stored level, lowered to the table's last as the game lowers it.
int64_t LevelOf(const Json& entry, const CharacterContent& character) {
    // With a table of 11 rows (levels 0 to 10) a stored 15 reads as 10 and a stored -1 as 0, so
    // the result is a valid row index. This relies on the table having at least one row: clamp
    // needs an upper bound that is not below the lower one.
    return std::clamp<int64_t>(Number(entry, "Level"), 0,
                               static_cast<int64_t>(character.upgrades.size()) - 1);
}

// The rank the player's experience reaches; 1 while he has none.
int64_t StoredRank(FunctionCall& call, const TeamServices& services) {
    // The statistic is optional: no value means rank 1, and a table result of 0 is raised to 1 as
    // well. A formation or item that asks for rank 1 is therefore open to a new player.
    const std::optional<int32_t> value =
        ReadStatistic(call.store, services.statistics, call.player.playerId, "XP");
    if (call.store.Failed()) StoreFailed(call);
    return value ? std::max<int64_t>(1, services.teams.RankOf(*value)) : 1;
}

}  // namespace

// Adds up the skill values of the lined-up players. The team gives the ids and their slots, the
// owned list gives the levels, and the content turns both into values. A formation that is absent
// or unknown does not stop the sum; the players then count without a slot role.
int64_t TeamStrength(const Json& team, const Json& ownedPlayers, const TeamContent& content) {
    const FormationContent* formation = nullptr;
    if (const auto found = team.find("Formation"); found != team.end() && found->is_object())
        formation = content.Formation(found->value("ItemID", ""));
    const auto lineUp = team.find("Players");
    if (lineUp == team.end() || !lineUp->is_array()) return 0;
    int64_t strength = 0;
    // The slot index also selects the formation's role, so skipped slots must still advance it.
    for (size_t slot = 0; slot < lineUp->size() && slot < kLineUpSize; ++slot) {
        const Json& entry = (*lineUp)[slot];
        const std::string itemId = entry.is_object() ? entry.value("ItemID", "") : "";
        const CharacterContent* character = content.Character(itemId);
        const Json* owned = EntryOf(ownedPlayers, itemId);
        // An id the content does not know, or one missing from the owned list, adds nothing; the
        // other slots still count.
        if (!character || !owned) continue;
        std::optional<FieldRole> role;
        // A formation that lists fewer roles than there are slots leaves the remaining slots
        // without a role.
        if (formation && slot < formation->slotRoles.size()) role = formation->slotRoles[slot];
        strength += character->SkillValue(LevelOf(*owned, *character), role);
    }
    return strength;
}

namespace {

// The team record with the game's members in its order, then any others.
Json InTeamOrder(const Json& team) {
    // Copies the members in two passes. Known members that the team lacks are left out rather than
    // added as null, and the second pass carries over members outside the list, so rewriting a
    // team does not drop them.
    Json ordered = Json::object();
    for (const char* key :
         {"TeamName", "TeamNameShort", "TeamCountryCode", "Players", "Cloth", "Formation", "TeamStrength"})
        if (const auto found = team.find(key); found != team.end()) ordered[key] = *found;
    for (const auto& [key, value] : team.items())
        if (!ordered.contains(key)) ordered[key] = value;
    return ordered;
}

// Keeps the stored team's strength in step with its players' levels.
void KeepTeamStrength(FunctionCall& call, const TeamContent& content, const Json& ownedPlayers) {
    // The owned list comes from the caller, already changed in memory, so the new level counts
    // without reading the players' record again.
    Json team = ReadOnlyRecord(call.store, call.player.playerId, kTeam);
    // Without a line-up there is no strength to keep, and no team record is created just for it.
    if (!team.contains("Players")) return;
    const int64_t strength = TeamStrength(team, ownedPlayers, content);
    // Saves a write when the value is unchanged. The separate test for the member matters because
    // Number gives 0 for an absent one, which would look equal to a computed strength of 0 and
    // leave the member unwritten.
    if (team.contains("TeamStrength") && Number(team, "TeamStrength") == strength) return;
    team["TeamStrength"] = strength;
    WriteReadOnlyRecord(call.store, call.player.playerId, kTeam, InTeamOrder(team));
}

}  // namespace

// Prefers the strength kept in the team record and computes it from the two records when none is
// kept. The computed value is returned but not stored.
int64_t StoredTeamStrength(FunctionCall& call, const TeamContent& content) {
    const Json team = ReadOnlyRecord(call.store, call.player.playerId, kTeam);
    if (const auto kept = team.find("TeamStrength"); kept != team.end() && kept->is_number_integer())
        return kept->get<int64_t>();
    const Json players = ReadOnlyRecord(call.store, call.player.playerId, kPlayers);
    const auto owned = players.find("Players");
    return owned != players.end() && owned->is_array() ? TeamStrength(team, *owned, content) : 0;
}

// The stamina at a given moment: the stored amount plus what the bench time has regained, capped
// at the maximum. With 600 seconds per unit, 2 stored and 30 minutes on the bench, it is 2 + 3 =
// 5, or 4 if the maximum is 4. Nothing is written, so the stored amount and the bench time must be
// changed together by the caller.
int64_t StaminaNow(const Json& entry, const CharacterContent& character,
                   const std::optional<StaminaRules>& rules, int64_t nowMs) {
    const int64_t stored = Number(entry, "Stamina");
    // Without rules there is neither a rate nor a maximum, so the stored amount stands as it is.
    if (!rules) return stored;
    int64_t refill = 0;
    const auto benched = entry.find("TimeBenched");
    // An entry without a bench time regains nothing, which is how a lined-up player stays at his
    // stored amount. The rate must be above zero because it is a divisor below.
    if (benched != entry.end() && benched->is_string() && rules->secondsPerUnit > 0) {
        // A time that cannot be parsed counts as no regain. The division drops the started unit
        // (at 600 seconds per unit, 1199 seconds give 1), and a bench time in the future gives 0
        // instead of a loss.
        if (const auto since = ParseUtc(benched->get<std::string>()))
            refill = std::max<int64_t>(0, (nowMs - *since) / 1000) / rules->secondsPerUnit;
    }
    return std::min(stored + refill, rules->Maximum(character, LevelOf(entry, character)));
}

namespace {

// ---- PlayerUpgrade ----

// One level up: the next level's cards and coin price from the content. A test account that sends
// "DebugPlayers" may upgrade a player it does not own, without the cards.
FunctionReply PlayerUpgrade(FunctionCall& call, const TeamServices& services) {
    RequestFields fields(call.argument);
    const auto itemId = fields.Text("ItemID");
    const bool rewarded = fields.Flag("Rewarded");
    const bool debugPlayers = fields.Flag("DebugPlayers");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    if (rewarded)
        return InvalidArgument("Rewarded", "Upgrades are paid in coins: no rewarded upgrade is offered");
    if (debugPlayers && !call.player.isTestUser)
        return InvalidArgument("DebugPlayers", "Debug players are for test accounts only");
    const CharacterContent* character = itemId ? services.teams.Character(*itemId) : nullptr;
    if (!character) return InvalidArgument("ItemID", "No player character of the catalog has this id");

    const std::string& playerId = call.player.playerId;
    Json players = ReadOnlyRecord(call.store, playerId, kPlayers);
    // This refers into the record read above, so the changes made through the entry below are what
    // gets written.
    Json& owned = ListOf(players, "Players");
    Json* entry = EntryOf(owned, character->itemId);
    if (!entry && !debugPlayers) return InvalidArgument("ItemID", "The player does not own this player");
    if (!entry) {
        // The pointer is taken after the append, since growing the list may move its elements.
        owned.push_back({{"Level", 0}, {"Cards", 0}, {"Stamina", 0}, {"ItemID", character->itemId}});
        entry = &owned.back();
    }
    const int64_t level = LevelOf(*entry, *character);
    // With 11 rows, level 9 may still rise to row 10, while level 10 is refused. The check must
    // come before the row is taken below.
    if (level + 1 >= static_cast<int64_t>(character->upgrades.size()))
        return InvalidArgument("ItemID", "The player is at his last level");
    // A row holds the cost of reaching it, so going from level 3 to 4 is paid by row 4.
    const UpgradeLevel& next = character->upgrades[static_cast<size_t>(level + 1)];
    const int64_t cards = Number(*entry, "Cards");
    if (cards < next.cards && !debugPlayers)
        return InvalidArgument("ItemID", "The next level takes " + std::to_string(next.cards) +
                                             " cards; the player has " + std::to_string(cards));

    // The checks come first, then the payment, then the changes to the entry and the writes. A
    // refusal or a lack of coins thus returns before anything is stored. A debug upgrade skips the
    // card check but still pays the coins.
    Ledger ledger(call.store, services.economy);
    if (next.price > 0) {
        const Ledger::Spending spent = ledger.Spend(playerId, kCoins, next.price);
        if (spent == Ledger::Spending::Failed) return StoreFailed(call);
        if (spent == Ledger::Spending::Short)
            return FunctionReply::Data({{"InsufficientFunds", true},
                                        {"InsufficientFundsCurrency", kCoins},
                                        {"InsufficientFundsPrice", std::to_string(next.price)}});
    }
    (*entry)["Level"] = level + 1;
    (*entry)["Cards"] = std::max<int64_t>(0, cards - next.cards);
    // A copy for the reply, which names just the upgraded player. With a card cost of 10, an entry
    // at level 3 with 12 cards is now at level 4 with 2; a debug upgrade with too few cards ends
    // at 0, not below.
    const Json upgraded = *entry;
    WriteReadOnlyRecord(call.store, playerId, kPlayers, players);
    KeepTeamStrength(call, services.teams, owned);
    Json balances = ledger.VirtualCurrency(playerId);
    // Asked after the writes and the balance reading, so that a store failure is not answered as a
    // success.
    if (call.store.Failed()) return StoreFailed(call);
    return FunctionReply::Data({{"UpdatePlayers", {{"Players", Json::array({upgraded})}}},
                                {"VirtualCurrency", std::move(balances)}});
}

// ---- UpdateTeam ----

// The line-up the call names: up to five slots, each a player id or null (an empty slot, kept as ""), of
// distinct players the player owns.
std::variant<std::vector<std::string>, FunctionReply> ReadLineUp(const Json& argument, const Json& owned,
                                                                 const TeamContent& content) {
    // Gives either the slots or the refusal to send back. Nothing is changed here, so the caller
    // can return a refusal at once.
    const auto found = argument.find("TeamPlayers");
    if (found == argument.end() || !found->is_array())
        return InvalidArgument("TeamPlayers", "Expected a list of up to five player ids");
    if (found->size() > kLineUpSize)
        return InvalidArgument("TeamPlayers", "A line-up has at most five players");
    std::vector<std::string> slots;
    for (size_t i = 0; i < found->size(); ++i) {
        const Json& slot = (*found)[i];
        const std::string field = "TeamPlayers[" + std::to_string(i) + "]";
        if (!slot.is_null() && !slot.is_string())
            return InvalidArgument(field, "Expected a player id or null");
        const std::string itemId = slot.is_string() ? slot.get<std::string>() : "";
        // Empty slots skip the checks, so several of them do not count as duplicates of each
        // other.
        if (!itemId.empty()) {
            if (!content.Character(itemId))
                return InvalidArgument(field, "No player character of the catalog has this id");
            if (!EntryOf(owned, itemId)) return InvalidArgument(field, "The player does not own this player");
            // Compares with the slots read so far: for a, null, a the refusal names
            // TeamPlayers[2].
            if (std::find(slots.begin(), slots.end(), itemId) != slots.end())
                return InvalidArgument(field, "The player is in the line-up already");
        }
        // Empty slots are stored too, so that the players after them keep the index that selects
        // their role in the formation.
        slots.push_back(itemId);
    }
    return slots;
}

// The ids in a stored line-up, without the empty slots. A team that has no line-up yet gives an
// empty set, so the players of the first one all count as coming in.
std::set<std::string> LinedUpIds(const Json& team) {
    std::set<std::string> ids;
    if (const auto lineUp = team.find("Players"); lineUp != team.end() && lineUp->is_array())
        for (const Json& entry : *lineUp)
            if (entry.is_object() && !entry.value("ItemID", "").empty())
                ids.insert(entry.value("ItemID", ""));
    return ids;
}

// A formation not above the player's rank and a line-up of owned players. A player who leaves the line-up
// goes to the bench now; one who comes in keeps the stamina he refilled there and is lined up now.
FunctionReply UpdateTeam(FunctionCall& call, const TeamServices& services) {
    RequestFields fields(call.argument);
    const auto formationId = fields.Text("Formation");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    const FormationContent* formation = formationId ? services.teams.Formation(*formationId) : nullptr;
    if (!formation) return InvalidArgument("Formation", "No formation of the catalog has this id");
    const int64_t rank = StoredRank(call, services);
    if (formation->minRank > rank)
        return InvalidArgument("Formation", "The formation is unlocked at rank " +
                                                std::to_string(formation->minRank) +
                                                "; the player is at rank " + std::to_string(rank));

    const std::string& playerId = call.player.playerId;
    Json players = ReadOnlyRecord(call.store, playerId, kPlayers);
    Json& owned = ListOf(players, "Players");
    auto lineUp = ReadLineUp(call.argument, owned, services.teams);
    if (auto* refused = std::get_if<FunctionReply>(&lineUp)) return std::move(*refused);
    // Refers into the variant above, which has to stay alive and unchanged while the slots are
    // used.
    const auto& slots = std::get<std::vector<std::string>>(lineUp);

    Json team = ReadOnlyRecord(call.store, playerId, kTeam);
    // Must be taken before the team's line-up is replaced below, or nobody would appear to enter
    // or leave.
    const std::set<std::string> before = LinedUpIds(team);
    const std::set<std::string> after(slots.begin(), slots.end());
    const std::string now = FormatUtc(call.store.Now());
    for (Json& entry : owned) {
        if (!entry.is_object()) continue;
        const std::string itemId = entry.value("ItemID", "");
        const CharacterContent* character = services.teams.Character(itemId);
        const bool was = before.contains(itemId);
        const bool is = after.contains(itemId);
        // Players who stay in or stay out keep their times, so saving the same line-up again does
        // not restart a bench period.
        if (!character || was == is) continue;
        if (is) {
            // The regained stamina is settled before the bench time is erased, because StaminaNow
            // needs that time; the other way round the regain would be lost.
            entry["Stamina"] = StaminaNow(entry, *character, services.teams.Stamina(), call.store.Now());
            entry.erase("TimeBenched");
            entry["TimeLinedUp"] = now;
        } else {
            // The stored stamina stays as it is: it is the base from which StaminaNow counts the
            // regain from this moment.
            entry["TimeBenched"] = now;
        }
    }
    Json lineUpRecord = Json::array();
    for (const std::string& itemId : slots)
        lineUpRecord.push_back({{"ItemID", itemId}});
    team["Players"] = std::move(lineUpRecord);
    team["Formation"] = {{"ItemID", formation->itemId}};
    // Computed from the record itself, so the line-up and the formation must be set first.
    team["TeamStrength"] = TeamStrength(team, owned, services.teams);
    WriteReadOnlyRecord(call.store, playerId, kPlayers, players);
    WriteReadOnlyRecord(call.store, playerId, kTeam, InTeamOrder(team));
    return FunctionReply::Data({{"Formation", team["Formation"]}, {"UpdatePlayers", std::move(players)}});
}

// ---- UpdateTeamCloth ----

struct ClothSlot {
    // The key serves twice: as the argument's name in the call and as the member's name in the
    // stored outfit.
    const char* key;
    ClothKind kind;
};
// In the order of the team's outfit record.
constexpr ClothSlot kSingleSlots[] = {{"Shirt", ClothKind::Shirt},
                                      {"Short", ClothKind::Short},
                                      {"Shoes", ClothKind::Shoes},
                                      {"Logo", ClothKind::Logo},
                                      {"Ball", ClothKind::Ball},
                                      {"Mascot", ClothKind::Mascot},
                                      {"Cheerleader", ClothKind::Cheerleader}};
constexpr ClothSlot kListSlots[] = {{"Celebrations", ClothKind::Celebration}, {"Dunks", ClothKind::Dunk}};

// Owned items of each slot's kind, at most two celebrations and two dunks. An item is owned when the
// player's "Clothes" lists it and his rank reaches its unlock rank, or, for a rank-locked item, once his
// rank reaches it. An empty slot (null or "") is kept empty.
FunctionReply UpdateTeamCloth(FunctionCall& call, const TeamServices& services) {
    RequestFields fields(call.argument);
    std::vector<std::string> singles;
    // A slot the call leaves out reads as empty, and the outfit is replaced as a whole below, so a
    // call has to send the slots it wants to keep. The values stay in the order of the slot table,
    // which lets the loop below match them by index.
    for (const ClothSlot& slot : kSingleSlots)
        singles.push_back(fields.Text(slot.key).value_or(""));
    std::vector<std::vector<std::string>> lists;
    for (const ClothSlot& slot : kListSlots)
        lists.push_back(fields.Texts(slot.key).value_or(std::vector<std::string>{}));
    if (fields.Problem()) return InvalidParams(*fields.Problem());

    const std::string& playerId = call.player.playerId;
    Json clothes = ReadOnlyRecord(call.store, playerId, kClothes);
    std::set<std::string> listed;
    for (const Json& entry : ListOf(clothes, "Clothes"))
        if (entry.is_object()) listed.insert(entry.value("ItemID", ""));
    const int64_t rank = StoredRank(call, services);
    // Shared by the single and the list slots: gives the refusal for an item, or nothing when it
    // may be worn.
    const auto refusal = [&](const std::string& field, const std::string& itemId,
                             ClothKind kind) -> std::optional<FunctionReply> {
        const ClothContent* cloth = services.teams.Cloth(itemId);
        // The id must also be of the slot's kind, so an owned shirt cannot be put in the ball's
        // slot.
        if (!cloth || cloth->kind != kind)
            return InvalidArgument(field, "No item of this slot's kind has this id");
        // An item locked to rank 5 is refused at rank 4 even when listed, and is owned at rank 5
        // without being listed. One with locked 0 passes the rank test and depends on the list
        // alone.
        const bool owned = rank >= cloth->locked && (listed.contains(itemId) || cloth->locked > 0);
        if (!owned) return InvalidArgument(field, "The player does not own this item");
        return std::nullopt;
    };

    Json outfit = Json::object();
    for (size_t i = 0; i < std::size(kSingleSlots); ++i) {
        if (!singles[i].empty())
            if (auto refused = refusal(kSingleSlots[i].key, singles[i], kSingleSlots[i].kind))
                return *refused;
        outfit[kSingleSlots[i].key] = singles[i];
    }
    for (size_t i = 0; i < std::size(kListSlots); ++i) {
        const std::string key = kListSlots[i].key;
        if (lists[i].size() > kMostChosen) return InvalidArgument(key, "A team chooses at most two");
        // The refusal names the position in the list, such as Dunks[1] for the second dunk.
        for (size_t n = 0; n < lists[i].size(); ++n)
            if (auto refused = refusal(key + "[" + std::to_string(n) + "]", lists[i][n], kListSlots[i].kind))
                return *refused;
        outfit[key] = lists[i];
    }
    // Read once the whole outfit has been accepted; just its "Cloth" member is replaced, so the
    // names, line-up and formation stay.
    Json team = ReadOnlyRecord(call.store, playerId, kTeam);
    team["Cloth"] = outfit;
    WriteReadOnlyRecord(call.store, playerId, kTeam, InTeamOrder(team));
    return FunctionReply::Data({{"Cloth", std::move(outfit)}});
}

// ---- UpdateTeamConfiguration ----

// The team's name, short name and country: names within the content's lengths, without control characters
// and not only white space; a country the content knows.
FunctionReply UpdateTeamConfiguration(FunctionCall& call, const TeamServices& services) {
    RequestFields fields(call.argument);
    const auto name = fields.Text("TeamName");
    const auto shortName = fields.Text("TeamNameShort");
    const auto country = fields.Text("TeamCountryCode");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    // Pairs each sent name with its own limits, so one loop checks both. The members are
    // references to the locals above and to the content, not copies.
    const struct {
        const char* key;
        const std::optional<std::string>& value;
        const NameLimits& limits;
    } names[] = {{"TeamName", name, services.teams.TeamName()},
                 {"TeamNameShort", shortName, services.teams.TeamNameShort()}};
    for (const auto& [key, value, limits] : names) {
        // Tested first because the next line reads the value; after the loop both names are known
        // to be present, which the assignments below rely on.
        if (!value) return InvalidArgument(key, "A name is required");
        if (auto problem = limits.Problem(*value)) return InvalidArgument(key, "The name " + *problem);
    }
    if (!country || !services.teams.KnownCountry(*country))
        return InvalidArgument("TeamCountryCode", "Not a country code the game knows");

    const std::string& playerId = call.player.playerId;
    Json team = ReadOnlyRecord(call.store, playerId, kTeam);
    team["TeamName"] = *name;
    team["TeamNameShort"] = *shortName;
    team["TeamCountryCode"] = *country;
    // Ordered before the write because the same record is also the reply, which carries the whole
    // team and not just the three members set here.
    team = InTeamOrder(team);
    WriteReadOnlyRecord(call.store, playerId, kTeam, team);
    return FunctionReply::Data({{"TeamConfiguration", std::move(team)}});
}

// ---- StaminaUpdate ----

// Refills the named owned players to their maximum for the gems the stamina rules ask per missing unit, and
// stores the automatic-refill choice when the call makes one. The sent "Price" is not read.
FunctionReply StaminaUpdate(FunctionCall& call, const TeamServices& services) {
    const std::optional<StaminaRules>& rules = services.teams.Stamina();
    if (!rules)
        return InvalidArgument("Players", "Stamina is not refilled: the title data has no stamina rules");
    const auto list = call.argument.find("Players");
    if (list == call.argument.end() || !list->is_array())
        return InvalidArgument("Players", "Expected a list of player records");
    RequestFields fields(call.argument);
    const auto autoRefill = fields.Flag("EnableAutoRefill");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    // An absent or null member leaves the stored choice alone. The flag's value cannot show this
    // by itself, so the argument is looked at directly.
    const bool setsAutoRefill =
        call.argument.contains("EnableAutoRefill") && !call.argument["EnableAutoRefill"].is_null();

    const std::string& playerId = call.player.playerId;
    Json players = ReadOnlyRecord(call.store, playerId, kPlayers);
    Json& owned = ListOf(players, "Players");
    // A set, so a player named twice in the call is refilled and charged once.
    std::set<std::string> named;
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& sent = (*list)[i];
        const std::string field = "Players[" + std::to_string(i) + "]";
        const auto itemId = sent.is_object() ? sent.find("ItemID") : sent.end();
        if (!sent.is_object() || itemId == sent.end() || !itemId->is_string())
            return InvalidArgument(field, "Expected a player record with its ItemID");
        // The whole list is checked before an entry changes, so one unowned player refuses the
        // call for the others too.
        if (!services.teams.Character(itemId->get<std::string>()) ||
            !EntryOf(owned, itemId->get<std::string>()))
            return InvalidArgument(field, "The player does not own this player");
        named.insert(itemId->get<std::string>());
    }
    // One moment for the whole call: the regain is counted up to it and the new bench times start
    // from it.
    const int64_t now = call.store.Now();
    int64_t price = 0;
    for (Json& entry : owned) {
        const CharacterContent* character =
            entry.is_object() ? services.teams.Character(entry.value("ItemID", "")) : nullptr;
        if (!character || !named.contains(character->itemId)) continue;
        const int64_t level = LevelOf(entry, *character);
        // The regain up to now is not charged. With a maximum of 20, 5 stored and 3 regained, 12
        // units are missing; at 2 gems each that adds 24 to the price.
        const int64_t missing = std::max<int64_t>(
            0, rules->Maximum(*character, level) - StaminaNow(entry, *character, rules, now));
        price += missing * rules->RefillCost(*character, level);
        // Set after the price is worked out, since StaminaNow reads the stored amount. The changes
        // stay in memory until the gems are paid.
        entry["Stamina"] = rules->Maximum(*character, level);
        // A benched player regains stamina from now on, not again for the time before the refill.
        if (entry.contains("TimeBenched")) entry["TimeBenched"] = FormatUtc(now);
    }
    // Part of the same record as the refills, so when the gems do not suffice the choice is not
    // stored either.
    if (setsAutoRefill) players["StaminaAutoFill"] = autoRefill;

    Ledger ledger(call.store, services.economy);
    // Players who are already full cost nothing; the ledger is then not asked to spend, but the
    // record is still written, which lets a call change the refill choice alone.
    if (price > 0) {
        const Ledger::Spending spent = ledger.Spend(playerId, kGems, price);
        if (spent == Ledger::Spending::Failed) return StoreFailed(call);
        if (spent == Ledger::Spending::Short)
            return FunctionReply::Data({{"InsufficientFunds", true},
                                        {"InsufficientFundsCurrency", kGems},
                                        {"InsufficientFundsPrice", std::to_string(price)}});
    }
    WriteReadOnlyRecord(call.store, playerId, kPlayers, players);
    Json balances = ledger.VirtualCurrency(playerId);
    if (call.store.Failed()) return StoreFailed(call);
    return FunctionReply::Data(
        {{"UpdatePlayers", std::move(players)}, {"VirtualCurrency", std::move(balances)}});
}

}  // namespace

void RegisterTeamFunctions(FunctionRegistry& functions, const TeamContent& teams,
                           const EconomyContent& economy, const StatisticSettings& statistics) {
    const TeamServices services{teams, economy, statistics};
    // The handlers share one signature, so a plain function pointer is enough and a new function
    // needs just one more line below.
    const auto add = [&](const char* name, FunctionReply (*handle)(FunctionCall&, const TeamServices&)) {
        RegisterReplayed(functions, name, handle, services);
    };
    add("PlayerUpgrade", &PlayerUpgrade);
    add("UpdateTeam", &UpdateTeam);
    add("UpdateTeamCloth", &UpdateTeamCloth);
    add("UpdateTeamConfiguration", &UpdateTeamConfiguration);
    add("StaminaUpdate", &StaminaUpdate);
}

}  // namespace courtrover::backend
