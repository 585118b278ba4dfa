// The season pass against the local back end over loopback, the game's own screens pressed: a free reward
// collected from the road, its pack held by the back end and opened once; the pass bought through the store
// and its validated receipt making the season premium; and a match played by the device in a triple
// multiplier event, whose stored season points are three times the base its result screen shows.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameAgainstBackend.h"
#include "ReceivedCalls.h"
#include "SeasonOnTheHub.h"
#include "account/GameEnginePlayerAccountReplyValues.h"
#include "account/ServerFunctions.h"
#include "analytics/GameEngineAnalytics.h"
#include "analytics/GameEngineAnalyticsAdapter.h"
#include "backend/Statistics.h"
#include "competition/MultiplierEventsManager.h"
#include "competition/SeasonRequests.h"
#include "competition/SeasonsManager.h"
#include "competition/screens/MenuSeason.h"
#include "competition/screens/SeasonPassNode.h"
#include "competition/screens/SeasonPopups.h"
#include "debug/Autoplay.h"
#include "engine/core/SceneObject.h"
#include "engine/text/DateTime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAutoplayBase.h"
#include "framework/GameProfile.h"
#include "kit/BackendContentFolder.h"
#include "match_screens/screens/MenuMatchResult.h"
#include "sdk/store/LocalBillingService.h"
#include "services/GameEngineInAppPurchase.h"
#include "shop/PrizeNode.h"
#include "ui/CountingValue.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

namespace backend = courtrover::backend;
using courtrover::MenuManager;
using engine::Json;

constexpr const char* kPass = "courtrover.iap.seasonpass.gold";

// The shipped content with the season open from the first rank and a triple multiplier event running all of
// today.
class TripleEventToday : public testkit::BackendContentFolder {
public:
    TripleEventToday() {
        Json seasons = Read("title/Seasons.json");
        seasons["MinRank"] = 0;
        Write("title/Seasons.json", seasons.dump());
        const std::string today = backend::FormatUtc(backend::SystemClock().NowMilliseconds()).substr(0, 10);
        Write("multiplier_events.json", Json{{"RepeatDays", 1},
                                             {"Events",
                                              {{{"Id", "AllDayX3"},
                                                {"StartDate", today + "T00:00:00Z"},
                                                {"EndDate", today + "T23:59:59Z"},
                                                {"SeasonPassPointsMultiplier", 3}}}}}
                                            .dump());
    }
};

// Writes down the season prizes analytics hands it: "step/pack/rank/premium".
class SeasonPrizeRecorder : public courtrover::GameEngineAnalyticsAdapter {
public:
    std::vector<std::string> prizes;
    void SeasonPrizeCollected(const courtrover::SeasonConfigurationReward& reward, int32_t prizeIndex,
                              const courtrover::SeasonRank& seasonRank, bool isPremium) override {
        prizes.push_back(std::to_string(reward.Points) + "/" + std::to_string(prizeIndex) + "/" +
                         std::to_string(seasonRank.rank) + "/" + (isPremium ? "premium" : "free"));
    }
};

class SeasonAgainstBackend : public GameAgainstBackend {
protected:
    // The device plays the matches and taps through the packs it opens.
    SeasonAgainstBackend() : GameAgainstBackend(1, {"AutoPlay", "AutoPlayHoldClicks"}) {}
    void SetUp() override {
        store::LocalBillingOptions options;
        options.products = {{kPass, "USD", "4.99", "$4.99"}};
        billing = store::LocalBillingService::Create(options);
        ASSERT_NE(billing, nullptr);
        receiptPublicKeys = {billing->PublicKeyPem()};
        backendDataDirectory = content.DataDirectory();
        seasons::ClockOnTheBackEndsDate(harness);
        ASSERT_NO_FATAL_FAILURE(GameAgainstBackend::SetUp());
        courtrover::GameEngineInAppPurchase::Instance()->SetBillingService(billing);
        received.Record(server->Functions(), {"SeasonCreateCardPack", "SeasonPurchasedPass", "CardPackRedeem",
                                              "SeasonDebug", "SeasonStarted"});
    }
    void TearDown() override {
        courtrover::GameProfile::Instance()->debugSeasons.setValue(false);
        GameAgainstBackend::TearDown();
    }
    int Received(const std::string& function) const { return static_cast<int>(received.Count(function)); }
    static MenuManager& Menus() { return *MenuManager::Current(); }
    static courtrover::SeasonsManager& Seasons() { return *courtrover::SeasonsManager::Instance(); }
    static int32_t Balance(const char* currency) {
        return courtrover::PlayerAccount::Instance()->GetVirtualCurrencyBalance(currency);
    }

    // A player past the first-time road on the hub, whose badge has joined him to the running season.
    void JoinedOnTheHub() {
        ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
        ASSERT_TRUE(seasons::FirstTimeRoadDone(*server, PlayerID()));
        ASSERT_NO_FATAL_FAILURE(LoginToMainMenu());
        ASSERT_TRUE(FramesUntil([] { return Seasons().joinedSeason.has_value(); }))
            << "the hub's badge joins no season; now " << courtrover::SeasonsManager::UtcNow().ToString("o")
            << " rank " << courtrover::PlayerAccount::Instance()->userProfile.rank() << " upcoming "
            << (Seasons().GetUpcomingSeason() ? Seasons().GetUpcomingSeason()->StartDate.ToString("o") + " " +
                                                    Seasons().GetUpcomingSeason()->EndDate.ToString("o")
                                              : std::string("none"));
        ASSERT_EQ(ReadOnly("Season").value("SeasonID", ""), Seasons().joinedSeason->SeasonID);
    }
    courtrover::MenuSeason& RoadOpened() {
        courtrover::MenuSeason& road = *Menus().MenuSeason;
        Menus().ShowMenu(&road);
        EXPECT_TRUE(FramesUntil([&] { return Opened(&road) && !road.seasonPassNodes.empty(); }));
        return road;
    }

    // Analytics with the recorder among its adapters, sending events.
    SeasonPrizeRecorder& RecordAnalytics() {
        auto* hub = courtrover::GameEngineAnalytics::Instance();
        hub->enabledInit = hub->enabledEvents = true;
        // The device plays here as the autoplay does, which sends nothing unless told to.
        if (courtrover::GameEngineAutoplayBase* autoplay = courtrover::GameEngineAutoplayBase::Running())
            autoplay->IsAnalyticsEnabled = true;
        auto& recorder = hub->Owner().AddComponent<SeasonPrizeRecorder>();
        hub->analyticsFrameworks.emplace_back(&recorder);
        return recorder;
    }

    TripleEventToday content;
    std::shared_ptr<store::LocalBillingService> billing;
    e2e::ReceivedCalls received;
};

TEST_F(SeasonAgainstBackend, AFreeRewardCollectedFromTheRoadIsStoredAndItsPackOpensOnce) {
    ASSERT_NO_FATAL_FAILURE(JoinedOnTheHub());
    courtrover::MenuSeason& road = RoadOpened();
    courtrover::SeasonPassNode& first = *road.seasonPassNodes.at(0);
    ASSERT_FALSE(first.prizeNodes.empty() || first.prizeNodes[0].empty());
    courtrover::PrizeNode& free = *first.prizeNodes[0][0];
    ASSERT_TRUE(free.imageCollect && free.imageCollect->ActiveInHierarchy())
        << "the free step waits at 0 points";
    const int32_t coins = Balance("CN");
    const SeasonPrizeRecorder& analytics = RecordAnalytics();

    Press(free.button);
    ASSERT_TRUE(FramesUntil([&] { return Received("CardPackRedeem") >= 1; }, 60)) << "the pack never opens";
    const Json stored = ReadOnly("Season");
    ASSERT_EQ(stored["Redeemed"].size(), 1u) << stored;
    EXPECT_EQ(Received("SeasonCreateCardPack"), 1);
    ASSERT_TRUE(FramesUntil([&] { return Balance("CN") == coins + 200; }, 60)) << "the step's 200 coins";
    ASSERT_TRUE(FramesUntil([&] { return ReadOnly("Season")["CardPacks"].empty(); }, 30))
        << "the opened pack is no longer held";
    FramesUntil([] { return false; }, 2);
    EXPECT_EQ(Received("CardPackRedeem"), 1) << "opened once";
    EXPECT_EQ(Received("SeasonCreateCardPack"), 1);
    EXPECT_EQ(Balance("CN"), coins + 200);
    ASSERT_TRUE(Seasons().joinedSeason->Redeemed);
    EXPECT_EQ(Seasons().joinedSeason->Redeemed->size(), 1u) << "the client reads the taken step";
    EXPECT_EQ(analytics.prizes, std::vector<std::string>{"0/0/0/free"}) << "the first step's free pack, once";
}

TEST_F(SeasonAgainstBackend, APassBoughtInTheStoreMakesTheSeasonPremiumOnlyAgainstItsValidatedReceipt) {
    ASSERT_NO_FATAL_FAILURE(JoinedOnTheHub());
    // A person buys the pass: automated play buys nothing with real money.
    courtrover::Autoplay::Instance()->DisableAutoplay();
    // Without a purchase the back end refuses the pass and keeps the record as it was (but for the start
    // popup's flag, which the hub's popup sets meanwhile).
    const auto record = [this] {
        Json season = ReadOnly("Season");
        season.erase("DidShowStartOfSeason");
        return season;
    };
    const Json before = record();
    std::optional<bool> refused;
    Seasons().GetPlayingSeason()->PurchasedSeasonPass([&] { refused = !Seasons().joinedSeason->IsPremium; });
    ASSERT_TRUE(FramesUntil([&] { return refused.has_value(); }));
    EXPECT_TRUE(*refused);
    EXPECT_EQ(record(), before);

    courtrover::MenuSeason& road = RoadOpened();
    Press(road.buttonPurchase);
    courtrover::PopupSeasonPass& popup = *road.popupSeasonPassPurchase;
    ASSERT_TRUE(FramesUntil([&] { return Opened(&popup); }));
    Press(popup.buttonPurchase);
    ASSERT_TRUE(FramesUntil([] { return Seasons().joinedSeason->IsPremium; }, 60))
        << "the bought pass never made the season premium";
    EXPECT_EQ(ReadOnly("Season")["IsPremium"], true);
    EXPECT_EQ(Received("SeasonPurchasedPass"), 2);
    EXPECT_TRUE(billing->Unconfirmed().empty()) << "the store's purchase confirmed";
}

// A tester's shortcuts on the road, shown once the seasons switch is on and clicked where they show: each
// goes once to the back end behind the spinner and the road follows its answer; for a player who is no
// tester the back end refuses and nothing changes. "END NOW" sends the season's end 5 s and its collect
// window 300 s from now and takes them at once; "CLOSE SEASON" leaves the season and the road.
TEST_F(SeasonAgainstBackend, ATestersShortcutsOnTheRoadGoToTheBackEndAndTheRoadFollows) {
    ASSERT_NO_FATAL_FAILURE(JoinedOnTheHub());
    courtrover::Autoplay::Instance()->DisableAutoplay();
    courtrover::GameProfile::Instance()->debugSeasons.setValue(true);
    const int startsBefore = Received("SeasonStarted");
    courtrover::MenuSeason& road = RoadOpened();
    ASSERT_TRUE(road.panelDebug && road.panelDebug->ActiveInHierarchy()) << "shown with the switch on";
    const auto press = [&](const char* button) {
        const int sent = Received("SeasonDebug");
        const engine::Transform* found = road.panelDebug->GetTransform().Find(button);
        ASSERT_TRUE(found) << button;
        ASSERT_TRUE(road.IsInteractable()) << "nothing covers the road before " << button;
        ASSERT_TRUE(engine::EventSystem::Click(found->Owner())) << button;
        EXPECT_TRUE(road.IsSpinnerActive()) << "the spinner while " << button << " is on its way";
        ASSERT_TRUE(FramesUntil([&] {
            return Received("SeasonDebug") == sent + 1 && !road.IsSpinnerActive();
        })) << button;
        FramesUntil([] { return false; }, 1);
        EXPECT_EQ(Received("SeasonDebug"), sent + 1) << button << " sent once";
    };
    const auto points = [] { return courtrover::PlayerAccount::Instance()->userProfile.sp(); };
    // A popup over the road closed by its close button, as the tester closes it.
    const auto closed = [&](courtrover::PopupSeasonPass& popup) {
        const engine::Transform* close = popup.GetTransform().Find("ButtonClose");
        ASSERT_TRUE(close);
        ASSERT_TRUE(engine::EventSystem::Click(close->Owner()));
        ASSERT_TRUE(FramesUntil([&] { return road.IsInteractable(); }, 5)) << "the popup closed";
    };

    // Not a tester: refused, the record and the points as they were.
    const Json before = ReadOnly("Season");
    ASSERT_NO_FATAL_FAILURE(press("ButtonDebugMax"));
    EXPECT_EQ(ReadOnly("Season"), before);
    EXPECT_EQ(points(), 0);

    {
        auto store = server->GetStore().Begin();
        ASSERT_TRUE(store.SetTestUser(PlayerID(), true));
        ASSERT_TRUE(store.Commit());
    }
    // A rank risen brings the rank-up popup over the road, as points won do; the tester closes it.
    const struct {
        const char* button;
        const char* action;
        int32_t points;
        bool rankUp;
    } kPoints[] = {{"ButtonDebugAdd", "Add", 100, true},
                   {"ButtonDebugMax", "Max", 950, true},
                   {"ButtonDebugReset", "Reset", 0, false}};
    for (const auto& each : kPoints) {
        ASSERT_NO_FATAL_FAILURE(press(each.button));
        const Json sent = received.Last("SeasonDebug");
        EXPECT_EQ(sent["Action"], each.action);
        EXPECT_FALSE(sent.contains("End") || sent.contains("Expire")) << sent;
        EXPECT_TRUE(FramesUntil([&] { return points() == each.points; }, 5))
            << each.button << ": " << points();
        courtrover::PopupSeasonPass& rankUp = *road.popupSeasonPassRankUp;
        EXPECT_EQ(FramesUntil([&] { return Opened(&rankUp); }, 1), each.rankUp) << each.button;
        if (Opened(&rankUp)) {
            ASSERT_NO_FATAL_FAILURE(closed(rankUp));
        }
    }
    EXPECT_EQ(Seasons().GetPlayingSeason()->GetLastSeenRank(), 0) << "the reset forgets the rank seen";

    const engine::DateTime pressed = courtrover::SeasonsManager::UtcNow();
    ASSERT_NO_FATAL_FAILURE(press("ButtonDebugEnd"));
    const Json times = received.Last("SeasonDebug");
    EXPECT_EQ(times["Action"], "SetTime");
    const courtrover::SeasonConfiguration& season = *Seasons().GetPlayingSeason();
    EXPECT_EQ(times["End"], courtrover::WireDate(season.EndDate)) << "the season takes the end it sent";
    EXPECT_EQ(times["Expire"], courtrover::WireDate(season.ExpireDate));
    EXPECT_NEAR((season.EndDate - pressed).TotalSeconds(), 5, 1);
    EXPECT_NEAR((season.ExpireDate - pressed).TotalSeconds(), 300, 1);
    EXPECT_EQ(ReadOnly("Season")["Debug"]["ExpireDate"].get<std::string>().substr(0, 19),
              times["Expire"].get<std::string>().substr(0, 19));

    // Its end come, the road shows the season's end (the up-sell, without the pass).
    courtrover::PopupSeasonPass& ended = *road.popupSeasonPassEndOfSeasonUpSell;
    ASSERT_TRUE(FramesUntil([&] { return Opened(&ended); }, 10)) << "no end of the season";
    EXPECT_TRUE(Seasons().GetPlayingSeason()->hasEnded());
    ASSERT_NO_FATAL_FAILURE(closed(ended));

    const Json closing = ReadOnly("Season");
    ASSERT_NO_FATAL_FAILURE(press("ButtonDebugClose"));
    EXPECT_EQ(received.Last("SeasonDebug")["Action"], "Close");
    EXPECT_TRUE(FramesUntil([&] { return !road.IsOpen(); }, 5)) << "the road is left";
    // A start popup the hub held back while the road was open may show when the game holds no joined
    // season (its end moved, the season left): it reports no start, which the back end would refuse; only
    // a season joined anew may be marked, once.
    FramesUntil([] { return false; }, 3);
    const Json rejoined = ReadOnly("Season");
    const auto marked = [](const Json& record) {
        return record.is_object() && record.value("DidShowStartOfSeason", false) ? 1 : 0;
    };
    EXPECT_EQ(Received("SeasonStarted") - startsBefore, marked(closing) + marked(rejoined))
        << "every start reported is a season's mark: " << closing << " then " << rejoined;
    // The hub's badge may join the running season anew, never the closed record with its debug dates.
    const Json after = ReadOnly("Season");
    EXPECT_FALSE(after.is_object() && after.contains("Debug")) << after;
    EXPECT_NE(after.is_object() ? after.value("JoinedDate", "") : "", closing["JoinedDate"]);
}

TEST_F(SeasonAgainstBackend, AMatchInATripleEventStoresThreeTimesTheBaseItsResultShows) {
    ASSERT_NO_FATAL_FAILURE(JoinedOnTheHub());
    ASSERT_EQ(courtrover::MultiplierEventsManager::Instance()->GetUserDataSeasonPassPointsMultiplier(), 3)
        << "the login brings the running event";
    const int32_t spBefore = courtrover::PlayerAccount::Instance()->userProfile.sp();

    Menus().ShowMatchScreen(nullptr, true);
    courtrover::MenuMatchResult* result = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            result = Menus().MenuMatchResult.Get();
            return result && result->finishMatchResult;
        },
        600))
        << "the match never ends in its result screen";
    const int32_t won = result->finishMatchResult->SeasonPoints;
    ASSERT_GT(won, 0);
    EXPECT_EQ(won % 3, 0);
    ASSERT_TRUE(result->_countingValueSp);
    EXPECT_EQ(result->_countingValueSp->baseValue * 3, won) << "the screen shows the base";
    EXPECT_EQ(result->_labelMultiplierSp->GetText(), "X3");
    ASSERT_TRUE(FramesUntil(
        [&] { return courtrover::PlayerAccount::Instance()->userProfile.sp() == spBefore + won; }));
}

// The back end's rules and the game's agree on what a player may take of the shipped road (nine steps of
// 100 points after the free one, the last an end of the road at 950, then another rank every 75 points):
// at each count of points, for every rank up to one past the player's and both lanes, the back end makes a
// pack exactly where the game offers one, and afterwards neither offers it again. The pass comes on the way.
struct RulesCase {
    int32_t seasonPoints;
    int32_t rank;
    bool premium;
};
constexpr RulesCase kRulesCases[] = {{0, 0, false},  {150, 1, false}, {374, 3, false},
                                     {374, 3, true}, {950, 9, true},  {1100, 11, true}};

TEST_F(SeasonAgainstBackend, TheBackEndMakesAPackExactlyWhereTheGameOffersOne) {
    ASSERT_NO_FATAL_FAILURE(JoinedOnTheHub());
    courtrover::Autoplay::Instance()->DisableAutoplay();
    const courtrover::SeasonConfiguration& season = *Seasons().GetPlayingSeason();
    const auto sent = [&](int32_t rank, int32_t lane) {
        std::optional<bool> made;
        courtrover::PlayerAccount::Instance()->ExecuteTyped(
            courtrover::ServerFunctions::SeasonCreateCardPack,
            courtrover::SeasonCreateCardPackRequest{rank, lane, 0, season.ID, false},
            [&](const courtrover::SeasonCreateSeasonPackResult&) { made = true; },
            [&](const courtrover::GameEnginePlayerAccountErrorExecute&) { made = false; });
        EXPECT_TRUE(FramesUntil([&] { return made.has_value(); }));
        return made.value_or(false);
    };
    for (const RulesCase& c : kRulesCases) {
        {
            auto store = server->GetStore().Begin();
            ASSERT_TRUE(backend::WriteStatistic(store, server->GetStatisticSettings(), PlayerID(), "SP",
                                                c.seasonPoints));
            const std::vector<std::string> keys = {"Season"};
            Json record =
                Json::parse(store.UserData(PlayerID(), backend::DataScope::ReadOnly, &keys).at(0).value);
            record["IsPremium"] = c.premium;
            store.SetUserData(PlayerID(), backend::DataScope::ReadOnly, "Season", record.dump());
            ASSERT_TRUE(store.Commit());
        }
        Seasons().joinedSeason->IsPremium = c.premium;
        const courtrover::SeasonRank standing = season.GetRank(c.seasonPoints);
        ASSERT_EQ(standing.rank, c.rank) << c.seasonPoints;
        for (const courtrover::SeasonConfigurationReward& step : season.Rewards) {
            if (step.rank > c.rank + 1) break;
            for (int32_t lane : {0, 1}) {
                // The end of the road is asked for by the first of its ranks still open, one rank a time
                // until none is left.
                for (int ask = 0; ask < 4; ++ask) {
                    const courtrover::Season& joined = *Seasons().joinedSeason;
                    // A premium pack is the pass holder's; the others' tap on it offers the pass.
                    const bool offered =
                        joined.CanCollectReward(step, lane, 0, standing) &&
                        (!courtrover::SeasonConfiguration::IsPremiumLane(lane) || joined.IsPremium);
                    const int32_t rank =
                        step.EndOfRoad ? joined.GetFirstClaimableEndOfRoadReward(standing) : step.rank;
                    if (rank < 0) break;
                    EXPECT_EQ(sent(rank, lane), offered)
                        << c.seasonPoints << " points, rank " << rank << ", lane " << lane;
                    const courtrover::Season& after = *Seasons().joinedSeason;
                    const bool stillOffered = step.EndOfRoad
                                                  ? after.GetFirstClaimableEndOfRoadReward(standing) == rank
                                                  : after.CanCollectReward(step, lane, 0, standing);
                    EXPECT_FALSE(offered && stillOffered)
                        << "offered again after it was made: " << c.seasonPoints << " points, rank " << rank;
                    if (!offered || !step.EndOfRoad) break;
                }
            }
        }
    }
    // Every free step to the eighth, every premium one to the end of the road and its three ranks reached.
    EXPECT_EQ(ReadOnly("Season")["Redeemed"].size(), 21u);
}

}  // namespace
}  // namespace e2e
