/*
 * Checks how device reports become the named actions that a player reads. A test reports keys,
 * joystick or custom controller state, steps the harness so that an input phase takes the reports
 * in, then asks a player for buttons and axes. Between the two stand the maps, which bind device
 * elements to actions and can be switched on and off per player. The order report, step, read
 * matters throughout, because a report by itself changes nothing a player reads.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputManager.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

using engine::ActionElementMap;
using engine::AxisRange;
using engine::ControllerType;
using engine::InputManager;
using engine::InputPlayer;
using engine::KeyCode;
using engine::Pole;

namespace {

// An action set in the manner of the game's: move axes, match buttons and menu buttons; the keyboard
// for the first player only, joysticks and the on-screen stick for whoever gets them.
engine::InputConfiguration MatchConfiguration() {
    engine::InputConfiguration configuration;
    // The numbers are ids that the tests also use directly: 2 reads "Pass" and 6 finds "UISubmit".
    // An action given without a type is read as a button here.
    configuration.actions = {{0, "Move Horizontal", engine::InputActionType::Axis},
                             {1, "Move Vertical", engine::InputActionType::Axis},
                             {2, "Pass"},
                             {3, "Shoot"},
                             {4, "Speed"},
                             {5, "UICancel"},
                             {6, "UISubmit"}};
    // The position in this list is the player's id, so the ids 0 and 1 exist.
    configuration.players = {"Player0", "Player1"};
    using Map = engine::ControllerMapTemplate;
    // The list that closes each template holds the ids of the players it is for; an empty one ties
    // it to nobody in particular. "Move Vertical" is inverted for joysticks but not for the custom
    // controller, so the same push gives opposite signs on the two.
    configuration.maps = {
        Map{{ControllerType::Keyboard,
             "Default",
             "Default",
             true,
             {ActionElementMap::Key("Move Horizontal", KeyCode::RightArrow),
              ActionElementMap::Key("Move Horizontal", KeyCode::LeftArrow, Pole::Negative),
              ActionElementMap::Key("Pass", KeyCode::Space), ActionElementMap::Key("Shoot", KeyCode::S)}},
            {0}},
        Map{{ControllerType::Keyboard,
             "UI",
             "Default",
             true,
             {ActionElementMap::Key("UISubmit", KeyCode::Return),
              ActionElementMap::Key("UICancel", KeyCode::Escape)}},
            {0}},
        Map{{ControllerType::Joystick,
             "Default",
             "Default",
             true,
             {ActionElementMap::Axis("Move Horizontal", 0), ActionElementMap::Axis("Move Vertical", 1, true),
              ActionElementMap::Button("Pass", 0), ActionElementMap::Button("Shoot", 1),
              ActionElementMap::Axis("Speed", 5, false, AxisRange::Positive)}},
            {}},
        Map{{ControllerType::Joystick, "UI", "Default", true, {ActionElementMap::Button("UISubmit", 0)}}, {}},
        Map{{ControllerType::Custom,
             "Default",
             "Touch",
             true,
             {ActionElementMap::Axis("Move Horizontal", 0), ActionElementMap::Axis("Move Vertical", 1),
              ActionElementMap::Button("Shoot", 0)}},
            {}},
    };
    return configuration;
}

// Member order matters: the log capture is built before the harness and outlives it, and the input
// reference is bound once the harness is up.
class Actions : public testing::Test {
protected:
    void SetUp() override { input.Configure(MatchConfiguration()); }
    // The pointer is dereferenced as it comes, so the id has to be one of the configured players.
    InputPlayer& Player(int id) { return *input.GetPlayer(id); }

    testkit::LogCapture log;
    testkit::EngineHarness harness;
    InputManager& input = InputManager::Current();
};

TEST_F(Actions, AButtonGoesDownAndUpForOneFrameEach) {
    engine::Input::ReportKey(KeyCode::Space, true);
    harness.Step();
    EXPECT_TRUE(Player(0).GetButtonDown("Pass"));
    EXPECT_TRUE(Player(0).GetButton(2)) << "by the action's number too";
    EXPECT_TRUE(Player(0).GetAnyButtonDown());
    EXPECT_FALSE(Player(1).GetButton("Pass")) << "the keyboard maps are the first player's";
    // No new report: the key stays held from the earlier one, while the down edge lasts a single
    // frame.
    harness.Step();
    EXPECT_FALSE(Player(0).GetButtonDown("Pass"));
    EXPECT_TRUE(Player(0).GetButton("Pass"));
    engine::Input::ReportKey(KeyCode::Space, false);
    harness.Step();
    EXPECT_TRUE(Player(0).GetButtonUp("Pass"));
    harness.Step();
    EXPECT_FALSE(Player(0).GetButtonUp("Pass"));
}

TEST_F(Actions, KeysDriveAnAxisRawAtOnceAndSmoothedOverTime) {
    engine::Input::ReportKey(KeyCode::RightArrow, true);
    harness.Step();
    EXPECT_FLOAT_EQ(Player(0).GetAxisRaw("Move Horizontal"), 1);
    // One frame adds 3 / 60 = 0.05 to the smoothed value, while the raw value jumps to 1 at once.
    EXPECT_NEAR(Player(0).GetAxis("Move Horizontal"), 3.0f / 60.0f, 1e-5) << "three units a second";
    // Twenty frames more would make 21 * 0.05 = 1.05, so the value has stopped at its limit of 1.
    harness.StepFrames(20);
    EXPECT_FLOAT_EQ(Player(0).GetAxis("Move Horizontal"), 1);

    engine::Input::ReportKey(KeyCode::LeftArrow, true);
    harness.Step();
    EXPECT_FLOAT_EQ(Player(0).GetAxisRaw("Move Horizontal"), 0) << "opposite keys cancel";
    // With the right key gone the left one stands alone, and the raw value swings from 0 to -1.
    engine::Input::ReportKey(KeyCode::RightArrow, false);
    harness.Step();
    EXPECT_FLOAT_EQ(Player(0).GetAxisRaw("Move Horizontal"), -1);
    // Counting down from 1 by 0.05 a frame would still read positive here.
    EXPECT_NEAR(Player(0).GetAxis("Move Horizontal"), -3.0f / 60.0f, 1e-5) << "a reversal starts from 0";
    engine::Input::ReportKey(KeyCode::LeftArrow, false);
    harness.Step();
    // From -0.05 a single frame is enough to come back to 0.
    EXPECT_FLOAT_EQ(Player(0).GetAxis("Move Horizontal"), 0);
}

TEST_F(Actions, TheOnScreenStickFeedsTheAxesThroughACustomController) {
    const int stick = input.CreateCustomController("Joypad", 3, 2);
    // Unlike the joysticks below, which reach a player by themselves, a custom controller is
    // handed to its player by this call.
    ASSERT_TRUE(input.AssignController(0, ControllerType::Custom, stick));
    input.ReportCustomAxis(stick, 0, 0.75f);
    input.ReportCustomAxis(stick, 1, -0.25f);
    input.ReportCustomButton(stick, 0, true);
    harness.Step();
    EXPECT_FLOAT_EQ(Player(0).GetAxis("Move Horizontal"), 0.75f) << "an analogue source is not smoothed";
    EXPECT_FLOAT_EQ(Player(0).GetAxis("Move Vertical"), -0.25f);
    EXPECT_TRUE(Player(0).GetButtonDown("Shoot"));

    engine::Input::ReportKey(KeyCode::LeftArrow, true);
    harness.Step();
    // The stick still reports 0.75, but the key's -1 is larger in size and replaces it. Adding the
    // two would have given -0.25.
    EXPECT_FLOAT_EQ(Player(0).GetAxisRaw("Move Horizontal"), -1) << "the strongest source wins";
}

TEST_F(Actions, JoysticksConnectToPlayersWithEventsAtTheNextInputPhase) {
    std::vector<std::string> events;
    // The handlers write into the local list by reference. A connection is noted with its id, so
    // the order and the ids handed out can both be compared.
    input.ControllerConnected().Subscribe([&](const engine::ControllerStatusChangedEventArgs& e) {
        events.push_back("+" + e.name + "#" + std::to_string(e.controllerId));
    });
    input.ControllerDisconnected().Subscribe(
        [&](const engine::ControllerStatusChangedEventArgs& e) { events.push_back("-" + e.name); });

    const int first = input.ConnectJoystick("Gamepad A");
    const int second = input.ConnectJoystick("Gamepad B");
    // The ids are given out at once, but the joysticks do not count and no event fires until the
    // next step.
    EXPECT_EQ(input.JoystickCount(), 0);
    EXPECT_TRUE(events.empty());
    harness.Step();
    EXPECT_THAT(events, testing::ElementsAre("+Gamepad A#" + std::to_string(first),
                                             "+Gamepad B#" + std::to_string(second)));
    EXPECT_EQ(input.JoystickCount(), 2);
    // Joysticks are dealt out in the order they connected: the first to player 0, the second to
    // player 1.
    EXPECT_TRUE(Player(0).HasController(ControllerType::Joystick, first));
    EXPECT_TRUE(Player(1).HasController(ControllerType::Joystick, second));

    // Button 0 is bound in both the "Default" and the "UI" joystick map, so one press sets off two
    // actions.
    input.ReportJoystickButton(second, 0, true);
    harness.Step();
    EXPECT_TRUE(Player(1).GetButtonDown("Pass"));
    EXPECT_TRUE(Player(1).GetButtonDown("UISubmit"));

    // Button 0 is still down at this point and no release is ever reported for it.
    input.DisconnectJoystick(second);
    harness.Step();
    EXPECT_EQ(events.back(), "-Gamepad B");
    EXPECT_EQ(input.JoystickCount(), 1);
    EXPECT_FALSE(Player(1).HasController(ControllerType::Joystick, second));
    EXPECT_TRUE(Player(1).GetButtonUp("Pass")) << "a lost controller lets go of its buttons";
    EXPECT_TRUE(Player(1).GetMaps(ControllerType::Joystick, second).empty());
}

TEST_F(Actions, MapsAreSwitchedByCategoryAndControllerType) {
    engine::Input::ReportKey(KeyCode::Space, true);
    engine::Input::ReportKey(KeyCode::Return, true);
    // Given a category alone, the call covers that category's maps whatever their controller; the
    // "UI" maps stay on.
    Player(0).SetMapsEnabled(false, "Default");
    harness.Step();
    EXPECT_FALSE(Player(0).GetButton("Pass"));
    EXPECT_TRUE(Player(0).GetButton("UISubmit"));

    Player(0).SetMapsEnabled(true, ControllerType::Keyboard, "Default");
    // Here the two strings are category and layout, whereas the line above names controller type
    // and category.
    Player(0).SetMapsEnabled(false, "UI", "Default");
    harness.Step();
    // The edge belongs to the action, not to the key: "Pass" was off last frame and is on now,
    // although Space was reported two steps ago.
    EXPECT_TRUE(Player(0).GetButtonDown("Pass")) << "the key held all along counts once its map is on";
    // The same the other way round: Return is still held, but without its map the action lets go.
    EXPECT_TRUE(Player(0).GetButtonUp("UISubmit"));

    // The type alone takes in both keyboard maps, so the two held keys reach no action.
    Player(0).SetMapsEnabled(false, ControllerType::Keyboard);
    harness.Step();
    EXPECT_FALSE(Player(0).GetAnyButton());
}

TEST_F(Actions, JoystickAxesHaveADeadZoneAndMayPressButtons) {
    const int pad = input.ConnectJoystick("Pad");
    // These reports come before the step in which the pad connects, and they are still there once
    // it has.
    input.ReportJoystickAxis(pad, 0, 0.05f);
    input.ReportJoystickAxis(pad, 1, 0.5f);
    input.ReportJoystickAxis(pad, 5, 0.7f);
    harness.Step();
    EXPECT_FLOAT_EQ(Player(0).GetAxis("Move Horizontal"), 0);
    // 0.5 comes through at full size: the dead zone swallows 0.05 but does not rescale what lies
    // beyond it.
    EXPECT_FLOAT_EQ(Player(0).GetAxis("Move Vertical"), -0.5f) << "the binding inverts it";
    EXPECT_TRUE(Player(0).GetButton("Speed")) << "a trigger pulled past the threshold";
    input.ReportJoystickAxis(pad, 5, 0.3f);
    harness.Step();
    EXPECT_FALSE(Player(0).GetButton("Speed"));
}

TEST_F(Actions, AutomatedPlayFeedsActionsDirectly) {
    // With the player's maps off, what is read below can come from the direct reports alone.
    Player(1).SetAllMapsEnabled(false);
    Player(1).ReportButton("Shoot", true);
    Player(1).ReportAxis("Move Vertical", 1);
    harness.Step();
    EXPECT_TRUE(Player(1).GetButtonDown("Shoot"));
    // A full 1 after one frame: a directly fed axis skips the smoothing that would give a key
    // 0.05.
    EXPECT_FLOAT_EQ(Player(1).GetAxis("Move Vertical"), 1);
}

TEST_F(Actions, AnUnknownActionIsLoggedOnceAndReadsNothing) {
    EXPECT_FALSE(Player(0).GetButton("Dunk"));
    EXPECT_FALSE(Player(0).GetButtonDown("Dunk"));
    EXPECT_FLOAT_EQ(Player(0).GetAxis(99), 0);
    // Three reads, two warnings: one for "Dunk", although it was asked for twice, and one for the
    // number 99.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains("InputManager: no action \"Dunk\""));
}

// Builds its harnesses by hand instead of using the fixture, because it needs two runs in a row
// with the default configuration set between them.
TEST(InputRuns, EachRunStartsCleanFromTheDefaultConfiguration) {
    testkit::LogCapture log;
    {
        testkit::EngineHarness harness;
        EXPECT_FALSE(InputManager::Current().IsReady());
        // Left connected on purpose, so that the second run could show it if state were carried
        // over.
        InputManager::Current().ConnectJoystick("Leftover");
        harness.Step();
    }
    // Set while no harness is alive; the next one picks it up, which makes its manager ready
    // without a call to Configure.
    InputManager::SetDefaultConfiguration(MatchConfiguration());
    {
        testkit::EngineHarness harness;
        InputManager& input = InputManager::Current();
        EXPECT_TRUE(input.IsReady());
        EXPECT_EQ(input.PlayerCount(), 2);
        EXPECT_EQ(input.JoystickCount(), 0) << "nothing of the last run is left";
        EXPECT_EQ(input.GetAction(6)->name, "UISubmit");
    }
    // The default outlasts a harness, so it is cleared here, or later tests in this process would
    // start out configured.
    InputManager::SetDefaultConfiguration(std::nullopt);
}

}  // namespace
