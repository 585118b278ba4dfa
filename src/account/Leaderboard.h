#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/DateTime.h"
#include "sdk/playfab/PlayFabModels.h"

namespace engine {
class Sprite;
}

namespace courtrover {

// The records the leaderboards screen asks with and gets back. The account fills them, so they live here.

// One board: a statistic, optionally the friends' board, an older version, the player's friends.
struct LeaderboardRequest {
    std::string StatisticName;
    bool GetFriendsLeaderboard = false;
    std::optional<int32_t> Version;
    std::optional<std::vector<playfab::FriendInfo>> Friends;
};

struct LeaderboardPrizesRank {
    int32_t RankMin = 0;
    int32_t RankMax = 0;
    int32_t Amount = 0;
    std::string Currency;
};

struct LeaderboardPrizes {
    std::vector<LeaderboardPrizesRank> Ranks;
};

// What the back end answered for one board.
struct LeaderboardResponse {
    std::optional<playfab::GetLeaderboardResult> Leaderboard;
    std::optional<playfab::GetLeaderboardAroundPlayerResult> PlayerEntry;
    std::optional<playfab::GetPlayerStatisticVersionsResult> StatisticVersions;
    std::optional<std::string> Location;
    std::optional<LeaderboardPrizes> Prizes;
};

struct LeaderboardEntry {
    std::string PlayFabId;
    std::string DisplayName;
    int32_t Score = 0;
    int32_t League = 0;
    int32_t XP = 0;
    int32_t Rank = 0;
    // 1-based.
    int32_t Position = 0;
    int32_t OverallPosition = 0;
    std::string Avatar;
    std::string Country;
    std::shared_ptr<engine::Sprite> avatarSprite;
};

// A board as the screen shows it.
struct Leaderboard {
    std::vector<LeaderboardEntry> entries;
    std::optional<LeaderboardEntry> playerEntry;
    std::optional<playfab::GetPlayerStatisticVersionsResult> StatisticVersions;
    std::optional<LeaderboardPrizes> Prizes;
    std::optional<engine::DateTime> nextReset;
    std::optional<engine::DateTime> cacheExpireTime;
    std::optional<playfab::PlayerStatisticVersion> StatisticVersionCurrent;
    std::optional<playfab::PlayerStatisticVersion> StatisticVersionPrevious;
};

}  // namespace courtrover
