#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "account/GameEngineTallpineLocationService.h"
#include "account/PlayerAccountProfile.h"
#include "engine/data/Json.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/OrderedMap.h"

namespace courtrover {

class Team;

// A player's statistics for the profile screen, and the reply of the server function "GetPlayerStats" (the
// capitalised members). Records of layers above the account are kept as their JSON and read by the screens:
// a TeamConfiguration, PlayerConfigurations, ClothInstanceConfigurations, TrophiesInstances, Achievements.
struct PlayerAccountPlayerStats {
    struct UserAchievements {
        // Written out rather than as a member initializer: clang cannot build a nested record's implicit
        // constructor while the enclosing record is still incomplete, as the optional member below asks.
        UserAchievements() : Achievements(engine::Json::array()) {}
        engine::Json Achievements;
    };

    // Filled by the client.
    std::shared_ptr<PlayerAccountProfile> profile;
    engine::Json TeamConfiguration;
    engine::Json PlayerConfigurations = engine::Json::array();
    engine::Json ClothesConfigurations = engine::Json::array();
    std::optional<PlayerAccountUserDataGameHistory> GameHistory;
    // Built by the client.
    std::shared_ptr<Team> team;
    engine::Json Trophies;
    engine::OrderedMap<std::string, int32_t> PlayerStatistics;
    std::optional<GameEngineTallpineLocationService::Location> Location;
    int32_t TotalPlayedSeconds = 0;
    std::optional<UserAchievements> Achievements;
};
ENGINE_RECORD(PlayerAccountPlayerStats::UserAchievements, Achievements);
ENGINE_RECORD(PlayerAccountPlayerStats, TeamConfiguration, PlayerConfigurations, ClothesConfigurations,
              GameHistory, Trophies, PlayerStatistics, Location, TotalPlayedSeconds, Achievements);

// The best player of each category of the profile screen; absent where nobody scored.
template <class Configuration>
struct PlayerAccountTopPlayers {
    const Configuration* topPlayerPoints = nullptr;
    const Configuration* topPlayerPasses = nullptr;
    const Configuration* topPlayerSteals = nullptr;
    const Configuration* topPlayerBlocks = nullptr;
    const Configuration* topPlayerFouls = nullptr;
    const Configuration* topPlayerMatches = nullptr;
    const Configuration* topPlayerAssists = nullptr;
    const Configuration* topPlayerThreePointers = nullptr;
    const Configuration* topPlayerFreeThrows = nullptr;
};

}  // namespace courtrover
