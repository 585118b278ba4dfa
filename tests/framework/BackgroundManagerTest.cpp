/*
 * Runs the download step that precedes login and checks that the default splash picture is then
 * available as a sprite of the expected width.
 */
#include "framework/BackgroundManager.h"

#include <gtest/gtest.h>

#include "engine/ui/Sprite.h"
#include "framework/FrameworkTemplates.h"
#include "framework/GameEngineAddressables.h"
#include "framework/GameEngineAddressablesAssetReference.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

namespace courtrover {
namespace {

TEST(BackgroundManagerData, TheBuildsSplashPictureIsLoadedBeforeThePlayerLogin) {
    RegisterFrameworkTemplates();
    // Capturing starts before the harness, so warnings raised while the engine and the manager
    // start are counted too.
    testkit::LogCapture log;
    testkit::EngineHarness run;
    BackgroundManager& backgrounds = *BackgroundManager::Instance();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    ASSERT_NE(backgrounds.addressableAssetSplashScreenDefault, nullptr);
    bool loaded = false;
    GameEngineAddressables::Instance()->DownloadRequiredContent("BeforePlayerLogin", 0,
                                                                [&] { loaded = true; });
    // The callback sets the flag during a step. Asserting here keeps the sprite from being read
    // before loading has finished.
    ASSERT_TRUE(run.StepUntil([&] { return loaded; }, 10));
    const auto sprite = backgrounds.addressableAssetSplashScreen->sprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect.width, 512);
}

}  // namespace
}  // namespace courtrover
