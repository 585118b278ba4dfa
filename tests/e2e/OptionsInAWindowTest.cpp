// The options popup drawn in a window against the local back end: the hub's options button opens it with
// its title, section headers and row captions drawn where the layout puts them, the chosen quality marked by
// the gold bar under its button, and the credits page drawn in place of the rows.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "WindowAgainstBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineBuildConfiguration.h"
#include "main_screens/screens/MenuMain.h"
#include "main_screens/screens/PanelOptionNode.h"
#include "main_screens/screens/PopupOptions.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

using courtrover::MenuManager;
using courtrover::PopupOptions;

class OptionsInAWindow : public WindowAgainstBackend {
protected:
    static MenuManager& Menus() { return *MenuManager::Current(); }
    PopupOptions& OpenOptions() {
        courtrover::MenuMain* hub = Menus().MenuMain.Get();
        const engine::SceneObject* options = nullptr;
        for (engine::Button* button : hub->Owner().GetComponentsInChildren<engine::Button>(true))
            if (button->Owner().Name() == "ButtonOptions") options = &button->Owner();
        EXPECT_TRUE(options);
        if (options) ClickOn(*options);
        PopupOptions& popup = *Menus().PopupOptions;
        EXPECT_TRUE(FramesUntil([&] { return Opened(&popup); }));
        Frames(20);
        return popup;
    }
    // Scrolls the list until the row lies wholly in its view, then draws.
    void ScrollTo(PopupOptions& popup, const engine::SceneObject& row) {
        const engine::Rect view = ScreenRect(popup.scrollRectOptions->Owner());
        for (float position = 1; position >= 0; position -= 0.02f) {
            popup.scrollRectOptions->SetVerticalNormalizedPosition(position);
            Frames(1);
            const engine::Rect place = ScreenRect(row);
            if (place.YMax() <= view.YMax() && place.YMin() >= view.YMin()) break;
        }
        Frames(2);
    }
};

TEST_F(OptionsInAWindow, TheHubOpensTheRowsDrawnUnderTheirHeaders) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
    PopupOptions& popup = OpenOptions();
    Keep("options");
    EXPECT_TRUE(Shows("OPTIONS", Part(popup, "Frame/LabelTitle")));
    EXPECT_TRUE(Shows("BACK", Part(popup, "Frame/ButtonBack")));
    EXPECT_TRUE(Drawn("GRAPHICS"));
    EXPECT_TRUE(Shows("QUALITY", popup.toggleQuality->labelHeader->Owner()));
    EXPECT_TRUE(Shows("MEDIUM", popup.toggleQuality->buttonMiddle->Owner()));
    EXPECT_TRUE(Drawn("RESOLUTION"));
    // The header stands above its first row, both inside the frame.
    EXPECT_GT(ScreenRect(Part(popup, "Frame/PanelOptions/ScrollRectOptions/Content/HeaderGraphics")).YMin(),
              ScreenRect(popup.toggleQuality->Owner()).YMin());

    // The chosen level has the gold bar under its caption, the others none.
    popup.OnQualityHighClicked();
    Frames(3);
    const engine::Color32 chosen =
        PixelIn(Part(*popup.toggleQuality->buttonRight, "ImageSelected"), 0.5f, 0.5f);
    const engine::Color32 other =
        PixelIn(Part(*popup.toggleQuality->buttonLeft, "ImageSelected"), 0.5f, 0.5f);
    EXPECT_GT(chosen.r, 200) << "gold";
    EXPECT_GT(chosen.g, 150);
    EXPECT_NE(std::tie(chosen.r, chosen.g, chosen.b), std::tie(other.r, other.g, other.b));
}

TEST_F(OptionsInAWindow, TheCreditsPageDrawsTheNamesInPlaceOfTheRows) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
    PopupOptions& popup = OpenOptions();
    popup.OnCreditsClicked();
    Frames(5);
    Keep("options-credits");
    const std::string text = popup.labelCredits->GetText();
    const std::string first = text.substr(0, text.find('\n'));
    // The names are one label, taller than the view: it starts at the view's top with the first name.
    const engine::Rect view = ScreenRect(popup.scrollRectCredits->Owner());
    bool drawn = false;
    for (const engine::DrawText& drawnText : platform->Renderer().Frame().texts)
        drawn = drawn || (Words(drawnText).rfind(first + "\n", 0) == 0 &&
                          std::abs(drawnText.rect.YMax() - view.YMax()) < 10 &&
                          view.Contains({drawnText.rect.Center().x, view.Center().y}));
    EXPECT_TRUE(drawn);
    EXPECT_FALSE(Drawn("GRAPHICS")) << "the rows are hidden";
}

TEST_F(OptionsInAWindow, ThePcEditionsVersionLineEndsInGpgAndHasNoLanguageRow) {
    courtrover::GameEngineBuildConfiguration::DeviceSignals::Current().isRunningOnPC = [] { return true; };
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
    PopupOptions& popup = OpenOptions();
    ASSERT_NO_FATAL_FAILURE(ScrollTo(popup, popup.textGameVersion->Owner()));
    Keep("options-version-pc");
    const std::string version = popup.textGameVersion->labelValue->GetText();
    ASSERT_GE(version.size(), 4u);
    EXPECT_EQ(version.substr(version.size() - 4), "/GPG") << version;
    EXPECT_TRUE(Shows(version, popup.textGameVersion->labelValue->Owner()));
    EXPECT_TRUE(Shows("GAME VERSION", popup.textGameVersion->labelHeader->Owner()));
    EXPECT_FALSE(Drawn("LANGUAGE")) << "the PC edition has no language choice";
    courtrover::GameEngineBuildConfiguration::DeviceSignals::Current().isRunningOnPC = {};
}

TEST_F(OptionsInAWindow, TheTutorialRowCoversTheRowsAndStartsTheTutorialsMatch) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
    PopupOptions& popup = OpenOptions();
    const engine::SceneObject& row =
        Part(popup, "Frame/PanelOptions/ScrollRectOptions/Content/ButtonTutorial");
    ASSERT_NO_FATAL_FAILURE(ScrollTo(popup, row));
    EXPECT_TRUE(Shows(
        "TUTORIAL", Part(popup, "Frame/PanelOptions/ScrollRectOptions/Content/ButtonTutorial/LabelHeader")));
    ClickOn(Part(popup, "Frame/PanelOptions/ScrollRectOptions/Content/ButtonTutorial/Button"));
    // The cover starts over the rows as the tutorial's scene is asked for; a relogin no longer closes the
    // popup meanwhile.
    ASSERT_TRUE(popup.canvasLoadingTutorial && popup.canvasLoadingTutorial->Owner().ActiveSelf());
    EXPECT_FALSE(popup.allowRelogin);
    // Then the tutorial's match runs in the window.
    ASSERT_TRUE(FramesUntil([] { return RunningTutorial() != nullptr; }, 60));
    Frames(10);
    Keep("options-tutorial-running");
    EXPECT_FALSE(Drawn("OPTIONS")) << "the menu scene is gone";
}

}  // namespace
}  // namespace e2e
