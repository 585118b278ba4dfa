// The set-up of a slam-dunk attempt: when the prize variant and the dunks are drawn anew, how a stored
// set-up is replayed for the dunker at hand, and what is reported to the back end.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "account/AccountFixture.h"
#include "engine/core/Time.h"
#include "framework/GameEngineStorage.h"
#include "kit/LogCapture.h"
#include "match/Stick.h"
#include "match_screens/screens/SlamDunk.h"

namespace {

using courtrover::SlamDunk;
using courtrover::Stick;
using State = courtrover::Stick::AnimationState;
using engine::Json;
using engine::ScriptedAnswer;

// Each test starts signed in, with today already stored as the day of the last variant draw, so a
// redraw happens only for a reason the test itself sets up.
class SlamDunkSetUp : public accounttest::AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        SignIn();
        // The fixed seed makes the random draws repeat from run to run, so a failure can be
        // reproduced.
        engine::Random::InitState(7);
        dunker = &engine::SceneObject::Create("Dunker").AddComponent<Stick>();
        slamDunk = &engine::SceneObject::Create("SlamDunk").AddComponent<SlamDunk>();
        slamDunk->Init();
        transport->SetResponder([](const engine::HttpRequest&) { return ScriptedAnswer::Ok("{}"); });
        SameDay();
    }
    // Stamps today's day number on the stored variant; without it CreateSetup could take the
    // stored day for an old one and redraw where a test expects a replay.
    static void SameDay() {
        courtrover::GameEngineStorage::Instance()->plist.setInt(SlamDunk::kLastDayRandomPrizeIndexSet,
                                                                engine::Time::Now().Day());
    }
    // Writes straight into the set-up that CreateSetup reads. Tier 6 differs from the tier 1 that
    // a fresh draw reports, so the tier shows whether a set-up was replayed or drawn.
    void Store(int32_t prizeIndex, std::vector<int32_t> dunks) {
        auto& setup = slamDunk->GetSetup();
        setup.tier = 6;
        setup.prizeIndex = prizeIndex;
        setup.dunkAnimations = std::move(dunks);
    }
    // The "UpdateSlamDunkSetup" calls sent since the last look.
    std::vector<Json> SetupReports() {
        std::vector<Json> reports;
        // The index matters: Argument(i) looks up the payload of the same request whose address
        // was just matched.
        for (size_t i = 0; i < transport->Requests().size(); ++i)
            if (transport->Requests()[i].url.ends_with("/UpdateSlamDunkSetup"))
                reports.push_back(Argument(i)["Setup"]);
        // Cleared only after the loop, because Argument(i) still needs the list. The next look
        // then sees later calls only.
        transport->ClearRequests();
        return reports;
    }
    // Leaves out entry 0, the None placeholder, so a full list of six entries gives five dunks and
    // a list with the placeholder alone gives none.
    std::vector<int32_t> Drawn() const {
        std::vector<int32_t> dunks;
        for (size_t i = 1; i < slamDunk->dunkAnimations.size(); ++i)
            dunks.push_back(static_cast<int32_t>(slamDunk->dunkAnimations[i]));
        return dunks;
    }
    bool Performable(int32_t dunk) const {
        // The search starts at the second entry because the first holds no real dunk. The list
        // must therefore have at least one entry.
        return std::find(dunker->slamDunkAnims.begin() + 1, dunker->slamDunkAnims.end(),
                         static_cast<State>(dunk)) != dunker->slamDunkAnims.end();
    }

    Stick* dunker = nullptr;
    SlamDunk* slamDunk = nullptr;
};

TEST_F(SlamDunkSetUp, AnEmptyStoredListDrawsAndReportsANewSetUp) {
    slamDunk->CreateSetup(*dunker);
    ASSERT_EQ(slamDunk->dunkAnimations.size(), 6u);
    EXPECT_EQ(slamDunk->dunkAnimations[0], State::None);
    const std::vector<int32_t> dunks = Drawn();
    // A set drops duplicates, so five members mean that five different dunks were drawn.
    EXPECT_EQ(std::set<int32_t>(dunks.begin(), dunks.end()).size(), 5u);
    EXPECT_TRUE(std::all_of(dunks.begin(), dunks.end(), [&](int32_t d) { return Performable(d); }));
    EXPECT_EQ(slamDunk->dunkDifficulty,
              (std::vector<SlamDunk::SlamDunkDifficulty>{
                  SlamDunk::SlamDunkDifficulty::None, SlamDunk::SlamDunkDifficulty::Easy,
                  SlamDunk::SlamDunkDifficulty::Medium, SlamDunk::SlamDunkDifficulty::Hard,
                  SlamDunk::SlamDunkDifficulty::VeryHard, SlamDunk::SlamDunkDifficulty::Extreme}));
    ASSERT_GE(slamDunk->randomPrizeIndex, 0);
    ASSERT_LT(slamDunk->randomPrizeIndex, 4);
    // The report is looked for only after a few frames, which give the queued call time to go out.
    harness.StepFrames(3);
    const std::vector<Json> reports = SetupReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0],
              Json({{"tier", 1}, {"prizeIndex", slamDunk->randomPrizeIndex}, {"dunkAnimations", dunks}}));
    // The level id joins tier, variant, the None placeholder and the five dunk names with slashes:
    // variant 2 gives "1/2/None/" and then the names in drawn order.
    std::string levelID = "1/" + std::to_string(slamDunk->randomPrizeIndex) + "/None";
    for (int32_t dunk : dunks)
        levelID += "/" + std::string(Stick::AnimationStateName(static_cast<State>(dunk)));
    EXPECT_EQ(slamDunk->levelID, levelID);
    EXPECT_EQ(slamDunk->resultLastDunks, 0);
    EXPECT_EQ(slamDunk->uid.size(), 36u);
}

TEST_F(SlamDunkSetUp, AStoredSetUpIsReplayedWithoutTheDunksThisDunkerCannotDo) {
    const int32_t cannot = static_cast<int32_t>(State::DunkFromTheBack);
    // Guards the premise: if this dunker could do the dunk, leaving it out would prove nothing.
    ASSERT_FALSE(Performable(cannot));
    const std::vector<int32_t> stored{static_cast<int32_t>(State::DunkOverhead), cannot,
                                      static_cast<int32_t>(State::DunkTomahawk)};
    // Variant 7 lies outside the range 0 to 3, so the replay has to clamp it to 3.
    Store(7, stored);
    slamDunk->CreateSetup(*dunker);
    const std::vector<int32_t> dunks = Drawn();
    ASSERT_EQ(dunks.size(), 5u);
    EXPECT_EQ(dunks[0], stored[0]);
    // With the middle dunk dropped, the third stored one moves up to place 1, and places 2 to 4
    // are filled with new draws.
    EXPECT_EQ(dunks[1], stored[2]) << "the dunk he cannot do is left out";
    EXPECT_EQ(std::set<int32_t>(dunks.begin(), dunks.end()).size(), 5u) << "topped up with new dunks";
    EXPECT_EQ(slamDunk->randomPrizeIndex, 3) << "the stored variant, clamped";
    EXPECT_EQ(slamDunk->levelID.substr(0, 4), "6/3/") << "the stored tier";
    harness.StepFrames(3);
    EXPECT_TRUE(SetupReports().empty()) << "a replayed set-up is not reported";
}

TEST_F(SlamDunkSetUp, ANewDayOrATopPrizeDrawsAnotherVariantAndNewDunks) {
    struct Case {
        bool newDay, topPrize;
    };
    // Each pass has one reason to redraw. The first pass leaves today's day stored, so in the
    // second only the prize can cause it.
    for (const Case& one : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(one.newDay ? "new day" : "top prize");
        Store(2, {static_cast<int32_t>(State::DunkOverhead)});
        slamDunk->randomPrizeIndex = 2;
        if (one.newDay)
            courtrover::GameEngineStorage::Instance()->plist.setInt(SlamDunk::kLastDayRandomPrizeIndexSet, 0);
        slamDunk->gotPrize[1] = one.topPrize;
        slamDunk->CreateSetup(*dunker);
        // The old variant 2 is excluded from the draw, so a redraw that could land on the same
        // number would fail here from time to time.
        EXPECT_NE(slamDunk->randomPrizeIndex, 2);
        EXPECT_EQ(
            courtrover::GameEngineStorage::Instance()->plist.getInt(SlamDunk::kLastDayRandomPrizeIndexSet),
            engine::Time::Now().Day());
        harness.StepFrames(3);
        const std::vector<Json> reports = SetupReports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0]["prizeIndex"], slamDunk->randomPrizeIndex);
        EXPECT_FALSE(slamDunk->GotFirstPrize()) << "the set-up starts a new attempt";
    }
}

TEST_F(SlamDunkSetUp, ADunkerWithoutSlamDunksIsASceneDataError) {
    dunker->slamDunkAnims = {State::None};
    testkit::LogCapture log;
    EXPECT_FALSE(SlamDunk::CheckDunker(*dunker));
    EXPECT_TRUE(log.Contains("has no slam dunk"));
    // Five dunks are wanted and none is on offer, so the draw has to stop by itself and leave just
    // the placeholder.
    slamDunk->CreateSetup(*dunker);
    EXPECT_EQ(slamDunk->dunkAnimations.size(), 1u) << "nothing to draw from: the draw ends";

    // Two dunks for five sub-dunks: both are used, then they repeat.
    dunker->slamDunkAnims = {State::None, State::DunkTomahawk, State::DunkOverhead};
    EXPECT_TRUE(SlamDunk::CheckDunker(*dunker));
    // An empty list asks for a fresh draw, so nothing kept from the call above can be replayed.
    Store(0, {});
    slamDunk->CreateSetup(*dunker);
    const std::vector<int32_t> dunks = Drawn();
    ASSERT_EQ(dunks.size(), 5u);
    // Only the first two picks must differ; with two dunks for five places the other three are
    // bound to repeat.
    EXPECT_EQ(std::set<int32_t>(dunks.begin(), dunks.begin() + 2).size(), 2u);
}

TEST_F(SlamDunkSetUp, AJudgedFirstSubDunkPaysTheAttemptAndAwaitsItsRecord) {
    // One free attempt and no golden one, so a single payment brings the free balance to exactly
    // 0.
    account->userProfile.userVirtualCurrency = {{"SD", 1}, {"GD", 0}};
    transport->SetResponder([](const engine::HttpRequest&) {
        return ScriptedAnswer::Ok(R"({"Attempt":{"UID":"server-9","Golden":false}})");
    });
    slamDunk->CreateSetup(*dunker);
    slamDunk->UpdateSlamDunkSetup(true);
    // Checked before any frame is stepped, so the lower count cannot come from the back end's
    // answer.
    EXPECT_EQ(slamDunk->attemptsSD(), 0) << "paid at once";
    EXPECT_FALSE(slamDunk->slamDunkAttemptReceived);
    ASSERT_TRUE(harness.StepUntil([&] { return slamDunk->slamDunkAttemptReceived; }, 100));
    ASSERT_TRUE(slamDunk->slamDunkAttempt);
    EXPECT_EQ(slamDunk->slamDunkAttempt->UID, "server-9");
    EXPECT_TRUE(slamDunk->updateUserDataDone);
    EXPECT_FALSE(slamDunk->SwitchedToGold());
    account->userProfile.userVirtualCurrency = {{"SD", 0}, {"GD", 2}};
    // Cleared by hand so that a true result has to come from the new balances and not from a
    // switch made earlier.
    slamDunk->switchedToGold = false;
    EXPECT_TRUE(slamDunk->SwitchedToGold()) << "no free attempt left, golden ones owned";
}

}  // namespace
