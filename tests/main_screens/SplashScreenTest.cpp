// The splash screen's picture and hints while its scene loads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"
#include "main_screens/screens/SplashScreen.h"

namespace {

class Splash : public testing::Test {
protected:
    void SetUp() override {
        splash = &engine::SceneObject::Create("Splash").AddComponent<courtrover::SplashScreen>();
        // A scene nobody registered: the load gives nothing, and the splash stays.
        splash->sceneName = "NoSuchScene";
        splash->imageLoading = &engine::SceneObject::CreateWithRect("ImageLoading");
        hints = &engine::SceneObject::CreateWithRect("LabelHints").AddComponent<engine::Text>();
        splash->labelHints = hints;
    }

    // The hint texts shown, each change once, over that many seconds.
    std::vector<std::string> HintsOver(float seconds) {
        std::vector<std::string> shown{hints->GetText()};
        for (float time = 0; time < seconds; time += testkit::EngineHarness::kFrame) {
            harness.Step();
            if (hints->GetText() != shown.back()) shown.push_back(hints->GetText());
        }
        return shown;
    }

    testkit::LogCapture log;
    testkit::EngineHarness harness;
    courtrover::SplashScreen* splash = nullptr;
    engine::Text* hints = nullptr;
};

TEST_F(Splash, ThePictureTurnsClockwiseOnceASecond) {
    harness.Advance(0.25f);
    const float angle = splash->imageLoading->GetTransform().LocalEulerAngles().z;
    // A quarter turn clockwise: -90 degrees, written in 0..360.
    EXPECT_NEAR(angle, 270.0f, 1.0f);
}

TEST_F(Splash, HintsChangeAfterTheirTimeAndNeverToTheOneShown) {
    splash->hints = {"PASS", "SHOOT", "DUNK"};
    hints->SetText("PASS");
    const std::vector<std::string> shown = HintsOver(20.0f);
    // A change a frame after every 2 s (the wait must pass them): nine in 20 s, not ten.
    EXPECT_EQ(shown.size(), 10u);
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_NE(shown[i], shown[i - 1]) << i;
}

TEST_F(Splash, WithoutAnotherHintTheTextStays) {
    splash->hints = {"PASS", "PASS"};
    hints->SetText("PASS");
    EXPECT_EQ(HintsOver(5), std::vector<std::string>{"PASS"});
}

}  // namespace
