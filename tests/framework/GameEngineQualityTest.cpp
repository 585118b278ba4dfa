/*
 * Runs the quality manager inside a fresh engine harness, over a temporary folder that holds the
 * build settings and the save. A test changes stored values, starts a new run on a phone or a
 * television, and checks what the manager stored, loaded or applied to the renderer and the frame
 * rate. State passes from one run to the next through the save on disk, so Start saves before it
 * ends the old run.
 */
#include "framework/GameEngineQuality.h"

#include <gtest/gtest.h>

#include <optional>

#include "GameEngineStorageTestFolders.h"
#include "engine/device/DeviceInfo.h"
#include "engine/render/FrameRate.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Shader.h"
#include "framework/GameEngineStorage.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

namespace courtrover {
namespace {

using testing_folders::ScopedBuildData;
using testing_folders::ScopedStorageFolders;
using testing_folders::TemporaryFolder;

class Quality : public testing::Test {
protected:
    // The folder comes first because the build data and the storage both live in it. The settings
    // are written before the harness starts, so that the engine finds a build version and
    // configuration from the outset.
    Quality() : data_(folder_.Path() / "data"), storage_(folder_.Path()) {
        data_.WriteSettings("Development", "Test", "1.0.0");
        run_.emplace();
    }

    // A new run on a device of the given kind, with what the last run saved.
    GameEngineQuality* Start(bool television) {
        // The immediate save has to come before the reset, because the storage goes away with its
        // engine. The device kind is set on the new engine before Instance() makes the manager,
        // which picks its defaults from it.
        GameEngineStorage::Instance()->Save(true);
        run_.reset();
        run_.emplace();
        engine::DeviceInfo::Current().MutableFacts().uiModeType =
            television ? engine::UiModeType::Television : engine::UiModeType::Normal;
        return GameEngineQuality::Instance();
    }

    static GameEnginePropertyList& Saved() { return GameEngineStorage::Instance()->plist; }

    TemporaryFolder folder_;
    ScopedBuildData data_;
    ScopedStorageFolders storage_;
    testkit::LogCapture log_;
    // Declared last so that it is destroyed first, while the folders and the log capture it uses
    // still exist.
    std::optional<testkit::EngineHarness> run_;
};

TEST_F(Quality, FirstStartOnATelevisionStoresItsDefaults) {
    GameEngineQuality* quality = Start(true);
    EXPECT_EQ(GameEngineQuality::GetQualityLevelEnum(), quality->defaultQualitySettingAndroidTV.qualityLevel);
    EXPECT_EQ(Saved().getInt("GraphicsQuality", -1),
              static_cast<int>(quality->defaultQualitySettingAndroidTV.qualityLevel));
    EXPECT_EQ(Saved().getInt("GraphicsResolution", -1),
              static_cast<int>(quality->defaultQualitySettingAndroidTV.qualityResolution));
}

TEST_F(Quality, StoredQualityStaysAndOnlyTheMissingResolutionIsChosen) {
    // Set in the run made by the constructor; Start then carries it over to the television run as
    // an existing choice, with no resolution beside it.
    Saved().setInt("GraphicsQuality", 0);
    GameEngineQuality* quality = Start(true);
    EXPECT_EQ(GameEngineQuality::GetQualityLevelEnum(), QualityLevel::Low);
    EXPECT_EQ(quality->GetResolution(), quality->defaultQualitySettingAndroidTV.qualityResolution);
}

TEST_F(Quality, NextLevelWrapsAndResolutionWaitsToBeApplied) {
    GameEngineQuality* quality = Start(false);
    engine::RenderPipeline::SetRenderScale(1.0f);
    quality->SetQualityLevel(QualityLevel::High);
    int changes = 0;
    // Subscribed after the step to High, so both counted changes come from the single
    // NextQualityLevel(true) call, which moves the level and the resolution.
    GameEngineQuality::OnQualityChanged().Subscribe([&] { ++changes; });
    quality->NextQualityLevel(true);
    EXPECT_EQ(GameEngineQuality::GetQualityLevelEnum(), QualityLevel::Low);
    EXPECT_EQ(quality->GetResolution(), QualityResolution::Low);
    EXPECT_EQ(changes, 2);
    EXPECT_FLOAT_EQ(engine::RenderPipeline::RenderScale(), 1.0f) << "not before the next scene applies it";
    GameEngineQuality::ApplyResolution(quality->GetResolution());
    EXPECT_FLOAT_EQ(engine::RenderPipeline::RenderScale(), 0.5f);

    const int lodBefore = engine::Shader::GlobalMaximumLOD();
    // The level is Low after the wrap, so the first of the three values is the one that applies
    // here.
    GameEngineQuality::ApplyShaderLOD(0, 300, 600);
    EXPECT_EQ(engine::Shader::GlobalMaximumLOD(), lodBefore) << "0 for the current level changes nothing";
}

TEST_F(Quality, PerformanceModeIsSavedAndApplied) {
    GameEngineQuality* quality = Start(false);
    quality->SetPerformanceMode(PerformanceMode::SaveBattery);
    GameEngineQuality::ApplyPerformanceMode(quality->performanceMode);
    EXPECT_EQ(engine::FrameRate::Target(), 30);
    EXPECT_EQ(engine::QualitySettings::VSyncCount(), 0);
    // The earlier pointer belongs to the run that Start ends, so it is taken again from the new
    // one.
    quality = Start(false);
    EXPECT_EQ(quality->performanceMode, PerformanceMode::SaveBattery) << "saved at once";
    GameEngineQuality::ApplyPerformanceMode(PerformanceMode::FullPerformance);
    EXPECT_EQ(engine::FrameRate::Target(), 60);
}

}  // namespace
}  // namespace courtrover
