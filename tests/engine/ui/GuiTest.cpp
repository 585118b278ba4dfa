/*
 * Tests the immediate-mode GUI by running real frames and reading back what the last pass
 * recorded. A GuiUser component calls a lambda from its OnGUI, and a test changes input or its own
 * locals, steps the harness, then looks at Gui::Current() or at counters the lambda keeps. The
 * lambdas capture those locals by reference, so frames may be stepped only while the test body is
 * still running.
 */
#include "engine/ui/Gui.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "kit/EngineHarness.h"

namespace {

using engine::Gui;
using engine::GuiElement;
using engine::Input;
using engine::Rect;

// Draws what the test gives it in every pass.
class GuiUser final : public engine::Component {
public:
    // Empty between AddComponent and the assignment in User; OnGUI checks it because calling an
    // empty std::function throws.
    std::function<void()> draw;
    void OnGUI() override {
        if (draw) draw();
    }
};

class ImmediateGui : public ::testing::Test {
protected:
    GuiUser& User(std::function<void()> draw) {
        auto& user = engine::SceneObject::Create("gui").AddComponent<GuiUser>();
        user.draw = std::move(draw);
        return user;
    }
    // The mouse over a point of the pass (from the top left).
    static void MouseAt(float x, float y) {
        // Mouse positions are reported with y counted up from the bottom, while GUI rects count
        // down from the top, so y is flipped against the screen height.
        Input::ReportMousePosition({x, static_cast<float>(engine::Screen::Height()) - y});
    }
    // Press and release get a frame each, so one pass sees the button go down and a later one sees
    // it come up.
    void Click(float x, float y) {
        MouseAt(x, y);
        Input::ReportMouseButton(0, true);
        harness.Step();
        Input::ReportMouseButton(0, false);
        harness.Step();
    }

    testkit::EngineHarness harness;
};

TEST_F(ImmediateGui, APassIsRecordedEachFrameAndGoesWithItsComponent) {
    int frame = 0;
    auto& user = User([&] {
        Gui::Label({10, 10, 200, 30}, "fps " + std::to_string(++frame));
        Gui::Button({10, 50, 100, 40}, "Hide");
    });
    harness.Step();
    harness.Step();
    EXPECT_EQ(Gui::Current().Labels(), std::vector<std::string>{"fps 2"}) << "only the last pass";
    EXPECT_TRUE(Gui::Current().HasButton("Hide"));
    EXPECT_FALSE(Gui::Current().HasButton("fps 2"));

    user.SetEnabled(false);
    harness.Step();
    EXPECT_TRUE(Gui::Current().Elements().empty());
    // The counter doubles as a check that each enabled step ran the lambda once and the disabled
    // step did not run it.
    EXPECT_EQ(frame, 2);
}

TEST_F(ImmediateGui, APressByCaptionClicksOnceInTheNextPassAndOneNoPassShowsIsDropped) {
    int hides = 0, shows = 0;
    bool showOffered = false;
    User([&] {
        if (Gui::Button({0, 0, 100, 40}, "Hide")) ++hides;
        // The short circuit keeps Gui::Button from being called at all, so no pass contains "Show"
        // until showOffered is set.
        if (showOffered && Gui::Button({0, 50, 100, 40}, "Show")) ++shows;
    });
    harness.Step();
    Gui::Current().PressButton("Hide");
    Gui::Current().PressButton("Show");
    harness.Step();
    EXPECT_EQ(hides, 1);
    showOffered = true;
    harness.StepFrames(3);
    EXPECT_EQ(hides, 1) << "one press, one click";
    EXPECT_EQ(shows, 0) << "asked for while no pass drew it";
}

TEST_F(ImmediateGui, TheMouseClicksAControlItWasPressedAndReleasedOver) {
    int clicks = 0;
    bool on = false;
    User([&] {
        if (Gui::Button({100, 100, 200, 50}, "Steal")) ++clicks;
        // The control keeps no state for the caller: the returned value has to be stored and
        // passed in again at the next pass.
        on = Gui::Toggle({100, 200, 200, 50}, on, "Posemode");
    });
    harness.Step();
    Click(150, 120);
    EXPECT_EQ(clicks, 1);

    // Pressed over it, released beside it: no click.
    MouseAt(150, 120);
    Input::ReportMouseButton(0, true);
    harness.Step();
    // The button spans x 100 to 300, so 350 is beside it at the same height.
    MouseAt(350, 120);
    Input::ReportMouseButton(0, false);
    harness.Step();
    EXPECT_EQ(clicks, 1);

    Click(150, 220);
    EXPECT_TRUE(on);
    const auto& elements = Gui::Current().Elements();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_TRUE(elements[1].on) << "the toggle is drawn with its new value";
}

TEST_F(ImmediateGui, AWindowPlacesItsControlsAndFollowsADragThatNoControlTook) {
    // Lives outside the lambda because Gui::Window returns the moved rect, which the next pass
    // must hand back for a drag to last.
    Rect window{0, 150, 100, 80};
    int hides = 0;
    User([&] {
        window = Gui::Window(
            101, window,
            [&](int) {
                if (Gui::Button({10, 40, 80, 30}, "Hide")) ++hides;
                // Called after the button, which has therefore already had its turn at a press.
                Gui::DragWindow();
            },
            "Testmenu1");
    });
    harness.Step();
    const auto& elements = Gui::Current().Elements();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].kind, GuiElement::Kind::Window);
    EXPECT_EQ(elements[0].text, "Testmenu1");
    EXPECT_EQ(elements[1].rect.y, 190) << "relative to the window";
    EXPECT_EQ(elements[1].windowId, 101);

    // A press on the button inside clicks it and leaves the window where it is.
    Click(50, 205);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(window.x, 0);
    EXPECT_EQ(window.y, 150);

    // A press on the title bar drags it.
    MouseAt(50, 160);
    Input::ReportMouseButton(0, true);
    harness.Step();
    // From (50, 160) to (80, 180) is a move of (30, 20), which takes the window from (0, 150) to
    // (30, 170).
    MouseAt(80, 180);
    harness.Step();
    Input::ReportMouseButton(0, false);
    harness.Step();
    EXPECT_EQ(window.x, 30);
    EXPECT_EQ(window.y, 170);
    EXPECT_EQ(hides, 1) << "a drag clicks nothing";
    MouseAt(200, 300);
    harness.StepFrames(2);
    EXPECT_EQ(window.x, 30) << "released, it stays";
}

TEST_F(ImmediateGui, ControlsTakeTheSkinsFontSizesAndALabelItsStyles) {
    User([&] {
        // Set within the pass and before the controls, so the button recorded next already carries
        // size 25.
        Gui::Skin().buttonFontSize = 25;
        Gui::Button({0, 0, 10, 10}, "Hide");
        Gui::Label({0, 0, 10, 10}, "skin");
        Gui::Label({0, 0, 10, 10}, "own", {40, engine::Color(0, 0, 0.5f), engine::TextAnchor::LowerCenter});
    });
    harness.Step();
    const auto& elements = Gui::Current().Elements();
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0].fontSize, 25);
    EXPECT_EQ(elements[1].fontSize, Gui::Skin().labelFontSize);
    EXPECT_EQ(elements[2].fontSize, 40);
    EXPECT_EQ(elements[2].alignment, engine::TextAnchor::LowerCenter);
}

}  // namespace
