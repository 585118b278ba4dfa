// The player's achievements against a running back end: given at the first login, counted from finished
// matches as the back end judged them, and redeemed a reached step at a time for a card pack kept with them,
// once per ExecuteID. Every refusal is an error that changes nothing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "MatchClockFixture.h"
#include "kit/BackendContentFolder.h"
#include "kit/CaseNames.h"
#include "kit/StoredReadOnly.h"

using backendtest::Answer;
using backendtest::Json;
using backendtest::Player;
namespace backend = courtrover::backend;

namespace {

// The shipped definitions, in order: matches won, three-pointers, wins at THE BLOCK, wins at HARBOR COURT.
constexpr const char* kBlock = "stadium_block";
// How far the tests move the match clock between StartMatch and FinishMatch, so that a match
// counts as played to its end.
constexpr double kBlockSeconds = 180;

// Both shootout scores are 0, so the two plain scores alone decide the winner. The abort reason is
// the number 0 here; the test of an abandoned match puts the string "GiveUp" in its place before
// sending.
Json FinishArgument(const std::string& matchId, int score, int opponentScore, int threePointers) {
    return {
        {"MatchID", matchId},
        {"TeamResult",
         {{"Score", score}, {"ShootoutPoints", 0}, {"abortReason", 0}, {"ThreePointerCount", threePointers}}},
        {"ScoreOpponent", opponentScore},
        {"ScoreOpponentShootout", 0}};
}

// Expectations compare two views: what a function replies, and what the store holds when read past
// the functions. The seeding helper writes to the store too, so a test can stand next to a target
// without playing its way there.
class AchievementFunctions : public backendtest::MatchClockFixture {
protected:
    // The login comes last because it needs the running server and the signed-in player. It is
    // also what writes the achievements record that the tests read and change.
    void SetUp() override {
        EconomyFixture::SetUp();
        Login(player);
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on
    // with the failure recorded.
    void Login(const Player& as) {
        const Answer answer = Function("PlayerLogin", {{"GameVersion", "1.0.0"}}, as);
        ASSERT_TRUE(Data(answer).is_object()) << answer.body;
    }
    Json Stored(const Player& as) {
        return testkit::StoredReadOnly(server->GetStore(), as.playFabId, "Achievements");
    }
    Json Stored() { return Stored(player); }
    // The stored achievement of that type and stadium.
    Json Achievement(const std::string& type, const std::string& stadium = "") {
        // Type and stadium are matched together because "WinInStadium" occurs once per stadium.
        // The default "" therefore finds only achievements that are tied to no stadium.
        const Json record = Stored();
        for (const Json& achievement : record.value("Achievements", Json::array()))
            if (achievement["Type"] == type && achievement["Stadium"] == stadium) return achievement;
        // Null for no match: reading a field of it gives null again, so a missing achievement
        // fails the caller's comparison with a number or text.
        return Json();
    }
    // Gives the stored achievement of that type (the one of every stadium) that progress and target.
    void SetProgress(const std::string& type, int value, int requested) {
        // The whole record is read, two fields are changed and all of it is written back, so UIDs,
        // packs and the other achievements survive. A type that is not found changes nothing and
        // raises no failure.
        Json record = Stored();
        for (Json& achievement : record["Achievements"])
            if (achievement["Type"] == type && achievement["Stadium"] == "") {
                achievement["Value"] = value;
                achievement["RequestedValue"] = requested;
            }
        ASSERT_TRUE(
            testkit::SeedReadOnly(server->GetStore(), player.playFabId, "Achievements", record.dump()));
    }
    // The UID is taken as JSON rather than as a string so that a test can also send a value of the
    // wrong type, such as the number 7.
    Answer Redeem(const Json& uid, const std::string& executeId, const Player& as) {
        return Function("RedeemAchievement", {{"AchievementUID", uid}, {"ExecuteID", executeId}}, as);
    }
    Answer Redeem(const Json& uid, const std::string& executeId) { return Redeem(uid, executeId, player); }
    // A match at THE BLOCK played to its end and finished with that result.
    Answer Finish(int score, int opponentScore, int threePointers) {
        // The order matters: StartMatch gives the ID that FinishMatch must name, and the clock has
        // to move between the two for the match to have run its time.
        const Answer started = Function("StartMatch", {{"TierID", kBlock}});
        const std::string matchId = Data(started)["MatchConfiguration"].value("MatchID", "");
        matchClock->AdvanceSeconds(kBlockSeconds);
        return Function("FinishMatch", FinishArgument(matchId, score, opponentScore, threePointers));
    }
    // Compared before and after refused calls, next to the record itself, to show that they left
    // the player's read-only data alone.
    uint32_t ReadOnlyVersion() { return testkit::ReadOnlyVersion(server->GetStore(), player.playFabId); }
};

TEST_F(AchievementFunctions, ANewAccountGetsOneAchievementPerDefinitionAtItsFirstTargetOnce) {
    const Json first = Stored();
    ASSERT_EQ(first["Achievements"].size(), 4u);
    EXPECT_EQ(first["CardPacks"], Json::array());
    std::set<std::string> uids;
    for (const Json& achievement : first["Achievements"]) {
        EXPECT_THAT(achievement["UID"].get<std::string>(),
                    testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
        // The set drops duplicates, so its size of 4 further down proves that the four UIDs differ
        // from each other.
        uids.insert(achievement["UID"].get<std::string>());
        EXPECT_EQ(achievement["Value"], 0);
        EXPECT_EQ(achievement["Finalized"], false);
    }
    EXPECT_EQ(uids.size(), 4u);
    EXPECT_EQ(Achievement("WinMatches")["RequestedValue"], 10);
    EXPECT_EQ(Achievement("ScorePoints")["SubType"], "ThreePointer");
    EXPECT_EQ(Achievement("WinInStadium", kBlock)["RequestedValue"], 5);
    // A later login keeps them as they are.
    SetProgress("WinMatches", 3, 10);
    // Taken with the progress at 3: a login that built the record anew would bring the 0 of a new
    // account back and differ from this copy.
    const Json progressed = Stored();
    Login(player);
    EXPECT_EQ(Stored(), progressed);
}

TEST_F(AchievementFunctions, AWonMatchCountsAWinAWinInItsStadiumAndItsThreesAndRepliesTheChangedOnes) {
    // A 30 to 20 win with four threes moves three of the four achievements: matches won by 1,
    // three-pointers by 4 and wins at THE BLOCK by 1.
    const Answer won = Finish(30, 20, 4);
    const Json changed = Data(won)["UpdateAchievements"]["Achievements"];
    // An ASSERT, since the lines below index the first three entries and would mean nothing on a
    // shorter list.
    ASSERT_EQ(changed.size(), 3u) << won.body;
    EXPECT_EQ(changed[0]["Type"], "WinMatches");
    EXPECT_EQ(changed[0]["Value"], 1);
    EXPECT_EQ(changed[1]["Type"], "ScorePoints");
    EXPECT_EQ(changed[1]["Value"], 4);
    EXPECT_EQ(changed[2]["Stadium"], kBlock);
    EXPECT_EQ(changed[2]["Value"], 1);
    EXPECT_FALSE(Data(won)["UpdateAchievements"].contains("CardPacks"));
    // The reply says what the store holds; HARBOR COURT's wins did not move.
    EXPECT_EQ(Achievement("WinMatches"), changed[0]);
    EXPECT_EQ(Achievement("WinInStadium", "stadium_harbor")["Value"], 0);

    // A loss counts only its threes; an abandoned match counts nothing at all, whatever the score it left.
    const Answer lost = Finish(9, 20, 2);
    const Json afterLoss = Data(lost)["UpdateAchievements"]["Achievements"];
    ASSERT_EQ(afterLoss.size(), 1u) << lost.body;
    // The value is a running total over matches: 4 threes from the win and 2 from the loss make 6.
    EXPECT_EQ(afterLoss[0]["Value"], 6);
    // Finish is not used here because the abort reason has to be replaced before the result is
    // sent.
    const Answer started = Function("StartMatch", {{"TierID", kBlock}});
    Json abandoned = FinishArgument(Data(started)["MatchConfiguration"]["MatchID"], 0, 0, 2);
    abandoned["TeamResult"]["abortReason"] = "GiveUp";
    matchClock->AdvanceSeconds(kBlockSeconds);
    const Answer given = Function("FinishMatch", abandoned);
    // The finish itself is accepted, so the missing "UpdateAchievements" comes from the match
    // being abandoned and not from a refused call.
    ASSERT_TRUE(Data(given).contains("MatchID")) << given.body;
    EXPECT_FALSE(Data(given).contains("UpdateAchievements"));
    // Had the two threes of the abandoned match counted, this would be 8.
    EXPECT_EQ(Achievement("ScorePoints")["Value"], 6);
    EXPECT_EQ(Achievement("WinMatches")["Value"], 1);
}

TEST_F(AchievementFunctions, ARedeemPaysTheStepsRewardAsAPackOncePerExecuteIdAndSetsTheNextTarget) {
    // 12 lies past the first target of 10 and short of the next one, 50, so exactly one step can
    // be redeemed.
    SetProgress("WinMatches", 12, 10);
    const Json uid = Achievement("WinMatches")["UID"];
    const Answer first = Redeem(uid, "redeem-1");
    const Json update = Data(first)["UpdateAchievements"];
    ASSERT_EQ(update["Achievements"].size(), 1u) << first.body;
    EXPECT_EQ(update["Achievements"][0]["UID"], uid);
    EXPECT_EQ(update["Achievements"][0]["RequestedValue"], 50);
    // Redeeming raises the target and spends no progress: the 12 wins stay and count on toward 50.
    EXPECT_EQ(update["Achievements"][0]["Value"], 12);
    ASSERT_EQ(update["CardPacks"].size(), 1u);
    const Json& pack = update["CardPacks"][0];
    EXPECT_EQ(pack["Type"], "AchievementCardPack");
    // Steps are numbered from 1, so the target of 10 is step 1.
    EXPECT_EQ(pack["StepIndex"], 1);
    EXPECT_EQ(pack["Content"], Json::parse(R"([{"Type":"Currency","Currency":"CN","Amount":100}])"));
    EXPECT_EQ(Stored()["CardPacks"], update["CardPacks"]);

    // Sent again, the call gets its first reply and grants nothing more.
    EXPECT_EQ(Redeem(uid, "redeem-1").body, first.body);
    EXPECT_EQ(Stored()["CardPacks"].size(), 1u);
    // Another call of the same step finds it redeemed.
    EXPECT_EQ(FunctionErrorCode(Redeem(uid, "redeem-2")), 1000);
    // Under a new ExecuteID the call is judged afresh: the target is 50 by now and 12 falls short
    // of it, so no second pack is added.
    EXPECT_EQ(Stored()["CardPacks"].size(), 1u);
}

TEST_F(AchievementFunctions, TheLastStepFinalizesTheAchievementAndEveryPackStaysWithTheAchievements) {
    // 510 is past both the third target, 100, and the last, 500, so two redeems in a row succeed
    // without a match between them.
    SetProgress("WinMatches", 510, 100);
    const Json uid = Achievement("WinMatches")["UID"];
    Redeem(uid, "gold");
    const Answer last = Redeem(uid, "epic");
    const Json update = Data(last)["UpdateAchievements"];
    EXPECT_EQ(update["Achievements"][0]["Finalized"], true) << last.body;
    // With no further step to move to, the target stays at the last one; "Finalized" is what tells
    // a finished achievement from one still waiting at 500.
    EXPECT_EQ(update["Achievements"][0]["RequestedValue"], 500);
    // The reply lists both unopened packs, the earlier one included, and not just the pack this
    // call added.
    ASSERT_EQ(update["CardPacks"].size(), 2u);
    EXPECT_EQ(update["CardPacks"][0]["StepIndex"], 3);
    EXPECT_EQ(update["CardPacks"][1]["StepIndex"], 4);
    EXPECT_EQ(update["CardPacks"][1]["Content"][0]["Amount"], 60);
    EXPECT_EQ(Achievement("WinMatches")["Finalized"], true);
    // A finalized achievement counts no more and redeems no more.
    EXPECT_EQ(FunctionErrorCode(Redeem(uid, "again")), 1000);
    // This win would raise the matches won if the achievement were still counting, so its UID must
    // be missing from the changed ones.
    const Json afterWin = Data(Finish(30, 20, 0));
    for (const Json& changed : afterWin["UpdateAchievements"]["Achievements"])
        EXPECT_NE(changed["UID"], uid);
}

TEST_F(AchievementFunctions, ARedeemedStepsPackOpensOncePayingItsPrizeAndLeavesTheAchievementsList) {
    SetProgress("WinMatches", 12, 10);
    const Json pack =
        Data(Redeem(Achievement("WinMatches")["UID"], "redeem"))["UpdateAchievements"]["CardPacks"][0];
    // Read after the redeem and before the opening, so the 100 CN found later can only come from
    // opening the pack.
    const int64_t coins = Balance("CN");
    // Left without an ExecuteID: the two calls below open the same pack and each adds an ID of its
    // own.
    const Json argument = {{"CardUID", pack["UID"]},
                           {"Type", pack["Type"]},
                           {"SubType", pack["SubType"]},
                           {"Bonus", false},
                           {"RepeatedItemIDs", Json::array()}};
    Json first = argument;
    first["ExecuteID"] = "open-1";
    const Answer opened = Function("CardPackRedeem", first);
    ASSERT_TRUE(Data(opened).is_object()) << opened.body;
    EXPECT_EQ(Balance("CN"), coins + 100);
    EXPECT_EQ(Stored()["CardPacks"], Json::array());
    // The reply shows the achievements without the pack, so that the game's list drops it too.
    EXPECT_EQ(Data(opened)["UserReadOnlyData"].dump().find(pack["UID"].get<std::string>()), std::string::npos)
        << opened.body;
    // Makes the check above meaningful: the pack's UID is missing from a reply that does carry the
    // achievements.
    EXPECT_NE(Data(opened)["UserReadOnlyData"].dump().find("Achievements"), std::string::npos) << opened.body;

    // Opened again under another call, it is no longer the player's.
    Json again = argument;
    // With a new ExecuteID the first reply is not repeated, so the refusal shows that the pack
    // itself is gone.
    again["ExecuteID"] = "open-2";
    EXPECT_EQ(FunctionErrorCode(Function("CardPackRedeem", again)), 1000);
    EXPECT_EQ(Balance("CN"), coins + 100);
}

TEST_F(AchievementFunctions, ARedeemOfAnotherPlayersAnUnknownOrAnUnreadyAchievementChangesNothing) {
    const Player other = SignIn("other-player");
    Login(other);
    SetProgress("WinMatches", 9, 10);
    Json othersRecord = Stored(other);
    // The other player's first achievement, matches won, now stands at 10 of 10. It is ready, so
    // only its owner can be the reason for refusing it to this player.
    othersRecord["Achievements"][0]["Value"] = 10;
    ASSERT_TRUE(
        testkit::SeedReadOnly(server->GetStore(), other.playFabId, "Achievements", othersRecord.dump()));
    const Json othersUid = othersRecord["Achievements"][0]["UID"];
    const Json before = Stored();
    // Read after all the seeding, so that any later change of the version would come from the
    // refused calls.
    const uint32_t version = ReadOnlyVersion();
    // In order: another player's ready achievement, the player's own at 9 of 10, an unknown UID,
    // an empty one, and a number where a string belongs.
    const Json refused[] = {othersUid, Achievement("WinMatches")["UID"], "no-such-achievement", "", 7};
    for (const Json& uid : refused) {
        // The UID is made part of the ExecuteID so that each call has its own and none is answered
        // with the reply to another.
        const Answer answer = Redeem(uid, "refused-" + uid.dump());
        EXPECT_EQ(FunctionErrorCode(answer), 1000) << uid << ": " << answer.body;
        EXPECT_FALSE(answer.json.contains("ResponseData")) << answer.body;
    }
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(ReadOnlyVersion(), version);
    // The other player's achievement is still his to redeem.
    EXPECT_EQ(Data(Redeem(othersUid, "his", other))["UpdateAchievements"]["CardPacks"].size(), 1u);
}

// Each row names a shipped file, an edit that breaks it in one place and the end of the expected
// start error. Indexes in the messages count from 0. A stadium named twice is reported at the
// later entry: [3] is changed to match [2], and [3] is named.
const testkit::BrokenBackendContent kBrokenContent[] = {
    {"title/Achievements.json", [](Json& a) { a["Achievements"][0]["Type"] = "WinTrophies"; },
     "Achievements.json: Achievements[0].Type: not a kind of achievement the back end counts"},
    {"title/Achievements.json", [](Json& a) { a["Achievements"][2]["Stadium"] = "stadium_moon"; },
     "Achievements.json: Achievements[2].Stadium: not a stadium of the title data's Stadiums"},
    {"title/Achievements.json",
     [](Json& a) {
         // Two equal targets are enough to be refused, as each must be strictly above the one
         // before.
         a["Achievements"][1]["Values"] = {10, 10};
     },
     "Achievements.json: Achievements[1].Values[1]: expected a target above the one before"},
    {"title/Achievements.json", [](Json& a) { a["Achievements"][0]["Rewards"][1]["Currency"] = "XX"; },
     "Achievements.json: Achievements[0].Rewards[1].Currency: not a currency of currencies.json"},
    {"title/Achievements.json", [](Json& a) { a["Rewards"] = Json::array(); },
     "Achievements.json: Achievements[2].Rewards: no reward for its steps"},
    {"title/Achievements.json", [](Json& a) { a["Achievements"][3]["Stadium"] = kBlock; },
     "Achievements.json: Achievements[3]: its type, sub-type and stadium named twice"},
};

class AchievementContentChecks : public testing::TestWithParam<testkit::BrokenBackendContent> {};

TEST_P(AchievementContentChecks, ABrokenFileStopsTheStartNamingTheFileAndTheField) {
    // Only the end of the error is compared, so the text before the file name may vary.
    EXPECT_THAT(testkit::StartErrorWith(GetParam()), testing::EndsWith(GetParam().problem));
}
INSTANTIATE_TEST_SUITE_P(Files, AchievementContentChecks, testing::ValuesIn(kBrokenContent),
                         testkit::CaseIndex());

}  // namespace
