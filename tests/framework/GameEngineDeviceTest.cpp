/*
 * These tests check what GameEngineDevice works out about the device: the drag threshold for the
 * current density, whether it is a television, and the measures of its screen. The fixture starts
 * a run, a test changes the device facts, and the first call to Instance() then reads them. That
 * order matters, because the television answer and the native resolution are taken at creation and
 * kept.
 */
#include "framework/GameEngineDevice.h"

#include <gtest/gtest.h>

#include <cmath>

#include "account/PlayerAccount.h"
#include "engine/device/DeviceInfo.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

namespace courtrover {
namespace {

class Device : public testing::Test {
protected:
    Device() { Restart(); }

    // A new run on a device described by the facts the test sets next.
    void Restart() {
        // Ends the old run before the new one begins, so two runs do not overlap. Objects of the
        // old run must not be used afterwards, which is why the event system below is created
        // anew.
        run_.reset();
        run_.emplace();
        // Starts from a plain device that is no television, whatever facts the harness begins
        // with; a test then changes what it needs.
        Facts().uiModeType = engine::UiModeType::Normal;
        Facts().systemFeatures.clear();
        eventSystem_ = &engine::SceneObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    }

    static engine::DeviceFacts& Facts() { return engine::DeviceInfo::Current().MutableFacts(); }

    // No value means that there is no title data at all, which differs from title data holding a
    // threshold of 0. Both are expected to lead to the default.
    static void SetTitleDataThreshold(std::optional<int> threshold) {
        PlayerAccount* account = PlayerAccount::Instance();
        if (!threshold) {
            account->titleData.reset();
            return;
        }
        account->titleData.emplace();
        account->titleData->GameConfiguration.DragThresholdMenu = *threshold;
    }

    // Declared before run_ and so destroyed after it: the capture still listens while the run
    // shuts down.
    testkit::LogCapture log_;
    std::optional<testkit::EngineHarness> run_;
    engine::EventSystem* eventSystem_ = nullptr;
};

TEST_F(Device, TheDragThresholdFollowsTheDensity) {
    // The base is the title data's value when it is above 0, otherwise 25. It grows with dpi /
    // 160, loses its fraction and does not fall below the base: 40 at 480 dpi gives 40 × 3 = 120,
    // while 40 at 100 dpi would give 25 and stays 40.
    const struct {
        float dpi;
        std::optional<int> titleData;
        int threshold;
    } cases[] = {
        {480, std::nullopt, 75},  // 25 × 480 / 160
        {120, std::nullopt, 25},  // never below the base
        {160, std::nullopt, 25},
        {420, std::nullopt, 65},  // the whole part of 65.625
        {0, std::nullopt, 25},    // no density reported
        {-1, 40, 40},
        {480, 0, 75},  // 0 or less in the title data means the default
        {480, -10, 75},
        {480, 40, 120},
        {100, 40, 40},
    };
    for (const auto& c : cases) {
        engine::Screen::SetDpi(c.dpi);
        SetTitleDataThreshold(c.titleData);
        GameEngineDevice::Instance()->SetDPIAwareDragThreshold();
        EXPECT_EQ(eventSystem_->PixelDragThreshold(), c.threshold)
            << c.dpi << " dpi, title data " << c.titleData.value_or(-99);
    }
}

TEST_F(Device, WithoutAnEventSystemTheThresholdGoesNowhere) {
    // Takes away the event system the fixture made. The call must then log a warning and return
    // instead of reaching for a missing object.
    engine::DestroyImmediate(eventSystem_->Owner());
    GameEngineDevice::Instance()->SetDPIAwareDragThreshold();
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "GameEngineDevice: no event system"));
}

TEST_F(Device, TelevisionSignalsInTheirOrder) {
    // Either the television UI mode or one of two system features is enough; a Desk mode does not
    // overrule the feature. The PC edition is no television.
    const struct {
        engine::UiModeType mode;
        std::vector<std::string> features;
        bool television;
    } cases[] = {
        {engine::UiModeType::Normal, {}, false},
        {engine::UiModeType::Television, {}, true},
        {engine::UiModeType::Normal, {std::string(engine::kFeatureLeanback)}, true},
        {engine::UiModeType::Desk, {std::string(engine::kFeatureTelevision)}, true},
        {engine::UiModeType::Normal, {std::string(engine::kFeaturePcEdition)}, false},
    };
    for (const auto& c : cases) {
        // The answer is kept for a whole run, so each row needs its own.
        Restart();
        Facts().uiModeType = c.mode;
        Facts().systemFeatures = c.features;
        GameEngineDevice* device = GameEngineDevice::Instance();
        EXPECT_EQ(device->IsAndroidTV(), c.television) << static_cast<int>(c.mode);
        EXPECT_EQ(device->platformName, c.television ? "androidtv" : "android");
        EXPECT_EQ(device->platformReadableName, c.television ? "AndroidTV" : "Android");
        EXPECT_EQ(device->platform, GameEngineDevice::Platform::Android);
    }
}

TEST_F(Device, TheTelevisionTestRunsOnce) {
    GameEngineDevice* device = GameEngineDevice::Instance();
    // Creating the device has already run the test, before anyone calls IsAndroidTV.
    EXPECT_TRUE(device->didCheckAndroidTV);
    const int asked = engine::DeviceInfo::Current().UiModeQueries();
    Facts().uiModeType = engine::UiModeType::Television;
    EXPECT_FALSE(device->IsAndroidTV());
    // The unchanged count shows that the kept answer was used and the platform was not asked a
    // second time.
    EXPECT_EQ(engine::DeviceInfo::Current().UiModeQueries(), asked);
}

// Fails one query at a time. A failure is logged, counts as "no television" and does not stop the
// device from being created.
TEST_F(Device, AFailingTelevisionQueryCountsAsNoTelevision) {
    for (const bool failFeatures : {false, true}) {
        Restart();
        log_.Clear();
        if (failFeatures) {
            Facts().systemFeatureQueryFailure = "package manager gone";
        } else {
            Facts().uiModeQueryFailure = "UI-mode service gone";
        }
        // This feature would normally mean a television. With the UI-mode query failing, the
        // answer is still false, so a failure ends the whole test and does not pass on to the
        // features.
        Facts().systemFeatures = {std::string(engine::kFeatureLeanback)};
        GameEngineDevice* device = GameEngineDevice::Instance();  // start-up goes on
        ASSERT_NE(device, nullptr);
        EXPECT_FALSE(device->isAndroidTV);
        EXPECT_EQ(device->platformName, "android");
        EXPECT_TRUE(log_.Contains(engine::LogLevel::Error,
                                  failFeatures ? "package manager gone" : "UI-mode service gone"));

        // Not asked again: the answer stays false for the run.
        Facts().uiModeQueryFailure.reset();
        Facts().systemFeatureQueryFailure.reset();
        EXPECT_FALSE(device->IsAndroidTV());
    }
}

TEST_F(Device, ScreenMeasures) {
    // 2400 × 1080 at 400 dpi is 6 by 2.7 inches, which gives a diagonal of about 6.58.
    engine::Screen::SetDisplay(2400, 1080, 400, 60);
    GameEngineDevice* device = GameEngineDevice::Instance();
    EXPECT_EQ(device->nativeResolution, engine::Vector2(2400, 1080));
    EXPECT_FLOAT_EQ(GameEngineDevice::screenScaleFactor(), 1136.0f / 2400.0f);
    EXPECT_NEAR(device->GetDiagonalSizeInInches(), std::sqrt(6.0f * 6.0f + 2.7f * 2.7f), 1e-5f);
    // The middle of the screen, converted in place. It lands on (960, 540): here x shrinks by 0.8
    // and y keeps its size.
    engine::Vector2 point(1200, 540);
    device->ScreenToReference(point);
    EXPECT_EQ(point, engine::Vector2(960, 540));
    EXPECT_TRUE(device->HasWebCam());

    // Without a density the size is unknown, and 0 is answered instead of dividing by it.
    engine::Screen::SetDpi(0);
    EXPECT_EQ(device->GetDiagonalSizeInInches(), 0.0f);
    // The native resolution is the one at creation.
    engine::Screen::SetDisplay(1280, 720, 0, 60);
    EXPECT_EQ(device->nativeResolution, engine::Vector2(2400, 1080));
}

}  // namespace
}  // namespace courtrover
