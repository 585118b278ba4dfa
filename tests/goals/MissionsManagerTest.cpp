// The missions as the back end sends them: what a push or a login changes, the banners and completions a
// mission's advance reports, the answers the screens read, and the missions' server calls as sent.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "competition/SeasonsFixture.h"
#include "goals/GoalsFixture.h"

namespace goalstest {
namespace {

using courtrover::MissionCardPack;
using courtrover::MissionsPackType;

// State reaches the manager in two ways. Login delivers a whole record that replaces what is held,
// while Push delivers changes that are merged into it. What the manager reports is read from the
// banner's queue, `completed`, `updates` and the other records of the base fixture.
class Missions : public GoalsFixture {
protected:
    // Leaving out the points sends 0, which a push treats as "no change" and not as a new total.
    void Push(const std::vector<Mission>& list, int32_t points = 0) {
        MissionsUserData update;
        update.Missions = list;
        update.MissionPoints = points;
        missions->UpdateMissions(update);
    }
    const Mission& Held(size_t index) { return missions->Missions()->at(index); }
};

// A push as the table of merges gives it: the held missions, what is pushed, what is held afterwards and
// what the advance reported.
struct MergeCase {
    const char* name;
    std::vector<Mission> held;
    int32_t heldPoints;
    std::vector<Mission> pushed;
    // 0 keeps the held points and a higher number replaces them: 40 held and 0 pushed stays 40, 60
    // held and 100 pushed becomes 100.
    int32_t pushedPoints;
    std::vector<std::string> heldAfter;  // UID value/requested
    int32_t pointsAfter;
    std::vector<std::string> banners;  // prev→value/requested
    std::vector<std::string> completed;
    // How many updates the push raises. A push that names a mission raises one even if no value
    // changed; a push with neither missions nor points raises none.
    int events;
};

// Writes a mission as one short text, such as "A 3/5", so a failed comparison shows the mission
// and its count at a glance.
std::string Show(const Mission& m) {
    return m.UID + " " + std::to_string(m.Value) + "/" + std::to_string(m.RequestedValue);
}

// The held count and the banner's count can differ. With 8 of 10 held and 12 pushed, the mission
// is held as 10/10, the banner shows 8->12/10 and "A" is reported as completed. A pushed mission
// that is not held is dropped without a banner.
const MergeCase kMerges[] = {
    {"AdvanceToTheGoalCompletesWithOneBanner",
     {MakeMission("A", 3, 5)},
     40,
     {MakeMission("A", 5, 5)},
     0,
     {"A 5/5"},
     40,
     {"3->5/5"},
     {"A"},
     1},
    {"AnUnchangedValueReportsNothing",
     {MakeMission("A", 3, 5)},
     40,
     {MakeMission("A", 3, 5)},
     0,
     {"A 3/5"},
     40,
     {},
     {},
     1},
    {"PastTheGoalIsHeldAtTheGoalWhileTheBannerShowsTheCount",
     {MakeMission("A", 8, 10)},
     0,
     {MakeMission("A", 12, 10)},
     0,
     {"A 10/10"},
     0,
     {"8->12/10"},
     {"A"},
     1},
    {"AnUnknownMissionIsNotAdded",
     {MakeMission("A", 1, 5)},
     10,
     {MakeMission("Z", 4, 5)},
     0,
     {"A 1/5"},
     10,
     {},
     {},
     1},
    {"NoPointsAndNoMissionRaisesNothingAndKeepsThePoints",
     {MakeMission("A", 1, 5)},
     60,
     {},
     0,
     {"A 1/5"},
     60,
     {},
     {},
     0},
    {"PointsAboveZeroReplaceTheHeldOnes", {MakeMission("A", 1, 5)}, 60, {}, 100, {"A 1/5"}, 100, {}, {}, 1},
    {"AnAdvanceShortOfTheGoalQueuesABannerAndCompletesNothing",
     {MakeMission("A", 1, 5), MakeMission("B", 0, 2)},
     0,
     {MakeMission("B", 1, 2)},
     0,
     {"A 1/5", "B 1/2"},
     0,
     {"0->1/2"},
     {},
     1},
};

TEST_F(Missions, APushMergesAsTheTableSays) {
    for (const MergeCase& c : kMerges) {
        SCOPED_TRACE(c.name);
        // Clears the state of the case before. Otherwise this login would advance its missions
        // against the old ones and could report banners of its own.
        missions->Reset();
        Login(c.held, c.heldPoints);
        // The banner and the counters are made fresh after the login, so everything read below
        // comes from the push alone.
        MakeBanner();
        completed.clear();
        updates = 0;
        Push(c.pushed, c.pushedPoints);
        std::vector<std::string> held;
        for (const Mission& m : *missions->Missions())
            held.push_back(Show(m));
        EXPECT_EQ(held, c.heldAfter);
        EXPECT_EQ(missions->MissionPoints(), c.pointsAfter);
        std::vector<std::string> banners;
        for (const auto& r : banner->reminders)
            banners.push_back(std::to_string(r.PrevValue) + "->" + std::to_string(r.Value) + "/" +
                              std::to_string(r.RequestedValue));
        EXPECT_EQ(banners, c.banners);
        EXPECT_EQ(completed, c.completed);
        EXPECT_EQ(updates, c.events);
    }
}

// The banner's text is the finished wording, and the mission itself remembers the value it had
// before the push, here 3.
TEST_F(Missions, TheBannerCarriesTheTranslatedDescriptionAndThePreviousValueIsKept) {
    MakeBanner();
    Login({MakeMission("A", 3, 5)});
    Push({MakeMission("A", 5, 5)});
    EXPECT_EQ(Held(0).PrevValue, 3);
    ASSERT_EQ(banner->reminders.size(), 1u);
    EXPECT_EQ(banner->reminders[0].Description, "WIN 5 MATCHES");
    EXPECT_TRUE(banner->Owner().ActiveSelf()) << "a queued banner shows";
}

// The two pushes go 3 to 4 and 4 to 5. The first finds no banner to show in, the second finds one
// but the title data forbids it. In both cases the mission still advances.
TEST_F(Missions, NoBannerWithoutAMenuOrWhenTheTitleDataTurnsThemOff) {
    Login({MakeMission("A", 3, 5)});
    Push({MakeMission("A", 4, 5)});
    EXPECT_EQ(Held(0).PrevValue, 3) << "the advance is still taken";
    MakeBanner();
    SetMissionsTitleData(R"({"ProgressReminderEnabled":false})");
    Push({MakeMission("A", 5, 5)});
    EXPECT_TRUE(banner->reminders.empty());
    EXPECT_EQ(completed, std::vector<std::string>{"A"}) << "completion is reported all the same";
}

// The second login advances B from 0 to 1 and so completes it with one banner. A is missing from
// the new record and is dropped; C is new and is held without a banner. The points fall from 20 to
// 10, which a push could not do.
TEST_F(Missions, ALoginAdvancesAgainstTheHeldStateThenReplacesItWhole) {
    MakeBanner();
    Login({MakeMission("A", 1, 5), MakeMission("B", 0, 1)}, 20);
    // The first login raises an update too, which must not be counted with the second one's.
    updates = 0;
    Login({MakeMission("B", 1, 1), MakeMission("C", 0, 3)}, 10);
    ASSERT_EQ(missions->Missions()->size(), 2u);
    EXPECT_EQ(Show(Held(0)), "B 1/1");
    EXPECT_EQ(Show(Held(1)), "C 0/3") << "a login's record is taken whole, new missions included";
    EXPECT_EQ(missions->MissionPoints(), 10) << "and its points, even lower ones";
    EXPECT_EQ(completed, std::vector<std::string>{"B"});
    EXPECT_EQ(banner->reminders.size(), 1u);
    EXPECT_EQ(updates, 1);

    missions->OnUserDataReceived(std::nullopt, MissionsManager::UserDataTexts{{"Missions", "null"}});
    EXPECT_EQ(missions->Missions()->size(), 2u) << "a null record keeps what was held";
    EXPECT_EQ(updates, 1);
}

// A push only merges into a held record and does not create one, so the mission and its 90 points
// are both ignored.
TEST_F(Missions, APushBeforeAnyLoginHoldsNothing) {
    Push({MakeMission("A", 1, 5)}, 90);
    EXPECT_FALSE(missions->userConfiguration);
    EXPECT_EQ(missions->MissionPoints(), 0);
}

// The pack can be redeemed once the points reach the price: 199 of 200 is not enough, 200 is. An
// unknown or empty kind has a price of 0, so 0 points are enough for it.
TEST_F(Missions, TheMasterPackCostsWhatItsKindCosts) {
    struct Case {
        const char* subType;
        int32_t points;
        int32_t required;
        bool redeemable;
    };
    for (const Case& c :
         {Case{"Basic", 199, 200, false}, Case{"Basic", 200, 200, true}, Case{"Premium", 300, 500, false},
          Case{"Unknown", 0, 0, true}, Case{"", 0, 0, true}}) {
        SCOPED_TRACE(c.subType);
        Login({MakeMission("A", 0, 1)}, c.points);
        missions->userConfiguration->MasterPack->SubType = c.subType;
        EXPECT_EQ(missions->GetRequiredMissionPoints(), c.required);
        EXPECT_EQ(missions->IsMasterPackRedeemable(), c.redeemable);
    }
    // With no record the price is 0 as well, yet the pack is refused. The lack of a record
    // therefore has to be tested apart from comparing the points, since 0 would reach a price of
    // 0.
    missions->Reset();
    EXPECT_FALSE(missions->IsMasterPackRedeemable());
    EXPECT_EQ(missions->GetRequiredMissionPoints(), 0);
}

// For a mission's pack only the kind "Basic" gives the plain look; "Gold" and a kind that was
// never set both give the legendary one. A card pack that is not a mission's pack gets the plain
// look.
TEST_F(Missions, PacksOpenWithTheLookOfTheirKind) {
    MissionCardPack basic;
    basic.SubTypeIntern = "Basic";
    MissionCardPack premium;
    premium.SubTypeIntern = "Gold";
    const MissionCardPack absent;
    const courtrover::CardPack plain;
    EXPECT_EQ(MissionsManager::GetPackTypeForPackOpen(basic), "Mission");
    EXPECT_EQ(MissionsManager::GetPackTypeForPackOpen(premium), "MissionLegendary");
    EXPECT_EQ(MissionsManager::GetPackTypeForPackOpen(absent), "MissionLegendary");
    EXPECT_EQ(MissionsManager::GetPackTypeForPackOpen(plain), "Mission");
}

TEST_F(Missions, HeldPacksAreSortedByKindAndARedeemedOneLeaves) {
    Login({MakeMission("A", 0, 1)});
    MissionCardPack master;
    master.UID = "M";
    master.IsMaster = true;
    MissionCardPack prize;
    prize.UID = "P";
    // The prize is listed before the master pack, so the queries have to go by IsMaster and not by
    // position.
    missions->userConfiguration->CardPacks = {prize, master};
    EXPECT_EQ(missions->GetCardPacks(MissionsPackType::Master).size(), 1u);
    EXPECT_EQ(missions->GetCardPacks(MissionsPackType::Mission).at(0).UID, "P");
    EXPECT_EQ(missions->GetCardPacks(MissionsPackType::All).size(), 2u);
    // The redemption is announced through the account with nothing but the pack's UID. The manager
    // has to hear it and remove that pack while leaving the master pack in place.
    courtrover::PlayerAccount::OnCardsRedeemed("P");
    EXPECT_FALSE(missions->HasCardPacks(MissionsPackType::Mission));
    EXPECT_TRUE(missions->HasCardPacks(MissionsPackType::Master));
}

// Walks through the reasons for a refresh one at a time: nothing held, a mission whose season is
// over, and the renewal time reached.
TEST_F(Missions, ARefreshIsNeededWithoutStateAtTheRenewalOrForAMissionOfAnEndedSeason) {
    EXPECT_TRUE(missions->NeedRefresh());
    // -1 stands for "no renewal known", because nothing has been received yet.
    EXPECT_EQ(missions->RefreshTimeRemaining(), -1);
    // The extra half second leaves room for rounding: 90.5 seconds are reported as 90 whole ones.
    const engine::DateTime renewal = account->serverTimeUTC().AddSeconds(90.5);
    Login({MakeMission("A", 0, 1)}, 0, renewal.ToString("yyyy-MM-ddTHH:mm:ss.fffZ"));
    EXPECT_FALSE(missions->NeedRefresh());
    EXPECT_EQ(missions->RefreshTimeRemaining(), 90);

    seasonstest::Configure({seasonstest::SeasonAt("S2", -1, 24)});
    seasonstest::Join("S2");
    missions->userConfiguration->Missions->at(0).Season = "S2";
    EXPECT_FALSE(missions->NeedRefresh()) << "its season still runs";
    missions->userConfiguration->Missions->at(0).Season = "S1";
    EXPECT_TRUE(missions->NeedRefresh()) << "its season ended, before the renewal";
    // Removes the season as a reason, so that the refresh needed below can come only from the
    // time.
    missions->userConfiguration->Missions->at(0).Season.reset();

    // 91 seconds are just past the renewal at 90.5.
    harness.Advance(91);
    EXPECT_TRUE(missions->NeedRefresh());
    EXPECT_LE(missions->RefreshTimeRemaining(), 0);
}

// The return value tells whether a call was started, and the callback tells how it ended. A call
// refused while another is in flight returns false and never reaches its callback.
TEST_F(Missions, ARefreshInFlightRefusesASecondAndAMasterPackRedemption) {
    Answer("MissionsRefresh", ServiceError(1000, "InvalidParams", "refused"));
    std::vector<bool> done;
    EXPECT_TRUE(missions->RefreshMissions([&](bool ok) { done.push_back(ok); }));
    EXPECT_TRUE(missions->isUpdating);
    EXPECT_FALSE(missions->RefreshMissions([&](bool ok) { done.push_back(ok); }));
    EXPECT_FALSE(missions->RedeemMasterPack([&](bool ok) { done.push_back(ok); }));
    ASSERT_TRUE(harness.StepUntil([&] { return !done.empty(); }, 600));
    // Runs a few more frames to give a late callback from the refused calls a chance to show up
    // before `done` is compared.
    harness.StepFrames(5);
    EXPECT_EQ(done, std::vector<bool>{false});
    EXPECT_FALSE(missions->isUpdating);
    EXPECT_EQ(BodiesSentTo("MissionsRedeemMasterPack").size(), 0u);
    EXPECT_EQ(BodiesSentTo("MissionsRefresh").size(), 1u);
    // The failed refresh must have released the manager, so a second one, now answered well, is
    // started and sent.
    Answer("MissionsRefresh", Reply(engine::Json::object()));
    EXPECT_TRUE(missions->RefreshMissions([&](bool ok) { done.push_back(ok); }));
    ASSERT_TRUE(harness.StepUntil([&] { return done.size() == 2; }, 600));
    EXPECT_TRUE(done[1]);
    EXPECT_EQ(BodiesSentTo("MissionsRefresh").size(), 2u);
}

// Four calls for the same mission, all started before a frame is run. The replace is sent twice,
// and "IsGetNow" is the only thing that sets the two requests apart.
TEST_F(Missions, TheMissionCallsSendTheMissionAndItsKindOfReplace) {
    Mission mission = MakeMission("M-7", 5, 5, 40);
    mission.SeasonPoints = 15;
    for (const char* name : {"MissionsRedeem", "MissionsReplace", "MissionsSimulateComplete"})
        Answer(name, Reply(engine::Json::object()));
    std::vector<bool> done;
    const auto record = [&](bool ok) { done.push_back(ok); };
    missions->RedeemMission(mission, record);
    missions->ReplaceMission(mission, true, record, {});
    missions->ReplaceMission(mission, false, record, {});
    missions->SimulateMissionComplete(mission, record);
    // Waits until all four callbacks have run, so the lists below are complete.
    ASSERT_TRUE(harness.StepUntil([&] { return done.size() == 4; }, 600));
    // The beginning of the request is compared as text, so the order of the keys counts as well as
    // their values.
    EXPECT_EQ(Callers("MissionsRedeem"),
              std::vector<std::string>{std::string(kHead) +
                                       R"(MissionsRedeem","FunctionArgument":{"MissionUID":"M-7",)"});
    EXPECT_EQ(Callers("MissionsReplace"),
              (std::vector<std::string>{
                  std::string(kHead) +
                      R"(MissionsReplace","FunctionArgument":{"MissionUID":"M-7","IsGetNow":true,)",
                  std::string(kHead) +
                      R"(MissionsReplace","FunctionArgument":{"MissionUID":"M-7","IsGetNow":false,)"}));
    EXPECT_EQ(Callers("MissionsSimulateComplete").size(), 1u);
    // Only the redeemed mission is reported as claimed, and its 15 season points are passed on
    // once. Replacing and simulating report neither.
    EXPECT_EQ(claimed, std::vector<std::string>{"M-7"});
    EXPECT_EQ(seasonPoints, std::vector<std::string>{"mission:15"});
}

// The service refuses the replacement with a price of 150 while the account holds 100, so 50 is
// reported as missing. The refusal goes to the second callback only.
TEST_F(Missions, AReplaceShortOfThePriceReportsWhatIsMissingAndNotDone) {
    account->userProfile.userVirtualCurrency = engine::OrderedMap<std::string, int32_t>{{"CN", 100}};
    Answer("MissionsReplace", Reply(engine::Json{{"InsufficientFunds", true},
                                                 {"InsufficientFundsCurrency", "CN"},
                                                 {"InsufficientFundsPrice", 150}}));
    int doneCalls = 0;
    std::optional<courtrover::InsufficientFunds> refused;
    missions->ReplaceMission(
        MakeMission("M", 1, 5), false, [&](bool) { ++doneCalls; },
        [&](const courtrover::InsufficientFunds& funds) { refused = funds; });
    ASSERT_TRUE(harness.StepUntil([&] { return refused.has_value(); }, 600));
    // A few frames more, so that a done callback arriving after the refusal would still be
    // counted.
    harness.StepFrames(5);
    EXPECT_EQ(refused->currency, "CN");
    EXPECT_EQ(refused->amountRequired, 150);
    EXPECT_EQ(refused->amountMissing, 50);
    EXPECT_EQ(doneCalls, 0);
}

TEST_F(Missions, AnErrorEndsInFailureAndChangesNothing) {
    Login({MakeMission("A", 5, 5, 40)}, 60);
    Answer("MissionsRedeem", ServiceError(1000, "InvalidParams", "refused"));
    // Left empty until the callback runs, which keeps "not answered yet" apart from "answered with
    // failure".
    std::optional<bool> done;
    missions->RedeemMission(Held(0), [&](bool ok) { done = ok; });
    ASSERT_TRUE(harness.StepUntil([&] { return done.has_value(); }, 600));
    EXPECT_FALSE(*done);
    // A failed redemption neither reports the mission as claimed nor touches the points, which
    // stay at the 60 of the login.
    EXPECT_TRUE(claimed.empty());
    EXPECT_EQ(missions->MissionPoints(), 60);
}

}  // namespace
}  // namespace goalstest
