// The frame-rate readouts and the performance panel: one smoothing for every readout, the on-screen
// readout only in development builds, the panel's setting cycles, and the limiter that leaves other builds.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "debug/FPSLimiter.h"
#include "debug/FrameRateSmoothing.h"
#include "debug/GameEngineFPSDisplay.h"
#include "debug/GameEnginePerformanceDebug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Text.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"
#include "kit/TestFilesFolder.h"

namespace courtrover {
namespace {

using engine::QualitySettings;

// Checks the frame-rate smoothing on its own and then through the components that show it,
// together with the limiter and the performance panel. The readout and the limiter depend on the
// build type, so DebugBuild writes build data for one of three types and starts the harness on it.
// The panel's tests call its click handlers and compare the bound texts with the engine's quality
// settings, which are static and keep their values from one test to the next. Wherever 300 frames
// of 0.025 s are stepped, the expected "40 fps" comes from the same smoothing as in the first
// test.
TEST(FrameRateReadout, SmoothsTheFrameTimeAndShowsAtMostTwoDigits) {
    struct Case {
        float frameSeconds;
        int frames;
        int shown;
    };
    // The rows fit a smoothed frame time that starts at zero and moves a tenth of the way to each
    // new frame: with 0.1 s it is 0.01 and then 0.01 + 0.009 = 0.019. The rate is cut to a whole
    // number, so 52.6 shows as 52. After 300 frames the start no longer matters.
    for (const Case& c : std::vector<Case>{
             {0.005f, 1, 99},    // 1 / 0.0005
             {0.005f, 300, 99},  // 200 in steady state
             {0.025f, 300, 40},
             {0.1f, 300, 10},
             {0.1f, 1, 99},  // 1 / 0.01 = 100
             {0.1f, 2, 52},  // 1 / 0.019
         }) {
        FrameRateSmoothing smoothing;
        for (int i = 0; i < c.frames; ++i)
            smoothing.AddFrame(c.frameSeconds);
        EXPECT_EQ(smoothing.Rate(), c.shown) << c.frameSeconds << " s × " << c.frames;
    }
    // No frame time exists yet to divide by, so the upper limit is shown.
    EXPECT_EQ(FrameRateSmoothing().Rate(), 99) << "before any frame";
}

// A run whose build data says the build type.
class DebugBuild : public ::testing::TestWithParam<const char*> {
protected:
    // The order matters: the file is written, the old directory noted and the new one set before
    // the harness starts, so that the run reads this build type.
    DebugBuild() {
        const std::filesystem::path resources = folder.Path() / "data" / "resources";
        std::filesystem::create_directories(resources);
        std::ofstream(resources / "GameEngineBuildSettings.json")
            << R"({"activeConfigurationName":"Test","buildType":")" << GetParam()
            << R"(","configurations":[{"configurationName":"Test","gameVersion":"1.0.0"}]})";
        previousData = engine::Resources::DataDirectory();
        engine::Resources::SetDataDirectory(folder.Path() / "data");
        run.emplace();
    }
    ~DebugBuild() override {
        // The run ends while its data directory is still the one it was started with.
        run.reset();
        engine::Resources::SetDataDirectory(previousData);
    }
    // The parameter is a C string; turning it into std::string compares the characters and not the
    // addresses.
    bool Development() const { return std::string(GetParam()) == "Development"; }

    // Members are destroyed in reverse order, so the folder outlives the run that reads from it.
    testkit::TestFilesFolder folder{"frame-rate-tools"};
    std::filesystem::path previousData;
    std::optional<testkit::EngineHarness> run;
};

TEST_P(DebugBuild, TheOnScreenReadoutDrawsOnlyInDevelopmentAndAnAssignedTextInEveryBuild) {
    engine::SceneObject& object = engine::SceneObject::Create("FPS");
    object.AddComponent<GameEngineFPSDisplay>();
    run->StepFrames(300, 0.025f);
    const auto& elements = engine::Gui::Current().Elements();
    if (!Development()) {
        EXPECT_TRUE(elements.empty());
    } else {
        ASSERT_EQ(elements.size(), 1u);
        EXPECT_EQ(elements[0].text, "40 fps");
        EXPECT_EQ(elements[0].alignment, engine::TextAnchor::LowerCenter);
        // This is integer arithmetic: a height of 1080 would give 2160 / 60 = 36.
        EXPECT_EQ(elements[0].fontSize, (2 * engine::Screen::Height()) / 60);
        EXPECT_EQ(elements[0].textColor, engine::Color::Black());
        EXPECT_EQ(elements[0].rect.width, static_cast<float>(engine::Screen::Width()));
    }

    engine::SceneObject& withText = engine::SceneObject::CreateWithRect("FPSText");
    auto& text = withText.AddComponent<engine::Text>();
    auto& readout = withText.AddComponent<GameEngineFPSDisplay>();
    // The text is assigned after the component is added but before any frame, so the readout has
    // it from its first frame on.
    readout.labelText = &text;
    run->StepFrames(300, 0.1f);
    EXPECT_EQ(text.GetText(), "10 fps");
    // The readout from the first half of the test is still alive and accounts for the one element
    // in development; the second must add none.
    EXPECT_EQ(engine::Gui::Current().Elements().size(), Development() ? 1u : 0u)
        << "a readout with a text draws nothing on screen";
}

TEST_P(DebugBuild, TheLimiterStaysOnlyInDevelopmentBuilds) {
    engine::SceneObject& object = engine::SceneObject::Create("Limiter");
    object.AddComponent<FPSLimiter>();
    // Other builds need these frames for the limiter to take itself off. The object stays, so it
    // can still be asked for the component.
    run->StepFrames(2);
    EXPECT_EQ(object.GetComponent<FPSLimiter>() != nullptr, Development());
}

INSTANTIATE_TEST_SUITE_P(BuildTypes, DebugBuild, ::testing::Values("Development", "Staging", "Production"));

class PerformancePanel : public ::testing::Test {
protected:
    // Built as a layout builds it: its texts bound before it wakes.
    GameEnginePerformanceDebug& Panel() {
        // Components added while the scope lives do not wake until it ends, which is when the
        // function returns and all six texts are bound.
        const engine::Engine::ConstructionScope building;
        engine::SceneObject& object = engine::SceneObject::CreateWithRect("Performance");
        // The list holds the addresses of the fixture's own pointers, so the loop fills those
        // members and the tests can read the texts later.
        for (auto* text : {&shadows, &resolution, &cascades, &projection, &vSync, &rate})
            *text = &engine::SceneObject::CreateWithRect("Text").AddComponent<engine::Text>();
        auto& panel = object.AddComponent<GameEnginePerformanceDebug>();
        panel.textShadows = shadows;
        panel.textShadowResolution = resolution;
        panel.textShadowCascades = cascades;
        panel.textShadowProjection = projection;
        panel.textVSync = vSync;
        panel.textFrameRate = rate;
        return panel;
    }

    testkit::EngineHarness harness;
    engine::Text *shadows = nullptr, *resolution = nullptr, *cascades = nullptr, *projection = nullptr,
                 *vSync = nullptr, *rate = nullptr;
};

TEST_F(PerformancePanel, EachButtonStepsItsSettingAndShowsTheEnginesValue) {
    // Every starting value is set explicitly, as an earlier test may have left others, and before
    // the panel is built, as it shows the current values when it wakes.
    QualitySettings::SetShadowCascades(0);
    QualitySettings::SetShadows(engine::ShadowQuality::All);
    QualitySettings::SetShadowResolution(engine::ShadowResolution::High);
    QualitySettings::SetShadowProjection(engine::ShadowProjection::StableFit);
    QualitySettings::SetVSyncCount(0);
    auto& panel = Panel();
    EXPECT_EQ(shadows->GetText(), "All");
    EXPECT_EQ(resolution->GetText(), "High");
    EXPECT_EQ(cascades->GetText(), "Cascades 0");
    EXPECT_EQ(projection->GetText(), "StableFit");
    EXPECT_EQ(vSync->GetText(), "VSYNC 0");
    std::vector<std::string> shownCascades;
    // The cycle is 0, 1, 2, 4 and back to 0, so the fifth click shows that it goes round again.
    for (int i = 0; i < 5; ++i) {
        panel.OnShadowCascadesClicked();
        shownCascades.push_back(cascades->GetText());
    }
    EXPECT_EQ(shownCascades, (std::vector<std::string>{"Cascades 1", "Cascades 2", "Cascades 4", "Cascades 0",
                                                       "Cascades 1"}));
    // 3 is not a step of the cycle, so the click finds no successor for it and changes nothing.
    QualitySettings::SetShadowCascades(3);
    panel.OnShadowCascadesClicked();
    EXPECT_EQ(QualitySettings::ShadowCascades(), 3) << "a count of 3 is left as it is";

    // From All the clicks lead to Disable, then HardOnly, then Disable again; the third does not
    // return to All.
    panel.OnShadowsClicked();
    EXPECT_EQ(shadows->GetText(), "Disable");
    panel.OnShadowsClicked();
    EXPECT_EQ(shadows->GetText(), "HardOnly");
    panel.OnShadowsClicked();
    EXPECT_EQ(QualitySettings::Shadows(), engine::ShadowQuality::Disable);

    std::vector<std::string> shownResolutions;
    // High is followed by VeryHigh, the last value, and then the cycle starts over at Low.
    for (int i = 0; i < 2; ++i) {
        panel.OnShadowResolutionClicked();
        shownResolutions.push_back(resolution->GetText());
    }
    EXPECT_EQ(shownResolutions, (std::vector<std::string>{"VeryHigh", "Low"}));
    panel.OnShadowProjectionClicked();
    EXPECT_EQ(projection->GetText(), "CloseFit");
    panel.OnShadowProjectionClicked();
    EXPECT_EQ(QualitySettings::GetShadowProjection(), engine::ShadowProjection::StableFit);

    // The capture starts here, so it holds just what is logged from the vertical-sync clicks on.
    testkit::LogCapture log;
    std::vector<int> counts;
    for (int i = 0; i < 3; ++i) {
        panel.OnVSyncClicked();
        counts.push_back(QualitySettings::VSyncCount());
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(vSync->GetText(), "VSYNC 0");
    EXPECT_TRUE(log.Contains("set to : 2"));

    harness.StepFrames(300, 0.025f);
    EXPECT_EQ(rate->GetText(), "40 fps");
}

}  // namespace
}  // namespace courtrover
