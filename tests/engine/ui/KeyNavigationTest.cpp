/*
 * Tests keyboard focus and submit on a row of buttons, with and without a navigation scope that
 * limits where the focus may go. Keys and mouse buttons are reported to Input and take effect when
 * the harness steps a frame; the outcome is read from the event system's selected object and from
 * the list of clicks the buttons append to. An installed scope is shared state outside the
 * fixture, so it is taken out again after each test.
 */
#include <set>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/NavigationScope.h"

namespace {

using engine::KeyCode;

// A scope over a set of objects, with an entry and a switch for keys.
class SetScope : public engine::NavigationScope {
public:
    // Plain pointers that own nothing; the objects belong to the scene.
    std::set<const engine::SceneObject*> members;
    engine::SceneObject* entry = nullptr;
    bool acceptsKeys = true;

    bool Contains(const engine::SceneObject& object) const override { return members.contains(&object); }
    bool AcceptsKeys() const override { return acceptsKeys; }
    engine::SceneObject* Entry() override { return entry; }
};

// Three buttons in a row, A B C from the left, each counting its clicks, under an event system.
class KeyNavigation : public uitest::UiFixture {
protected:
    void SetUp() override {
        canvas = &MakeCanvas();
        system = &MakeEventSystem();
        for (int i = 0; i < 3; ++i) {
            const std::string name(1, static_cast<char>('A' + i));
            buttons[i] = &MakeImage(*canvas, name, {100 + 200.0f * static_cast<float>(i), 300, 100, 100})
                              .Owner()
                              .AddComponent<engine::Button>();
            // The name is captured by value because it is a local of the loop, while the click
            // comes long after the loop has ended.
            buttons[i]->onClick.Subscribe([this, name] { clicks.push_back(name); });
        }
        harness.Step();
    }
    // The scope is a member of the fixture and must not stay installed once that is destroyed.
    // This also runs for tests that never installed it or have already uninstalled it.
    void TearDown() override { engine::NavigationScope::Uninstall(scope); }

    // Buttons start at x 100, 300 and 500 and are 100 wide, so the middles lie at 150, 350 and
    // 550.
    engine::Vector2 Middle(int i) const { return {150 + 200.0f * static_cast<float>(i), 350}; }

    // A key held for the given frames, then let go for one.
    void Key(KeyCode key, int heldFrames = 1) {
        engine::Input::ReportKey(key, true);
        harness.StepFrames(heldFrames);
        engine::Input::ReportKey(key, false);
        harness.Step();
    }
    std::string Selected() const {
        const engine::SceneObject* selected = system->CurrentSelectedGameObject();
        return selected ? selected->Name() : "<none>";
    }
    engine::SceneObject& Object(int i) const { return buttons[i]->Owner(); }

    engine::Canvas* canvas = nullptr;
    engine::EventSystem* system = nullptr;
    engine::Button* buttons[3] = {};
    std::vector<std::string> clicks;
    SetScope scope;
};

TEST_F(KeyNavigation, AutomaticNavigationLandsOnlyInsideTheScope) {
    scope.members = {&Object(0), &Object(2)};
    engine::NavigationScope::Install(scope);
    // B stands between the two, so reaching C shows that the search passes over a nearer control
    // outside the scope.
    EXPECT_EQ(buttons[0]->FindSelectableOnRight(), buttons[2]) << "B lies outside";
    EXPECT_EQ(buttons[2]->FindSelectableOnLeft(), buttons[0]);
    system->SetSelectedGameObject(&Object(0));
    Key(KeyCode::RightArrow);
    EXPECT_EQ(Selected(), "C");

    engine::NavigationScope::Uninstall(scope);
    EXPECT_EQ(buttons[0]->FindSelectableOnRight(), buttons[1]) << "without a scope every control counts";
}

TEST_F(KeyNavigation, KeysFindingTheFocusOutsideBringItToTheEntryAndDoNothingElse) {
    scope.members = {&Object(0), &Object(2)};
    // The entry is the right end of the row, so a left arrow that both brought the focus in and
    // moved it would end on A instead of C.
    scope.entry = &Object(2);
    engine::NavigationScope::Install(scope);

    system->SetSelectedGameObject(&Object(1));
    Key(KeyCode::Return);
    EXPECT_TRUE(clicks.empty()) << "B is outside: its submit is not sent";
    EXPECT_EQ(Selected(), "C");
    Key(KeyCode::Return, 5);
    EXPECT_EQ(clicks, std::vector<std::string>{"C"}) << "then the focused control, once for a held key";

    system->SetSelectedGameObject(nullptr);
    Key(KeyCode::LeftArrow);
    EXPECT_EQ(Selected(), "C") << "a move with nothing focused only brings the focus in";
    Key(KeyCode::LeftArrow);
    EXPECT_EQ(Selected(), "A");

    // With keys accepted, the right arrow would move from A to C and Space would add a click, so
    // both checks below would notice.
    scope.acceptsKeys = false;
    Key(KeyCode::RightArrow);
    Key(KeyCode::Space);
    EXPECT_EQ(Selected(), "A") << "a frame without keys moves nothing";
    EXPECT_EQ(clicks, std::vector<std::string>{"C"});
}

TEST_F(KeyNavigation, SubmitPressesTheFocusedControlOncePerPress) {
    system->SetSelectedGameObject(&Object(0));
    engine::Input::ReportKey(KeyCode::Return, true);
    harness.Step();
    EXPECT_EQ(clicks, std::vector<std::string>{"A"}) << "in the frame the key goes down";
    harness.StepFrames(30);
    EXPECT_EQ(clicks, std::vector<std::string>{"A"}) << "not again while it is held";
    engine::Input::ReportKey(KeyCode::Space, true);
    harness.Step();
    EXPECT_EQ(clicks, std::vector<std::string>{"A"})
        << "a second submit key held with the first adds nothing";
    // Both submit keys are let go before the next press, since a second one pressed while the
    // first is down did not count.
    engine::Input::ReportKey(KeyCode::Return, false);
    engine::Input::ReportKey(KeyCode::Space, false);
    harness.Step();
    Key(KeyCode::Space);
    EXPECT_EQ(clicks, (std::vector<std::string>{"A", "A"})) << "a new press, a new click";
}

// A click of the mouse (its release) and a submit key in the same frame, on the focused control or on another
// one (which the click's press focused): the control is pressed once.
TEST_F(KeyNavigation, AClickAndASubmitInTheSameFramePressTheControlOnce) {
    system->SetSelectedGameObject(&Object(0));
    // For target 0 the focus is already on the pressed button; for target 2 the mouse press has to
    // move it from A to C first.
    for (int target : {0, 2}) {
        clicks.clear();
        MouseDown(Middle(target));
        EXPECT_TRUE(clicks.empty());
        engine::Input::ReportMouseButton(0, false);
        // Reported before the same step as the mouse release, so a single frame carries both
        // reasons to click.
        engine::Input::ReportKey(KeyCode::Return, true);
        harness.Step();
        EXPECT_EQ(clicks, std::vector<std::string>{buttons[target]->Owner().Name()}) << target;
        EXPECT_EQ(Selected(), buttons[target]->Owner().Name());
        engine::Input::ReportKey(KeyCode::Return, false);
        harness.Step();
    }
    // The list still holds the "C" of the last round, so one more click makes two.
    Key(KeyCode::Return);
    EXPECT_EQ(clicks, (std::vector<std::string>{"C", "C"})) << "the next press of the key alone presses it";
}

}  // namespace
