/*
 * Checks the small read-only answers that the match code gets from the presentation: which cameras
 * are on, whether the debug options are open, which greens the shot meter uses and which step the
 * tutorial is at. Each test builds bare components by hand, without a scene or a laid-out HUD, and
 * links only the references the question needs. Several answers are therefore also asked for while
 * a reference or list is still empty, which pins down the fallback.
 */
#include <gtest/gtest.h>

#include "debug/DebugHUD.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "kit/EngineHarness.h"
#include "match/Global.h"
#include "match_presentation/Cameras.h"
#include "match_presentation/HUD.h"
#include "match_presentation/Tutorial.h"

namespace courtrover {
namespace {

class PresentationViews : public testing::Test {
protected:
    engine::Camera& MakeCamera(const char* name) {
        return engine::SceneObject::Create(name).AddComponent<engine::Camera>();
    }
    testkit::EngineHarness harness;
};

TEST_F(PresentationViews, TheCourtReadsTheCamerasThatAreOn) {
    auto& cameras = engine::SceneObject::Create("Cameras").AddComponent<Cameras>();
    cameras.cameraCloseUp = &MakeCamera("CloseUp");
    cameras.cameraFoul = &MakeCamera("Foul");
    cameras.cameraSlamDunk = &MakeCamera("SlamDunk");
    cameras.cameraPenaltyLeft = &MakeCamera("PenaltyLeft");
    // All four are switched off first, so that each answer below can be traced to the one camera
    // turned on before it.
    for (auto* camera : {cameras.cameraCloseUp.Get(), cameras.cameraFoul.Get(), cameras.cameraSlamDunk.Get(),
                         cameras.cameraPenaltyLeft.Get()})
        camera->SetEnabled(false);
    const CamerasView& view = cameras;
    EXPECT_FALSE(view.IsCloseUpOrFoulCameraEnabled());
    EXPECT_FALSE(view.IsFirstPersonCameraEnabled());
    // One of the pair is enough, since the close-up camera stays off.
    cameras.cameraFoul->SetEnabled(true);
    EXPECT_TRUE(view.IsCloseUpOrFoulCameraEnabled());
    cameras.cameraPenaltyLeft->SetEnabled(true);
    EXPECT_TRUE(view.IsFirstPersonCameraEnabled());
    // The slam dunk camera is still disabled here: its position can be read whether or not it is
    // on.
    cameras.cameraSlamDunk->GetTransform().SetPosition({1, 2, 3});
    EXPECT_EQ(view.SlamDunkCameraPosition(), (engine::Vector3{1, 2, 3}));
}

TEST_F(PresentationViews, TheDebugHudIsOpenWhileItsOptionsPanelShows) {
    engine::SceneObject& root = engine::SceneObject::Create("Global");
    Global& global = root.AddComponent<Global>();
    auto& hud = engine::SceneObject::Create("HUD").AddComponent<HUD>();
    global.hud = &hud;
    EXPECT_FALSE(global.IsDebugHudOpen()) << "no overlay";
    auto& overlay = engine::SceneObject::Create("DebugHUD").AddComponent<DebugHUD>();
    engine::SceneObject& panel = engine::SceneObject::Create("Options");
    overlay.panelOptions = &panel;
    hud.debugHUD = &overlay;
    // The panel object is active from its creation, so the overlay counts as open as soon as it is
    // linked.
    EXPECT_TRUE(global.IsDebugHudOpen());
    panel.SetActive(false);
    EXPECT_FALSE(global.IsDebugHudOpen());

    // No meter is linked yet, so the HUD falls back on the constant. Once there is a meter, its
    // own colour is used, as the dark green shows.
    EXPECT_EQ(hud.ShotMeterLightGreen(), ShotMeterHorizontal::kLightgreen);
    auto& meter = engine::SceneObject::Create("ShotMeter").AddComponent<ShotMeterHorizontal>();
    meter.backgroundDarkgreen = {0, 0.3f, 0, 1};
    hud.shotMeterHorizontal = &meter;
    EXPECT_EQ(hud.ShotMeterDarkGreen(), (engine::Color{0, 0.3f, 0, 1}));
}

TEST_F(PresentationViews, TheTutorialTellsItsStep) {
    auto& tutorial = engine::SceneObject::Create("Tutorial").AddComponent<Tutorial>();
    const TutorialView& view = tutorial;
    EXPECT_EQ(view.CurrentStepEnum(), TutorialView::TutorStep::None);
    tutorial.steps = {{TutorialView::TutorStep::Run, {}, 3}, {TutorialView::TutorStep::Sprint, {}, 3}};
    // currentStep is an index into steps, not the step's enum value: index 1 is Sprint, whose
    // value is 2.
    tutorial.currentStep = 1;
    EXPECT_EQ(static_cast<int>(view.CurrentStepEnum()), 2);
    // Equal to the size of the list, so the first index that is out of range.
    tutorial.currentStep = 2;
    EXPECT_EQ(view.CurrentStepEnum(), TutorialView::TutorStep::None) << "past the list";
}

}  // namespace
}  // namespace courtrover
