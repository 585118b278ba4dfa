// The match's two test windows of a development build in a window against the local back end: once the
// match plays, "Testmenu1" on the left and "Testmenu2" on the right with their buttons, and the possession
// line; a mouse click on "Hide" takes both away for the rest of the match.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "WindowAgainstBackend.h"
#include "debug/screens/FPSDisplay.h"
#include "engine/core/SceneObject.h"
#include "match/Game.h"
#include "match/Global.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

class MatchTestWindowsInAWindow : public WindowAgainstBackend {
protected:
    MatchTestWindowsInAWindow() : WindowAgainstBackend({1280, 720}) {}

    // The last frame's text of that caption, its rect in pixels from the bottom left.
    std::optional<engine::Rect> Where(const std::string& caption) const {
        for (const engine::DrawText& text : platform->Renderer().Frame().texts)
            if (text.text == caption) return text.rect;
        return std::nullopt;
    }
    bool PossessionLineDrawn() const {
        for (const engine::DrawText& text : platform->Renderer().Frame().texts)
            if (text.text.starts_with("hasball: ")) return true;
        return false;
    }
};

TEST_F(MatchTestWindowsInAWindow, BothTestWindowsAreDrawnOnTheirSidesAndHideTakesThemAwayByAClick) {
    ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
    CompleteTutorial();
    LoginToMainMenu();
    courtrover::MenuManager::Current()->ShowMatchScreen(nullptr, true);
    ASSERT_TRUE(FramesUntil(
        [&] {
            const courtrover::Game* game = RunningMatch();
            return game && game->intro == 0 && game->isGameRunning();
        },
        180))
        << "the match never plays";
    Frames(3);
    Keep("match-test-windows");

    const float unit = static_cast<float>(window.height) / 600;
    for (const char* caption : {"Testmenu1", "Hide", "Recorder", "Sim Win"}) {
        const auto at = Where(caption);
        ASSERT_TRUE(at) << caption;
        EXPECT_LT(at->Center().x, 100 * unit) << caption << " on the left";
    }
    for (const char* caption : {"Testmenu2", "Out Left", "Throwin", "Penalty"}) {
        const auto at = Where(caption);
        ASSERT_TRUE(at) << caption;
        EXPECT_GT(at->Center().x, static_cast<float>(window.width) - 100 * unit)
            << caption << " on the right";
    }
    EXPECT_TRUE(PossessionLineDrawn());
    EXPECT_TRUE(Colourful());

    const engine::Rect hide = *Where("Hide");
    ClickAtPixel(static_cast<int>(hide.Center().x), window.height - 1 - static_cast<int>(hide.Center().y));
    Frames(3);
    for (const char* gone : {"Testmenu1", "Testmenu2", "Hide", "Out Left"})
        EXPECT_FALSE(Where(gone)) << gone;
    EXPECT_TRUE(PossessionLineDrawn()) << "the line stays";
    const auto* display = courtrover::Global::global()->Owner().GetComponent<courtrover::FPSDisplay>();
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->hideTestMenu);
}

}  // namespace
}  // namespace e2e
