// The game's update keys of a reply: each read into its record and handed to its manager, in a fixed order,
// before the caller hears of the result.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "account/AccountFixture.h"
#include "account/ExecuteResult.h"
#include "collection/AdsPacksManager.h"
#include "collection/ClothManager.h"
#include "collection/PiggyBankManager.h"
#include "collection/PlayerManager.h"
#include "collection/PromotionManager.h"
#include "competition/SeasonsManager.h"
#include "competition/TournamentsManager.h"
#include "competition/WinStreakManager.h"
#include "engine/core/Time.h"
#include "game/GameRegistration.h"
#include "goals/CommunityChallengesManager.h"
#include "goals/MissionsManager.h"
#include "main_screens/AchievementsManager.h"
#include "shop/HoopPackManager.h"
#include "shop/ShopManager.h"
#include "shop/VictoryPackManager.h"

using accounttest::AccountFixture;
using engine::Json;
using engine::ScriptedAnswer;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

using namespace courtrover;

// One game key with a readable value and the probe that tells whether its manager holds the update.
struct GameKey {
    const char* key;
    const char* readable;
    bool (*applied)();
};

// In the order the account applies them.
const GameKey kGameKeys[] = {
    // No card is "P1": only the stamina choice shows that the push was applied.
    {"UpdatePlayers", R"({"Players":[{"ItemID":"P1","Level":3}],"StaminaAutoFill":true})",
     [] {
         const auto& players = PlayerManager::Instance()->PlayersConfiguration;
         return players && players->StaminaAutoFill == true;
     }},
    {"UpdateClothes", R"({"Clothes":[{"ItemID":"ClothShirtBlue"}]})",
     [] { return ClothManager::Instance()->IsOwned("ClothShirtBlue"); }},
    {"UpdateAchievements", R"({"Achievements":[{"UID":"A1","Value":2}]})",
     [] {
         const auto& achievements = AchievementsManager::Instance()->userConfiguration.Achievements;
         return achievements.size() == 1 && achievements[0].UID == "A1";
     }},
    {"UpdateMissions", R"({"Missions":[{"UID":"M1","Value":4,"RequestedValue":5}]})",
     [] { return MissionsManager::Instance()->userConfiguration->Missions->at(0).Value == 4; }},
    {"UpdateTournaments", R"({"Tournaments":[{"UID":"T1","Round":2}]})",
     [] { return TournamentsManager::Instance()->userConfiguration->Tournaments.at(0).Round == 2; }},
    // The record itself comes under "Season".
    {"UpdateSeason", "true",
     [] {
         const auto& season = SeasonsManager::Instance()->joinedSeason;
         return season && season->SeasonID == "S1";
     }},
    {"UpdateVictoryPack", R"({"UID":"V1","State":"Unlocking"})",
     [] { return VictoryPackManager::Instance()->userConfiguration.CardPacks.at(0).State == "Unlocking"; }},
    {"UpdateHoopPacks", R"({"CardPacks":[{"HoopType":3,"HoopsShot":3}]})",
     [] {
         const auto& packs = HoopPackManager::Instance()->userConfiguration->CardPacks;
         return packs.size() == 1 && packs[0].HoopsShot == 3;
     }},
    {"UpdateRefreshedTournamentsCount", "4",
     [] { return TournamentsManager::Instance()->refreshedTournamentsCount == 4; }},
    {"UpdateRefreshedWinStreaksCount", R"("6")",
     [] { return WinStreakManager::Instance()->refreshedWinStreaksCount == 6; }},
    {"UpdateShops", R"({"DailyDeals":{"Store":"DD","Name":"DailyDeals"}})",
     [] {
         const auto& shops = ShopManager::Instance()->Shops;
         return shops && shops->DailyDeals && shops->DailyDeals->Store == "DD";
     }},
    {"UpdatePromotions", R"({"PromotionsActive":[{"Store":"Promo1","Name":"Promotion"}]})",
     [] {
         const auto& promotions = PromotionManager::Instance()->promotions;
         return promotions && promotions->PromotionsActive.size() == 1;
     }},
    {"UpdateCommunityChallenges", R"({"ActiveChallenge":{"ID":"CC_1"}})",
     [] {
         const auto& challenges = CommunityChallengesManager::Instance()->userConfiguration;
         return challenges && challenges->ActiveChallenge && challenges->ActiveChallenge->ID == "CC_1";
     }},
    {"UpdatePiggyBank", R"({"Points":40})",
     [] { return PiggyBankManager::Instance()->userConfiguration->Points == 40; }},
    {"UpdateAdsPacks", R"({"Uid":"Ads1","AdsRequired":3})",
     [] {
         const auto& ads = AdsPacksManager::Instance()->UserConfiguration;
         return ads && ads->Uid == "Ads1";
     }},
    {"UpdateAdsPacksWatch", R"({"Uid":"Ads1","WatchId":"W1"})",
     [] {
         const auto& ads = AdsPacksManager::Instance()->UserConfiguration;
         return ads && ads->WatchedIds == std::vector<std::string>{"W1"};
     }},
    // The profile update leaves nothing to see yet; it only has to end the keys.
    {"UpdateProfile", R"({"GetUserReadOnlyData":[],"GetUserInventory":false})", nullptr},
};
constexpr size_t kGameKeyCount = std::size(kGameKeys);

bool CanFail(const GameKey& gameKey) {
    // A count that is not a whole number is read as 0, never as a failure.
    return std::string(gameKey.key).find("Count") == std::string::npos;
}

class GameUpdateKeys : public AccountFixture {
protected:
    void SetUp() override {
        game::RegisterGame();
        AccountFixture::SetUp();
    }

    // The season of that id runs now, so that its record is joined.
    static void SeedSeasons(const char* running = "S1") {
        SeasonsConfiguration seasons;
        for (const char* id : {running}) {
            SeasonConfiguration season;
            season.ID = id;
            season.StartDate = engine::Time::UtcNow().AddSeconds(-3600);
            season.EndDate = engine::Time::UtcNow().AddSeconds(3600);
            season.ExpireDate = season.EndDate;
            seasons.Seasons.push_back(season);
        }
        SeasonsManager::Instance()->seasonsConfiguration = seasons;
    }

    // The player's state that the merging updates need before they change anything.
    void SeedManagers() {
        SeedSeasons();
        PlayerManager::Instance()->PlayersConfiguration.emplace();
        ClothManager::Instance()->OnCatalogItemsReceived();
        MissionsUserData missions;
        missions.Missions = std::vector<Mission>(1);
        missions.Missions->at(0).UID = "M1";
        missions.Missions->at(0).RequestedValue = 5;
        MissionsManager::Instance()->userConfiguration = missions;
        TournamentsConfiguration tournaments;
        tournaments.Tournaments.resize(1);
        tournaments.Tournaments[0].UID = "T1";
        tournaments.Tournaments[0].Round = 1;
        TournamentsManager::Instance()->UpdateTournaments(tournaments, true);
        VictoryCardPack victoryPack;
        victoryPack.UID = "V1";
        VictoryPackManager::Instance()->userConfiguration.CardPacks = {victoryPack};
        HoopPack hoopPack;
        hoopPack.HoopType = HoopType::Dunk;
        HoopPackManager::Instance()->userConfiguration.emplace().CardPacks = {hoopPack};
        PiggyBankManager::Instance()->userConfiguration.emplace();
        // The bank moves only for a player the title data's piggy bank admits.
        PlayerAccount* signedIn = PlayerAccount::Instance();
        (signedIn->titleData ? *signedIn->titleData : signedIn->titleData.emplace()).PiggyBank.emplace();
    }

    // Every game key with its readable value, but the one at `unreadable` (if any) cannot be read. The keys
    // are written in reverse, so that the order of application cannot come from the reply.
    static Json Reply(size_t unreadable = kGameKeyCount) {
        Json reply = Json::object();
        for (size_t i = kGameKeyCount; i-- > 0;) {
            const GameKey& gameKey = kGameKeys[i];
            reply[gameKey.key] = i == unreadable ? Json("{not json") : Json::parse(gameKey.readable);
        }
        // "UpdateSeason" fails by coming without its record.
        const bool seasonFails =
            unreadable < kGameKeyCount && std::string(kGameKeys[unreadable].key) == "UpdateSeason";
        if (!seasonFails) reply["Season"] = Json{{"SeasonID", "S1"}};
        return reply;
    }

    static std::vector<std::string> AppliedKeys() {
        std::vector<std::string> applied;
        for (const GameKey& gameKey : kGameKeys)
            if (gameKey.applied && gameKey.applied()) applied.push_back(gameKey.key);
        return applied;
    }
};

class GameUpdateKeyFailure : public GameUpdateKeys, public testing::WithParamInterface<size_t> {};

std::vector<size_t> FailingKeyIndexes() {
    std::vector<size_t> indexes;
    for (size_t i = 0; i < kGameKeyCount; ++i)
        if (CanFail(kGameKeys[i])) indexes.push_back(i);
    return indexes;
}

// The keys before the unreadable one stay applied, the rest are not applied, and the call ends in its
// error callback naming the key.
TEST_P(GameUpdateKeyFailure, KeysBeforeTheFailureStayAndTheRestAreNotApplied) {
    const size_t failing = GetParam();
    const std::string key = kGameKeys[failing].key;
    SignIn();
    SeedManagers();
    transport->Enqueue(ScriptedAnswer::Ok(Reply(failing).dump()));
    auto call = Call("FinishMatch");
    Finish(call);
    ASSERT_TRUE(call->error) << key;
    EXPECT_THAT(
        call->error->errorMessage,
        StartsWith("FinishMatch#0(), Exception while parsing or processing response from 'FinishMatch', "));
    EXPECT_THAT(call->error->errorMessage, HasSubstr("\"" + key + "\""));
    std::vector<std::string> expected;
    for (size_t i = 0; i < failing; ++i)
        if (kGameKeys[i].applied) expected.push_back(kGameKeys[i].key);
    EXPECT_EQ(AppliedKeys(), expected);
}

INSTANTIATE_TEST_SUITE_P(EachGameKey, GameUpdateKeyFailure, testing::ValuesIn(FailingKeyIndexes()),
                         [](const testing::TestParamInfo<size_t>& info) {
                             return std::string(kGameKeys[info.param].key);
                         });

TEST_F(GameUpdateKeys, EveryManagerHoldsItsUpdateBeforeTheResultCallback) {
    SignIn();
    SeedManagers();
    const Json reply = Reply();
    transport->Enqueue(ScriptedAnswer::Ok(reply.dump()));
    std::vector<std::vector<std::string>> appliedAtResult;
    Json result;
    account->Execute(
        "FinishMatch", nullptr,
        [&](const Json& merged) {
            appliedAtResult.push_back(AppliedKeys());
            result = merged;
        },
        [&](const GameEnginePlayerAccountErrorExecute& error) { ADD_FAILURE() << error.errorMessage; });
    ASSERT_TRUE(harness.StepUntil([&] { return !appliedAtResult.empty(); }, 100));
    harness.StepFrames(3);
    ASSERT_EQ(appliedAtResult.size(), 1u);
    std::vector<std::string> everyKey;
    for (const GameKey& gameKey : kGameKeys)
        if (gameKey.applied) everyKey.push_back(gameKey.key);
    EXPECT_EQ(appliedAtResult[0], everyKey);
    for (const auto& [key, value] : reply.items())
        EXPECT_EQ(result[key], value) << key;
}

TEST_F(GameUpdateKeys, SeasonComesFromTheSeasonKey) {
    SignIn();
    SeedSeasons("S2");
    transport->Enqueue(
        ScriptedAnswer::Ok(R"({"UpdateSeason":"{not json","Season":"{\"SeasonID\":\"S2\"}"})"));
    auto call = Call("FinishMatch");
    Finish(call);
    ASSERT_TRUE(call->result);
    ASSERT_TRUE(SeasonsManager::Instance()->joinedSeason);
    EXPECT_EQ(SeasonsManager::Instance()->joinedSeason->SeasonID, "S2");
}

// A count comes as a number or its text; an empty text keeps the count, any other text counts 0.
TEST_F(GameUpdateKeys, RefreshedCountsTakeANumberOrItsText) {
    struct Step {
        Json value;
        int32_t expected;
    };
    const Step steps[] = {{4, 4}, {"7", 7}, {"", 7}, {"lots", 0}, {-2, -2}};
    SignIn();
    for (const Step& step : steps) {
        transport->Enqueue(ScriptedAnswer::Ok(Json{
            {"UpdateRefreshedTournamentsCount", step.value},
            {"UpdateRefreshedWinStreaksCount",
             step.value}}.dump()));
        auto call = Call("RefreshTournaments");
        Finish(call);
        ASSERT_TRUE(call->result) << step.value.dump();
        EXPECT_EQ(TournamentsManager::Instance()->refreshedTournamentsCount, step.expected)
            << step.value.dump();
        EXPECT_EQ(WinStreakManager::Instance()->refreshedWinStreaksCount, step.expected) << step.value.dump();
    }
}

// The account reads the flag; the shop does the update.
TEST_F(GameUpdateKeys, AShopUpdateAskedForReachesTheShop) {
    SignIn();
    transport->Enqueue(ScriptedAnswer::Ok(R"({"RequestShopUpdate":"TRUE"})"));
    Finish(Call("FinishMatch"));
    EXPECT_EQ(ShopManager::Instance()->onShopUpdateRequests.size(), 1u);
}

// The profile update owns the end of the keys: the caller hears once, with the reply's data.
TEST_F(GameUpdateKeys, ProfileUpdateEndsTheKeysOnce) {
    SignIn();
    transport->Enqueue(ScriptedAnswer::Ok(
        R"({"UpdatePromotions":{"PromotionsActive":[]},"UpdateProfile":{"GetUserInventory":false},"Own":1})"));
    std::vector<Json> results;
    account->Execute(
        "FinishMatch", nullptr, [&](const Json& merged) { results.push_back(merged); },
        [&](const GameEnginePlayerAccountErrorExecute& error) { ADD_FAILURE() << error.errorMessage; });
    ASSERT_TRUE(harness.StepUntil([&] { return !results.empty(); }, 100));
    harness.StepFrames(3);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]["Own"], 1);
    EXPECT_TRUE(PromotionManager::Instance()->promotions);
}

}  // namespace
