#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/GameEnginePlayerAccountEligible.h"
#include "engine/data/JsonDateTime.h"
#include "engine/data/JsonRecord.h"
#include "engine/text/DateTime.h"
#include "framework/GameEngineSerializableDebugValue.h"
#include "shop/CardPack.h"

namespace courtrover {

struct Season;
struct SeasonConfigurationReward;
class PrizeNode;

// A perk of a season pass, with its value where it has one ("VictoryPackUnlockSpeedUp" 150: unlocking at
// 1.5 times the speed).
struct SeasonPerk {
    std::string Name;
    int32_t Value = 0;
};
ENGINE_RECORD(SeasonPerk, Name, Value);

// What a lane's clothes make of a kit: a logo, a shirt and shorts of one name are a full kit.
struct SeasonConfigurationFullKitContent {
    static constexpr int32_t REQUIRED_CONTENT_AMOUNT = 3;
    // Cloth types as the collection numbers them.
    static constexpr int32_t kLogo = 0;
    static constexpr int32_t kShirt = 1;
    static constexpr int32_t kShort = 2;

    // What the kit check reads of a cloth's catalogue entry.
    struct Cloth {
        std::string itemName;
        int32_t clothType = -1;
        bool eligible = true;
    };
    // The collection's look-up of a cloth by item id, filled by the game; none for an unknown item.
    static std::function<std::optional<Cloth>(const std::string& itemID)>& ClothLookup();

    bool HasShirt = false;
    bool HasShort = false;
    bool HasLogo = false;
    std::optional<std::string> KitName;
    int32_t contentAmount = 0;

    bool HasRequiredContent() const {
        return contentAmount >= REQUIRED_CONTENT_AMOUNT && HasShirt && HasShort && HasLogo;
    }
    void ContentCheck(const std::optional<Cloth>& cloth);
};

// One lane of a step of the road: 0 free, 1 premium. An entry may be empty.
struct SeasonConfigurationLane {
    std::vector<std::optional<CardPack>> CardPacks;

    const CardPack* GetCardPack(int32_t index) const;
    SeasonConfigurationFullKitContent& GetFullKitContent();
    bool IsFullKit();

private:
    std::shared_ptr<SeasonConfigurationFullKitContent> fullKitContent_;
};
ENGINE_RECORD(SeasonConfigurationLane, CardPacks);

// One step of the season road.
struct SeasonConfigurationReward {
    int32_t Points = 0;
    // Gems to skip from this step's rank to the next.
    int32_t Skip = 0;
    std::optional<std::vector<SeasonConfigurationLane>> Lanes;
    bool EndOfRoad = false;
    // Computed by the preparation: 1, 2, 3... for the paid steps, 0 for free ones.
    int32_t rank = 0;
    bool isFree = false;
    int32_t index = 0;

    bool HasLanes() const { return Lanes && !Lanes->empty(); }
    const SeasonConfigurationLane* GetLane(int32_t laneIndex) const;
    SeasonConfigurationLane* GetLane(int32_t laneIndex);
};
ENGINE_RECORD_FIELDS(SeasonConfigurationReward, engine::JsonFlags::None, ENGINE_FIELD(Points),
                     ENGINE_FIELD(Skip), ENGINE_FIELD(Lanes), ENGINE_FIELD(EndOfRoad));

// Dates that replace a season's own outside production builds.
struct SeasonConfigurationDebug {
    engine::DateTime StartDate;
    engine::DateTime ExpireDate;
    engine::DateTime EndDate;
};
ENGINE_RECORD(SeasonConfigurationDebug, StartDate, ExpireDate, EndDate);

// Where season points put the player on a road.
struct SeasonRank {
    int32_t rank = 0;
    int32_t spTotal = 0;
    int32_t spRelativeToRank = 0;
    int32_t spRequiredForNextRank = 0;
    int32_t spMaximum = 0;
    // The step shown as the current one; -1 for an empty road.
    int32_t rewardIndex = -1;
    const SeasonConfigurationReward* reward = nullptr;
    bool freeRank = false;
    bool endOfRoadRank = false;
    bool lastRank = false;
};

// A season of the title data's "Seasons": its dates, its road and its pass.
struct SeasonConfiguration : GameEnginePlayerAccountEligible {
    static constexpr int32_t PREMIUM_LANE_INDEX = 1;
    // Past the road, every this many points is another end-of-road rank.
    static constexpr int32_t kEndOfRoadPoints = 75;

    engine::DateTime StartDate;
    engine::DateTime ExpireDate;
    engine::DateTime EndDate;
    engine::DateTime StartDateOriginal;
    engine::DateTime ExpireDateOriginal;
    engine::DateTime EndDateOriginal;
    std::string ID;
    std::string Name;
    std::string UrlImagePreview;
    std::string UrlImageBadge;
    std::string UrlImageMenuHeader;
    std::string PremiumInApp;
    std::string PremiumIcon;
    std::vector<SeasonConfigurationReward> Rewards;
    int32_t totalPoints = -1;
    int32_t freeRewards = 0;
    int32_t maxRank = 0;
    std::optional<std::vector<SeasonPerk>> SeasonPerks;
    bool debug = false;
    std::optional<SeasonConfigurationDebug> Debug;
    std::optional<GameEngineSerializableDebugValue<bool>> debugDisabled;

    static bool IsPremiumLane(int32_t laneIndex) { return laneIndex == PREMIUM_LANE_INDEX; }

    bool IsEligible() const override;
    void PrepareSeason();
    void ForEachReward(const std::function<void(int32_t, SeasonConfigurationReward&)>& process);
    void ForEachReward(const std::function<void(int32_t, const SeasonConfigurationReward&)>& process) const;
    void ForEachRewardLaneCardPack(
        const std::function<void(int32_t, int32_t, int32_t, const CardPack&)>& process) const;
    SeasonRank GetRank(int32_t seasonPoints) const;

    int32_t GetSecondsUntilStart() const;
    int32_t GetSecondsUntilEnd() const;
    int32_t GetSecondsUntilExpire() const;
    bool hasEnded() const;
    bool hasExpired() const;
    bool isPlaying() const;
    bool isJoining() const { return !isPlaying() && joining_; }

    // Asks the back end to join the player to this season; nothing while a join is under way.
    void SeasonJoin();
    // Collects the reward of a prize node; onDone runs once the back end answered, whatever it answered.
    void CreateSeasonCardPack(const SeasonConfigurationReward& step, const SeasonRank& seasonRank,
                              int32_t laneIndex, int32_t cardPackIndex, bool isCombinedReward,
                              std::function<void()> onDone);
    void PurchasedSeasonPass(std::function<void()> onDone);

    void SetLastSeenRank(int32_t rank);
    int32_t GetLastSeenRank() const;
    void Reset();
    // The joined season's record arrived (or will not): no join is under way any more.
    void ClearJoining() { joining_ = false; }

private:
    bool joining_ = false;
};
ENGINE_RECORD_FIELDS(SeasonConfiguration, engine::JsonFlags::None, COURTROVER_ELIGIBLE_FIELDS,
                     ENGINE_FIELD(StartDate), ENGINE_FIELD(ExpireDate), ENGINE_FIELD(EndDate),
                     ENGINE_FIELD(ID), ENGINE_FIELD(Name), ENGINE_FIELD(UrlImagePreview),
                     ENGINE_FIELD(UrlImageBadge), ENGINE_FIELD(UrlImageMenuHeader),
                     ENGINE_FIELD(PremiumInApp), ENGINE_FIELD(PremiumIcon), ENGINE_FIELD(Rewards),
                     ENGINE_FIELD(SeasonPerks), ENGINE_FIELD(Debug));

// The title data "Seasons".
struct SeasonsConfiguration {
    static constexpr const char* kKey = "Seasons";

    int32_t DebugStartSeconds = 5;
    int32_t DebugSeasonDurationSeconds = 120;
    int32_t DebugSeasonExpireSeconds = 60;
    // The player rank from which the season badge unlocks.
    int32_t MinRank = 0;
    std::vector<SeasonConfiguration> Seasons;
};
ENGINE_RECORD(SeasonsConfiguration, DebugStartSeconds, DebugSeasonDurationSeconds, DebugSeasonExpireSeconds,
              MinRank, Seasons);

}  // namespace courtrover
