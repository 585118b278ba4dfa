// The rate box: when the rate settings and the local counters let it offer itself, what it shows at the main
// menu (the store's review or the game's question first), what each answer records and opens, and the maker's
// pages opened by role.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountFixture.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineBuildConfiguration.h"
#include "framework/GameEngineStorage.h"
#include "framework/GameProfile.h"
#include "game/GameRegistration.h"
#include "sdk/review/LocalInAppReview.h"
#include "services/GameEngineServices.h"
#include "services/screens/PopupPolicy.h"
#include "services/screens/PopupRate.h"
#include "ui/LayoutBuilder.h"
#include "ui/screens/MenuManager.h"

namespace {

using courtrover::GameEngineServices;
using courtrover::PlayerAccountTitleDataRatePlatform;
using courtrover::PopupRate;
using Lines = std::vector<std::string>;

// Expected both from the feedback answer and from the customer support page, which have to lead to
// the same form.
constexpr const char* kSupportForm = "https://support.courtrover.example/hc/en-us/requests/new";

// Members are public because the lambdas of the conditions table are no members and change the
// fixture from outside.
class RateBox : public accounttest::AccountFixture {
public:
    void SetUp() override {
        courtrover::game::RegisterGame();
        AccountFixture::SetUp();
        review = std::make_shared<review::LocalInAppReview>();
        services = GameEngineServices::Instance();
        // Replaces the store's review with the local one, so that requests and launches end up in
        // a list the tests read.
        services->SetReviewClient(review);
        auto& manager = courtrover::MenuManager::AddTo(engine::SceneObject::Create("MenuManager"));
        engine::Transform& canvas = courtrover::LayoutBuilder::BuildScreenCanvas("Canvas", 0).GetTransform();
        popup = &courtrover::LayoutBuilder::Build<PopupRate>(canvas);
        // The manager and the fixture hold the same popup, so what the service opens is what the
        // tests read and press.
        manager.PopupRate = popup;
        // Both lambdas read the fixture when called, so a test may change mainMenuOnTop after
        // SetUp(). Counting the requests apart from Show() tells a popup that was never asked for
        // from one that did not open.
        GameEngineServices::SetScreens(
            {[this] { return mainMenuOnTop; },
             [this](const std::optional<PlayerAccountTitleDataRatePlatform>& settings) {
                 ++popupsAsked;
                 popup->Show(settings);
             }});
        // Every condition just met; the local save outlives a test, so each key is set.
        settings.IsEnabled = true;
        // The limits equal what the player has: 5 wins, 3 sessions and 1 match. One less of any of
        // them has to keep the box away, which is what the table tries.
        settings.MinWonGames = 5;
        settings.MinStartedSessions = 3;
        settings.MinGamesPerSession = 1;
        settings.QuestionLimitPerVersion = 2;
        // More than one day and less than two, so a question asked a day ago is still too recent.
        settings.MinDaysInterval = 1.5f;
        // Storing the running version keeps the check from seeing a new version and starting the
        // counters over in every test.
        Save().setString(GameEngineServices::kRateVersion,
                         courtrover::GameEngine::buildConfiguration().gameVersion);
        Save().Remove(GameEngineServices::kRateDoneVersion);
        Save().Remove(GameEngineServices::kRateCountVersion);
        Save().Remove(GameEngineServices::kRateLastDate);
        Save().setInt("PlayedSessions", 3);
        courtrover::GameProfile::Instance()->sessionGamesPlayed = 1;
        UseSettings();
    }
    // The device signals are static and the PC row replaces one of them; left in place, it would
    // turn the box off in the tests that follow.
    void TearDown() override { courtrover::GameEngineBuildConfiguration::DeviceSignals::Current() = {}; }

    static courtrover::GameEnginePropertyList& Save() {
        return courtrover::GameEngineStorage::Instance()->plist;
    }
    // Copies the fixture's settings into the account. A later change to `settings` has no effect
    // until this runs again, whereas a change through Live() counts at once. The five wins are
    // written again as well, so it also undoes a table row that lowered them.
    void UseSettings() {
        account->titleData.emplace();
        account->titleData->Rate.emplace();
        account->titleData->Rate->Android = settings;
        account->userProfile.playerStatistics.insert_or_assign("GamesWon", 5);
    }
    courtrover::PlayerAccount& Account() { return *account; }
    // The settings the account holds now.
    PlayerAccountTitleDataRatePlatform& Live() { return account->titleData->Rate->Android; }
    // The main menu's check: the conditions looked at, the review information awaited, then the offer.
    bool CheckThenOffer() {
        // Asks for the review information, which arrives later. Offering at once would find
        // nothing ready, hence the half second before the offer; the frames after it let a popup
        // open.
        services->CheckRateConditions();
        harness.Advance(0.5f);
        const bool shown = services->ShowRateBoxOnConditions();
        harness.StepFrames(30);
        return shown;
    }
    bool PopupOpen() const { return popup->IsOpen(); }
    // A missing label gives "?", so the comparison fails with a readable text where a null access
    // would end the test run.
    std::string Caption(const engine::Ref<engine::Text>& label) const {
        return label ? label->GetText() : "?";
    }
    // Presses a button that closes the popup: it waits for the opening to finish, presses, and
    // waits for the closing. With a button that leaves the popup open the second wait fails. A
    // failed assertion leaves this helper alone; the calling test goes on.
    void Press(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(harness.StepUntil(
            [&] { return popup->menuState == courtrover::GameEngineMenu::MenuState::Opened; }, 300));
        button->Press();
        ASSERT_TRUE(harness.StepUntil(
            [&] { return popup->menuState == courtrover::GameEngineMenu::MenuState::Closed; }, 600));
        harness.StepFrames(30);
    }
    // The pages opened since the first `from`.
    static Lines OpenedSince(size_t from) {
        // The opener's list keeps growing through a test, so callers remember a position and read
        // from there. The min() keeps the start inside the list, since an iterator past its end
        // would be undefined behaviour.
        const Lines all = engine::UrlOpener::Current().OpenedUrls();
        return Lines(all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end());
    }
    static size_t OpenedCount() { return engine::UrlOpener::Current().OpenedUrls().size(); }
    // Counts launches by their prefix; rfind with position 0 matches at the start of the text
    // alone. What follows "info-" may differ from call to call, so whole texts are not compared.
    size_t Launches() const {
        size_t launches = 0;
        for (const std::string& call : review->Calls())
            launches += call.rfind("LaunchReviewFlow info-", 0) == 0 ? 1 : 0;
        return launches;
    }

    std::shared_ptr<review::LocalInAppReview> review;
    GameEngineServices* services = nullptr;
    PopupRate* popup = nullptr;
    PlayerAccountTitleDataRatePlatform settings;
    bool mainMenuOnTop = true;
    int popupsAsked = 0;
};

// One way to miss a condition: the name ends up in the test's name, and the change is applied
// after SetUp() has met every condition.
struct Short {
    const char* name;
    std::function<void(RateBox&)> change;
};

// WithParamInterface and not TestWithParam, because RateBox already derives from gtest's Test
// class and TestWithParam would bring in a second one.
class RateBoxConditions : public RateBox, public testing::WithParamInterface<Short> {};

TEST_F(RateBox, EveryConditionMetOffersTheBoxOnceAndCountsTheShowing) {
    // Taken before the offer, so the stored date can be bounded from below without knowing the
    // exact moment.
    const engine::DateTime before = engine::Time::UtcNow();
    EXPECT_TRUE(CheckThenOffer());
    EXPECT_EQ(review->Calls(), Lines{"RequestReviewFlow"});
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(Save().getInt(GameEngineServices::kRateCountVersion), 1);
    EXPECT_GE(Save().getDate(GameEngineServices::kRateLastDate), before);
    EXPECT_FALSE(services->RateReady()) << "shown: the box waits for its conditions again";
    // The information was used up by the first offer, so a second one needs a new
    // CheckRateConditions() first.
    EXPECT_FALSE(services->ShowRateBoxOnConditions());
}

TEST_P(RateBoxConditions, OneConditionShortKeepsTheBoxAway) {
    GetParam().change(*this);
    // Read after the change, as some rows store a count or a date themselves. With the count set
    // to 2, "unchanged" means it is still 2.
    const int countBefore = Save().getInt(GameEngineServices::kRateCountVersion, 0);
    const engine::DateTime askedBefore =
        Save().getDate(GameEngineServices::kRateLastDate, engine::DateTime::MinValue());
    EXPECT_FALSE(CheckThenOffer());
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(popupsAsked, 0);
    // Holds for an empty list too: some conditions fail before the store is asked, others after,
    // and both are fine as long as no launch is recorded.
    for (const std::string& call : review->Calls())
        EXPECT_EQ(call, "RequestReviewFlow") << "the store's review never launched";
    EXPECT_EQ(Save().getInt(GameEngineServices::kRateCountVersion, 0), countBefore);
    EXPECT_EQ(Save().getDate(GameEngineServices::kRateLastDate, engine::DateTime::MinValue()), askedBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RateBoxConditions,
    testing::Values(
        Short{"disabled", [](RateBox& t) { t.Live().IsEnabled = false; }},
        Short{"rated in this version", [](RateBox&) { RateBox::Save().setBool("RateDoneVersion", true); }},
        Short{"asked as often as allowed", [](RateBox&) { RateBox::Save().setInt("RateCountVersion", 2); }},
        Short{"no question allowed", [](RateBox& t) { t.Live().QuestionLimitPerVersion = 0; }},
        Short{"asked a day ago",
              [](RateBox&) {
                  // One day back lies inside the interval of 1.5 days, so this alone has to refuse
                  // the box.
                  RateBox::Save().setDate("RateLastDate",
                                          engine::Time::UtcNow() - engine::TimeSpan::FromDays(1));
              }},
        Short{"one session short", [](RateBox&) { RateBox::Save().setInt("PlayedSessions", 2); }},
        Short{"no match this session",
              [](RateBox&) { courtrover::GameProfile::Instance()->sessionGamesPlayed = 0; }},
        Short{"one win short",
              [](RateBox& t) { t.Account().userProfile.playerStatistics.insert_or_assign("GamesWon", 4); }},
        Short{"no rate settings", [](RateBox& t) { t.Account().titleData->Rate.reset(); }},
        Short{"the store gives no review information",
              [](RateBox& t) {
                  // The conditions themselves all hold here; the request to the store fails, so no
                  // review information is there when the offer comes.
                  review::LocalInAppReviewSettings failing;
                  failing.requestError = "Play Store not found";
                  t.review->SetSettings(failing);
              }},
        Short{"PC edition",
              [](RateBox&) {
                  courtrover::GameEngineBuildConfiguration::DeviceSignals::Current().isRunningOnPC = [] {
                      return true;
                  };
              }},
        Short{"another screen over the main menu", [](RateBox& t) { t.mainMenuOnTop = false; }}),
    [](const testing::TestParamInfo<Short>& info) {
        // gtest accepts letters, digits and underscores in a parameter's name, so everything else
        // is dropped: "one win short" becomes onewinshort. Names must still differ after that.
        std::string name;
        // The cast matters because isalnum() is undefined for negative values, which a plain char
        // can hold.
        for (const char* c = info.param.name; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

// The store goes first when native is true and omitQuestion is false; the other two rows begin
// with the popup. The row with "cancelled" shows that a failed launch neither marks the version as
// rated nor falls back to the popup.
TEST_F(RateBox, TheStoresReviewComesFirstOnlyWhenNativeAndNotOmittingTheQuestion) {
    struct Case {
        bool native;
        bool omitQuestion;
        std::optional<std::string> launchError;
        bool popupFirst;
        bool rated;
    };
    const Case cases[] = {
        {true, false, {}, false, true},
        {true, false, "cancelled", false, false},
        {true, true, {}, true, false},
        {false, false, {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.native ? "native" : "custom") + (c.omitQuestion ? ", omit" : "") +
                     (c.launchError ? ", launch fails" : ""));
        // The case before left a count and a fresh date, and either a rating or the interval would
        // refuse this one.
        Save().Remove(GameEngineServices::kRateDoneVersion);
        Save().Remove(GameEngineServices::kRateCountVersion);
        Save().Remove(GameEngineServices::kRateLastDate);
        settings.CanUseNativePopup = c.native;
        settings.CanOmitCustomDialogBeforeNative = c.omitQuestion;
        UseSettings();
        review::LocalInAppReviewSettings answers;
        answers.launchError = c.launchError;
        review->SetSettings(answers);
        // Launches() counts over the whole list, so each case has to start with an empty one.
        review->ClearCalls();
        popupsAsked = 0;
        ASSERT_TRUE(CheckThenOffer());
        EXPECT_EQ(popupsAsked, c.popupFirst ? 1 : 0);
        EXPECT_EQ(PopupOpen(), c.popupFirst);
        // Exactly one of the two ways is taken: a launch without a popup, or a popup without a
        // launch.
        EXPECT_EQ(Launches(), c.popupFirst ? 0u : 1u);
        EXPECT_EQ(Save().getBool(GameEngineServices::kRateDoneVersion), c.rated);
        // Declining also closes the popup, so the next case does not begin with one still open.
        if (c.popupFirst) {
            Press(popup->_buttonCancel);
        }
        EXPECT_FALSE(Save().getBool(GameEngineServices::kRateDoneVersion) && c.popupFirst)
            << "declining records nothing";
        // The showing itself counts, whichever way it went: a failed launch and a declined
        // question each use up one of the two questions allowed per version.
        EXPECT_EQ(Save().getInt(GameEngineServices::kRateCountVersion), 1);
    }
}

// Three variants of the same popup: the feedback question leads to the support form and leaves the
// version unrated; the enjoy question leads to the store's page or the store's review, and both of
// those mark it as rated.
TEST_F(RateBox, TheQuestionsAnswersOpenWhatTheirVariantSaysAndOnlyARatingMarksTheVersion) {
    struct Case {
        const char* name;
        bool feedback;
        bool native;
        std::string title, content, rate, cancel;
        // After "rate": the pages opened, the store's reviews launched, the version rated.
        Lines opened;
        size_t launches;
        bool rated;
    };
    // Taken from the build configuration, so the expected page follows whatever store address the
    // build carries.
    const std::string store = courtrover::GameEngine::buildConfiguration().appStoreURL;
    const std::string enjoy = "THANK YOU FOR PLAYING\nCOURTROVER!\n\nARE YOU ENJOYING THE GAME?";
    const Case cases[] = {
        {"feedback",
         true,
         false,
         "FEEDBACK",
         "WOULD YOU LIKE TO GIVE US FEEDBACK?",
         "GIVE FEEDBACK",
         "NO THANK YOU",
         {kSupportForm},
         0,
         false},
        {"enjoy, store page", false, false, "GREAT MATCH!", enjoy, "YES", "NOT REALLY", {store}, 0, true},
        {"enjoy, store's review", false, true, "GREAT MATCH!", enjoy, "YES", "NOT REALLY", {}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save().Remove(GameEngineServices::kRateDoneVersion);
        Save().Remove(GameEngineServices::kRateCountVersion);
        Save().Remove(GameEngineServices::kRateLastDate);
        settings.CanShowGiveFeedbackUpdate = c.feedback;
        settings.CanUseNativePopup = c.native;
        // Kept true in all cases, so that the popup comes first even in the row with the native
        // review; otherwise that row would launch without a question to answer.
        settings.CanOmitCustomDialogBeforeNative = true;
        UseSettings();
        review->ClearCalls();
        // Pages from the cases before stay in the opener's list, so this position separates them
        // from what this answer opens.
        const size_t openedBefore = OpenedCount();
        ASSERT_TRUE(CheckThenOffer());
        // An assertion, since the captions and the button press below make no sense without an
        // open popup.
        ASSERT_TRUE(PopupOpen());
        EXPECT_EQ(Caption(popup->_labelTitle), c.title);
        EXPECT_EQ(Caption(popup->_labelContent), c.content);
        EXPECT_EQ(Caption(popup->_labelButtonRate), c.rate);
        EXPECT_EQ(Caption(popup->_labelButtonCancel), c.cancel);
        Press(popup->_buttonRate);
        EXPECT_EQ(OpenedSince(openedBefore), c.opened);
        // In the native row the review launches after the answer, with no page opened; the rows
        // that open a page launch nothing.
        EXPECT_EQ(Launches(), c.launches);
        EXPECT_EQ(Save().getBool(GameEngineServices::kRateDoneVersion), c.rated);
        EXPECT_FALSE(PopupOpen());
    }
}

// The rating mark and the count of 2 would each refuse the box by themselves, so an offer that
// succeeds shows both were reset. The count then reads 1, from this showing.
TEST_F(RateBox, ANewGameVersionStartsTheCountersOver) {
    Save().setString(GameEngineServices::kRateVersion, "0.9.9");
    Save().setBool(GameEngineServices::kRateDoneVersion, true);
    Save().setInt(GameEngineServices::kRateCountVersion, 2);
    EXPECT_TRUE(CheckThenOffer());
    EXPECT_EQ(Save().getString(GameEngineServices::kRateVersion),
              courtrover::GameEngine::buildConfiguration().gameVersion);
    EXPECT_FALSE(Save().getBool(GameEngineServices::kRateDoneVersion));
    EXPECT_EQ(Save().getInt(GameEngineServices::kRateCountVersion), 1);

    // The same version again: its counters stay.
    Save().setBool(GameEngineServices::kRateDoneVersion, true);
    // With the date gone and the count at 1 of 2, the rating mark is the one thing left to refuse
    // the box.
    Save().Remove(GameEngineServices::kRateLastDate);
    EXPECT_FALSE(CheckThenOffer());
    EXPECT_TRUE(Save().getBool(GameEngineServices::kRateDoneVersion));
}

TEST_F(RateBox, ALoginDropsTheReviewInformationAndAnAnswerItInterrupted) {
    review::LocalInAppReviewSettings slow;
    // Longer than the half second waited before the login, so that the login falls while the
    // request is still running.
    slow.delaySeconds = 2.0;
    review->SetSettings(slow);
    services->CheckRateConditions();
    harness.Advance(0.5f);
    account->OnPlayerLogin({});  // the request is still out
    // Goes well past the two seconds of the request; the answer has had its time to arrive, and
    // its absence means it was ignored.
    harness.Advance(3.0f);
    EXPECT_FALSE(services->RateReady()) << "the interrupted answer was dropped";
    EXPECT_FALSE(services->ShowRateBoxOnConditions());

    services->CheckRateConditions();
    // Enough for the two-second answer, so this time the information is ready before the login
    // takes it away.
    harness.Advance(2.5f);
    EXPECT_TRUE(services->RateReady());
    account->OnPlayerLogin({});
    EXPECT_FALSE(services->RateReady());
    // One request for each check: neither login asks the store again by itself.
    EXPECT_EQ(review->Calls(), (Lines{"RequestReviewFlow", "RequestReviewFlow"}));
}

TEST_F(RateBox, ThePagesOpenByRoleAndThePolicyPopupsButtonsLeaveItOpen) {
    // Counted once at the start; the second half skips the four pages opened here by adding 4 to
    // it.
    const size_t before = OpenedCount();
    services->DisplayPrivacyPolicy();
    services->DisplayTermsAndConditions();
    services->DisplayMoreGames();
    services->DisplayCustomerSupportPage();
    const Lines pages = OpenedSince(before);
    EXPECT_EQ(pages, (Lines{"https://courtrover.example/privacy", "https://courtrover.example/terms",
                            "https://courtrover.example", kSupportForm}));

    engine::Transform& canvas =
        courtrover::LayoutBuilder::BuildScreenCanvas("PolicyCanvas", 0).GetTransform();
    auto& policy = courtrover::LayoutBuilder::Build<courtrover::PopupPolicy>(canvas);
    // Opened through the manager, as this popup is built by the test and is not the one the
    // service asks for.
    courtrover::MenuManager::Current()->PushMenu(&policy);
    ASSERT_TRUE(harness.StepUntil(
        [&] { return policy.menuState == courtrover::GameEngineMenu::MenuState::Opened; }, 300));
    // Pressed directly and not through the fixture's Press(), which would wait for a closing that
    // must not happen here.
    policy.buttonReadPolicy->Press();
    policy.buttonTerms->Press();
    harness.StepFrames(30);
    EXPECT_TRUE(policy.IsOpen());
    // Two pages after the first four, in the order pressed; the same addresses as by role show
    // that both ways lead to the same pages.
    const Lines fromPolicy = OpenedSince(before + 4);
    EXPECT_EQ(fromPolicy, (Lines{"https://courtrover.example/privacy", "https://courtrover.example/terms"}));
}

}  // namespace
