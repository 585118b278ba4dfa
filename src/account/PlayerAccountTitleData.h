#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "account/GameEnginePlayerAccountTitleData.h"
#include "account/GameSettings.h"
#include "account/PlayerAccountTitleDataAchievements.h"
#include "account/PlayerAccountTitleDataAdsPacks.h"
#include "account/PlayerAccountTitleDataCardPacks.h"
#include "account/PlayerAccountTitleDataConversions.h"
#include "account/PlayerAccountTitleDataDebugging.h"
#include "account/PlayerAccountTitleDataFacebook.h"
#include "account/PlayerAccountTitleDataGameConfiguration.h"
#include "account/PlayerAccountTitleDataHoopPack.h"
#include "account/PlayerAccountTitleDataLeaderboard.h"
#include "account/PlayerAccountTitleDataMissionsConfiguration.h"
#include "account/PlayerAccountTitleDataPiggyBank.h"
#include "account/PlayerAccountTitleDataPlayerProgression.h"
#include "account/PlayerAccountTitleDataRate.h"
#include "account/PlayerAccountTitleDataStatistics.h"
#include "engine/data/Json.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

// The title data as one record, one field per key, read-only for the game after login (the completion step
// alone fills the progression levels). A key the title data lacks leaves its field absent, except
// GameConfiguration and Debugging, which are always there.
//
// A key whose record belongs to a layer above the account (a feature manager, the match, a screen) is kept
// as its JSON value: its owner reads it into its record with ReadTitleDataRecord (TitleDataRecord.h) when it
// hears that the title data arrived. The comment names each such record.
struct PlayerAccountTitleData : GameEnginePlayerAccountTitleData {
    std::optional<PlayerAccountTitleDataPlayerProgression> PlayerProgression;
    PlayerAccountTitleDataGameConfiguration GameConfiguration;
    // StadiumsConfiguration (competition).
    std::optional<engine::Json> Stadiums;
    // TrophySettings (competition).
    std::optional<engine::Json> Trophies;
    // SeasonsConfiguration (competition).
    std::optional<engine::Json> Seasons;
    std::optional<PlayerAccountTitleDataCardPacks> CardPacks;
    // GamePlay (the match).
    std::optional<engine::Json> GamePlay;
    // The client's switchboard; absent when the title data lacks it.
    std::optional<GameSettings> GameSettings_;
    // StaminaConfiguration (the match screens).
    std::optional<engine::Json> Stamina;
    // FrameplaySettings (the in-stadium adverts service).
    std::optional<engine::Json> Frameplay;
    std::optional<PlayerAccountTitleDataStatistics> Statistics;
    std::optional<PlayerAccountTitleDataAchievements> Achievements;
    std::optional<PlayerAccountTitleDataMissionsConfiguration> Missions;
    // PlayerAccountTitleDataTournamentsConfiguration (competition).
    std::optional<engine::Json> Tournaments;
    std::optional<PlayerAccountTitleDataRate> Rate;
    // PlayerAccountTitleDataCommunityChallenges (goals).
    std::optional<engine::Json> CommunityChallenges;
    std::optional<PlayerAccountTitleDataPiggyBank> PiggyBank;
    std::optional<PlayerAccountTitleDataFacebook> Facebook;
    // PlayerAccountTitleDataLeaguesConfiguration (competition).
    std::optional<engine::Json> Leagues;
    // PlayerAccountTitleDataSlamDunkConfiguration (the match screens).
    std::optional<engine::Json> SlamDunk;
    std::optional<PlayerAccountTitleDataLeaderboard> Leaderboard;
    std::optional<PlayerAccountTitleDataConversions> Conversions;
    // PlayerAccountTitleDataRankUp (shop).
    std::optional<engine::Json> RankUpCardPacks;
    // PlayerAccountTitleDataWinStreak (competition).
    std::optional<engine::Json> WinStreak;
    std::optional<PlayerAccountTitleDataHoopPack> HoopPack;
    // PlayerAccountTitleDataThrowbackKits (shop).
    std::optional<engine::Json> ThrowbackKits;
    std::optional<PlayerAccountTitleDataAdsPacks> AdsPacks;
    PlayerAccountTitleDataDebugging Debugging;

    // The base's step, then the rank table from PlayerProgression, then the managers' steps (stadiums,
    // trophies, seasons) that the game hands the account.
    void OnTitleDataReceived() override;

    // The managers' title-data steps, in the order they run. The game hands them over at boot, for the engine
    // run: the managers belong to the feature layer above the account.
    static void SetManagerSteps(std::vector<std::function<void()>> steps) {
        ThisRun().managerSteps = std::move(steps);
    }

private:
    struct HandOvers {
        std::vector<std::function<void()>> managerSteps;
    };
    static HandOvers& ThisRun();
};
ENGINE_RECORD_FIELDS(PlayerAccountTitleData, engine::JsonFlags::None, ENGINE_FIELD(Stores),
                     ENGINE_FIELD(Translation), ENGINE_FIELD(PlayerProgression),
                     ENGINE_FIELD(GameConfiguration), ENGINE_FIELD(Stadiums), ENGINE_FIELD(Trophies),
                     ENGINE_FIELD(Seasons), ENGINE_FIELD(CardPacks), ENGINE_FIELD(GamePlay),
                     ENGINE_FIELD_KEY(GameSettings_, "GameSettings"), ENGINE_FIELD(Stamina),
                     ENGINE_FIELD(Frameplay), ENGINE_FIELD(Statistics), ENGINE_FIELD(Achievements),
                     ENGINE_FIELD(Missions), ENGINE_FIELD(Tournaments), ENGINE_FIELD(Rate),
                     ENGINE_FIELD(CommunityChallenges), ENGINE_FIELD(PiggyBank), ENGINE_FIELD(Facebook),
                     ENGINE_FIELD(Leagues), ENGINE_FIELD(SlamDunk), ENGINE_FIELD(Leaderboard),
                     ENGINE_FIELD(Conversions), ENGINE_FIELD(RankUpCardPacks), ENGINE_FIELD(WinStreak),
                     ENGINE_FIELD(HoopPack), ENGINE_FIELD(ThrowbackKits), ENGINE_FIELD(AdsPacks),
                     ENGINE_FIELD(Debugging));

}  // namespace courtrover
