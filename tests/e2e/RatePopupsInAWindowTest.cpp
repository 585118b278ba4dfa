// The rate question and the privacy-policy popup drawn in a window against the local back end: their
// captions drawn where the layouts put them, and real clicks opening the pages they name.

#include <gtest/gtest.h>

#include <string>

#include "WindowAgainstBackend.h"
#include "account/PlayerAccount.h"
#include "engine/device/UrlOpener.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineStorage.h"
#include "services/GameEngineServices.h"
#include "services/screens/PopupPolicy.h"
#include "services/screens/PopupRate.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

using RatePopupsInAWindow = WindowAgainstBackend;

TEST_F(RatePopupsInAWindow, ThePolicyPopupShowsItsPagesAndKeepsOpenWhileTheyAreRead) {
    // A fatal assertion inside a helper only returns from that helper, so the wrapper is what ends
    // the test here as well, before the popup is looked up.
    ASSERT_NO_FATAL_FAILURE(GuestChosenByClick());
    auto* policy = dynamic_cast<courtrover::PopupPolicy*>(loading->popupPolicy.Get());
    ASSERT_TRUE(FramesUntil([&] { return Opened(policy); }));
    Frames(20);
    Keep("policy-pages");
    EXPECT_TRUE(Shows("PRIVACY POLICY", Part(*policy, "Frame/LabelText")));
    EXPECT_TRUE(Shows("READ POLICY", Part(*policy, "Frame/ButtonReadPolicy")));
    EXPECT_TRUE(Shows("TERMS", Part(*policy, "Frame/ButtonTerms")));
    EXPECT_TRUE(Shows("ACCEPT", Part(*policy, "Frame/ButtonAccept")));
    // The two pages side by side, above the accept button.
    EXPECT_LT(ScreenRect(Part(*policy, "Frame/ButtonReadPolicy")).XMax(),
              ScreenRect(Part(*policy, "Frame/ButtonTerms")).XMin());
    // Screen y grows upwards here: the lower edge of the terms button has to lie over the upper
    // edge of the accept button.
    EXPECT_GT(ScreenRect(Part(*policy, "Frame/ButtonTerms")).YMin(),
              ScreenRect(Part(*policy, "Frame/ButtonAccept")).YMax());

    // The order of the two clicks matters, because the addresses are checked by position below.
    ClickOn(Part(*policy, "Frame/ButtonReadPolicy"));
    Frames(10);
    ClickOn(Part(*policy, "Frame/ButtonTerms"));
    Frames(10);
    const auto opened = engine::UrlOpener::Current().OpenedUrls();
    // Counting back from the end ignores addresses opened earlier: with three recorded, indexes 1
    // and 2 are compared. At least two are needed, as the unsigned size() - 2 would wrap round on
    // a shorter list.
    ASSERT_GE(opened.size(), 2u);
    EXPECT_EQ(opened[opened.size() - 2], "https://courtrover.example/privacy");
    EXPECT_EQ(opened.back(), "https://courtrover.example/terms");
    EXPECT_TRUE(Opened(policy)) << "reading the pages leaves the question open";
    // Accepting comes last, after the check that the popup is still open; a first entry in routes
    // then shows that the game has moved on.
    ClickOn(Part(*policy, "Frame/ButtonAccept"));
    ASSERT_TRUE(FramesUntil([&] { return !routes.empty(); }));
}

TEST_F(RatePopupsInAWindow, TheRateQuestionOverTheHubSendsAYesToTheStorePage) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
    courtrover::PopupRate& popup = *courtrover::MenuManager::Current()->PopupRate;
    // The shipped settings launch the store's review at once and ask for feedback; these ask the game's own
    // question and send a yes to the store page.
    courtrover::PlayerAccount* account = courtrover::PlayerAccount::Instance();
    ASSERT_TRUE(account->titleData && account->titleData->Rate);
    // A reference, so both switches change the title data the account holds; they have to be set
    // before ShowRateBox is called.
    courtrover::PlayerAccountTitleDataRatePlatform& rate = account->titleData->Rate->Android;
    rate.CanUseNativePopup = false;
    rate.CanShowGiveFeedbackUpdate = false;
    courtrover::GameEngineServices::Instance()->ShowRateBox();
    ASSERT_TRUE(FramesUntil([&] { return Opened(&popup); }));
    Frames(20);
    Keep("rate-question");
    EXPECT_TRUE(Shows("GREAT MATCH!", Part(popup, "Frame/LabelTitle")));
    EXPECT_TRUE(Shows("NOT REALLY", Part(popup, "Frame/ButtonCancel")));
    EXPECT_TRUE(Shows("YES", Part(popup, "Frame/ButtonRate")));
    // The question is searched for among all texts of the drawn frame. One text is enough, but it
    // must both hold the words and have its centre inside the popup's frame, so the same words
    // drawn elsewhere do not count.
    bool questionInFrame = false;
    for (const engine::DrawText& text : platform->Renderer().Frame().texts)
        questionInFrame =
            questionInFrame || (Words(text).find("ARE YOU ENJOYING THE GAME?") != std::string::npos &&
                                ScreenRect(Part(popup, "Frame")).Contains(text.rect.Center()));
    EXPECT_TRUE(questionInFrame);
    EXPECT_LT(ScreenRect(Part(popup, "Frame/ButtonCancel")).XMax(),
              ScreenRect(Part(popup, "Frame/ButtonRate")).XMin());

    ClickOn(Part(popup, "Frame/ButtonRate"));
    // The page and the saved flag are read only after both checks report the popup closed.
    ASSERT_TRUE(FramesUntil([&] { return !Opened(&popup) && !popup.IsOpen(); }));
    const auto opened = engine::UrlOpener::Current().OpenedUrls();
    // Stops the test before back() is called on an empty list, which would be undefined.
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(), courtrover::GameEngine::buildConfiguration().appStoreURL);
    // Besides opening the page, a yes leaves this flag set in the saved data.
    EXPECT_TRUE(courtrover::GameEngineStorage::Instance()->plist.getBool("RateDoneVersion"));
}

}  // namespace
}  // namespace e2e
