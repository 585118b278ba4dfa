#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CardPackContent.h"
#include "EconomyContent.h"
#include "GameDraws.h"
#include "MatchContent.h"
#include "SeasonFunctions.h"
#include "backend/FunctionRegistry.h"
#include "backend/Json.h"
#include "backend/TitleData.h"

namespace courtrover::backend {

// The player's missions live in his read-only "Missions": the current "Missions", the "MasterPack" being
// filled with "MissionPoints", the "RefreshTime" at which a new set is drawn, the "ReplacesDone" since then
// and the won packs not opened yet ("CardPacks").
inline constexpr const char* kMissionsKey = "Missions";

// What a mission of the pool counts of a finished match: one for each match played, one for each match
// won, the points scored; "ChangeAvatar" counts the avatar changes "PlayerAvatarChanged" reports.
enum class MissionCount { PlayMatches, WinMatches, ScorePoints, ChangeAvatar };

// One mission the pool can draw: its goal, what its claim pays and the text the game shows for it (a key
// of the game's texts, "{0}" the goal). A season mission belongs to the season that runs when it is drawn
// and is drawn only while one runs.
struct MissionTemplate {
    std::string id;
    MissionCount count = MissionCount::PlayMatches;
    std::string type;
    std::string rarity;
    int64_t requestedValue = 0;
    int64_t points = 0;
    int64_t seasonPoints = 0;
    std::string description;
    bool season = false;
    // [card-pack content, ...]: currencies and packs of cardpacks.json, held as one pack when claimed.
    Json prizes = Json::array();
};

// `missions.json` with the title data "Missions": the pool, how many missions a set holds, how long a set
// lasts, the master pack's kind, the mission points each kind of master pack costs and the prices of a new
// mission and of a replace.
class MissionContent {
public:
    // Checked: a pool of distinct ids larger than a set, goals from 1, prizes of the economy and of
    // cardpacks.json, a master pack of cardpacks.json whose kind the title data prices in mission points,
    // and prices in currencies of the economy.
    static std::optional<MissionContent> Load(const std::string& dataDirectory, const TitleData& titleData,
                                              const EconomyContent& economy, const CardPackContent& packs,
                                              std::string* error);

    // The mission points a master pack of the kind costs; nothing for a kind the title data does not list.
    std::optional<int64_t> PointCost(const std::string& subType) const;

    std::vector<MissionTemplate> pool;
    int64_t missionsPerSet = 0;
    int64_t refreshMs = 0;
    std::string masterPack;
    std::map<std::string, int64_t> pointCosts;
    CurrencyAmount priceGetNow;
    CurrencyAmount priceReplace;
};

struct MissionServices {
    const MissionContent& content;
    const CardPackContent& packs;
    const EconomyContent& economy;
    SeasonServices seasons;
    GameDraws& draws;
};

// "MissionsRedeem" {MissionUID} claims a completed mission once: its mission points, its season points and
// its prizes as a held pack that "CardPackRedeem" opens. "MissionsReplace" {MissionUID, IsGetNow} puts a
// newly drawn mission in the place of a claimed one for `PriceGetNow`, or of an open one (free while no
// replace was done since the last set, else for `PriceReplace`); short of the price it answers
// "InsufficientFunds" and changes nothing. "MissionsRefresh" draws a new set once `RefreshTime` has passed
// on the store clock, while the player has none, or while a mission of a season that ended is held.
// "MissionsRedeemMasterPack" turns the master pack's cost in mission points into a held master pack. For
// test users only: "MissionsSimulateComplete" {MissionUID} completes an open mission,
// "MissionsSimulateGetAll" gives the player one mission of each of the pool's, "MissionsSimulateRefresh"
// draws a new set now. Each answers the whole record as "UserReadOnlyData" and stores its reply by
// "ExecuteID". A refusal changes nothing. "PlayerLogin", registered before, draws the missions of a player
// who has none. The services must outlive the registry.
void RegisterMissionFunctions(FunctionRegistry& functions, const MissionServices& services);

// What a finished match counts for the player's missions and the community's challenge, and the ranks its
// experience took the player from and to.
struct MatchTally {
    bool played = false;
    bool won = false;
    int64_t points = 0;
    int64_t dunks = 0;
    int64_t rankBefore = 0;
    int64_t rankAfter = 0;
};

// Each open mission the match counts for gains what it counts, up to its goal; the missions that gained, as
// "UpdateMissions" carries them (empty when none did).
Json AdvanceMissions(FunctionCall& call, const MatchTally& tally);

}  // namespace courtrover::backend
