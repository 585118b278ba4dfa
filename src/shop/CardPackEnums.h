#pragma once

#include <cstdint>

#include "engine/data/EnumNames.h"

namespace courtrover {

// The kinds of card packs; on the wire a pack's Type names one.
enum class CardPackType : int32_t {
    Unknown = 0,
    AdsCardPack = 1,
    AchievementCardPack = 2,
    CommunityChallengePack = 3,
    FacebookRewardCardPack = 4,
    HoopPack = 5,
    LeaderboardCardPack = 6,
    LeagueCardPack = 7,
    MissionCardPack = 8,
    PiggyBankCardPack = 9,
    PromotionCardPack = 10,
    SeasonCardPack = 11,
    ShopCardPack = 12,
    SlamDunkCardPack = 13,
    TournamentCardPack = 14,
    RankUpCardPack = 15,
    VictoryCardPack = 16,
    WinStreakCardPack = 17
};
ENGINE_ENUM_NAMES(CardPackType, Unknown, AdsCardPack, AchievementCardPack, CommunityChallengePack,
                  FacebookRewardCardPack, HoopPack, LeaderboardCardPack, LeagueCardPack, MissionCardPack,
                  PiggyBankCardPack, PromotionCardPack, SeasonCardPack, ShopCardPack, SlamDunkCardPack,
                  TournamentCardPack, RankUpCardPack, VictoryCardPack, WinStreakCardPack);

// The visual family of a pack (its box and sprite).
enum class CardPackSubType : int32_t {
    Unknown = 0,
    Basic = 1,
    Super = 2,
    Gold = 3,
    Mega = 4,
    MegaBox = 5,
    UltraBox = 6,
    Seasonal = 7
};
ENGINE_ENUM_NAMES(CardPackSubType, Unknown, Basic, Super, Gold, Mega, MegaBox, UltraBox, Seasonal);

// The super box a pack came inside.
enum class CardPackSuperType : int32_t { Unknown = 0, MegaBox = 1, UltraBox = 2 };
ENGINE_ENUM_NAMES(CardPackSuperType, Unknown, MegaBox, UltraBox);

// What a prize is.
enum class CardPackContentType : int32_t {
    None = 0,
    Avatar = 1,
    CardPack = 2,
    Cloth = 3,
    Currency = 4,
    Formation = 5,
    Player = 6,
    Season = 7
};
ENGINE_ENUM_NAMES(CardPackContentType, None, Avatar, CardPack, Cloth, Currency, Formation, Player, Season);

}  // namespace courtrover
