/*
 * Feeds faked device states into the input layer and checks what GameEngineInput answers about
 * named actions, touches and the selected object; two further groups check drag directions and
 * typed text. InputTest configures two players, then a test reports keys, pad signals or touches
 * and steps the harness before it queries them. A reported key or pad button stays down until
 * reported otherwise, which separates a held button from a fresh press. The swipe and text field
 * tests use neither the harness nor the manager.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "framework/GameEngineInput.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"
#include "match/GameEngineInputFieldValidator.h"
#include "match/GameEngineSwipe.h"

using courtrover::GameEngineInput;
using engine::ActionElementMap;
using engine::ControllerType;
using engine::KeyCode;

namespace {

// Two players; the keyboard serves player 0, a joystick goes to the first player without one.
engine::InputConfiguration TwoPlayers() {
    engine::InputConfiguration configuration;
    configuration.actions = {{0, "Move Horizontal", engine::InputActionType::Axis},
                             {1, "Pass", engine::InputActionType::Button},
                             {2, "Shoot", engine::InputActionType::Button}};
    configuration.players = {"Player0", "Player1"};
    // An entry ends with the list of its players: {0} ties the keyboard to Player0, the joystick's
    // empty list names none. Only the pad has a binding for the axis.
    configuration.maps = {
        {{ControllerType::Keyboard,
          "Default",
          "Default",
          true,
          {ActionElementMap::Key("Pass", KeyCode::Space), ActionElementMap::Key("Shoot", KeyCode::S)}},
         {0}},
        {{ControllerType::Joystick,
          "Default",
          "Default",
          true,
          {ActionElementMap::Axis("Move Horizontal", 0), ActionElementMap::Button("Pass", 0)}},
         {}},
    };
    return configuration;
}

class InputTest : public testing::Test {
protected:
    void SetUp() override {
        manager.Configure(TwoPlayers());
        input = GameEngineInput::Instance();
        ASSERT_NE(input, nullptr);
        harness.Step();
    }

    // Members are built top down and destroyed in reverse, so the log exists before the harness
    // and outlasts it, and the manager is looked up after the harness is built.
    testkit::LogCapture log;
    testkit::EngineHarness harness;
    engine::InputManager& manager = engine::InputManager::Current();
    GameEngineInput* input = nullptr;
};

TEST_F(InputTest, ActionsFromInjectedKeys) {
    engine::Input::ReportKey(KeyCode::Space, true);
    harness.Step();
    EXPECT_TRUE(input->GetButtonDown("Pass", 0));
    EXPECT_TRUE(input->GetButton("Pass", -1)) << "any player";
    EXPECT_FALSE(input->GetButton("Pass", 1)) << "the keyboard serves player 0 only";
    EXPECT_TRUE(input->IsAnyButtonDown(-1));
    // Space is neither released nor reported again, so this frame finds it held: GetButton stays
    // true while GetButtonDown turns false.
    harness.Step();
    EXPECT_TRUE(input->GetButton("Pass", 0));
    EXPECT_FALSE(input->GetButtonDown("Pass", 0)) << "down for one frame";
    EXPECT_FALSE(input->GetButton("Pass", 7)) << "no such player";
}

TEST_F(InputTest, ActionsFromControllerButtonsAndSticks) {
    int connected = 0;
    // The event is static and the callback refers to a local counter, so it must be unsubscribed
    // before the test returns. The checks in between are EXPECT, which carry on after a failure.
    auto connection = GameEngineInput::onControllerConnected.Subscribe([&] { ++connected; });
    const int pad = manager.ConnectJoystick("Court Pad");
    harness.Step();
    EXPECT_EQ(connected, 1);
    EXPECT_TRUE(input->IsControllerConnected());
    EXPECT_EQ(input->ConnectedControllersCount(), 1);
    EXPECT_EQ(input->GetConnectedControllerName(), "Court Pad");

    manager.ReportJoystickButton(pad, 0, true);
    manager.ReportJoystickAxis(pad, 0, 0.8f);
    harness.StepFrames(30);
    EXPECT_TRUE(input->GetButton("Pass", -1));
    EXPECT_GT(input->GetAxis("Move Horizontal", 0), 0.5f) << "the pad went to player 0";
    EXPECT_EQ(input->GetAxis("Move Horizontal", -1), 0) << "axes need one player";

    // The pad button is still reported as down, so the false answer below comes from the inactive
    // maps and not from a release.
    input->SetCategoryActive("Default", false, -1);
    harness.Step();
    EXPECT_FALSE(input->GetButton("Pass", -1)) << "its maps are off";
    input->SetCategoryActive("Default", true, -1);

    manager.DisconnectJoystick(pad);
    harness.Step();
    EXPECT_FALSE(input->IsControllerConnected());
    EXPECT_TRUE(log.Contains("GameEngineInput: Controller disconnected"));
    GameEngineInput::onControllerConnected.Unsubscribe(connection);
}

TEST_F(InputTest, ForcedOffControllersAnswerNothing) {
    manager.ConnectJoystick("Court Pad");
    harness.Step();
    // No step follows the flag, so both queries must honour it at once. It silences the keyboard
    // too: Space would otherwise press Pass for player 0.
    input->forceDisabledControllers = true;
    EXPECT_FALSE(input->IsControllerConnected());
    EXPECT_EQ(input->GetConnectedControllerName(), std::nullopt);
    engine::Input::ReportKey(KeyCode::Space, true);
    harness.Step();
    EXPECT_FALSE(input->GetButton("Pass", -1));
}

TEST_F(InputTest, TouchesAndTheMultiTouchSwitchComeFromTheEngine) {
    engine::Input::ReportTouches({engine::Touch(3, {10, 20}, engine::TouchPhase::Began),
                                  engine::Touch(4, {30, 40}, engine::TouchPhase::Began)});
    harness.Step();
    // GetTouch takes an index in report order, not a finger id: index 1 gives finger 4. The count
    // is a fatal check because the lookups need both touches.
    ASSERT_EQ(GameEngineInput::touchCount(), 2);
    EXPECT_EQ(GameEngineInput::GetTouch(1).fingerId, 4);
    EXPECT_FLOAT_EQ(GameEngineInput::GetTouch(0).position.y, 20);
    GameEngineInput::SetMultiTouchEnabled(false);
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
}

TEST_F(InputTest, AnObjectIsJustSelectedForTheFrameItGainedFocusOnly) {
    auto& systemObject = engine::SceneObject::Create("EventSystem");
    systemObject.AddComponent<engine::EventSystem>();
    auto& parent = engine::SceneObject::CreateWithRect("Panel");
    auto& button = engine::SceneObject::CreateWithRect("Button");
    button.GetTransform().SetParent(&parent.GetTransform(), false);
    harness.Step();
    // The selection shows in justSelectedObject after the next step and is gone one step later,
    // while the button stays selected. With true, IsObjectSelected also accepts a selected child,
    // so the panel counts as selected.
    GameEngineInput::SetSelectedObject(&button);
    harness.Step();
    EXPECT_EQ(input->justSelectedObject.Get(), &button);
    harness.Step();
    EXPECT_EQ(input->justSelectedObject.Get(), nullptr);
    EXPECT_TRUE(GameEngineInput::IsObjectSelected(&parent, true));
    EXPECT_FALSE(GameEngineInput::IsObjectSelected(&parent, false));
    EXPECT_TRUE(GameEngineInput::IsObjectSelected(&button, false));
}

TEST(Swipe, DirectionsOfDrags) {
    using Direction = courtrover::GameEngineSwipe::DraggedDirection;
    struct Case {
        engine::Vector2 drag;
        float threshold;
        Direction expected;
    };
    // The component of larger magnitude picks the axis and its sign the direction: {30, 10} is
    // Right, {5, -40} is Down. A zero drag has neither and is expected to give Down.
    const Case cases[] = {{{30, 10}, 0.5f, Direction::Right},
                          {{-30, 10}, 0.5f, Direction::Left},
                          {{0, 0}, 0, Direction::Down},
                          {{5, 40}, 0.5f, Direction::Up},
                          {{5, -40}, 0.5f, Direction::Down}};
    for (const auto& c : cases) {
        EXPECT_EQ(courtrover::GameEngineSwipe::DirectionOf(c.drag, c.threshold), c.expected)
            << c.drag.x << "," << c.drag.y;
    }
}

// Typing one character at a time, as the field reports it.
std::string Type(const courtrover::GameEngineInputFieldValidator& validator, const std::string& keys) {
    // The next key is appended to the cleaned text, so a dropped character is gone for good: with
    // trimming on, "ab c" grows as A, AB, AB, ABC.
    std::string text;
    for (char key : keys)
        text = validator.Clean(text + key);
    return text;
}

TEST(InputFieldValidator, CleansTheLastCharacterTyped) {
    courtrover::GameEngineInputFieldValidator lettersAndSpaces;
    lettersAndSpaces.m_PermitLetters = true;
    lettersAndSpaces.m_PermitSpaces = true;
    lettersAndSpaces._canTrim = true;
    EXPECT_EQ(Type(lettersAndSpaces, "ab c"), "ABC") << "a trailing space is trimmed at once";
    lettersAndSpaces._canTrim = false;
    lettersAndSpaces._canRemoveMultipleSpaces = true;
    EXPECT_EQ(Type(lettersAndSpaces, "ab  c"), "AB C");
    EXPECT_EQ(Type(lettersAndSpaces, "ab1"), "AB") << "digits are not allowed";
    // Permitting the period is not enough by itself; the full stop passes once punctuation is
    // permitted as well.
    lettersAndSpaces.m_PermitPeriod = true;
    EXPECT_EQ(Type(lettersAndSpaces, "ab."), "AB") << "a full stop is punctuation too";
    lettersAndSpaces.m_PermitPunctuation = true;
    EXPECT_EQ(Type(lettersAndSpaces, "ab."), "AB.");
}

}  // namespace
