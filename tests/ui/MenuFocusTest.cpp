#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/StandaloneInputModule.h"
#include "kit/CaseNames.h"
#include "kit/PlaceRect.h"
#include "ui/FocusHighlight.h"
#include "ui/GameEngineKeys.h"

namespace uitest {
namespace {

using engine::KeyCode;

// Screens of buttons over an event system; every button writes its name to clicks when pressed.
class MenuFocus : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        root.AddComponent<engine::GraphicRaycaster>();
        auto& systemObject = engine::SceneObject::Create("EventSystem");
        systemObject.AddComponent<engine::StandaloneInputModule>();
        system = &systemObject.AddComponent<engine::EventSystem>();
        harness.Step();
    }

    engine::Button& AddButton(engine::Transform& parent, const std::string& name, engine::Rect rect) {
        engine::SceneObject& object = testkit::PlaceRect(parent, name, rect).Owner();
        object.AddComponent<engine::Image>();
        auto& button = object.AddComponent<engine::Button>();
        button.onClick.Subscribe([this, name] { clicks.push_back(name); });
        return button;
    }
    engine::Button& AddButton(LoggingMenu& screen, const std::string& name, engine::Rect rect) {
        return AddButton(screen.GetTransform(), name, rect);
    }

    // Three buttons in a row near the top of the screen, named prefix1 to prefix3 from the left.
    LoggingMenu& RowScreen(const std::string& name, const std::string& prefix) {
        LoggingMenu& screen = Screen(name);
        for (int i = 0; i < 3; ++i)
            AddButton(screen, prefix + std::to_string(i + 1),
                      {200 + 300.0f * static_cast<float>(i), 700, 200, 80});
        return screen;
    }

    void Show(LoggingMenu& screen) {
        manager->ShowMenu(&screen);
        Settle();
    }
    void Push(LoggingMenu& screen) {
        manager->PushMenu(&screen);
        Settle();
    }
    void Pop(LoggingMenu& screen) {
        manager->PopMenu(&screen, true);
        Settle();
    }

    // A key pressed for one frame and let go in the next.
    void Press(KeyCode key) {
        engine::Input::ReportKey(key, true);
        harness.Step();
        engine::Input::ReportKey(key, false);
        harness.Step();
    }

    // The pointer, through the input as the platform reports it: a move, a click (press and release over
    // two frames) and a finger's tap.
    void MouseTo(engine::Vector2 position) {
        engine::Input::ReportMousePosition(position);
        harness.Step();
    }
    void ClickMouse(engine::Vector2 position) {
        engine::Input::ReportMousePosition(position);
        engine::Input::ReportMouseButton(0, true);
        harness.Step();
        engine::Input::ReportMouseButton(0, false);
        harness.Step();
    }
    void Tap(engine::Vector2 position) {
        engine::Input::ReportTouch({0, position, engine::TouchPhase::Began});
        harness.Step();
        engine::Input::ReportTouch({0, position, engine::TouchPhase::Ended});
        harness.Step();
    }

    std::string Focused() const {
        const engine::SceneObject* selected = system->CurrentSelectedGameObject();
        return selected ? selected->Name() : "<none>";
    }

    static engine::Vector2 Middle(const engine::Component& control) {
        return engine::RectTransformUtility::ScreenBounds(*control.Owner().GetRectTransform()).Center();
    }

    engine::EventSystem* system = nullptr;
    std::vector<std::string> clicks;
};

// ---- where the focus goes when a screen opens ----

// The controls of a screen in hierarchy order, and the one named as its default (empty: none).
struct DefaultCase {
    const char* what;
    const char* named;
    std::function<void(LoggingMenu&)> spoil;  // done to the screen's controls before it opens
    const char* expected;
};

void PrintTo(const DefaultCase& c, std::ostream* out) {
    *out << c.what;
}

void Nothing(LoggingMenu&) {}

engine::Button& ButtonOn(LoggingMenu& screen, const std::string& name) {
    for (engine::Button* button : screen.Owner().GetComponentsInChildren<engine::Button>(true)) {
        if (button->Owner().Name() == name) return *button;
    }
    throw std::runtime_error("no button " + name);
}

const DefaultCase kDefaults[] = {
    {"the top row's leftmost, though made after the rest", "", Nothing, "TopLeft"},
    {"the named one", "Bottom", Nothing, "Bottom"},
    {"the named one out of use: reading order", "Bottom",
     [](LoggingMenu& screen) { ButtonOn(screen, "Bottom").SetInteractable(false); }, "TopLeft"},
    {"the named one hidden: reading order", "Bottom",
     [](LoggingMenu& screen) { ButtonOn(screen, "Bottom").Owner().SetActive(false); }, "TopLeft"},
    {"the leftmost out of use: the next on its row", "",
     [](LoggingMenu& screen) { ButtonOn(screen, "TopLeft").SetInteractable(false); }, "TopRight"},
    {"the row's buttons hidden: the next row", "",
     [](LoggingMenu& screen) {
         ButtonOn(screen, "TopLeft").Owner().SetActive(false);
         ButtonOn(screen, "TopRight").Owner().SetActive(false);
     },
     "MiddleLeft"},
    {"a group that takes no input: skipped", "",
     [](LoggingMenu& screen) {
         ButtonOn(screen, "TopLeft").Owner().SetActive(false);
         ButtonOn(screen, "TopRight").Owner().SetActive(false);
         ButtonOn(screen, "MiddleLeft").Owner().AddComponent<engine::CanvasGroup>().SetInteractable(false);
     },
     "MiddleRight"},
};

class DefaultFocus : public MenuFocus, public testing::WithParamInterface<DefaultCase> {};

// In hierarchy order: a bottom button, a top-right one, the middle row (its left one a little taller), a
// top-left one whose top lies a little lower than the top-right's (it is on the same row), and a button above
// all of them that cannot take the focus.
TEST_P(DefaultFocus, AnOpenedScreenFocusesItsDefaultOrItsFirstControlInReadingOrder) {
    const DefaultCase& c = GetParam();
    LoggingMenu& screen = Screen("A");
    AddButton(screen, "Bottom", {100, 100, 200, 80});
    AddButton(screen, "TopRight", {900, 800, 200, 80});
    AddButton(screen, "MiddleRight", {900, 500, 200, 80});
    AddButton(screen, "MiddleLeft", {100, 480, 200, 120});
    AddButton(screen, "TopLeft", {300, 770, 200, 80});
    engine::Navigation none(engine::Navigation::Mode::None);
    AddButton(screen, "NoNavigation", {100, 1000, 200, 40}).SetNavigation(none);
    if (*c.named) screen.defaultSelectable = &ButtonOn(screen, c.named);
    c.spoil(screen);

    manager->ShowMenu(&screen);
    harness.Step();
    EXPECT_EQ(Focused(), "<none>") << "no focus while the screen opens";
    Settle();
    EXPECT_EQ(Focused(), c.expected) << c.what;
    EXPECT_TRUE(clicks.empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, DefaultFocus, testing::ValuesIn(kDefaults), testkit::CaseIndex());

TEST_F(MenuFocus, AScreenThatFocusedAControlItselfKeepsIt) {
    LoggingMenu& screen = RowScreen("A", "A");
    Show(screen);
    ASSERT_EQ(Focused(), "A1");
    LoggingMenu& other = RowScreen("B", "B");
    other.defaultSelectable = &ButtonOn(other, "B2");
    manager->ShowMenu(&other);
    harness.Step();
    system->SetSelectedGameObject(&ButtonOn(other, "B3").Owner());
    Settle();
    EXPECT_EQ(Focused(), "B3") << "focused while opening";
}

// ---- keys reach the screen on top only ----

// A screen of three buttons in a row, a popup over it with two buttons stacked at the left: right of them
// lie only the screen's buttons and a button outside every screen, which keys must never reach.
class UnderAPopup : public MenuFocus {
protected:
    void SetUp() override {
        MenuFocus::SetUp();
        screen = &RowScreen("A", "A");
        popup = &Screen("P");
        AddButton(*popup, "P1", {100, 500, 150, 80});
        AddButton(*popup, "P2", {100, 300, 150, 80});
        AddButton(root.GetTransform(), "Loose", {1300, 500, 150, 80});
        Show(*screen);
        Press(KeyCode::RightArrow);
        ASSERT_EQ(Focused(), "A2");
        Push(*popup);
    }

    LoggingMenu* screen = nullptr;
    LoggingMenu* popup = nullptr;
};

TEST_F(UnderAPopup, ThePopupTakesTheFocusAndKeysNeverLeaveIt) {
    EXPECT_EQ(Focused(), "P1");
    std::set<std::string> reached;
    for (KeyCode key : {KeyCode::RightArrow, KeyCode::D, KeyCode::DownArrow, KeyCode::RightArrow, KeyCode::S,
                        KeyCode::UpArrow, KeyCode::W, KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow}) {
        Press(key);
        reached.insert(Focused());
        Press(KeyCode::Return);
    }
    EXPECT_EQ(reached, (std::set<std::string>{"P1", "P2"}));
    for (const std::string& click : clicks)
        EXPECT_EQ(click[0], 'P') << "a submit under the popup: " << click;
}

TEST_F(UnderAPopup, AControllerMovesTheFocusByPadAndStickWithinThePopupAndPressesWithA) {
    auto& input = engine::InputManager::Current();
    const int pad = input.ConnectJoystick("Pad");
    harness.Step();
    const auto push = [&](int axis, float value) {
        input.ReportJoystickAxis(pad, axis, value);
        harness.Step();
        input.ReportJoystickAxis(pad, axis, 0);
        harness.Step();
    };
    push(engine::Input::kPadVerticalAxis, -1);
    EXPECT_EQ(Focused(), "P2") << "the pad down";
    push(engine::Input::kPadHorizontalAxis, 1);
    EXPECT_EQ(Focused(), "P2") << "nothing of the popup lies to the right";
    push(1, 0.9f);
    EXPECT_EQ(Focused(), "P1") << "the stick up";
    input.ReportJoystickButton(pad, 0, true);
    harness.StepFrames(10);
    EXPECT_EQ(clicks, std::vector<std::string>{"P1"}) << "A, held, presses once";
    input.ReportJoystickButton(pad, 0, false);
    harness.Step();
}

TEST_F(UnderAPopup, ClosedItGivesTheScreenBackTheFocusItHad) {
    Press(KeyCode::DownArrow);
    ASSERT_EQ(Focused(), "P2");
    Pop(*popup);
    EXPECT_EQ(Focused(), "A2") << "the button that had it before the popup";
    Press(KeyCode::Return);
    EXPECT_EQ(clicks, std::vector<std::string>{"A2"});

    Push(*popup);
    EXPECT_EQ(Focused(), "P1") << "a popup opened again starts from its default";
    ButtonOn(*screen, "A2").SetInteractable(false);
    Pop(*popup);
    EXPECT_EQ(Focused(), "A1") << "the button it had is out of use: the screen's default";
}

// The popup's close button takes the Return press that closes it: the screen uncovered in that press must
// not take it too.
TEST_F(UnderAPopup, TheSubmitThatClosesThePopupDoesNotPressTheScreenBelow) {
    ButtonOn(*popup, "P1").onClick.Subscribe([this] { manager->PopMenu(popup, true); });
    engine::Input::ReportKey(KeyCode::Return, true);
    harness.StepFrames(3);
    engine::Input::ReportKey(KeyCode::Return, false);
    Settle();
    EXPECT_EQ(Focused(), "A2");
    EXPECT_EQ(clicks, std::vector<std::string>{"P1"});
    Press(KeyCode::Space);
    EXPECT_EQ(clicks, (std::vector<std::string>{"P1", "A2"}));
}

TEST_F(UnderAPopup, AClickUnderThePopupLeavesTheFocusOutOfReachUntilAKeyBringsItBack) {
    EXPECT_EQ(engine::EventSystem::ClickAt(Middle(ButtonOn(*screen, "A3"))), nullptr)
        << "the screen below takes no taps";
    system->SetSelectedGameObject(&ButtonOn(*screen, "A3").Owner());
    Press(KeyCode::Return);
    EXPECT_TRUE(clicks.empty()) << "a focus below the popup is not pressed";
    EXPECT_EQ(Focused(), "P1") << "the key brought the focus onto the popup";
    Press(KeyCode::Return);
    EXPECT_EQ(clicks, std::vector<std::string>{"P1"});
}

// A notice with no control of its own, closed by its key handler on Return: the focus stays on the screen
// below meanwhile, out of reach. The handler runs before the event system in the frame, so the screen is
// on top again when the submit goes out: the press that closed the notice must not press it too.
TEST_F(MenuFocus, TheKeyThatClosesAPopupWithoutControlsDoesNotPressTheScreenBelow) {
    LoggingMenu& screen = RowScreen("A", "A");
    LoggingMenu& notice = Screen("Notice");
    auto& keys = notice.Owner().AddComponent<courtrover::GameEngineKeyHandler>();
    courtrover::KeyHandling onReturn;
    onReturn.keyCode = KeyCode::Return;
    onReturn.onKeyDown->Subscribe([&] { manager->PopMenu(&notice, true); });
    keys.keyHandling.push_back(onReturn);
    // Made after the handler, so that it runs after it.
    engine::DestroyImmediate(system->Owner());
    auto& systemObject = engine::SceneObject::Create("LaterEventSystem");
    systemObject.AddComponent<engine::StandaloneInputModule>();
    system = &systemObject.AddComponent<engine::EventSystem>();
    Show(screen);
    ASSERT_EQ(Focused(), "A1");
    Push(notice);
    ASSERT_EQ(Focused(), "A1") << "nothing on the notice to take it";

    Press(KeyCode::Return);
    EXPECT_EQ(manager->CurrentMenu.Get(), &screen);
    EXPECT_TRUE(clicks.empty());
    Press(KeyCode::Return);
    EXPECT_EQ(clicks, std::vector<std::string>{"A1"}) << "the next press does";
}

// ---- the focus highlight ----

// A button with its ring: a child "Focus" made inactive, before or after the highlight component.
class Highlight : public MenuFocus {
protected:
    courtrover::FocusHighlight& Ringed(engine::Button& button, bool componentFirst) {
        engine::SceneObject& object = button.Owner();
        courtrover::FocusHighlight* highlight = nullptr;
        if (componentFirst) highlight = &object.AddComponent<courtrover::FocusHighlight>();
        engine::SceneObject& ring =
            testkit::PlaceRect(object.GetTransform(), "Focus", {-10, -10, 220, 100}).Owner();
        ring.AddComponent<engine::Image>();
        ring.SetActive(componentFirst);
        if (!componentFirst) highlight = &object.AddComponent<courtrover::FocusHighlight>();
        return *highlight;
    }

    // Which buttons show their ring, by name.
    std::string Rings() const {
        std::string shown;
        for (const auto* highlight : rings) {
            if (highlight->Shown()) shown += highlight->Owner().Name() + " ";
        }
        return shown;
    }

    std::vector<courtrover::FocusHighlight*> rings;
};

TEST_F(Highlight, TheRingShowsOnTheFocusedButtonOnlyAfterKeysOrAController) {
    LoggingMenu& screen = RowScreen("A", "A");
    rings = {&Ringed(ButtonOn(screen, "A1"), false), &Ringed(ButtonOn(screen, "A2"), true),
             &Ringed(ButtonOn(screen, "A3"), false)};
    auto& input = engine::InputManager::Current();
    const int pad = input.ConnectJoystick("Pad");
    Show(screen);
    ASSERT_EQ(Focused(), "A1");
    EXPECT_EQ(Rings(), "") << "before any input";

    struct Step {
        const char* what;
        std::function<void()> input;
        const char* rings;
    };
    const auto padRight = [&] {
        input.ReportJoystickAxis(pad, engine::Input::kPadHorizontalAxis, 1);
        harness.Step();
        input.ReportJoystickAxis(pad, engine::Input::kPadHorizontalAxis, 0);
        harness.Step();
    };
    const Step steps[] = {
        {"an arrow", [this] { Press(KeyCode::RightArrow); }, "A2 "},
        {"the mouse moved",
         [this] {
             MouseTo({5, 5});
         },
         ""},
        {"a key that moves nothing", [this] { Press(KeyCode::Tab); }, "A2 "},
        {"a tap on nothing, which takes the focus away",
         [this] {
             Tap({5, 5});
         },
         ""},
        {"the controller's pad, bringing the focus back", padRight, "A2 "},
        {"the controller's pad again", padRight, "A3 "},
        {"a click on a button", [this] { ClickMouse(Middle(ButtonOn(Screen("A"), "A1"))); }, ""},
        {"a key", [this] { Press(KeyCode::W); }, "A1 "},
        {"the wheel",
         [this] {
             engine::Input::ReportMouseScroll({0, 1});
             harness.Step();
         },
         ""},
        {"a controller button",
         [&] {
             input.ReportJoystickButton(pad, 3, true);
             harness.Step();
             input.ReportJoystickButton(pad, 3, false);
             harness.Step();
         },
         "A1 "},
    };
    for (const Step& step : steps) {
        step.input();
        harness.Step();
        EXPECT_EQ(Rings(), step.rings) << step.what << ", focus on " << Focused();
    }
    EXPECT_EQ(clicks, std::vector<std::string>{"A1"}) << "only the click pressed anything";
}

TEST_F(Highlight, TheRingTakesNoTapsAndHidesUnderAPopupAndWhenItsButtonGoes) {
    LoggingMenu& screen = RowScreen("A", "A");
    engine::Button& first = ButtonOn(screen, "A1");
    rings = {&Ringed(first, true)};
    LoggingMenu& popup = RowScreen("P", "P");
    Show(screen);
    Press(KeyCode::Tab);
    ASSERT_EQ(Rings(), "A1 ");
    const engine::Rect ringBounds =
        engine::RectTransformUtility::ScreenBounds(*rings[0]->FocusObject()->GetRectTransform());
    EXPECT_EQ(engine::EventSystem::ClickAt(ringBounds.Min() + engine::Vector2{2, 2}), nullptr)
        << "the ring's edge beside the button takes no tap";

    manager->PushMenu(&popup);
    harness.StepFrames(2);
    EXPECT_EQ(Focused(), "A1") << "the popup still opens";
    EXPECT_EQ(Rings(), "") << "a focus under the popup is not shown";
    Settle();
    Press(KeyCode::Tab);
    Pop(popup);
    EXPECT_EQ(Rings(), "A1 ") << "uncovered, the focus is back and the last input was a key";
    rings[0]->SetEnabled(false);
    harness.Step();
    EXPECT_EQ(Rings(), "");
}

TEST_F(Highlight, AButtonWithoutARingIsLeftAlone) {
    LoggingMenu& screen = RowScreen("A", "A");
    auto& highlight = ButtonOn(screen, "A1").Owner().AddComponent<courtrover::FocusHighlight>();
    Show(screen);
    Press(KeyCode::Tab);
    EXPECT_EQ(highlight.FocusObject(), nullptr);
    EXPECT_FALSE(highlight.Shown());
    EXPECT_FALSE(highlight.ShouldShow());
}

}  // namespace
}  // namespace uitest
