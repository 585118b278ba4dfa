#pragma once

// A back end with the shipped season road (or a copy with some values changed) and the calls a test makes
// of it as a player who joins its running season, collects rewards, buys the pass and skips ranks.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "backend/Statistics.h"
#include "kit/StoredReadOnly.h"

namespace backendtest {

// The shipped season "S" repeats every 28 days: its first run S0 from 2025-12-29 (ends 2026-01-24, expires
// 2026-01-26), S1 from 2026-01-26. Its road: a free step (rank 0), ranks 1 to 8 of 100 points each (skips
// 20, 25, ... 55 gems), the end of the road at rank 9 (150 points), then a rank every 75 points. Step 4's
// premium lane is a full kit of three packs. The clock starts at 2026-01-01 00:00.
inline constexpr const char* kSeason = "S0";
inline constexpr int64_t kHour = 3600;
inline constexpr int64_t kDay = 24 * kHour;
inline constexpr const char* kPass = "courtrover.iap.seasonpass.gold";

class SeasonFixture : public EconomyFixture {
protected:
    // A player of rank 1 (100 XP on the shipped table), the rank the shipped seasons open at.
    void SetUp() override {
        EconomyFixture::SetUp();
        SetXp(kRank1Xp);
    }
    static constexpr int32_t kRank1Xp = 100;
    Json Stored(const std::string& key) {
        return testkit::StoredReadOnly(server->GetStore(), player.playFabId, key);
    }
    uint32_t ReadOnlyVersion() { return testkit::ReadOnlyVersion(server->GetStore(), player.playFabId); }
    int32_t StatisticOf(const char* name) {
        auto store = server->GetStore().BeginRead();
        const courtrover::backend::StatisticNow now =
            courtrover::backend::CurrentStatistic(store, server->GetStatisticSettings(), name);
        return now.version ? store.Statistic(player.playFabId, name, *now.version).value_or(0) : 0;
    }
    void SetSeasonPoints(int32_t sp) {
        auto store = server->GetStore().Begin();
        ASSERT_TRUE(courtrover::backend::WriteStatistic(store, server->GetStatisticSettings(),
                                                        player.playFabId, "SP", sp));
        ASSERT_TRUE(store.Commit());
    }
    Json Join(const std::string& seasonId = kSeason) {
        return Data(Function("SeasonJoin", {{"SeasonID", seasonId}}))["Season"];
    }
    Answer Collect(int rank, int lane, int pack, bool combined = false, const std::string& executeId = "") {
        Json argument = {{"Rank", rank},
                         {"LaneIndex", lane},
                         {"CardPackIndex", pack},
                         {"SeasonID", kSeason},
                         {"IsCombinedReward", combined}};
        if (!executeId.empty()) argument["ExecuteID"] = executeId;
        return Function("SeasonCreateCardPack", argument);
    }
    void BuyPass(const std::string& token) {
        ASSERT_EQ(Client("ValidateGooglePlayPurchase", Receipt(kPass, token)).status, 200);
    }
    // A refusal naming the argument, after which the store and the balances are as they were.
    void ExpectRefused(const char* name, const Json& argument, const std::string& field) {
        const uint32_t version = ReadOnlyVersion();
        const int32_t sp = StatisticOf("SP");
        const Json balances = Inventory()["VirtualCurrency"];
        const Answer answer = Function(name, argument);
        EXPECT_NE(FunctionErrorCode(answer), 0) << answer.body;
        EXPECT_FALSE(answer.json.contains("ResponseData")) << answer.body;
        EXPECT_TRUE(answer.json["Error"]["PlayFabError"]["ErrorDetails"].contains(field)) << answer.body;
        EXPECT_EQ(ReadOnlyVersion(), version);
        EXPECT_EQ(StatisticOf("SP"), sp);
        EXPECT_EQ(Inventory()["VirtualCurrency"], balances);
    }
    // Days later, signed in again: a session lasts a day.
    void DaysLater(int days) {
        clock->AdvanceSeconds(days * kDay);
        player = SignIn("economy-player");
    }
    // The title data "Seasons" as the back end serves it to the game now.
    Json ServedSeasons() {
        const Answer answer =
            Client("GetPlayerCombinedInfo",
                   {{"InfoRequestParameters", {{"GetTitleData", true}, {"TitleDataKeys", {"Seasons"}}}}});
        return Json::parse(
            answer.json["data"]["InfoResultPayload"]["TitleData"]["Seasons"].get<std::string>());
    }
    static std::vector<int64_t> Redeemed(const Json& season) {
        return season["Redeemed"].get<std::vector<int64_t>>();
    }
};

}  // namespace backendtest
