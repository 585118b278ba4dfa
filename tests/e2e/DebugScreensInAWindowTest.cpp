// The designers' and testers' screens in a window against the local back end, each opened by a click on the
// hub's debug panel (shown with the "Menus" switch on) and left by a click on its back button: their
// titles and buttons drawn where the layouts put them, the card preview's index coming round to the last
// player by a click, the tab check's tabs drawn, and the image check's load heard by a click.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowAgainstBackend.h"
#include "collection/PlayerCard.h"
#include "collection/PlayerManager.h"
#include "debug/screens/ButtonDebug.h"
#include "debug/screens/MenuAnimations.h"
#include "debug/screens/MenuDebug.h"
#include "debug/screens/MenuDebugCards.h"
#include "debug/screens/MenuDebugScrollTab.h"
#include "framework/GameProfile.h"
#include "kit/LogCapture.h"
#include "main_screens/screens/MenuMain.h"
#include "match/Player.h"
#include "ui/GameEngineTabLayoutButton.h"
#include "ui/GameEngineTabLayoutGroup.h"

namespace e2e {
namespace {

using courtrover::GameEngineMenu;

// Walks through four debug screens in one run, always starting from the hub and returning to it.
// OpenHubWithTheDebugPanel has to come first, because it sets the hub pointer that Open and Back
// use. Open clicks a button on the hub's panel and waits for its screen, and Back waits until the
// hub is open again, so the next Open finds the panel. A fatal failure inside a helper leaves only
// that helper, so the calls are wrapped in ASSERT_NO_FATAL_FAILURE to stop the test as well.
class DebugScreensInAWindow : public WindowAgainstBackend {
protected:
    void OpenHubWithTheDebugPanel() {
        // The switch is turned on before the hub is reached, so the panel is already due to show
        // when the hub opens.
        courtrover::GameProfile::Instance()->debugMenus.setValue(true);
        ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
        hub = courtrover::MenuManager::Current()->MenuMain.Get();
        ASSERT_TRUE(hub->panelDebugButtons && hub->panelDebugButtons->ActiveInHierarchy());
    }
    // Clicks the hub's button and waits for its screen.
    void Open(const std::string& button, const std::string& caption, GameEngineMenu* screen) {
        // The path of the button is put together from its name, so "ButtonDebugCards" is looked up
        // as "PanelDebugButtons/ButtonDebugCards". The extra frames at the end let the opened
        // screen run on before its parts are examined.
        ASSERT_NE(screen, nullptr) << button;
        const engine::SceneObject& face = Part(*hub, "PanelDebugButtons/" + button);
        EXPECT_TRUE(Shows(caption, face));
        ClickOn(face);
        ASSERT_TRUE(FramesUntil([&] { return Opened(screen); })) << button;
        Frames(10);
    }
    // Waits for the hub to be open, not merely for the click to be handled, because the next step
    // clicks on the hub.
    void Back(GameEngineMenu& screen) {
        ClickOn(Part(screen, "ButtonBack"));
        ASSERT_TRUE(FramesUntil([&] { return Opened(hub); })) << screen.Owner().Name();
        Frames(5);
    }

    courtrover::MenuMain* hub = nullptr;
};

TEST_F(DebugScreensInAWindow, EachTestScreenOpensFromTheHubsPanelShowsItsPartsAndGoesBackByClicks) {
    ASSERT_NO_FATAL_FAILURE(OpenHubWithTheDebugPanel());
    Keep("hub-debug-panel");

    auto& animations = *courtrover::MenuManager::Current()->MenuAnimations;
    ASSERT_NO_FATAL_FAILURE(Open("ButtonDebugAnimations", "ANIMATIONS", &animations));
    Keep("debug-animations");
    EXPECT_TRUE(Shows("ANIMATIONS", Part(animations, "LabelTitle")));
    EXPECT_TRUE(Shows("<", Part(animations, "Animation/ButtonPrevious")));
    EXPECT_TRUE(Shows(">", Part(animations, "Character/ButtonNext")));
    // Kept for comparison after the click below. A text that still contains "Character" is
    // refused, as the label must name an actual character.
    const std::string character = animations.labelCharacter->GetText();
    EXPECT_FALSE(character.empty()) << "the first player's character and item";
    EXPECT_EQ(character.find("Character"), std::string::npos) << character;
    ClickOn(Part(animations, "Character/ButtonNext"));
    Frames(3);
    EXPECT_NE(animations.labelCharacter->GetText(), character) << "the next character by a click";
    ASSERT_NO_FATAL_FAILURE(Back(animations));

    // The cast to a reference throws if the hub's menu is of another type, so a wrong link fails
    // here and not at a later check.
    auto& cards = dynamic_cast<courtrover::MenuDebugCards&>(*hub->menuDebugCards);
    ASSERT_NO_FATAL_FAILURE(Open("ButtonDebugCards", "DESIGN CARDS", &cards));
    Keep("debug-cards");
    EXPECT_TRUE(Shows("CARD", Part(cards, "LabelCardType")));
    ASSERT_NE(cards.playerCard, nullptr);
    EXPECT_TRUE(Within(cards.playerCard->Owner(), Part(cards, "RootPlayerCard")));
    // The preview starts at the first player, so one step back has to wrap round: with five
    // players, from index 0 to index 4.
    ClickOn(Part(cards, "ButtonPrevious"));
    Frames(3);
    const auto& players = courtrover::PlayerManager::Instance()->players;
    // The comparison below steps back from end(), which needs at least one player.
    ASSERT_FALSE(players.empty());
    ASSERT_NE(cards.playerCard, nullptr);
    EXPECT_EQ(cards.playerCard->player, (players.end() - 1)->second)
        << "previous from the first: the last player";
    ASSERT_NO_FATAL_FAILURE(Back(cards));

    auto& tabs = dynamic_cast<courtrover::MenuDebugScrollTab&>(*hub->buttonDebugTabs->menu);
    ASSERT_NO_FATAL_FAILURE(Open("ButtonDebugTabs", "TABS", &tabs));
    Keep("debug-tabs");
    const auto& made = tabs.tabLayoutGroup->tabLayoutButtons;
    // Eight tabs are numbered from zero, hence "0" on the first and "7" on the last.
    ASSERT_EQ(made.size(), 8u) << "the count slider's first value";
    EXPECT_TRUE(Shows("0", made.front()->Owner()));
    EXPECT_TRUE(Shows("7", made.back()->Owner()));
    // The first tab must end where the last begins or earlier, with a tolerance of one for
    // touching edges. Tabs piled on one spot, both reaching from 0 to 100, would give 100 < 1 and
    // fail.
    EXPECT_LT(ScreenRect(made.front()->Owner()).XMax(), ScreenRect(made.back()->Owner()).XMin() + 1);
    EXPECT_TRUE(Shows("BUILD", Part(tabs, "ButtonBuild")));
    ASSERT_NO_FATAL_FAILURE(Back(tabs));

    auto& images = dynamic_cast<courtrover::MenuDebug&>(*hub->buttonDebugImages->menu);
    ASSERT_NO_FATAL_FAILURE(Open("ButtonDebugImages", "IMAGES", &images));
    Keep("debug-images");
    for (const char* button : {"Load1/Button1", "Load2/Button2", "Load3/Button3"})
        EXPECT_TRUE(Within(Part(images, button), images.Owner())) << button;
    EXPECT_TRUE(Shows("LOAD 3", Part(images, "Load3/Button3")));
    // Capturing starts before the click so that no message of the load is missed.
    testkit::LogCapture log;
    ClickOn(Part(images, "Load3/Button3"));
    // The failure message is the expected result here: it shows that the click started a load and
    // that its outcome was reported.
    EXPECT_TRUE(FramesUntil([&] { return log.Contains("loading failed"); }, 5)) << "no such address";
    ASSERT_NO_FATAL_FAILURE(Back(images));
}

}  // namespace
}  // namespace e2e
