// Hoop packs against a running back end with its store clock driven by hand: a pack of each hoop type for the
// player's rank, an opened pack replaced at its end on the back end's clock and not before, whatever time the
// client sends, hoops counted from finished matches no further than their scores hold, and the test-only
// completion refused to other players.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "EconomyFixture.h"
#include "backend/Clock.h"
#include "backend/Statistics.h"
#include "kit/CaseNames.h"
#include "kit/StoredReadOnly.h"

using backendtest::Answer;
using backendtest::Json;
namespace backend = courtrover::backend;

namespace {

// The shipped hoops required from rank 1 and from rank 10, by hoop type: any score, two-pointers,
// three-pointers, dunks. A pack lasts a day.
constexpr std::array<int, 4> kHoopsFromRank1 = {25, 15, 10, 8};
constexpr std::array<int, 4> kHoopsFromRank10 = {60, 15, 10, 8};
constexpr int64_t kDayMs = 86400LL * 1000;
// A client clock a year ahead: the back end reads none of it.
constexpr const char* kClientTime = "2027-01-01T00:00:00Z";

class HoopPackFunctions : public backendtest::EconomyFixture {
protected:
    // The shipped title data offers hoop packs from rank 3; these tests play players of every rank.
    std::vector<backendtest::ContentEdit> ContentEdits() override {
        return {{"title/HoopPack.json", "/MinRank", "0"}};
    }
    backend::BackendOptions Options() override {
        backend::BackendOptions options = EconomyFixture::Options();
        // Every match counts as played out when it finishes.
        options.unattendedClients = true;
        return options;
    }
    Answer Ensure() { return Function("EnsureHoopPack", {{"ClientServerTimeUTC", kClientTime}}); }
    static Json Pushed(const Answer& answer) {
        const Json data = Data(answer);
        return data.is_object() && data.contains("UpdateHoopPacks") ? data["UpdateHoopPacks"]["CardPacks"]
                                                                    : Json();
    }
    Json Held() { return testkit::StoredReadOnly(server->GetStore(), player.playFabId, "HoopPack"); }
    void Hold(const Json& record) {
        ASSERT_TRUE(testkit::SeedReadOnly(server->GetStore(), player.playFabId, "HoopPack", record.dump()));
    }
    // The held pack of the hoop type.
    Json OfType(int type) {
        const Json held = Held();
        for (const Json& pack : held["CardPacks"])
            if (pack["HoopType"] == type) return pack;
        return Json();
    }
    void Change(int type, const char* key, const Json& value) {
        Json held = Held();
        for (Json& pack : held["CardPacks"])
            if (pack["HoopType"] == type) pack[key] = value;
        Hold(held);
    }
    // A match of THE BLOCK started and finished with the team's result against an opponent's 0.
    Answer Finish(const Json& teamResult) {
        const Answer start = Function("StartMatch", {{"TierID", "stadium_block"}});
        const std::string matchId = Data(start)["MatchConfiguration"].value("MatchID", "");
        return Function("FinishMatch",
                        {{"MatchID", matchId}, {"TeamResult", teamResult}, {"ScoreOpponent", 0}});
    }
    uint32_t ReadOnlyVersion() { return testkit::ReadOnlyVersion(server->GetStore(), player.playFabId); }
};

TEST_F(HoopPackFunctions, APlayerGetsAPackOfEachHoopTypeForHisRankEndingADayFromNow) {
    for (const auto& [xp, hoops, rank] :
         {std::tuple{0, kHoopsFromRank1, 1}, std::tuple{2800, kHoopsFromRank10, 10}}) {
        Hold(Json::object());
        SetXp(xp);
        const Answer answer = Ensure();
        const Json pushed = Pushed(answer);
        ASSERT_EQ(pushed.size(), 4u) << answer.body;
        std::set<std::string> uids;
        for (int type = 0; type < 4; ++type) {
            const Json& pack = pushed[type];
            EXPECT_EQ(pack["HoopType"], type);
            EXPECT_EQ(pack["HoopsRequired"], hoops[type]) << "rank " << rank;
            EXPECT_EQ(pack["PlayerRank"], rank);
            EXPECT_EQ(pack["HoopsShot"], 0);
            EXPECT_EQ(pack["Redeemed"], false);
            EXPECT_EQ(pack["Type"], "HoopPack");
            EXPECT_EQ(pack["SubType"], "Hoop");
            EXPECT_EQ(pack["EndTime"], backend::FormatUtc(clock->NowMilliseconds() + kDayMs));
            uids.insert(pack["UID"].get<std::string>());
        }
        EXPECT_EQ(uids.size(), 4u);
        EXPECT_EQ(Held()["CardPacks"], pushed);
        // The whole record follows as read-only data, for a client that forgot its own.
        EXPECT_EQ(
            Json::parse(Data(answer)["UserReadOnlyData"]["Data"]["HoopPack"]["Value"].get<std::string>()),
            Held());
    }
}

TEST_F(HoopPackFunctions, AnOpenedPackIsReplacedAtItsEndTimeOnTheBackEndsClockNotBefore) {
    ASSERT_EQ(Pushed(Ensure()).size(), 4u);
    const Json first = Held();
    // The any-score pack's hoops shot, and the pack opened.
    MakeTestUser();
    ASSERT_EQ(Pushed(Function("HoopPackSimulateComplete", {{"HoopType", 0}}))[0]["HoopsShot"], 25);
    const Answer redeemed = Function("CardPackRedeem", {{"CardUID", first["CardPacks"][0]["UID"]}});
    ASSERT_FALSE(redeemed.json.contains("Error")) << redeemed.body;
    const Json opened = Held();
    ASSERT_EQ(opened["CardPacks"][0]["Redeemed"], true);

    // A second before its end, whatever the client's clock says, the opened pack stays.
    clock->AdvanceSeconds(86399);
    // A day on, the player signs in again.
    player = SignIn("economy-player");
    const uint32_t version = ReadOnlyVersion();
    EXPECT_EQ(Pushed(Ensure()), opened["CardPacks"]);
    EXPECT_EQ(ReadOnlyVersion(), version);

    // At its end it is replaced; the unopened packs stay past theirs, to be finished.
    clock->AdvanceSeconds(1);
    const Json pushed = Pushed(Ensure());
    ASSERT_EQ(pushed.size(), 4u);
    EXPECT_NE(pushed[0]["UID"], first["CardPacks"][0]["UID"]);
    EXPECT_EQ(pushed[0]["Redeemed"], false);
    EXPECT_EQ(pushed[0]["EndTime"], backend::FormatUtc(clock->NowMilliseconds() + kDayMs));
    for (int type = 1; type < 4; ++type)
        EXPECT_EQ(pushed[type], first["CardPacks"][type]);
    EXPECT_EQ(Held()["CardPacks"], pushed);
}

TEST_F(HoopPackFunctions, SimulatedCompletionAnswersTestUsersOnly) {
    ASSERT_EQ(Pushed(Ensure()).size(), 4u);
    const Json before = Held();
    const Answer refused = Function("HoopPackSimulateComplete", {{"HoopType", "Pointer3"}});
    EXPECT_NE(FunctionErrorCode(refused) + static_cast<int>(refused.json.contains("Error")), 0)
        << refused.body;
    EXPECT_FALSE(refused.json.contains("ResponseData")) << refused.body;
    EXPECT_EQ(Held(), before);

    MakeTestUser();
    // By name or by number, as the client's record may write it.
    EXPECT_EQ(Pushed(Function("HoopPackSimulateComplete", {{"HoopType", "Pointer3"}}))[0]["HoopsShot"], 10);
    EXPECT_EQ(Pushed(Function("HoopPackSimulateComplete", {{"HoopType", 3}}))[0]["HoopsShot"], 8);
    EXPECT_EQ(OfType(2)["HoopsShot"], 10);
    EXPECT_EQ(OfType(3)["HoopsShot"], 8);
    const Json completed = Held();
    for (const Json& type : {Json("Pointer4"), Json(4), Json()}) {
        const Answer answer = Function("HoopPackSimulateComplete", {{"HoopType", type}});
        EXPECT_EQ(FunctionErrorCode(answer), 1000) << answer.body;
    }
    EXPECT_EQ(Held(), completed);
}

// ---- hoops from finished matches ----

struct ShotsCase {
    const char* name;
    int score;
    Json counts;
    bool aborted;
    // Hoops counted by type: any score, two-pointers, three-pointers, dunks.
    std::array<int, 4> hoops;
};

const ShotsCase kShots[] = {
    // 3 threes, 5 twos (2 of them dunks) and 2 free throws make 21; at 20 one free throw is past the score.
    {"AllTheScoreHolds",
     20,
     {{"FieldGoalCount", 8}, {"ThreePointerCount", 3}, {"FreeThrowCount", 2}, {"DunkCount", 2}},
     false,
     {9, 5, 3, 2}},
    // Six points hold the two threes and nothing more, however many dunks are claimed.
    {"ShotsBeyondTheScore",
     6,
     {{"FieldGoalCount", 10}, {"ThreePointerCount", 2}, {"FreeThrowCount", 4}, {"DunkCount", 5}},
     false,
     {2, 0, 2, 0}},
    // Dunks are two-pointers: no more of them than there are two-pointers.
    {"DunksBeyondTheTwoPointers",
     30,
     {{"FieldGoalCount", 4}, {"ThreePointerCount", 0}, {"FreeThrowCount", 0}, {"DunkCount", 9}},
     false,
     {4, 4, 0, 4}},
    {"NoCounts", 10, Json::object(), false, {0, 0, 0, 0}},
    {"AbortedMatch", 12, {{"FieldGoalCount", 6}, {"DunkCount", 6}}, true, {0, 0, 0, 0}},
};

class HoopsFromMatches : public HoopPackFunctions, public testing::WithParamInterface<ShotsCase> {};

TEST_P(HoopsFromMatches, CountNoFurtherThanTheAcceptedScoreHolds) {
    const ShotsCase& shots = GetParam();
    ASSERT_EQ(Pushed(Ensure()).size(), 4u);
    Json teamResult = shots.counts;
    teamResult["Score"] = shots.score;
    teamResult["abortReason"] = shots.aborted ? "GiveUp" : "None";
    const Answer answer = Finish(teamResult);
    ASSERT_TRUE(Data(answer).contains("MatchID")) << answer.body;
    const Json pushed = Pushed(answer);
    for (int type = 0; type < 4; ++type) {
        EXPECT_EQ(OfType(type)["HoopsShot"], shots.hoops[type]) << "hoop type " << type;
        // Only the packs that gained hoops are pushed, as they now are.
        bool wasPushed = false;
        for (const Json& pack : pushed.is_array() ? pushed : Json::array())
            if (pack["HoopType"] == type) wasPushed = pack == OfType(type);
        EXPECT_EQ(wasPushed, shots.hoops[type] > 0) << "hoop type " << type << ": " << answer.body;
    }
}
INSTANTIATE_TEST_SUITE_P(Table, HoopsFromMatches, testing::ValuesIn(kShots), testkit::CaseName());

TEST_F(HoopPackFunctions, AnOpenedPackGainsNoHoopsAndACountOfTheWrongTypeRefusesTheFinish) {
    ASSERT_EQ(Pushed(Ensure()).size(), 4u);
    Change(1, "Redeemed", true);
    Change(1, "HoopsShot", 15);
    const Json before = Held();
    const Answer refused = Finish({{"Score", 4}, {"FieldGoalCount", "2"}, {"abortReason", 0}});
    EXPECT_EQ(FunctionErrorCode(refused), 1000) << refused.body;
    EXPECT_TRUE(refused.json["Error"]["PlayFabError"]["ErrorDetails"].contains("TeamResult.FieldGoalCount"));
    EXPECT_EQ(Held(), before);

    ASSERT_TRUE(Data(Finish({{"Score", 4}, {"FieldGoalCount", 2}, {"abortReason", 0}})).contains("MatchID"));
    EXPECT_EQ(OfType(0)["HoopsShot"], 2);
    EXPECT_EQ(OfType(1)["HoopsShot"], 15);
}

// ---- who hoop packs are for ----

struct EligibilityCase {
    const char* name;
    // A change to the shipped title data's "HoopPack" (offered from rank 3), or none.
    const char* path;
    const char* value;
    int xp;
    // Empty: the player is offered hoop packs; else what the refusal says.
    const char* refusal;
};

// XP 240 is rank 2, 420 rank 3.
const EligibilityCase kEligibility[] = {
    {"BelowTheLeastRank", nullptr, nullptr, 240, "begins at rank 3 (the player is at rank 2)"},
    {"AtTheLeastRank", nullptr, nullptr, 420, ""},
    {"SwitchedOff", "/Disabled", "true", 420, "switched off"},
    {"AboveTheMostRank", "/MaxRank", "2", 420, "ends at rank 2 (the player is at rank 3)"},
    {"ForOtherAccountsOnly", "/TestUsers", R"(["someone-else"])", 420, "listed accounts only"},
};

class HoopPackEligibility : public HoopPackFunctions, public testing::WithParamInterface<EligibilityCase> {
protected:
    std::vector<backendtest::ContentEdit> ContentEdits() override {
        if (!GetParam().path) return {};
        return {{"title/HoopPack.json", GetParam().path, GetParam().value}};
    }
};

TEST_P(HoopPackEligibility, DecidesWhetherPacksAreGivenAndFedOnTheBackEnd) {
    const EligibilityCase& c = GetParam();
    const bool admitted = std::string(c.refusal).empty();
    SetXp(c.xp);
    // A pack held from before, as content that offered it then would have left it.
    Hold({{"CardPacks",
           {{{"UID", "held-score"},
             {"Type", "HoopPack"},
             {"HoopType", 0},
             {"HoopsRequired", 25},
             {"HoopsShot", 0},
             {"Redeemed", false}}}}});
    const Json before = Held();

    const Answer finished = Finish({{"Score", 4}, {"FieldGoalCount", 2}, {"abortReason", "None"}});
    ASSERT_TRUE(Data(finished).contains("MatchID")) << "the match is paid whatever: " << finished.body;
    EXPECT_EQ(Data(finished).contains("UpdateHoopPacks"), admitted) << finished.body;
    EXPECT_EQ(OfType(0)["HoopsShot"], admitted ? 2 : 0);

    SetXp(c.xp);
    const uint32_t version = ReadOnlyVersion();
    const Json held = Held();
    const Answer ensured = Ensure();
    if (admitted) {
        EXPECT_EQ(Pushed(ensured).size(), 4u) << ensured.body;
        return;
    }
    EXPECT_EQ(FunctionErrorCode(ensured), 1000) << ensured.body;
    EXPECT_NE(ensured.json["Error"].dump().find(c.refusal), std::string::npos) << ensured.body;
    EXPECT_FALSE(ensured.json.contains("ResponseData"));
    EXPECT_EQ(Held(), held);
    EXPECT_EQ(Held(), before);
    EXPECT_EQ(ReadOnlyVersion(), version);
}
INSTANTIATE_TEST_SUITE_P(Table, HoopPackEligibility, testing::ValuesIn(kEligibility), testkit::CaseName());

}  // namespace
