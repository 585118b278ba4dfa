// Testers' tools at a full-HD window over the hub: the simulated store sheet shows its product and its four
// answers and hears the mouse; the immediate-mode pass draws its window, button and label over the screens
// where it laid them out, and its button hears the mouse there; the in-match overlay's captions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowAgainstBackend.h"
#include "debug/DebugHUD.h"
#include "debug/screens/GameEngineInAppPurchaseSimulate.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Gui.h"

namespace e2e {
namespace {

using courtrover::GameEngineInAppPurchaseSimulate;
using engine::Gui;

class TestersToolsInAWindow : public WindowAgainstBackend {
protected:
    TestersToolsInAWindow() : WindowAgainstBackend({1920, 1080}) {}
    static engine::SceneObject& Part(const char* name) {
        engine::SceneObject* found = engine::SceneObject::Find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
};

TEST_F(TestersToolsInAWindow, TheStoreSheetShowsTheProductAndItsAnswersAndHearsTheMouse) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
    std::vector<std::string> answers;
    auto& sheet = GameEngineInAppPurchaseSimulate::Show("courtrover.iap.gems_small");
    sheet.onPurchase = [&] { answers.push_back("purchase"); };
    sheet.onFail = [&] { answers.push_back("fail"); };
    Frames(5);
    Keep("simulated-store-sheet");
    EXPECT_TRUE(Shows("SIMULATED STORE", Part("Frame")));
    EXPECT_TRUE(Shows("courtrover.iap.gems_small", Part("Frame")));
    for (const char* button : {"ButtonPurchase", "ButtonPending", "ButtonFail", "ButtonCancel"})
        EXPECT_TRUE(Within(Part(button), Part("Frame"))) << button;
    EXPECT_TRUE(Shows("PURCHASE", Part("ButtonPurchase")));
    EXPECT_TRUE(Shows("CANCEL", Part("ButtonCancel")));
    // The four in one row, left to right.
    EXPECT_LT(ScreenRect(Part("ButtonPurchase")).XMax(), ScreenRect(Part("ButtonPending")).XMin());
    EXPECT_LT(ScreenRect(Part("ButtonFail")).XMax(), ScreenRect(Part("ButtonCancel")).XMin());

    ClickOn(Part("ButtonFail"));
    Frames(3);
    EXPECT_EQ(answers, std::vector<std::string>{"fail"});
    EXPECT_EQ(engine::SceneObject::Find("DialogInAppPurchaseSimulate"), nullptr);
}

// A tester's window of the immediate-mode pass.
class TestWindow final : public engine::Component {
public:
    engine::Rect place{200, 150, 400, 300};
    int hides = 0;
    void OnGUI() override {
        Gui::Label({0, 0, 1920, 1080}, "hasball: 3, hadball: 2, getball: -1",
                   {36, engine::Color(0, 0, 0.5f), engine::TextAnchor::LowerCenter});
        place = Gui::Window(
            101, place,
            [this](int) {
                if (Gui::Button({50, 100, 300, 120}, "Hide")) ++hides;
                Gui::DragWindow();
            },
            "Testmenu1");
    }
};

TEST_F(TestersToolsInAWindow, TheImmediateModePassIsDrawnWhereItWasLaidOutAndHearsTheMouse) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
    auto& tool = engine::SceneObject::Create("TestWindow").AddComponent<TestWindow>();
    Frames(3);
    Keep("immediate-mode-pass");
    EXPECT_TRUE(Drawn("Testmenu1"));
    EXPECT_TRUE(Drawn("Hide"));
    EXPECT_TRUE(Drawn("hasball: 3, hadball: 2, getball: -1"));
    // The button's box is drawn at its place in the window (the window at 200, 150 from the top left).
    const auto& renderer = platform->Renderer();
    const auto pixel = [&](int x, int y) {
        return renderer.CapturedPixels().at(static_cast<size_t>(y) * renderer.CapturedWidth() + x);
    };
    const engine::Color32 inButton = pixel(260, 260), inWindow = pixel(230, 420);
    EXPECT_NE(inButton.r, inWindow.r) << "the button's box stands out of its window";

    ClickAtPixel(400, 310);
    Frames(2);
    EXPECT_EQ(tool.hides, 1);
}

// The in-match overlay with its options panel, drawn over the hub: its counter and options button at all
// times, its page of cheats and texts once the button is clicked with the mouse.
TEST_F(TestersToolsInAWindow, TheDebugOverlaysCounterOptionsAndPageAreDrawnAndItsButtonHearsTheMouse) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
    engine::SceneObject& root = engine::SceneObject::Create("DebugHUD");
    engine::SceneObject& panel = engine::SceneObject::Create("PanelOptions");
    panel.GetTransform().SetParent(&root.GetTransform(), false);
    panel.SetActive(false);
    auto& overlay = root.AddComponent<courtrover::DebugHUD>();
    overlay.panelOptions = &panel;
    Frames(3);
    EXPECT_TRUE(Drawn("99"));
    EXPECT_TRUE(Drawn(courtrover::DebugHUD::kOptionsCaption));
    EXPECT_FALSE(Drawn("EndPeriod"));

    // The options button lies at 540, 10 from the top left, 100 x 26.
    ClickAtPixel(590, 23);
    Frames(2);
    ASSERT_TRUE(overlay.IsPageOpen());
    Keep("debug-overlay-page");
    for (const char* caption : {"EndPeriod", "SimWin", "GaugePos", "Reset Gameplay"})
        EXPECT_TRUE(Drawn(caption)) << caption;
    EXPECT_TRUE(Drawn("Opponents Active: True"));
    EXPECT_TRUE(Drawn("Show player stats: Off"));
}

}  // namespace
}  // namespace e2e
