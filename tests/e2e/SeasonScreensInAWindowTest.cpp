// The season pass at a full-HD window: the hub's badge locked, joining and playing, the road opened by a
// click on it, the end-of-season popup, the start popup's wait for its answer and the multiplier banner.
// The season functions are answered here, the rest by the local back end.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "WindowAgainstBackend.h"
#include "account/GameEnginePlayerAccountReplyValues.h"
#include "competition/MultiplierEventsManager.h"
#include "competition/SeasonsManager.h"
#include "competition/screens/MenuSeason.h"
#include "competition/screens/PanelSeasonBadge.h"
#include "competition/screens/PanelSeasonPassPointsMultiplier.h"
#include "competition/screens/SeasonPassNode.h"
#include "competition/screens/SeasonPopups.h"
#include "engine/net/Net.h"
#include "engine/net/ScriptedHttpTransport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "main_screens/screens/MenuMain.h"
#include "shop/PrizeNode.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

using courtrover::MenuSeason;
using engine::Json;

// The season's server functions answered as the test scripts them; every other request goes on.
class SeasonFunctionsFront final : public engine::HttpTransport {
public:
    // Everything outside the listed names goes to the wrapped transport, so sign-in and the rest
    // of the hub still work as they do without the front.
    explicit SeasonFunctionsFront(std::shared_ptr<engine::HttpTransport> inner) : inner_(std::move(inner)) {}
    // The function's name is what follows the last slash of the URL: one ending in "/SeasonJoin"
    // gives "SeasonJoin". The name is copied out before the request is moved on. A call is counted
    // when it is sent, not when it is answered, so a test can see a count of 1 while the answer is
    // still held back.
    std::shared_ptr<engine::HttpOperation> Send(engine::HttpRequest request) override {
        const std::string name = request.url.substr(request.url.rfind('/') + 1);
        if (!names.count(name)) return inner_->Send(std::move(request));
        sent.insert(name);
        ++counts[name];
        return scripted->Send(std::move(request));
    }
    // A request lives in just one of the two transports, so both are polled, and InFlight adds the
    // two together.
    void Poll() override {
        inner_->Poll();
        scripted->Poll();
    }
    size_t InFlight() const override { return inner_->InFlight() + scripted->InFlight(); }

    // A name has to be listed here for the fixture's answers to matter; an entry in answers for an
    // unlisted function is never looked up.
    std::set<std::string> names{"SeasonJoin", "SeasonStarted", "SeasonEnded",
                                "MultiplierEvents_RemoveExpiredEvent"};
    std::set<std::string> sent;
    // Read with operator[], which gives 0 for a function that was never sent, so the tests can
    // compare without looking for the key first.
    std::map<std::string, int> counts;
    std::shared_ptr<engine::ScriptedHttpTransport> scripted =
        std::make_shared<engine::ScriptedHttpTransport>();

private:
    std::shared_ptr<engine::HttpTransport> inner_;
};

// Puts the front between the client and whatever transport the base fixture left shared. A test
// describes the season through SeasonRunning, sets the replies it needs in answers, and then reads
// the front's counts to see what the client sent.
class SeasonScreensInAWindow : public WindowAgainstBackend {
protected:
    SeasonScreensInAWindow() : WindowAgainstBackend({1920, 1080}) {}
    void SetUp() override {
        WindowAgainstBackend::SetUp();
        // Taken after the base set-up, so the front wraps the transport in use by then; TearDown
        // puts the same one back.
        previous = engine::Net::SharedTransport();
        front = std::make_shared<SeasonFunctionsFront>(previous);
        engine::Net::SetTransport(front);
        // The answer is looked up at each request, so a test may set or change it at any time
        // before the call goes out.
        front->scripted->SetResponder(
            [this](const engine::HttpRequest& request) -> std::optional<engine::ScriptedAnswer> {
                const std::string name = request.url.substr(request.url.rfind('/') + 1);
                const auto answer = answers.find(name);
                // A function without a scripted answer succeeds with an empty object, which is
                // what SeasonEnded and the event's removal get in these tests.
                if (answer == answers.end()) return engine::ScriptedAnswer::Ok("{}");
                return answer->second;
            });
    }
    void TearDown() override {
        // Restored before the base tears down, so nothing sent from there on reaches a responder
        // that points into this fixture.
        engine::Net::SetTransport(previous);
        WindowAgainstBackend::TearDown();
    }

    // The title data's seasons as the client reads them: "SUMMER" runs from an hour ago for a day.
    static courtrover::SeasonsManager& SeasonRunning(int32_t minRank) {
        // Writes the seasons into the account's title data and has the manager take them in as if
        // they had just arrived. Calling it again replaces them: the first test goes from a floor
        // of rank 99, which locks the badge, to 0, which opens it.
        courtrover::SeasonsManager& seasons = *courtrover::SeasonsManager::Instance();
        const Json pack =
            Json::parse(R"({"CardPacks":[{"Content":[{"Type":"Currency","Currency":"CN","Amount":100}]}]})");
        // Four steps with the same 100 CN pack in both lanes, the last one marked as the end of
        // the road. The first needs 0 points, so a player who has won nothing already has a prize
        // to collect.
        Json road = Json::array();
        for (int points : {0, 100, 100, 100})
            road.push_back(Json{{"Points", points}, {"Skip", 20}, {"Lanes", Json::array({pack, pack})}});
        road.back()["EndOfRoad"] = true;
        // Hours from now, negative for the past: at(-1) is 3600 seconds ago. The season is
        // therefore running on whatever date the test runs, and stays collectable for 24 hours
        // after its end.
        const auto at = [](double hours) {
            return courtrover::WireDate(engine::Time::UtcNow().AddSeconds(hours * 3600));
        };
        courtrover::PlayerAccount::Instance()->titleData->Seasons =
            Json{{"MinRank", minRank},
                 {"Seasons", Json::array({{{"ID", "S7"},
                                           {"Name", "SUMMER"},
                                           {"StartDate", at(-1)},
                                           {"EndDate", at(24)},
                                           {"ExpireDate", at(48)},
                                           {"Rewards", road}}})}};
        seasons.OnTitleDataReceived();
        return seasons;
    }
    static courtrover::MenuManager& Menus() { return *courtrover::MenuManager::Current(); }
    static courtrover::PanelSeasonBadge& Badge() { return *Menus().MenuMain->panelSeasonBadge; }
    static MenuSeason& Road() { return *Menus().MenuSeason; }
    // The stored record of a player who has joined S7. It carries no IsPremium, so the player
    // counts as one without the pass.
    static std::string SeasonRecord(bool shownStart) {
        return Json{{"SeasonID", "S7"}, {"DidShowStartOfSeason", shownStart}}.dump();
    }

    std::map<std::string, engine::ScriptedAnswer> answers;
    std::shared_ptr<engine::HttpTransport> previous;
    std::shared_ptr<SeasonFunctionsFront> front;
};

TEST_F(SeasonScreensInAWindow, TheBadgeGoesFromLockedThroughJoiningToPlayingAndOpensTheRoad) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
    SeasonRunning(99);
    Badge().ResetSeasonBadge();
    Frames(5);
    Keep("season-badge-locked");
    EXPECT_TRUE(Shows("UNLOCKED AT LEVEL 99", Badge().Owner()));
    EXPECT_EQ(front->counts["SeasonJoin"], 0) << "a locked badge joins nothing";

    // Set before the floor drops, because the badge sends the join by itself. The 40 frames hold
    // the answer back long enough for the look at frame 20 to find the badge still joining.
    answers["SeasonJoin"] =
        engine::ScriptedAnswer::Ok(
            Json{{"UpdateSeason", true}, {"Season", Json::parse(SeasonRecord(true))}}.dump())
            .AfterFrames(40);
    SeasonRunning(0);
    Badge().ResetSeasonBadge();
    Frames(20);
    Keep("season-badge-joining");
    EXPECT_TRUE(Shows("JOINING...", Badge().Owner()));
    EXPECT_EQ(front->counts["SeasonJoin"], 1) << "one join while it runs";
    ASSERT_TRUE(FramesUntil([] { return courtrover::SeasonsManager::Instance()->joinedSeason.has_value(); }));
    Frames(20);
    Keep("season-badge-playing");
    EXPECT_EQ(front->counts["SeasonJoin"], 1);
    EXPECT_TRUE(Shows("CLAIM PRIZES", Badge().Owner())) << "the free step waits at no points";

    ClickOn(Badge().Owner());
    ASSERT_TRUE(FramesUntil([] { return Opened(&Road()); })) << "the badge did not open the road";
    Frames(20);
    Keep("season-road");
    EXPECT_TRUE(Shows("SUMMER SEASON", Road().labelSeasonHeader->Owner()));
    EXPECT_EQ(Road().seasonPassNodes.size(), 4u);
    EXPECT_TRUE(Drawn("GET GOLD PASS"));
    // Each step's prizes are the catalogue's prize nodes: the free one's amount drawn with its collect
    // band, the premium one locked for a player without the pass.
    const courtrover::SeasonPassNode& first = *Road().seasonPassNodes.front();
    // One entry for each lane: 0 is the free one, 1 the premium one.
    ASSERT_EQ(first.prizeNodes.size(), 2u);
    ASSERT_FALSE(first.prizeNodes[0].empty());
    ASSERT_FALSE(first.prizeNodes[1].empty());
    const courtrover::PrizeNode& free = *first.prizeNodes[0].front();
    EXPECT_NE(dynamic_cast<const courtrover::PrizeNodeCurrency*>(&free), nullptr);
    EXPECT_TRUE(Shows("100", free.Owner()));
    EXPECT_TRUE(Shows("COLLECT", free.Owner()));
    EXPECT_TRUE(first.prizeNodes[1].front()->imageLocked->ActiveInHierarchy());
}

TEST_F(SeasonScreensInAWindow, AnEndedSeasonOpensTheRoadWithItsEndOfSeasonPopupOnce) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
    courtrover::SeasonsManager& seasons = SeasonRunning(0);
    // Handing over the record as user data makes the player joined without a SeasonJoin call.
    seasons.OnUserDataReceived(std::nullopt,
                               courtrover::SeasonsManager::UserDataTexts{{"Season", SeasonRecord(true)}});
    // Only the end moves into the past; ExpireDate is still about 48 hours ahead, so the season
    // has ended but not expired.
    seasons.GetActiveSeason()->EndDate = engine::Time::UtcNow().AddSeconds(-1);
    Badge().ResetSeasonBadge();
    ASSERT_TRUE(FramesUntil([] { return Opened(Road().popupSeasonPassEndOfSeasonUpSell.Get()); }));
    Frames(20);
    Keep("season-ended");
    EXPECT_TRUE(Drawn("SEASON ENDED!"));
    EXPECT_TRUE(Drawn("THANKS FOR PLAYING SUMMER SEASON"));
    EXPECT_EQ(front->counts["SeasonEnded"], 1);
    Frames(60);
    EXPECT_EQ(front->counts["SeasonEnded"], 1) << "shown once";
}

TEST_F(SeasonScreensInAWindow, TheStartPopupClosedBeforeItsAnswerKeepsItsSpinnerUntilThen) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
    courtrover::SeasonsManager& seasons = SeasonRunning(0);
    seasons.OnUserDataReceived(std::nullopt,
                               courtrover::SeasonsManager::UserDataTexts{{"Season", SeasonRecord(true)}});
    // The answer has to outlast the popup's opening, the 5 frames after it and the 10 after the
    // click, or the popup could close before the spinner is checked.
    answers["SeasonStarted"] = engine::ScriptedAnswer::Ok("{}").AfterFrames(90);
    Road().ShowStartOfSeason();
    courtrover::PopupSeasonPassStartOfSeason& popup = *Road().popupSeasonPassStartOfSeason;
    ASSERT_TRUE(FramesUntil([&] { return Opened(&popup); }));
    Frames(5);
    Keep("season-start");
    EXPECT_TRUE(Drawn("SUMMER SEASON NOW OPEN!"));
    ClickOn(popup.GetTransform().Find("ButtonClose")->Owner());
    Frames(10);
    EXPECT_TRUE(Opened(&popup)) << "closed before its answer";
    EXPECT_TRUE(popup.IsSpinnerActive());
    ASSERT_TRUE(FramesUntil([&] { return !Opened(&popup); }, 60));
    EXPECT_FALSE(popup.IsSpinnerActive());
    EXPECT_EQ(front->counts["SeasonStarted"], 1);
}

TEST_F(SeasonScreensInAWindow, ATripleEventShowsItsBannerOnTheRoadUntilFiveSecondsAfterItsEnd) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
    courtrover::SeasonsManager& seasons = SeasonRunning(0);
    seasons.OnUserDataReceived(std::nullopt,
                               courtrover::SeasonsManager::UserDataTexts{{"Season", SeasonRecord(true)}});
    courtrover::MultiplierEventsManager& events = *courtrover::MultiplierEventsManager::Instance();
    courtrover::MultiplierEventUserData event;
    event.StartDate = engine::Time::UtcNow().AddSeconds(-75 * 60);
    // Leaves 44 minutes 59.5 seconds. The banner is matched only up to the leading 4 of the
    // minutes, so the check holds for almost five minutes however slowly the road opens.
    event.EndDate = engine::Time::UtcNow().AddSeconds(45 * 60 - 0.5);
    event.SeasonPassPointsMultiplier = 3;
    // Set directly on the manager, in place of an event brought by the login.
    events._userData = event;
    Menus().ShowMenu(&Road());
    ASSERT_TRUE(FramesUntil([] { return Opened(&Road()); }));
    Frames(10);
    auto* banner = Road().Owner().GetComponentInChildren<courtrover::PanelSeasonPassPointsMultiplier>(true);
    ASSERT_NE(banner, nullptr);
    Keep("season-multiplier");
    EXPECT_TRUE(banner->_canvas->Enabled());
    EXPECT_NE(banner->_labelMessage->GetText().find("X3 SEASON POINTS, 4"), std::string::npos)
        << banner->_labelMessage->GetText();
    EXPECT_TRUE(Shows(banner->_labelMessage->GetText(), banner->_labelMessage->Owner()));

    // Half a second ahead rather than already past, so the event runs out while the road is open
    // and the banner is showing.
    events._userData->EndDate = engine::Time::UtcNow().AddSeconds(0.5);
    // The bounds are the wall clock's: a loaded machine draws the window's frames slowly.
    ASSERT_TRUE(FramesUntil([&] { return front->counts["MultiplierEvents_RemoveExpiredEvent"] > 0; }, 60));
    Frames(30);
    EXPECT_EQ(front->counts["MultiplierEvents_RemoveExpiredEvent"], 1) << "removal sent once";
    // The removal has already been sent by now, so the banner's stay does not depend on the event
    // still running.
    EXPECT_TRUE(banner->_canvas->Enabled()) << "kept a while after the end";
    ASSERT_TRUE(FramesUntil([&] { return !banner->_canvas->Enabled(); }, 60));
}

}  // namespace
}  // namespace e2e
