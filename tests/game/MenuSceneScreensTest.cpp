// The menu scene's screens as built from their layouts: built without a problem, and each one, once open,
// draws what it holds.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/device/FilesFolder.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/GameRegistration.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"
#include "match_presentation/TutorialManager.h"
#include "ui/GameEngineMenu.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {
namespace {

// Loads the "Menu" scene into a test engine run and checks its screens from two sides: building
// them logged no layout error, and an opened screen draws the labels it holds. SetUp registers the
// game before it loads the scene and then steps two frames, so both tests start from screens that
// are already there. The second test compares two views of one screen, the labels active in its
// object tree and the labels in the frame's draw list. The log capture is a member, so it is
// already listening when SetUp loads the scene.
class MenuSceneScreens : public testing::Test {
protected:
    static std::filesystem::path MakeFolder() {
        // mkdtemp writes the chosen name over the six X's in place, so the pattern has to be a
        // string of our own, and after success it is the folder's path.
        std::string pattern =
            (std::filesystem::path(testing::TempDir()) / "courtrover-menus-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
        return pattern;
    }
    void SetUp() override {
        game::RegisterGame();
        engine::SceneManager::LoadScene("Menu");
        run_.StepFrames(2);
    }
    void TearDown() override {
        // With an error code remove_all reports a failed removal there instead of throwing out of
        // TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    static bool Below(const engine::Component& component, const GameEngineMenu& screen) {
        // Climbs from the component's own transform to the root, where Parent() is null. A
        // component on the screen's own object counts as below it.
        for (const engine::Transform* at = &component.GetTransform(); at; at = at->Parent()) {
            if (at == &screen.GetTransform()) return true;
        }
        return false;
    }
    // The texts of the screen's labels that this frame draws.
    static std::vector<std::string> DrawnTexts(const GameEngineMenu& screen) {
        std::vector<std::string> texts;
        for (const engine::CanvasDraw& draw : engine::CanvasDrawList::Collect()) {
            // The draw list covers the whole frame and graphics of other kinds too: the cast gives
            // null for what is not a text, and Below drops the labels of other screens.
            const auto* text = dynamic_cast<const engine::Text*>(draw.graphic);
            if (text && Below(*text, screen)) texts.push_back(text->GetText());
        }
        return texts;
    }
    // The texts of the screen's labels that are active and say something: what a person should read.
    static std::vector<std::string> ShownTexts(const GameEngineMenu& screen) {
        std::vector<std::string> texts;
        for (const engine::Text* text : screen.Owner().GetComponentsInChildren<engine::Text>(false)) {
            if (text->IsActiveAndEnabled() && !text->GetText().empty()) texts.push_back(text->GetText());
        }
        return texts;
    }

    // The order of these members matters: files_ is built from folder_, so folder_ must be
    // declared first, and they are destroyed in reverse.
    std::filesystem::path folder_ = MakeFolder();
    engine::ScopedFilesFolder files_{folder_};
    testkit::LogCapture log_;
    testkit::EngineHarness run_;
};

TEST_F(MenuSceneScreens, EveryScreenIsBuiltFromItsLayoutWithoutAProblem) {
    EXPECT_FALSE(log_.Contains(engine::LogLevel::Error, "LayoutBuilder:"));
    std::vector<std::string> names;
    for (const GameEngineMenu* screen : engine::Engine::Current().FindObjectsOfType<GameEngineMenu>(true))
        names.push_back(screen->Owner().Name());
    // A superset check: the scene may hold further screens, and only a missing one fails.
    EXPECT_THAT(names, testing::IsSupersetOf({"MenuLoading", "MenuMain", "MenuDownload", "PopupPolicy",
                                              "PopupShop", "MenuMatch", "MenuMatchResult"}));
}

TEST_F(MenuSceneScreens, AScreenThatOpensFadesInAndDrawsEveryLabelItShows) {
    MenuManager* manager = MenuManager::Current();
    ASSERT_NE(manager, nullptr);
    // Before the first match the main menu would send the player on to match-making instead of opening.
    TutorialManager::Instance()->MarkStepComplete("FirstMatch");
    for (const char* name : {"MenuMain", "PopupPolicy", "PopupShop"}) {
        SCOPED_TRACE(name);
        GameEngineMenu* screen = nullptr;
        for (GameEngineMenu* each : engine::Engine::Current().FindObjectsOfType<GameEngineMenu>(true)) {
            if (each->Owner().Name() == name) screen = each;
        }
        ASSERT_NE(screen, nullptr);
        // The screens are opened one after another in the same run, so the second and third open
        // with an earlier one already shown.
        manager->ShowMenu(screen);
        // The screen reaches Opened some frames after ShowMenu, so the test steps up to 600 frames
        // for it. A failed ASSERT ends the whole test, and the remaining names are not tried.
        ASSERT_TRUE(
            run_.StepUntil([&] { return screen->menuState == GameEngineMenu::MenuState::Opened; }, 600));
        const engine::CanvasGroup* group = screen->Owner().GetComponent<engine::CanvasGroup>();
        ASSERT_NE(group, nullptr);
        EXPECT_FLOAT_EQ(group->Alpha(), 1.0f) << "an open screen is fully shown";
        const std::vector<std::string> shown = ShownTexts(*screen);
        // Each shown text needs a drawn one of its own: two labels that both say "OK" need "OK"
        // twice in the draw list.
        EXPECT_THAT(DrawnTexts(*screen), testing::IsSupersetOf(shown));
    }
}

}  // namespace
}  // namespace courtrover
