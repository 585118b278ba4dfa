// The options popup drawn in a window against the local back end: the hub's options button opens it with
// its title, section headers and row captions drawn where the layout puts them, the chosen quality marked by
// the gold bar under its button, and the credits page drawn in place of the rows.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "WindowAgainstBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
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

}  // namespace
}  // namespace e2e
