// The back end judges the season road by the rules the game shows it by, both read from the same served
// title data: a prize node the game would collect is granted, as the very pack the node shows, and one it
// would not (not reached, taken, the premium lane without the pass, the end of the road's free lane) is
// refused with nothing changed; a skip the game offers costs the price it shows and lands on the next
// rank it draws, and the end of the road, where it offers none, is refused. The pass's perks shorten the
// victory packs' unlocking and the hoops a hoop pack needs by the same amounts on both sides.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SeasonFixture.h"
#include "competition/Season.h"
#include "competition/SeasonsConfiguration.h"
#include "competition/SeasonsManager.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"
#include "kit/StoredReadOnly.h"
#include "kit/VictoryPackRecords.h"
#include "shop/CardPackHooks.h"
#include "shop/HoopPackManager.h"
#include "shop/HoopPacksConfiguration.h"
#include "shop/VictoryCardPack.h"

using backendtest::Answer;
using backendtest::ContentEdit;
using backendtest::Json;
using courtrover::Season;
using courtrover::SeasonConfiguration;
using courtrover::SeasonRank;

namespace {

// A tap on the prize node of a step (by its place on the road), lane and pack; a full kit's node carries
// its lane index as its pack index and collects the lane as one.
struct Tap {
    int step;
    int lane;
    int pack;
    bool kit = false;
};

// The shipped road (see SeasonFixture.h): step 0 free, steps 1 to 8 ranks 1 to 8, step 9 the end of the
// road (rank 9 at 950 points, a rank every 75 points after). Step 4's premium lane is a full kit.
struct ClaimCase {
    const char* name;
    int32_t points;
    bool premium;
    // Collected beforehand, as the game would have collected them.
    std::vector<Tap> taken;
    Tap tap;
    // The argument the back end names when it refuses; none where the game sends the tap.
    const char* refusedField;
    std::optional<ContentEdit> edit = std::nullopt;
};

const ContentEdit kNoFreeStep{"title/Seasons.json", "/Seasons/0/Rewards/0/Points", "50"};

const ClaimCase kClaims[] = {
    {"TheFreeStepAtNoPoints", 0, false, {}, {0, 0, 0}, nullptr},
    {"TheFreeStepTaken", 0, false, {{0, 0, 0}}, {0, 0, 0}, "CardPackIndex"},
    {"TheFreeStepsPremiumPackWithoutThePass", 0, false, {}, {0, 1, 0}, "LaneIndex"},
    {"TheFreeStepsPremiumPackWithThePass", 0, true, {}, {0, 1, 0}, nullptr},
    {"AStepNotReached", 150, false, {}, {2, 0, 0}, "Rank"},
    {"AStepReachedToThePoint", 200, false, {}, {2, 0, 0}, nullptr},
    {"APremiumPackWithoutThePass", 200, false, {}, {1, 1, 0}, "LaneIndex"},
    {"AFreePackBesideItsTakenPremiumOne", 200, true, {{1, 1, 0}}, {1, 0, 0}, nullptr},
    {"TheLastPaidStep", 800, false, {}, {8, 0, 0}, nullptr},
    {"TheEndOfTheRoadsFreeLane", 950, true, {}, {9, 0, 0}, "LaneIndex"},
    {"TheEndOfTheRoadWithoutThePass", 1100, false, {}, {9, 1, 0}, "LaneIndex"},
    {"TheEndOfTheRoadsFirstRank", 950, true, {}, {9, 1, 0}, nullptr},
    // Its own rank taken, the node collects the next end-of-road rank reached.
    {"TheEndOfTheRoadsNextRank", 1100, true, {{9, 1, 0}}, {9, 1, 0}, nullptr},
    {"EveryEndOfTheRoadRankReachedTaken", 1025, true, {{9, 1, 0}, {9, 1, 0}}, {9, 1, 0}, "CardPackIndex"},
    {"AFullKitAsOne", 400, true, {}, {4, 1, 1, true}, nullptr},
    {"AFullKitTaken", 400, true, {{4, 1, 1, true}}, {4, 1, 1, true}, "CardPackIndex"},
    // A road without a free step: every step has a rank, one more than on the shipped road.
    {"ARoadWithoutAFreeStepAtNoPoints", 0, false, {}, {0, 0, 0}, "Rank", kNoFreeStep},
    {"ARoadWithoutAFreeStepsFirstRank", 50, false, {}, {0, 0, 0}, nullptr, kNoFreeStep},
    {"ARoadWithoutAFreeStepsEndOfRoad", 1000, true, {}, {9, 1, 0}, nullptr, kNoFreeStep},
};

struct SkipCase {
    const char* name;
    int32_t points;
    bool offered;
};

const SkipCase kSkips[] = {
    {"FromTheFreeRank", 0, true},
    {"FromHalfwayUpARank", 150, true},
    // 55 gems, more than the new player's 50.
    {"ShortOfGems", 850, true},
    {"OnTheEndOfTheRoad", 950, false},
    {"FarOnTheEndOfTheRoad", 1100, false},
};

class SeasonRulesFixture : public backendtest::SeasonFixture {
protected:
    // The running season's road as the game reads it from the served title data and prepares it.
    SeasonConfiguration GameRoad() {
        const auto configuration =
            engine::FromJson<courtrover::SeasonsConfiguration>(engine::Json::parse(ServedSeasons().dump()));
        for (const SeasonConfiguration& season : configuration.Seasons) {
            if (season.ID != backendtest::kSeason) continue;
            SeasonConfiguration road = season;
            road.PrepareSeason();
            return road;
        }
        ADD_FAILURE() << "the title data serves no " << backendtest::kSeason;
        return {};
    }
    // The joined season as the game reads the stored record.
    Season GameRecord(SeasonConfiguration& road) {
        Season joined = engine::FromJson<Season>(engine::Json::parse(Stored("Season").dump()));
        joined.seasonConfiguration = &road;
        return joined;
    }
    void BuyThePass() {
        BuyPass("pass-1");
        ASSERT_EQ(Data(Function("SeasonPurchasedPass",
                                {{"SeasonID", backendtest::kSeason}}))["Season"]["IsPremium"],
                  true);
    }

    testkit::EngineHarness harness;
};

// What the game sends for a tap, or none: a premium node of a player without the pass opens the pass's
// purchase instead; the end of the road's node asks for its first end-of-road rank still to collect.
std::optional<Json> GameSends(const SeasonConfiguration& road, const Season& joined, int32_t points,
                              const Tap& tap) {
    const courtrover::SeasonConfigurationReward& step = road.Rewards.at(static_cast<size_t>(tap.step));
    const SeasonRank rank = road.GetRank(points);
    if (SeasonConfiguration::IsPremiumLane(tap.lane) && !joined.IsPremium) return std::nullopt;
    if (!joined.CanCollectReward(step, tap.lane, tap.pack, rank)) return std::nullopt;
    const int32_t sent = step.EndOfRoad ? joined.GetFirstClaimableEndOfRoadReward(rank) : step.rank;
    if (sent < 0) return std::nullopt;
    return Json{{"Rank", sent},
                {"LaneIndex", tap.lane},
                {"CardPackIndex", tap.pack},
                {"SeasonID", road.ID},
                {"IsCombinedReward", tap.kit}};
}

class SeasonClaims : public SeasonRulesFixture, public testing::WithParamInterface<ClaimCase> {
protected:
    std::vector<ContentEdit> ContentEdits() override {
        if (GetParam().edit) return {*GetParam().edit};
        return {};
    }
};

TEST_P(SeasonClaims, TheGameSendsATapExactlyWhereTheBackEndGrantsItsPack) {
    const ClaimCase& claim = GetParam();
    ASSERT_EQ(Join()["SeasonID"], backendtest::kSeason);
    SetSeasonPoints(claim.points);
    if (claim.premium) {
        ASSERT_NO_FATAL_FAILURE(BuyThePass());
    }
    SeasonConfiguration road = GameRoad();
    ASSERT_FALSE(road.Rewards.empty());
    for (const Tap& earlier : claim.taken) {
        const std::optional<Json> sent = GameSends(road, GameRecord(road), claim.points, earlier);
        ASSERT_TRUE(sent) << "the game collects what the case takes beforehand";
        ASSERT_TRUE(Data(Function("SeasonCreateCardPack", *sent)).is_object()) << sent->dump();
    }

    const std::optional<Json> sent = GameSends(road, GameRecord(road), claim.points, claim.tap);
    ASSERT_EQ(sent.has_value(), claim.refusedField == nullptr) << "what the game sends";
    if (!sent) {
        // The node's own rank, as a client that skipped the game's checks would send it.
        const auto& step = road.Rewards.at(static_cast<size_t>(claim.tap.step));
        ExpectRefused("SeasonCreateCardPack",
                      {{"Rank", step.rank},
                       {"LaneIndex", claim.tap.lane},
                       {"CardPackIndex", claim.tap.pack},
                       {"SeasonID", backendtest::kSeason},
                       {"IsCombinedReward", claim.tap.kit}},
                      claim.refusedField);
        return;
    }
    const Answer answer = Function("SeasonCreateCardPack", *sent);
    const Json made = Data(answer)["CardPacks"];
    ASSERT_TRUE(made.is_array()) << answer.body;
    // The packs granted are the ones the node shows: its pack, or every pack of a full kit's lane.
    const Json served = ServedSeasons();
    const Json* season = nullptr;
    for (const Json& each : served["Seasons"])
        if (each["ID"] == backendtest::kSeason) season = &each;
    ASSERT_TRUE(season);
    const Json& lane = (*season)["Rewards"][claim.tap.step]["Lanes"][claim.tap.lane]["CardPacks"];
    std::vector<Json> shown;
    for (size_t p = 0; p < lane.size(); ++p)
        if (!lane[p].is_null() && (claim.tap.kit || static_cast<int>(p) == claim.tap.pack))
            shown.push_back(lane[p]["Content"]);
    ASSERT_EQ(made.size(), shown.size());
    for (size_t p = 0; p < shown.size(); ++p)
        EXPECT_EQ(made[p]["Content"], shown[p]) << p;
    // The game reads the tapped reward as taken from the stored record.
    const Season after = GameRecord(road);
    SeasonRank reached;
    reached.rank = (*sent)["Rank"].get<int32_t>();
    EXPECT_FALSE(after.CanCollectReward(road.Rewards.at(static_cast<size_t>(claim.tap.step)), claim.tap.lane,
                                        claim.tap.pack, reached))
        << Stored("Season").dump();
}
INSTANTIATE_TEST_SUITE_P(Table, SeasonClaims, testing::ValuesIn(kClaims), testkit::CaseName());

class SeasonSkips : public SeasonRulesFixture, public testing::WithParamInterface<SkipCase> {};

TEST_P(SeasonSkips, TheGamesOfferIsTheBackEndsPriceAndNextRank) {
    const SkipCase& skip = GetParam();
    ASSERT_EQ(Join()["SeasonID"], backendtest::kSeason);
    SetSeasonPoints(skip.points);
    const SeasonConfiguration road = GameRoad();
    const SeasonRank rank = road.GetRank(skip.points);
    const bool offered = !rank.endOfRoadRank && rank.reward;
    ASSERT_EQ(offered, skip.offered) << "the game's skip offer";
    const Json argument = {{"SeasonID", backendtest::kSeason}, {"Rank", rank.rank}};
    if (!offered) {
        ExpectRefused("SeasonSkip", argument, "Rank");
        return;
    }
    const int32_t price = rank.reward->Skip;
    const int64_t gems = Balance("GM");
    const Json reply = Data(Function("SeasonSkip", argument));
    if (price > gems) {
        EXPECT_EQ(reply["InsufficientFundsPrice"], std::to_string(price)) << reply;
        EXPECT_EQ(StatisticOf("SP"), skip.points);
        EXPECT_EQ(Balance("GM"), gems);
        return;
    }
    EXPECT_EQ(Balance("GM"), gems - price);
    const SeasonRank next = road.GetRank(StatisticOf("SP"));
    EXPECT_EQ(next.rank, rank.rank + 1);
    EXPECT_EQ(next.spRelativeToRank, 0) << "the skip lands at the start of the next rank";
}
INSTANTIATE_TEST_SUITE_P(Table, SeasonSkips, testing::ValuesIn(kSkips), testkit::CaseName());

// The shipped pass speeds victory packs up by 150 (perk 2) and asks 75 % of a hoop pack's hoops (perk 3).
struct PerkCase {
    const char* name;
    bool premium;
    int daysLater;
    std::vector<ContentEdit> edits;
    // Of a pack of 12000 s and of the new player's any-score pack of 25 hoops.
    int32_t unlockSeconds;
    int32_t hoopsRequired;
};

const PerkCase kPerks[] = {
    {"WithoutThePass", false, 0, {}, 12000, 25},
    // 18.75 hoops round to 19.
    {"WithThePass", true, 0, {}, 8000, 19},
    // 23 days on is the very moment S0 ends (2026-01-24 00:00): the perks stop then, though its collect
    // window runs two days more.
    {"TheSeasonEnded", true, 23, {}, 12000, 25},
    {"NoSuchPerk",
     true,
     0,
     {{"title/Seasons.json", "/Seasons/0/SeasonPerks/2/Name", R"("VictoryPackSpeed")"},
      {"title/Seasons.json", "/Seasons/0/SeasonPerks/3/Name", R"("HoopPacks")"}},
     12000,
     25},
    // A value of 0 would stop a pack's timer and ask no hoops at all; a negative one would count backwards.
    {"AValueOfZero",
     true,
     0,
     {{"title/Seasons.json", "/Seasons/0/SeasonPerks/2/Value", "0"},
      {"title/Seasons.json", "/Seasons/0/SeasonPerks/3/Value", "0"}},
     12000,
     25},
    {"ANegativeValue",
     true,
     0,
     {{"title/Seasons.json", "/Seasons/0/SeasonPerks/2/Value", "-50"},
      {"title/Seasons.json", "/Seasons/0/SeasonPerks/3/Value", "-50"}},
     12000,
     25},
};

class SeasonPerks : public SeasonRulesFixture, public testing::WithParamInterface<PerkCase> {
protected:
    std::vector<ContentEdit> ContentEdits() override {
        // The shipped hoop packs open at rank 3; the player is rank 1.
        std::vector<ContentEdit> edits = {{"title/HoopPack.json", "/MinRank", "0"}};
        edits.insert(edits.end(), GetParam().edits.begin(), GetParam().edits.end());
        return edits;
    }
    // The game's seasons manager with the served title data and the stored record, answering the card
    // packs' perk questions as the game wires them.
    void GameSeasons() {
        courtrover::SeasonsManager& seasons = *courtrover::SeasonsManager::Instance();
        auto configuration =
            engine::FromJson<courtrover::SeasonsConfiguration>(engine::Json::parse(ServedSeasons().dump()));
        for (SeasonConfiguration& season : configuration.Seasons)
            season.PrepareSeason();
        seasons.seasonsConfiguration = std::move(configuration);
        seasons.UpdateSeason(engine::FromJson<Season>(engine::Json::parse(Stored("Season").dump())));
        courtrover::CardPackHooks::Current().perkValue = [](const std::string& perk, int32_t defaultValue) {
            return courtrover::SeasonsManager::Instance()->GetPerkValue(perk, defaultValue);
        };
    }
};

TEST_P(SeasonPerks, TheGameCountsThePacksAsTheBackEndJudgesThem) {
    const PerkCase& perk = GetParam();
    ASSERT_EQ(Join()["SeasonID"], backendtest::kSeason);
    if (perk.premium) {
        ASSERT_NO_FATAL_FAILURE(BuyThePass());
    }
    if (perk.daysLater > 0) {
        DaysLater(perk.daysLater);
        harness.Clock().Advance(static_cast<double>(perk.daysLater * backendtest::kDay));
    }
    ASSERT_NO_FATAL_FAILURE(GameSeasons());

    // The hoops the game asks of the pack are the ones the back end counts it complete at.
    ASSERT_TRUE(Data(Function("EnsureHoopPack", Json::object())).is_object());
    courtrover::HoopPackManager& hoops = *courtrover::HoopPackManager::Instance();
    hoops.userConfiguration =
        engine::FromJson<courtrover::HoopPacksConfiguration>(engine::Json::parse(Stored("HoopPack").dump()));
    const int32_t asked = hoops.GetHoopsRequired(courtrover::HoopType::Score);
    EXPECT_EQ(asked, perk.hoopsRequired) << "the game";
    ASSERT_NO_FATAL_FAILURE(MakeTestUser());
    const Json completed = Data(Function("HoopPackSimulateComplete", {{"HoopType", 0}}));
    ASSERT_TRUE(completed.is_object());
    EXPECT_EQ(completed["UpdateHoopPacks"]["CardPacks"][0]["HoopsShot"], asked) << completed;

    // The back end lets the next pack start unlocking exactly when the game's count of the first reaches 0.
    ASSERT_TRUE(testkit::SeedReadOnly(server->GetStore(), player.playFabId, "VictoryPacks",
                                      Json{{"CardPacks",
                                            {testkit::LockedVictoryPack("pack-a", 0, 12000),
                                             testkit::LockedVictoryPack("pack-b", 1, 12000)}}}
                                          .dump()));
    const auto shown = engine::FromJson<courtrover::VictoryCardPack>(
        engine::Json::parse(testkit::LockedVictoryPack("pack-a", 0, 12000).dump()));
    const int32_t lasts = shown.UnlockTimeRemaining(false);
    EXPECT_EQ(lasts, perk.unlockSeconds) << "the game";
    ASSERT_TRUE(Data(Function("CardPackStartUnlocking", {{"CardUID", "pack-a"}})).is_object());
    clock->AdvanceSeconds(lasts - 1);
    EXPECT_NE(FunctionErrorCode(Function("CardPackStartUnlocking", {{"CardUID", "pack-b"}})), 0)
        << "a second before the game's count ends";
    clock->AdvanceSeconds(1);
    const Answer next = Function("CardPackStartUnlocking", {{"CardUID", "pack-b"}});
    EXPECT_EQ(Data(next)["UpdateVictoryPack"]["State"], "Unlocking") << next.body;
}
INSTANTIATE_TEST_SUITE_P(Table, SeasonPerks, testing::ValuesIn(kPerks), testkit::CaseName());

}  // namespace
