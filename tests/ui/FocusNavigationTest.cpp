/*
 * Checks how controls pass the focus among themselves and how they show that they have it. The
 * fixture builds buttons with a label and a focus image; a navigatable content fills their
 * neighbour lists, or a test fills them by hand. Selecting goes through GameEngineInput, and moves
 * are sent straight to a control as axis events, so most results can be read without stepping a
 * frame. Confirming is the exception: it takes pad input, the menu manager and whole frames, since
 * the focus changes only after the frame's updates.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "MenuFixture.h"
#include "WidgetFixture.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "ui/GameEngineFlowLayoutGroup.h"
#include "ui/GameEngineFocusable.h"
#include "ui/GameEngineNavigatableContent.h"

namespace uitest {
namespace {

using courtrover::GameEngineFocusable;
using courtrover::GameEngineInput;
using courtrover::GameEngineNavigatableContent;

// Controls with focus handling under a screen, an event system, and the menu manager.
class FocusNavigation : public WidgetFixture {
protected:
    // Runs once, before the suite's first test.
    static void SetUpTestSuite() { courtrover::RegisterUiTemplates(); }

    void SetUp() override {
        auto& systemObject = engine::SceneObject::Create("EventSystem");
        systemObject.AddComponent<engine::StandaloneInputModule>();
        systemObject.AddComponent<engine::EventSystem>();
        manager =
            &engine::SceneObject::Create("MenuManager").AddComponent<courtrover::GameEngineMenuManager>();
        // Gives the event system and the menu manager their first frame before a test adds
        // controls.
        harness.Step();
    }

    // A button with its label, and its focus handling.
    GameEngineFocusable& Control(engine::Transform& parent, const std::string& name,
                                 engine::Rect rect = {0, 0, 100, 40}) {
        // The settings are the template's: in place before the control wakes.
        engine::Engine::ConstructionScope building;
        engine::RectTransform& object = TopLeftRect(parent, name, rect);
        object.Owner().AddComponent<engine::Image>();
        object.Owner().AddComponent<engine::Button>();
        auto& label = TopLeftRect(object, "Label", {0, 0, 100, 40});
        label.Owner().AddComponent<engine::Text>();
        // Nothing here fills listTextObjects or listFocusObjects, yet the highlight tests read
        // their first entries: the control gathers the label and this object by itself.
        auto& focus = TopLeftRect(object, "Focus", {0, 0, 100, 40});
        focus.Owner().AddComponent<engine::Image>();
        auto& focusable = object.Owner().AddComponent<GameEngineFocusable>();
        focusable.overideStandardNavigation = true;
        focusable.activateFocusObject = true;
        return focusable;
    }

    // The content is assigned inside the construction scope because the component reports an error
    // as soon as it is added without one. The scope closes on return, so the caller gets a
    // component that is already set up.
    static GameEngineNavigatableContent& Navigation(engine::RectTransform& content) {
        engine::Engine::ConstructionScope building;
        auto& navigation = content.Owner().AddComponent<GameEngineNavigatableContent>();
        navigation.content = content;
        return navigation;
    }

    // Neighbour lists hold Selectables, not focus components, so links are compared through the
    // button on the same object.
    static engine::Selectable* Sel(GameEngineFocusable& control) {
        return control.Owner().GetComponent<engine::Selectable>();
    }
    static engine::SceneObject* Selected() { return GameEngineInput::selectedObject(); }
    // Sends the move to this control directly, past the input module. The control need not be
    // selected for the event to arrive, so tests select it first when they want a move to start
    // from the focus.
    static void Move(GameEngineFocusable& control, engine::MoveDirection direction) {
        engine::AxisEventData data(engine::EventSystem::Current());
        data.moveDir = direction;
        engine::ExecuteEvents::Execute(&control.Owner(), data, engine::ExecuteEvents::moveHandler);
    }

    courtrover::GameEngineMenuManager* manager = nullptr;
};

// ---- neighbours of lists and grids ----

// Node i's up, down, right and left neighbours in a grid of 7 nodes and 3 columns; -1 for none.
constexpr std::array<std::array<int, 4>, 7> kGrid = {{
    {0, 3, 1, 0},
    {0, 4, 2, 0},
    {0, 5, -1, 1},
    {0, 6, 4, -1},
    {1, 6, 5, 3},
    {2, 6, -1, 4},
    {3, 6, 6, -1},
}};

// Three nodes of 100 and two gaps of 10 fill the width of 320 exactly, which gives rows 0 to 2, 3
// to 5 and 6 alone. Links along the edges are clamped, not dropped: node 4 would go down to 7,
// which does not exist, and gets 6. The top row's up link is node 0, and the last node points to
// itself for down and right. Row ends without a neighbour stay empty, as for node 2 to the right
// and node 3 to the left.
TEST_F(FocusNavigation, AGridLinksRowsColumnsAndItsEdgesAsItsLayoutFoundThem) {
    engine::RectTransform& content = TopLeftRect(canvas, "Grid", {0, 0, 320, 400});
    auto& flow = content.Owner().AddComponent<courtrover::GameEngineFlowLayoutGroup>();
    flow.SpacingX = 10;
    std::vector<GameEngineFocusable*> nodes;
    for (int i = 0; i < 7; ++i) {
        nodes.push_back(&Control(content, "Node" + std::to_string(i)));
        nodes.back()->Owner().AddComponent<engine::LayoutElement>().SetPreferredWidth(100);
    }
    auto& hidden = Control(content, "Hidden");
    hidden.Owner().SetActive(false);
    auto& navigation = Navigation(content);
    // The layout has to run first, because it finds the columnCount that the links are built from.
    Rebuild(content);
    ASSERT_EQ(flow.columnCount, 3);
    navigation.RebuildNavigation();
    ASSERT_EQ(navigation.focusableNodes.size(), 7u) << "inactive children are not nodes";

    auto index = [&](const GameEngineFocusable::Selectables& list) {
        if (list.empty()) return -1;
        for (int i = 0; i < 7; ++i) {
            if (list.front().Get() == Sel(*nodes[i])) return i;
        }
        // A link to something outside the nodes gives -2, so that it cannot pass for a missing
        // link, which is -1.
        return -2;
    };
    for (int i = 0; i < 7; ++i) {
        const std::array<int, 4> found{index(nodes[i]->up), index(nodes[i]->down), index(nodes[i]->right),
                                       index(nodes[i]->left)};
        EXPECT_EQ(found, kGrid[i]) << "node " << i;
    }
}

// Unlike the grid, a plain list leaves its ends open: the first node has no up link and the last
// no down link.
TEST_F(FocusNavigation, AListWithoutFlowLayoutLinksEachNodeToItsNeighbours) {
    engine::RectTransform& content = TopLeftRect(canvas, "List", {0, 0, 100, 400});
    std::vector<GameEngineFocusable*> nodes;
    for (int i = 0; i < 3; ++i)
        nodes.push_back(&Control(content, "Node" + std::to_string(i), {0, 50.0f * i, 100, 40}));
    auto& navigation = Navigation(content);
    navigation.RebuildNavigation();
    EXPECT_TRUE(nodes[0]->up.empty());
    EXPECT_EQ(nodes[0]->down.front().Get(), Sel(*nodes[1]));
    EXPECT_EQ(nodes[1]->up.front().Get(), Sel(*nodes[0]));
    EXPECT_EQ(nodes[1]->down.front().Get(), Sel(*nodes[2]));
    EXPECT_TRUE(nodes[2]->down.empty());

    // Replaces the empty up list of node 0 with a link to node 2, by index.
    navigation.SetNavigationUp(0, 2);
    EXPECT_EQ(nodes[0]->up.front().Get(), Sel(*nodes[2]));
    // The nodes have indices 0 to 2, so 5 is past the end.
    navigation.SetNavigationDown(5, 0);
    // Passing the content itself instead of one node addresses all its nodes, and null removes
    // their down links.
    navigation.SetNavigationDown(&content, nullptr);
    for (auto* node : nodes)
        EXPECT_TRUE(node->down.empty()) << "the whole content cleared";
}

TEST_F(FocusNavigation, AContentThatIsNotSetIsReported) {
    // Has to exist before the component is added, since the report comes at once and no frame is
    // stepped here.
    testkit::LogCapture log;
    engine::SceneObject::CreateWithRect("Nothing").AddComponent<GameEngineNavigatableContent>();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Warning: content of GameEngineNavigatableContent not set"));
}

// ---- highlight ----

TEST_F(FocusNavigation, WithoutAControllerNothingIsHighlighted) {
    auto& control = Control(canvas, "Play");
    harness.Step();
    // The object does become the selected one, but with no pad connected the control keeps its
    // normal look and does not count itself as selected.
    GameEngineInput::SetSelectedObject(&control.Owner());
    EXPECT_FALSE(control.isSelected);
    const auto* label = control.listTextObjects.front().Get();
    EXPECT_EQ(label->GetColor(), control.colorNormal);
    EXPECT_FALSE(control.listFocusObjects.front()->ActiveSelf());
    EXPECT_FALSE(control.listFocusObjects.front()->GetComponent<engine::Image>()->RaycastTarget())
        << "focus objects are transparent to taps";
}

TEST_F(FocusNavigation, AControllerFocusShowsTheFocusObjectAndPulses) {
    ConnectPad();
    auto& control = Control(canvas, "Play");
    int selections = 0;
    // Subscribed before the selection below, which raises the event immediately.
    control.onSelect.Subscribe([&] { ++selections; });
    harness.Step();
    GameEngineInput::SetSelectedObject(&control.Owner());
    EXPECT_TRUE(control.isSelected);
    EXPECT_EQ(selections, 1);
    engine::SceneObject& focus = *control.listFocusObjects.front();
    EXPECT_TRUE(focus.ActiveSelf());
    const auto* label = control.listTextObjects.front().Get();
    EXPECT_EQ(label->GetColor().r, 1);
    EXPECT_EQ(label->GetColor().g, 0) << "the focus colour";
    // The pulse: (flashMin + (sin(t × speed) + 1) / 2) × multiplier as alpha.
    harness.StepFrames(10);
    // The time is read from the control, so the check does not depend on the frame length. With a
    // minimum of 0.3, a speed of 6 and a multiplier of 0.3, alpha starts at (0.3 + 0.5) × 0.3 =
    // 0.24 and swings between 0.09 and 0.39.
    const float t = control.flashTime;
    EXPECT_NEAR(label->GetColor().a, (0.3f + (std::sin(t * 6) + 1) * 0.5f) * 0.3f, 1e-5);
    EXPECT_NEAR(focus.GetComponent<engine::Image>()->GetColor().a, label->GetColor().a, 1e-6);

    // Clearing the selection undoes the highlight without a frame, including the alpha that the
    // pulse left on the label.
    GameEngineInput::SetSelectedObject(nullptr);
    EXPECT_FALSE(control.isSelected);
    EXPECT_FALSE(focus.ActiveSelf());
    EXPECT_EQ(label->GetColor(), control.colorNormal);
}

// ---- moves ----

TEST_F(FocusNavigation, AMoveTakesTheFirstNeighbourThatCanBeFocusedElseTheNearestWhenAllowed) {
    ConnectPad();
    auto& start = Control(canvas, "Start", {500, 500, 100, 40});
    auto& gone = Control(canvas, "Gone", {500, 600, 100, 40});
    auto& below = Control(canvas, "Below", {500, 700, 100, 40});
    auto& right = Control(canvas, "Right", {700, 500, 100, 40});
    gone.Owner().SetActive(false);
    // The order of the list is the order of preference, so Below is reached only because Gone is
    // inactive.
    start.down = {Sel(gone), Sel(below)};
    harness.Step();
    GameEngineInput::SetSelectedObject(&start.Owner());
    Move(start, engine::MoveDirection::Down);
    EXPECT_EQ(Selected(), &below.Owner()) << "the inactive first entry is passed over";

    // The move before took the focus to Below, so it is put back first.
    GameEngineInput::SetSelectedObject(&start.Owner());
    Move(start, engine::MoveDirection::Right);
    EXPECT_EQ(Selected(), &start.Owner()) << "no neighbour and no search: the focus stays";
    // Allows the search when the right list is empty. Right lies on the same row, 200 further
    // along, and is found without any link.
    start.rightAuto = true;
    Move(start, engine::MoveDirection::Right);
    EXPECT_EQ(Selected(), &right.Owner());

    // The down list still offers Below, so it is this flag alone that holds the focus.
    start.disableNavigation = true;
    GameEngineInput::SetSelectedObject(&start.Owner());
    Move(start, engine::MoveDirection::Down);
    EXPECT_EQ(Selected(), &start.Owner());
}

// ---- confirm ----

// Records what is focused during its own update, which runs after the controls'.
class FocusProbe : public engine::Component {
public:
    std::vector<std::string> seen;
    void Update() override {
        auto* selected = GameEngineInput::selectedObject();
        seen.push_back(selected ? selected->Name() : "<none>");
    }
};

TEST_F(FocusNavigation, SubmitMovesTheFocusAfterTheFrameButNotWhenTheScreenJustTookInputAgain) {
    ConnectPad();
    auto& screen = MakeScreenObject<LoggingMenu>(canvas, "Screen");
    auto& popup = MakeScreenObject<LoggingMenu>(canvas, "Popup");
    auto& play = Control(screen.GetTransform(), "Play");
    auto& next = Control(screen.GetTransform(), "Next");
    // The target of a submit on Play, kept apart from the four directions.
    play.confirm = {Sel(next)};
    auto& probe = engine::SceneObject::Create("Probe").AddComponent<FocusProbe>();
    manager->ShowMenu(&screen);
    // The 40 frames after each call give that screen time to finish opening.
    harness.StepFrames(40);
    manager->PushMenu(&popup);
    harness.StepFrames(40);
    GameEngineInput::SetSelectedObject(&play.Owner());

    // The button goes down and the popup is popped before the same step, so the submit arrives in
    // the very frame in which the screen takes input again.
    engine::InputManager::Current().ReportJoystickButton(pad, 0, true);
    manager->PopMenu(&popup, true);
    harness.Step();
    EXPECT_EQ(Selected(), &play.Owner()) << "the submit that closed the popup does not act on the screen";
    // Without a release, the later press would not count as a new one.
    engine::InputManager::Current().ReportJoystickButton(pad, 0, false);
    harness.Step();

    // Drops the earlier frames, so that the first entry is the frame of the press that follows.
    // That frame still sees Play, although the focus is on Next once it is over.
    probe.seen.clear();
    PressPad(0);
    EXPECT_EQ(Selected(), &next.Owner());
    ASSERT_FALSE(probe.seen.empty());
    EXPECT_EQ(probe.seen.front(), "Play") << "others see the old focus during the frame";
}

}  // namespace
}  // namespace uitest
