// The targeted-ads question drawn in a window against the local back end: its question and both answers
// drawn where the layout puts them, and a real click on ALLOW stored by the back end before the video goes
// on.

#include <gtest/gtest.h>

#include <string>

#include "WindowAgainstBackend.h"
#include "account/GameSettings.h"
#include "services/screens/PopupAdsConsent.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

using AdsConsentInAWindow = WindowAgainstBackend;

TEST_F(AdsConsentInAWindow, TheVideoQuestionIsDrawnAndAClickOnAllowIsStoredByTheBackEnd) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
    courtrover::GameSettings settings = *courtrover::GameSettings::Loaded();
    settings.Consent.emplace().RequireTargettedAdsConsentCountries = std::vector<std::string>{"ALL"};
    courtrover::GameSettings::SetLoaded(settings);
    courtrover::PopupAdsConsent& popup = *courtrover::MenuManager::Current()->PopupAdsConsent;
    bool videoGoesOn = false;
    popup.AskForAdsConsent(courtrover::TargetedAdsPermissionContext::VideoAd, [&] { videoGoesOn = true; },
                           {});
    ASSERT_TRUE(FramesUntil([&] { return Opened(&popup); }));
    Frames(20);
    Keep("ads-consent");
    EXPECT_TRUE(Shows("NOT NOW", Part(popup, "Frame/ButtonLeft")));
    EXPECT_TRUE(Shows("ALLOW", Part(popup, "Frame/ButtonRight")));
    bool questionInFrame = false;
    for (const engine::DrawText& text : platform->Renderer().Frame().texts)
        questionInFrame = questionInFrame ||
                          (Words(text).find("DO YOU ALLOW US TO SHARE INFORMATION") != std::string::npos &&
                           ScreenRect(Part(popup, "Frame")).Contains(text.rect.Center()));
    EXPECT_TRUE(questionInFrame);
    // The answers stand side by side under the question.
    EXPECT_LT(ScreenRect(Part(popup, "Frame/ButtonLeft")).XMax(),
              ScreenRect(Part(popup, "Frame/ButtonRight")).XMin());
    EXPECT_LT(ScreenRect(Part(popup, "Frame/ButtonRight")).YMax(),
              ScreenRect(Part(popup, "Frame/LabelText")).YMax());
    EXPECT_FALSE(videoGoesOn) << "the video waits for the answer";

    ClickOn(Part(popup, "Frame/ButtonRight"));
    ASSERT_TRUE(FramesUntil([&] { return videoGoesOn; }));
    ASSERT_TRUE(FramesUntil([&] {
        const engine::Json stored = ReadOnly("Consent");
        return stored.is_object() && stored.value("ConsentGivenTargettedAds", false);
    }));
    EXPECT_EQ(ReadOnly("Consent").value("ConsentAskedTargettedAds", false), true);
}

}  // namespace
}  // namespace e2e
