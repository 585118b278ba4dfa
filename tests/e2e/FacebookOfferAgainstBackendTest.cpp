// The rewarded Facebook offer on the main menu against the local back end: each showing is reported, the
// first connection from the offer closes it and opens the pack the back end holds for it (the caller hears
// the sign-in only once the pack is closed), going back calls nobody, and a player already rewarded signs
// in at once, counted as a showing nobody asked for.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "OnTheMainMenuAgainstBackend.h"
#include "ReceivedCalls.h"
#include "account/GameSettings.h"
#include "account/PlayerAccount.h"
#include "engine/ui/Text.h"
#include "sdk/social/LocalSocialServices.h"
#include "services/GameEngineFacebook.h"
#include "services/screens/PopupFacebook.h"
#include "shop/screens/PanelShopNodeSmall.h"
#include "shop/screens/PopupPackOpen.h"

namespace e2e {
namespace {

using courtrover::GameEngineFacebook;
using courtrover::GameEnginePlayerAccountError;
using courtrover::GameEnginePlayerAccountLoginResult;
using courtrover::PlayerAccount;
using courtrover::PopupFacebook;

// Counts how often the caller of the offer is told of a success or an error, and compares the
// device's copy of the offer with the back end's. Sign-ins go through a local Facebook service
// whose identity address is on the test's own server.
class FacebookOfferAgainstBackend : public OnTheMainMenuAgainstBackend {
protected:
    void SetUp() override {
        OnTheMainMenuAgainstBackend::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function. Without this check
        // the lines below would use a server and a menu that may not be there.
        if (HasFatalFailure()) return;
        // Recording starts before any test shows the offer, so the first report is counted too.
        ASSERT_NO_FATAL_FAILURE(
            calls.Record(server->Functions(), {"FacebookIncentivisedLoginShown", "CardPackRedeem"}));
        social::LocalSocialSettings settings;
        settings.identityUrl = server->BaseUrl() + "/Identity/";
        settings.userId = "fb-offer";
        settings.userName = "Offer Taker";
        facebook = std::make_shared<social::LocalFacebookService>(settings);
        GameEngineFacebook::SetService(facebook);
        popup = manager->PopupFacebook.Get();
        ASSERT_TRUE(popup);
    }
    // The service is held in a static place, so it is taken out before the base class ends the
    // rest, in the reverse order of SetUp.
    void TearDown() override {
        GameEngineFacebook::SetService(nullptr);
        OnTheMainMenuAgainstBackend::TearDown();
    }
    // Both callbacks only count, so a test can tell a call that never came from one that came
    // twice. They refer to the fixture and its counters.
    void Show(bool userInitiated) {
        popup->ShowIncentivisedFacebookLogin(
            manager->MenuMain.Get(), [this](const GameEnginePlayerAccountLoginResult&) { ++successes; },
            [this](const GameEnginePlayerAccountError&) { ++errors; }, userInitiated);
    }
    // The back end's stored copy of the offer, while LocalOffer reads the device's. The two can
    // differ: the device counts a showing at once, the back end when it hears of it.
    engine::Json Offer() { return ReadOnly("Facebook")["FacebookLogin"]; }
    // Returns a copy, so changing it has no effect. The last test takes a reference to the
    // profile's data instead.
    engine::Json LocalOffer() {
        return PlayerAccount::Instance()->userProfile.userReadOnlyData.Facebook->FacebookLogin;
    }

    ReceivedCalls calls;
    std::shared_ptr<social::LocalFacebookService> facebook;
    PopupFacebook* popup = nullptr;
    int successes = 0;
    int errors = 0;
};

TEST_F(FacebookOfferAgainstBackend, TheFirstConnectionOpensTheHeldPackAndTellsTheCallerAfterIt) {
    Show(false);
    ASSERT_TRUE(FramesUntil([&] { return Opened(popup); }));
    ASSERT_TRUE(FramesUntil([&] { return calls.Count("FacebookIncentivisedLoginShown") == 1; }));
    EXPECT_EQ(calls.Last("FacebookIncentivisedLoginShown")["UserInitiated"], false);
    EXPECT_EQ(LocalOffer()["IncentivisedShowCount"], 1) << "counted here at once";
    ASSERT_TRUE(FramesUntil([&] { return Offer().value("IncentivisedShowCount", 0) == 1; }));
    ASSERT_TRUE(popup->shopNode);
    EXPECT_EQ(popup->shopNode->labelAmount->GetText(), "25") << "the pack's first prize";

    // Taken before the sign-in, so the pack's prize can be measured as a difference.
    const int32_t gems = PlayerAccount::Instance()->GetVirtualCurrencyBalance("GM");
    Press(popup->buttonLogin);
    ASSERT_TRUE(FramesUntil([] { return courtrover::MenuManager::Current()->PopupPackOpen->IsOpen(); }));
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(facebook->AskedPermissions().back(), GameEngineFacebook::kReadPermissions);
    EXPECT_EQ(successes, 0) << "not before the pack is closed";
    // Read before the redeem call has been seen, to compare the pack the back end held with the
    // one the device then redeems.
    const std::string uid = Offer()["RewardCardPack"]["CardPack"].value("UID", "");
    ASSERT_TRUE(FramesUntil([&] { return calls.Count("CardPackRedeem") == 1; }, 120));
    EXPECT_EQ(calls.Last("CardPackRedeem").value("CardUID", ""), uid);
    // The player taps through the pack, and only its close tells the caller.
    courtrover::PopupPackOpen& pack = *courtrover::MenuManager::Current()->PopupPackOpen;
    EXPECT_EQ(successes, 0);
    ASSERT_TRUE(FramesUntil(
        [&] {
            // One tap for each poll, and none once the pack is closed. The state is read after the
            // tap, so the tap that closes it also ends the wait.
            if (pack.IsOpen()) pack.OnScreenClicked();
            return !pack.IsOpen();
        },
        120));
    ASSERT_TRUE(FramesUntil([&] { return successes == 1; }));
    EXPECT_EQ(errors, 0);
    // The same 25 that the offer's label promised before the sign-in.
    EXPECT_EQ(PlayerAccount::Instance()->GetVirtualCurrencyBalance("GM"), gems + 25);
}

TEST_F(FacebookOfferAgainstBackend, GoingBackClosesTheOfferAndCallsNobody) {
    Show(true);
    ASSERT_TRUE(FramesUntil([&] { return Opened(popup); }));
    ASSERT_TRUE(FramesUntil([&] { return calls.Count("FacebookIncentivisedLoginShown") == 1; }));
    EXPECT_EQ(calls.Last("FacebookIncentivisedLoginShown")["UserInitiated"], true);
    Press(popup->buttonBack);
    ASSERT_TRUE(FramesUntil([&] { return !popup->IsOpen(); }));
    // Nothing should happen now, so there is no condition to wait for; the frames give a late
    // callback the time to show itself.
    harness.StepFrames(10);
    EXPECT_EQ(successes + errors, 0);
    EXPECT_EQ(facebook->LoginCount(), 0);
    // The default is -1, so a missing count cannot pass for the expected 0.
    EXPECT_EQ(Offer().value("IncentivisedShowCount", -1), 0) << "asked for: not counted";
}

// A player already rewarded is not offered the pack again: the sign-in runs at once and counts as a showing
// nobody asked for, of which the back end hears only when the title data says so.
TEST_F(FacebookOfferAgainstBackend, ARewardedPlayerSignsInAtOnce) {
    for (const bool tellBackEnd : {false, true}) {
        SCOPED_TRACE(tellBackEnd);
        PlayerAccount::Instance()->titleData->GameSettings_->ResetFacebookIncentivisedCountOnPopupLogin =
            tellBackEnd;
        // A reference into the profile, so the mark below changes what the popup reads. Only the
        // device's copy is marked; the back end's stays as it was.
        engine::Json& local = PlayerAccount::Instance()->userProfile.userReadOnlyData.Facebook->FacebookLogin;
        local["Rewarded"] = true;
        // Starting numbers are taken in each round, because the second round runs on what the
        // first has left behind.
        const int shows = local.value("IncentivisedShowCount", 0);
        const int stored = Offer().value("IncentivisedShowCount", 0);
        const size_t told = calls.Count("FacebookIncentivisedLoginShown");
        const int before = successes;
        // Passes true, yet the report checked below says false: for a rewarded player the showing
        // counts as one he did not ask for.
        Show(true);
        harness.StepFrames(2);
        EXPECT_FALSE(popup->IsOpen());
        ASSERT_TRUE(FramesUntil([&] { return successes == before + 1; }));
        // The first round must add no call, the second exactly one.
        EXPECT_EQ(calls.Count("FacebookIncentivisedLoginShown"), told + (tellBackEnd ? 1 : 0));
        if (tellBackEnd) {
            EXPECT_EQ(calls.Last("FacebookIncentivisedLoginShown")["UserInitiated"], false);
            EXPECT_EQ(Offer().value("IncentivisedShowCount", 0), stored + 1);
        } else {
            EXPECT_EQ(LocalOffer().value("IncentivisedShowCount", 0), shows + 1) << "counted here only";
            // The device is one showing ahead of the back end in this round, as nothing was
            // reported.
            EXPECT_EQ(Offer().value("IncentivisedShowCount", 0), stored);
        }
        EXPECT_FALSE(courtrover::MenuManager::Current()->PopupPackOpen->IsOpen());
    }
    EXPECT_EQ(errors, 0);
}

}  // namespace
}  // namespace e2e
