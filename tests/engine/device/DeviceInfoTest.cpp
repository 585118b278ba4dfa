/*
 * Exercises the device services that engine code reaches through Current(): the device facts, the
 * clipboard and the URL opener. Building an EngineHarness begins a run with fresh state, and the
 * facts of that run start from whatever defaults were installed beforehand. Facts are edited in
 * place through MutableFacts, so a test can pose as another device or make a platform query fail.
 * The opener keeps judging an address (IsOpenable) apart from requesting it (OpenUrl), which
 * records the request and hands an accepted one to the handler.
 */
#include "engine/device/DeviceInfo.h"

#include <gtest/gtest.h>

#include "engine/device/Clipboard.h"
#include "engine/device/UrlOpener.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

namespace engine {
namespace {

TEST(DeviceInfo, EachRunStartsFromTheDefaultFacts) {
    DeviceFacts fixed;
    fixed.model = "Test Rig";
    fixed.screenDpi = 480;
    DeviceInfo::SetDefaultFacts(fixed);
    {
        testkit::EngineHarness run;
        EXPECT_EQ(DeviceInfo::Current().Facts().model, "Test Rig");
        DeviceInfo::Current().MutableFacts().model = "Changed";
        EXPECT_EQ(DeviceInfo::Current().Facts().model, "Changed");
    }
    {
        testkit::EngineHarness run;
        EXPECT_EQ(DeviceInfo::Current().Facts().model, "Test Rig");
    }
    // The default facts are static and outlive a harness, so leaving "Test Rig" installed would
    // leak into later tests in this process. They are cleared before the last harness is built,
    // because a run takes its facts when it starts.
    DeviceInfo::SetDefaultFacts(std::nullopt);
    testkit::EngineHarness run;
    // The system's own facts.
    EXPECT_NE(DeviceInfo::Current().Facts().model, "Test Rig");
    EXPECT_EQ(DeviceInfo::Current().Facts().deviceId.size(), 16u);
}

TEST(DeviceInfo, AnswersAndFailsThePlatformQueries) {
    DeviceInfo device;
    device.MutableFacts().uiModeType = UiModeType::Television;
    device.MutableFacts().systemFeatures = {std::string(kFeatureLeanback)};

    const auto mode = device.CurrentUiModeType();
    ASSERT_TRUE(mode.Ok());
    EXPECT_EQ(mode.Value(), UiModeType::Television);
    EXPECT_TRUE(device.HasSystemFeature(kFeatureLeanback).Value());
    EXPECT_FALSE(device.HasSystemFeature(kFeatureTelevision).Value());

    // A failure text outranks the stored answer: the mode is still Television and the leanback
    // feature is still listed, yet both queries now return the error.
    device.MutableFacts().uiModeQueryFailure = "the UI-mode service is not available";
    device.MutableFacts().systemFeatureQueryFailure = "no package manager";
    EXPECT_FALSE(device.CurrentUiModeType().Ok());
    EXPECT_EQ(device.CurrentUiModeType().Error(), "the UI-mode service is not available");
    EXPECT_EQ(device.HasSystemFeature(kFeatureLeanback).Error(), "no package manager");
    // Failed queries count too, and asking again counts again: one success plus the Ok() and
    // Error() calls make 3 for the mode, two lookups plus one failure make 3 for the features.
    EXPECT_EQ(device.UiModeQueries(), 3);
    EXPECT_EQ(device.SystemFeatureQueries(), 3);
}

TEST(Clipboard, KeepsTheLastTextAndRemembersEveryOne) {
    testkit::EngineHarness run;
    Clipboard& clipboard = Clipboard::Current();
    EXPECT_EQ(clipboard.Text(), "");
    clipboard.SetText("PLAYER-1");
    clipboard.SetText("PLAYER-2");
    EXPECT_EQ(Clipboard::Current().Text(), "PLAYER-2");
    EXPECT_EQ(clipboard.History(), (std::vector<std::string>{"PLAYER-1", "PLAYER-2"}));

    // The first harness is still in scope here, so the clipboard is fetched again through
    // Current() to reach the newer run's one.
    testkit::EngineHarness nextRun;
    EXPECT_TRUE(Clipboard::Current().History().empty());
}

TEST(UrlOpener, OpensOnlyWebAndMailAddresses) {
    // The scheme's case does not matter, but a web address needs "//" and something after it, and
    // a space or newline spoils an otherwise good address.
    const struct {
        const char* url;
        bool openable;
    } cases[] = {
        {"https://example.com/privacy", true},
        {"HTTP://example.com", true},
        {"mailto:support@example.com?subject=Hi", true},
        {"", false},
        {"example.com", false},
        {"https:example.com", false},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;end", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n", false},
        {"mailto:", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UrlOpener::IsOpenable(c.url), c.openable) << c.url;
}

TEST(UrlOpener, RecordsEveryRequestAndHandsOnTheOpenedOnes) {
    testkit::EngineHarness run;
    testkit::LogCapture log;
    UrlOpener& opener = UrlOpener::Current();
    std::vector<std::string> handed;
    opener.SetHandler([&](const std::string& url) { handed.push_back(url); });

    EXPECT_TRUE(opener.OpenUrl("https://example.com/terms"));
    EXPECT_FALSE(opener.OpenUrl("file:///secret"));
    ASSERT_EQ(opener.Requests().size(), 2u);
    EXPECT_EQ(opener.Requests()[1].url, "file:///secret");
    EXPECT_FALSE(opener.Requests()[1].opened);
    EXPECT_EQ(opener.OpenedUrls(), (std::vector<std::string>{"https://example.com/terms"}));
    EXPECT_EQ(handed, opener.OpenedUrls());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "UrlOpener: refused"));
    // The warning must not quote the refused address; its full text is kept in Requests() only.
    EXPECT_FALSE(log.Contains("secret"));
}

}  // namespace
}  // namespace engine
