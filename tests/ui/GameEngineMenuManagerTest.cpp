/*
 * Checks how the menu manager opens, closes and stacks screens. Each row of a table gives a
 * sequence of steps and the state it must leave: the callbacks logged, the links between screens,
 * the popup stack, the current screen, the sorting orders and the multitouch flag. Run turns the
 * steps into manager calls and frames, and Join writes the state of the screens as text to compare
 * with the row. The remaining tests call the manager directly, for chain walks, push requests,
 * location data, shadow distance, fading, fixed sorting orders and the automated player's log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>

#include "MenuFixture.h"
#include "debug/Autoplay.h"
#include "engine/input/Input.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/Image.h"
#include "kit/PlaceRect.h"

using courtrover::GameEngineMenu;
using courtrover::GameEngineMenuManager;
using testing::ElementsAre;

namespace uitest {
namespace {

// One navigation sequence. Steps: "show A", "show -" (none), "close A", "push A", "pop A", "~" (let every
// clip end), "~N" (N frames), "|" (start the log afresh). Screens are made on first mention, in order.
struct Navigation {
    const char* name;
    std::vector<std::string> steps;
    std::vector<std::string> log;  // since the last "|"
    std::string previous;          // "A:- B:A": each screen's previousMenu
    std::string owning;            // "P:A": the screens with an owningMenu
    std::string stack;             // popMenus, oldest first
    std::string current;
    std::string orders;  // canvas sorting orders
    // With the settings made in SetUp this is true exactly when a screen is left open at the end.
    bool multitouch;
    // Runs before the first step and gets a lookup that creates screens by name. Screens it
    // mentions therefore come first in the joined texts. Rows without special wiring leave it out.
    std::function<void(std::function<GameEngineMenu&(const std::string&)>)> setup = nullptr;
};

class MenuNavigation : public MenuFixture, public testing::WithParamInterface<Navigation> {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The two settings below differ, so the final flag shows which of them the manager
        // applied.
        manager->multitouchEnableHandleAutomatically = true;
        manager->multitouchEnableForMenu = true;
        manager->multitouchEnableForNoMenu = false;
    }

    GameEngineMenu* Named(const std::string& name) {
        if (name == "-") return nullptr;
        // Has to be asked before Screen() creates the entry, or no name would ever be recorded.
        // The list keeps the order of first mention, which Join follows.
        if (!screens.contains(name)) order.push_back(name);
        return &Screen(name);
    }

    void Run(const std::string& step) {
        if (step == "|") {
            log.clear();
        } else if (step == "~") {
            // The bare "~" must be matched before the "~N" form, because std::stoi throws on the
            // empty text that would be left of it.
            Settle();
        } else if (step[0] == '~') {
            harness.StepFrames(std::stoi(step.substr(1)));
        } else {
            std::istringstream words(step);
            std::string verb, name;
            words >> verb >> name;
            // Looked up before the verb is examined, so naming a screen is enough to create it.
            // For "show -" this is null, which tells the manager to show nothing.
            GameEngineMenu* menu = Named(name);
            if (verb == "show") manager->ShowMenu(menu);
            if (verb == "close") manager->Close(menu);
            if (verb == "push") manager->PushMenu(menu);
            if (verb == "pop") manager->PopMenu(menu, true);
        }
    }

    static std::string NameOf(const GameEngineMenu* menu) { return menu ? menu->Owner().Name() : "-"; }

    // An empty part leaves its screen out, separator included. That is how the owning text lists
    // only screens with an owner: with A, P and Q it reads "P:A Q:P", while the previous text
    // shows "A:-" for a screen without a link.
    std::string Join(const std::function<std::string(const std::string&, GameEngineMenu&)>& part) {
        std::string out;
        for (const auto& name : order) {
            std::string item = part(name, Screen(name));
            if (item.empty()) continue;
            if (!out.empty()) out += ' ';
            out += item;
        }
        return out;
    }

    std::vector<std::string> order;
};

TEST_P(MenuNavigation, EndsWithTheseLinksStackAndOrders) {
    const Navigation& row = GetParam();
    // The setup has to come before the steps, since the links it prepares are used when the
    // screens are shown.
    if (row.setup) row.setup([this](const std::string& name) -> GameEngineMenu& { return *Named(name); });
    for (const auto& step : row.steps)
        Run(step);

    EXPECT_EQ(log, row.log);
    EXPECT_EQ(Join([](auto& name, auto& menu) { return name + ":" + NameOf(menu.previousMenu.Get()); }),
              row.previous);
    // The link outlives the popup: after both popups are popped, P is still expected to name A and
    // Q to name P.
    EXPECT_EQ(Join([](auto& name, auto& menu) {
                  return menu.owningMenu ? name + ":" + NameOf(menu.owningMenu.Get()) : std::string();
              }),
              row.owning);
    std::string stack;
    // The stack holds the screens waiting under the current one. With A shown and P and Q pushed
    // it is "A P"; popping P leaves "A", and pushing P again instead gives "A Q".
    for (const auto& entry : *manager->popMenus)
        stack += (stack.empty() ? "" : " ") + NameOf(entry.Get());
    EXPECT_EQ(stack, row.stack);
    EXPECT_EQ(NameOf(manager->CurrentMenu.Get()), row.current);
    EXPECT_EQ(Join([](auto& name, auto& menu) {
                  // The lambda's parameter type is deduced, so the compiler needs the template
                  // keyword to read the angle bracket as a template argument.
                  return name + ":" +
                         std::to_string(menu.Owner().template GetComponent<engine::Canvas>()->SortingOrder());
              }),
              row.orders);
    EXPECT_EQ(engine::Input::MultiTouchEnabled(), row.multitouch);
}

// The orders follow from counting. A screen that is shown, pushed or returned to by a close takes
// the next higher number: A, B and C get 0, 1 and 2, closing C lifts B to 3, and closing B lifts A
// to 4. Popping lifts nothing, so the popup rows keep 0, 1 and 2. A screen shown again from
// further along its own chain keeps its earlier link: after X, A, B, A, screen A still leads back
// to X, and closing it returns there instead of to B.
const Navigation kNavigations[] = {
    {"BackAlongTheChainKeepsTheEarlierLinks",
     {"show A", "~", "show B", "~", "show C", "~", "close C", "~", "|", "close B", "~"},
     {"B:OnMenuClosing", "A:OnMenuOpening", "A:OnMenuOpen", "B:OnMenuClose", "A:OnMenuOpened",
      "B:OnMenuClosed"},
     "A:- B:A C:B",
     "",
     "",
     "A",
     "A:4 B:3 C:2",
     true},
    {"ShowingAScreenOfTheChainKeepsItsLink",
     {"show X", "~", "show A", "~", "show B", "~", "show A", "~", "|", "close A", "~"},
     {"A:OnMenuClosing", "X:OnMenuOpening", "X:OnMenuOpen", "A:OnMenuClose", "X:OnMenuOpened",
      "A:OnMenuClosed"},
     "X:- A:X B:A",
     "",
     "",
     "X",
     "X:4 A:3 B:2",
     true},
    {"PoppingTwoPopupsInTurn",
     {"show A", "~", "push P", "~", "push Q", "~", "pop Q", "~", "|", "pop P", "~"},
     {"P:OnMenuClosing", "A:OnMenuPoped(P)", "P:OnMenuClose", "P:OnMenuClosed"},
     "A:- P:- Q:-",
     "P:A Q:P",
     "",
     "A",
     "A:0 P:1 Q:2",
     true},
    {"PoppingThePopupUnderTheCurrentOne",
     {"show A", "~", "push P", "~", "push Q", "~", "|", "pop P", "~"},
     {"P:OnMenuClosing", "P:OnMenuClose", "P:OnMenuClosed"},
     "A:- P:- Q:-",
     "P:A Q:P",
     "A",
     "Q",
     "A:0 P:1 Q:2",
     true},
    {"PushingAPopupThatWaitsUnderTheCurrentOne",
     {"show A", "~", "push P", "~", "push Q", "~", "|", "push P", "~"},
     {"P:OnMenuClosing", "Q:OnMenuPush", "P:OnMenuClose", "P:OnMenuClosed", "P:OnMenuOpening",
      "Q:OnMenuPushed", "P:OnMenuOpen", "P:OnMenuOpened"},
     "A:- P:- Q:-",
     "P:Q Q:P",
     "A Q",
     "P",
     "A:0 P:3 Q:2",
     true},
    {"PoppingAPopupThatIsStillOpening",
     {"show A", "~", "push P", "~3", "|", "pop P", "~"},
     {"A:OnMenuPoped(P)", "P:OnMenuClosing", "P:OnMenuClose", "P:OnMenuClosed"},
     "A:- P:-",
     "P:A",
     "",
     "A",
     "A:0 P:1",
     true},
    {"ShowingNoneLeavesNoScreen",
     {"show A", "~", "|", "show -", "~"},
     {"A:OnMenuClosing", "A:OnMenuClose", "A:OnMenuClosed"},
     "A:-",
     "",
     "",
     "-",
     "A:0",
     false},
    {"ReshowingAScreenThatIsStillClosingFinishesItsCloseOnce",
     {"show A", "~", "show B", "~", "show A", "~3", "|", "show B", "~"},
     {"B:OnMenuClosed", "B:OnMenuOpening", "B:OnMenuOpen", "A:OnMenuClosing", "A:OnMenuClose",
      "B:OnMenuOpened", "A:OnMenuClosed"},
     "A:- B:A",
     "",
     "",
     "B",
     "A:2 B:3",
     true},
    {"ALoopThroughDefaultPreviousScreensEndsTheChainWalks",
     {"show A", "~", "show B", "~", "show C", "~", "close C", "~", "|", "close B", "~"},
     {"B:OnMenuClosing", "A:OnMenuOpening", "A:OnMenuOpen", "B:OnMenuClose", "A:OnMenuOpened",
      "B:OnMenuClosed"},
     "A:B B:A C:B",
     "",
     "",
     "A",
     "A:4 B:3 C:2",
     true,
     [](auto screen) {
         // A and B name each other as default previous screen, so following the links from either
         // runs in a circle. The row can finish only if the manager's walks stop at a screen they
         // have already met.
         GameEngineMenu& a = screen("A");
         GameEngineMenu& b = screen("B");
         a.defaultPreviousMenu = &b;
         b.defaultPreviousMenu = &a;
     }},
};

// The row's name becomes part of the test's name, so names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EdgeCases, MenuNavigation, testing::ValuesIn(kNavigations),
                         [](const auto& info) { return std::string(info.param.name); });

// Shares the fixture but not the table or its multitouch settings.
class MenuManagerCalls : public MenuFixture {};

TEST_F(MenuManagerCalls, ChainWalksStopAtAScreenAlreadySeen) {
    auto& a = Screen("A");
    auto& b = Screen("B");
    auto& c = Screen("C");
    // The links are set by hand into a circle. The chain lists its starting screen first and ends
    // before A would come up a second time; C is on no link, and a null start contains nothing.
    a.previousMenu = &b;
    b.previousMenu = &a;
    EXPECT_THAT(GameEngineMenuManager::PreviousMenuChain(&a), ElementsAre(&a, &b));
    EXPECT_TRUE(GameEngineMenuManager::MenuChainContains(&a, &b));
    EXPECT_FALSE(GameEngineMenuManager::MenuChainContains(&a, &c));
    EXPECT_FALSE(GameEngineMenuManager::MenuChainContains(nullptr, &c));
}

TEST_F(MenuManagerCalls, RequestPushMenuAnswersExactlyOnce) {
    auto& a = Screen("A");
    auto& p = Screen("P");
    int pushed = 0;
    int denied = 0;
    auto onPush = [&] { ++pushed; };
    auto onDenied = [&] { ++denied; };
    // With nothing shown, the answer comes during the call and is yes.
    manager->RequestPushMenu(&p, onPush, onDenied);
    EXPECT_EQ(pushed, 1) << "no current screen to ask";
    manager->ShowMenu(&a);
    // The current screen cannot be pushed onto itself, which is the one denial counted here.
    manager->RequestPushMenu(&a, onPush, onDenied);
    // A null screen comes with a null denial callback, so the refusal has nobody to tell. Neither
    // counter moves: denied stays at 1, and pushed reaches 2 only through the next request.
    manager->RequestPushMenu(nullptr, onPush, nullptr);
    EXPECT_EQ(denied, 1);
    manager->RequestPushMenu(&p, onPush, onDenied);
    EXPECT_EQ(pushed, 2) << "the base screen allows it at once";
    EXPECT_EQ(denied, 1);
    EXPECT_TRUE(manager->popMenus->empty()) << "asking never pushes";
}

TEST_F(MenuManagerCalls, LocationDataNamesTheCurrentScreen) {
    auto& a = Screen("MenuMain");
    manager->ShowMenu(&a);
    // The screen has to finish opening, because the last check asks for it to be open and not
    // merely current.
    Settle();
    std::map<std::string, std::string> data;
    GameEngineMenuManager::AddMenuLocationData(data);
    EXPECT_EQ(data["CurrentMenu"], "MenuMain");
    EXPECT_EQ(data["Location"], "MenuMain");
    EXPECT_TRUE(manager->IsTopLevelAndOpen(&a));
}

TEST_F(MenuManagerCalls, TheFirstFrameSetsTheRenderPipelinesShadowDistance) {
    EXPECT_FLOAT_EQ(engine::QualitySettings::ShadowDistance(), 50) << "a manager of another scene";
    auto& menuScene = engine::SceneObject::Create("MainMenuManager");
    menuScene.AddComponent<GameEngineMenuManager>().isMainMenu = true;
    // The value 30 is neither the 50 seen before nor the 7 expected later, so it would reveal a
    // manager that writes the distance while being added. It also shows that isMainMenu, set after
    // AddComponent returns, is still read in time.
    engine::QualitySettings::SetShadowDistance(30);
    EXPECT_FLOAT_EQ(engine::QualitySettings::ShadowDistance(), 30) << "not before its first frame";
    harness.Step();
    EXPECT_FLOAT_EQ(engine::QualitySettings::ShadowDistance(), 7) << "the menu scene's";
}

// What a window draws of a graphic: nothing while it is hidden.
std::optional<engine::CanvasDraw> DrawOf(const engine::Graphic& graphic) {
    // Collects afresh on each call, so the answer fits the present frame, and finds the graphic by
    // address. The entry is returned as a copy and does not depend on the collected list.
    for (const engine::CanvasDraw& draw : engine::CanvasDrawList::Collect()) {
        if (draw.graphic == &graphic) return draw;
    }
    return std::nullopt;
}

// Frames of 1/120 s, so that half the quarter-second open clip is a whole number of them.
TEST_F(MenuManagerCalls, AShownScreenFadesInOverItsOpenClipAndIsDrawnOnceOpen) {
    constexpr float kFrame = 1.0f / 120;
    auto& a = Screen("A");
    // A screen needs some graphic of its own to show up in the draw list. The image's drawn alpha
    // follows that of the screen's canvas group.
    auto& badge = testkit::PlaceRect(a.GetTransform(), "Badge", {100, 100, 50, 50}).Owner();
    const engine::Image& image = badge.AddComponent<engine::Image>();
    const engine::CanvasGroup& group = *a.Owner().GetComponent<engine::CanvasGroup>();
    manager->ShowMenu(&a);
    // This frame only starts the clip at time zero, so the midpoint comes 15 frames after it and
    // the end another 15 later.
    harness.Step(kFrame);
    EXPECT_EQ(group.Alpha(), 0) << "the open clip starts";
    EXPECT_FALSE(DrawOf(image)) << "a transparent screen draws nothing";

    harness.StepFrames(15, kFrame);
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-4f) << "halfway through the open clip";
    ASSERT_TRUE(DrawOf(image));
    EXPECT_NEAR(DrawOf(image)->color.a, 0.5f, 1e-4f);

    harness.StepFrames(15, kFrame);
    EXPECT_EQ(a.menuState, GameEngineMenu::MenuState::Opened);
    EXPECT_EQ(group.Alpha(), 1);
    Settle();
    EXPECT_EQ(group.Alpha(), 1) << "an open screen stays shown";
    ASSERT_TRUE(DrawOf(image));
    EXPECT_EQ(DrawOf(image)->color.a, 1);
}

TEST_F(MenuManagerCalls, StaticSortOrderScreensKeepTheirOrder) {
    auto& a = Screen("A");
    auto& b = Screen("B");
    // Shown after A, B would otherwise take the next higher order. The value -3 lies below the
    // numbers the manager hands out, so an overwrite would be noticed.
    b.useStaticCanvasSortOrder = true;
    b.Owner().GetComponent<engine::Canvas>()->SetSortingOrder(-3);
    manager->ShowMenu(&a);
    manager->ShowMenu(&b);
    EXPECT_EQ(b.Owner().GetComponent<engine::Canvas>()->SortingOrder(), -3);
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

TEST_F(MenuManagerCalls, TheAutomatedPlayersMenuLogTracesEachStep) {
    // Switched on before the first call, so that the log also holds the lines of the opening
    // ShowMenu.
    courtrover::Autoplay::Instance()->IsLogMenuEnabled = true;
    auto& a = Screen("A");
    auto& p = Screen("P");
    manager->ShowMenu(&a);
    Settle();
    manager->PushMenu(&p);
    // No frame passes between push and pop, so P is asked to close before it has opened. Settle
    // then lets the opening run out, which brings the line about closing being requested already.
    manager->PopMenu(&p, true);
    Settle();
    // Each line only has to appear somewhere in the log; their order is not checked.
    for (const char* line :
         {"ShowMenu(Enter) A, currentMenu: <null>", "ShowMenu(Leave) , currentMenu: A", "OnMenuOpen(Enter) A",
          "OnMenuOpened(Leave) A", "PushMenu(Enter) P, currentMenu: A", "PopMenu(Leave), currentMenu: A",
          "OnMenuOpened(Enter) P, requested closing already", "ToggleIsOpen(P)"}) {
        EXPECT_TRUE(engineLog.Contains(line)) << line;
    }
}

}  // namespace
}  // namespace uitest
