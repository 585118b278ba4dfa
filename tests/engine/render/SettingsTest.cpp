/*
 * Checks the engine-wide settings for quality, frame pacing, render scale and screen. They are
 * reached through static functions, so a test's changes would reach the next test if the harness
 * did not start each run from the defaults; one test checks just that with two harnesses in turn.
 * The others change a value and read it back, or count the notifications it caused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/FrameRate.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "kit/EngineHarness.h"

using engine::QualitySettings;
using engine::Screen;
using engine::ScreenOrientation;
using testing::ElementsAre;

namespace {

class Settings : public testing::Test {
protected:
    testkit::EngineHarness harness;
};

TEST_F(Settings, QualityStartsAtTheHighestOfThreeLevels) {
    EXPECT_THAT(QualitySettings::Names(), ElementsAre("Low", "Medium", "High"));
    // Levels count from 0, so 2 is the last of the three, "High".
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(QualitySettings::AntiAliasing(), 2);
}

// Starting from level 2, the calls report (2, 0), then nothing for the repeated 0, then (0, 2)
// because 7 is brought down to the last level, then (2, 1). The single change of the LOD bias
// reports nothing.
TEST_F(Settings, ChangingTheLevelTakesItsSettingsAndTellsListeners) {
    std::vector<std::pair<int, int>> changes;
    QualitySettings::ActiveQualityLevelChanged().Subscribe(
        [&](int previous, int current) { changes.emplace_back(previous, current); });
    QualitySettings::SetLodBias(3);
    QualitySettings::SetQualityLevel(0);
    EXPECT_FLOAT_EQ(QualitySettings::LodBias(), 0.4f) << "the level's own values replace single changes";
    EXPECT_EQ(QualitySettings::Shadows(), engine::ShadowQuality::Disable);
    QualitySettings::SetQualityLevel(0);
    QualitySettings::SetQualityLevel(7);
    QualitySettings::DecreaseLevel();
    EXPECT_THAT(changes, ElementsAre(std::pair(2, 0), std::pair(0, 2), std::pair(2, 1)));
}

TEST_F(Settings, WithoutExpensiveChangesTheAntiAliasingStays) {
    // With false the texture limit of "Low" is taken over at once, but anti-aliasing keeps the 2
    // of "High".
    QualitySettings::SetQualityLevel(0, false);
    EXPECT_EQ(QualitySettings::AntiAliasing(), 2);
    EXPECT_EQ(QualitySettings::MasterTextureLimit(), 1);
    QualitySettings::SetQualityLevel(1, true);
    EXPECT_EQ(QualitySettings::AntiAliasing(), 0);
}

// Uses no fixture, because the harness's lifetime is what is tested: the first must be gone before
// the second is made. The block ends it.
TEST(SettingsOfARun, EachRunStartsWithTheDefaults) {
    {
        testkit::EngineHarness first;
        QualitySettings::SetQualityLevel(0);
        engine::RenderPipeline::SetRenderScale(0.5f);
        Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
        engine::FrameRate::SetTarget(30);
        engine::Shader::SetGlobalMaximumLOD(300);
    }
    testkit::EngineHarness second;
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_FLOAT_EQ(engine::RenderPipeline::RenderScale(), 1);
    EXPECT_EQ(Screen::GetSleepTimeout(), engine::SleepTimeout::SystemSetting);
    EXPECT_EQ(engine::FrameRate::Target(), engine::FrameRate::kPlatformDefault);
    EXPECT_GT(engine::Shader::GlobalMaximumLOD(), 100000);
}

TEST_F(Settings, ProjectLevelsReplaceTheDefaults) {
    engine::QualityLevelSettings fast;
    fast.name = "Fast";
    fast.vSyncCount = 1;
    engine::QualityLevelSettings fancy;
    fancy.name = "Fancy";
    QualitySettings::SetLevels({fast, fancy}, 0);
    EXPECT_THAT(QualitySettings::Names(), ElementsAre("Fast", "Fancy"));
    // Shows that the start level's values were applied, not just its name listed.
    EXPECT_EQ(QualitySettings::VSyncCount(), 1);
}

TEST_F(Settings, FramesArePacedByVerticalSyncOrTheTarget) {
    Screen::SetDisplay(2400, 1080, 420, 120);
    EXPECT_DOUBLE_EQ(engine::FrameRate::FrameInterval(), 0) << "nothing paces a headless run";
    engine::FrameRate::SetTarget(60);
    // With no vertical sync set, the target alone gives the interval.
    EXPECT_DOUBLE_EQ(engine::FrameRate::FrameInterval(), 1.0 / 60);
    QualitySettings::SetVSyncCount(2);
    EXPECT_DOUBLE_EQ(engine::FrameRate::FrameInterval(), 2.0 / 120);
    // The scale is limited to 2 at the top.
    engine::RenderPipeline::SetRenderScale(5);
    EXPECT_FLOAT_EQ(engine::RenderPipeline::RenderScale(), 2);
}

// Four notifications are expected: the display, the orientation, the safe area and the resolution.
// Setting the same orientation again adds none.
TEST_F(Settings, TheScreenReportsChangesOfSizeOrientationAndSafeArea) {
    int changes = 0;
    Screen::Changed().Subscribe([&] { ++changes; });
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_EQ(Screen::SafeArea(), engine::Rect(0, 0, 1920, 1080));
    Screen::SetDisplay(2400, 1080, 420, 90);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Screen::SafeArea(), engine::Rect(0, 0, 2400, 1080)) << "the safe area follows the size";
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    EXPECT_EQ(changes, 2) << "the orientation alone is a change";
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    // Once set explicitly, the safe area stops following the size: it is still (80, 0, 2240, 1080)
    // after the width drops to 1200.
    Screen::SetSafeArea({80, 0, 2240, 1080});
    Screen::SetResolution(1200, 540, true);
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(Screen::Width(), 1200);
    EXPECT_EQ(Screen::SafeArea(), engine::Rect(80, 0, 2240, 1080));
    EXPECT_EQ(Screen::CurrentResolution().width, 2400) << "the display keeps its own mode";
    EXPECT_EQ(Screen::CurrentResolution().refreshRate, 90);
    EXPECT_FLOAT_EQ(Screen::Dpi(), 420);
}

}  // namespace
