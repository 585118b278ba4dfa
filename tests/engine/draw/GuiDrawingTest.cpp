/*
 * Runs one immediate-mode GUI pass through a frame-building backend and checks the frame that
 * comes out. A component issues a label and a button, the harness steps once, and the backend
 * copies the submitted frame to where the test can read it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/draw/FrameBuildingBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Gui.h"
#include "kit/EngineHarness.h"

namespace {

using engine::Gui;

class GuiUser final : public engine::Component {
public:
    void OnGUI() override {
        Gui::Label({0, 0, 300, 100}, "99 fps", {20, engine::Color::Black(), engine::TextAnchor::LowerCenter});
        Gui::Button({10, 20, 100, 40}, "Hide");
    }
};

class KeepingBackend final : public engine::FrameBuildingBackend {
public:
    explicit KeepingBackend(engine::DrawFrame& last) : last_(last) {}

protected:
    // A copy, since the test reads the frame after Step has returned.
    void Submit(const engine::DrawFrame& frame) override { last_ = frame; }

private:
    engine::DrawFrame& last_;
};

class ImmediateGuiDrawn : public ::testing::Test {
protected:
    testkit::EngineHarness harness;
};

TEST_F(ImmediateGuiDrawn, TheDrawingBackendDrawsThePassOverTheInterfaceFromTheBottomLeft) {
    engine::DrawFrame frame;
    engine::RenderSystem::Current().SetBackend(std::make_unique<KeepingBackend>(frame));
    engine::SceneObject::Create("gui").AddComponent<GuiUser>();
    harness.Step();
    ASSERT_EQ(frame.texts.size(), 2u);
    const float height = static_cast<float>(frame.screenHeight);
    EXPECT_EQ(frame.texts[0].text, "99 fps");
    EXPECT_EQ(frame.texts[0].fontSize, 20);
    EXPECT_EQ(frame.texts[0].horizontalAlignment, 1);
    EXPECT_EQ(frame.texts[0].verticalAlignment, 2);
    // GUI rects count y from the top, frame rects from the bottom. The label spans 0 to 100, so
    // its lower edge is height - 100; the button spans 20 to 60, hence height - 60.
    EXPECT_EQ(frame.texts[0].rect.y, height - 100);
    EXPECT_EQ(frame.texts[1].text, "Hide");
    EXPECT_EQ(frame.texts[1].rect.y, height - 60);
    // The button's box, then its caption, over everything else.
    ASSERT_GE(frame.overlay.size(), 3u);
    const auto& box = frame.overlay[frame.overlay.size() - 2];
    // -1 marks a piece without text; the caption's piece holds its index in texts, 1.
    EXPECT_EQ(box.text, -1);
    EXPECT_EQ(box.indexCount, 6u);
    EXPECT_EQ(frame.overlay.back().text, 1);
}

}  // namespace
