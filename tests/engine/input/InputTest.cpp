/*
 * Checks the raw input state: keys, mouse, touches, the built-in axes and buttons, and which kind
 * of device was used last. Reports are queued and taken in by the input phase of the next harness
 * step, so a test reports, steps and then reads. When several changes to one key or finger arrive
 * between two frames, they are spread over the following frames so that none of them goes unseen.
 * No action configuration is set up here; the built-in names work without one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/Input.h"
#include "engine/input/InputManager.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

using engine::Input;
using engine::InputDeviceKind;
using engine::KeyCode;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// The capture is declared first, so it is in place before the harness starts and until after it
// has gone.
class RawInput : public testing::Test {
protected:
    testkit::LogCapture log;
    testkit::EngineHarness harness;
};

TEST_F(RawInput, AKeyIsDownAndUpForExactlyOneFrameEach) {
    Input::ReportKey(KeyCode::Escape, true);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape)) << "a report waits for the next input phase";
    harness.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // Escape was reported and Back is read: the two name the same key.
    EXPECT_TRUE(Input::GetKey(KeyCode::Back)) << "the phone's back button is Escape";
    EXPECT_TRUE(Input::AnyKeyDown());
    harness.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::ReportKey(KeyCode::Escape, false);
    harness.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    harness.Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

// The release waits for a frame of its own: frame 1 shows the press, frame 2 the release, and
// frame 3 nothing. Taking both in at once would leave the key up before anyone could see it down.
TEST_F(RawInput, APressAndReleaseBetweenTwoFramesIsNotLost) {
    Input::ReportKey(KeyCode::Return, true);
    Input::ReportKey(KeyCode::Return, false);
    Input::ReportMouseButton(0, true);
    Input::ReportMouseButton(0, false);
    harness.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse0)) << "mouse buttons read as keys too";
    harness.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
    EXPECT_TRUE(Input::PrimaryPointerReleased());
    harness.Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::Return));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(RawInput, PointerMovesAndScrollsPerFrame) {
    // This first step sets the position that the later delta is measured from.
    Input::ReportMousePosition({10, 20});
    harness.Step();
    Input::ReportMousePosition({15, 18});
    Input::ReportMouseScroll({0, 1});
    Input::ReportMouseScroll({0, 2});
    harness.Step();
    // Of several positions the last one counts, while scrolls add up. The delta is (15 - 10, 18 -
    // 20) = (5, -2) and the scroll 1 + 2 = 3.
    EXPECT_EQ(Input::MousePosition(), Vector2(15, 18));
    EXPECT_EQ(Input::MousePositionDelta(), Vector2(5, -2));
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 3));
    // Without new reports both per-frame amounts drop to zero; the position itself is not among
    // them.
    harness.Step();
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 0));
    EXPECT_EQ(Input::MousePositionDelta(), Vector2(0, 0));
}

// Five reports at once, played out by finger. Finger 3 shows Began, Moved and Ended in three
// successive frames, while finger 7 shows Began and then stays down. The fingers advance side by
// side, so the second one does not wait for the first to finish.
TEST_F(RawInput, TouchesGoThroughTheirPhasesOneChangePerFrame) {
    Input::ReportTouch({3, {100, 100}, TouchPhase::Began});
    Input::ReportTouch({3, {110, 100}, TouchPhase::Moved});
    Input::ReportTouch({3, {120, 105}, TouchPhase::Moved});
    Input::ReportTouch({3, {120, 105}, TouchPhase::Ended});
    Input::ReportTouch({7, {5, 5}, TouchPhase::Began});

    harness.Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 7);

    harness.Step();
    Touch moved = Input::GetTouch(0);
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    EXPECT_EQ(moved.position, Vector2(120, 105)) << "a run of moves collapses into one frame";
    // Measured over the whole run of moves, from (100, 100) to (120, 105), not from the stop at
    // (110, 100).
    EXPECT_EQ(moved.deltaPosition, Vector2(20, 5));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary) << "an unreported finger stays down";

    harness.Step();
    // An ended touch is still listed for this one frame, so its end can be read; it is gone in the
    // next.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    harness.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    // Touches are indexed by place in the list, not by finger: with finger 3 gone, finger 7 moves
    // from index 1 to 0. Code that follows a finger has to compare fingerId.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);

    Input::SetMultiTouchEnabled(false);
    // Finger 7 has not been lifted, so two fingers are down when the count is read.
    Input::ReportTouch({8, {1, 1}, TouchPhase::Began});
    harness.Step();
    EXPECT_EQ(Input::TouchCount(), 1) << "without multi-touch at most one touch shows";
}

TEST_F(RawInput, BuiltInAxesTakeTheStrongestOfKeysAndSticks) {
    engine::InputManager& manager = engine::InputManager::Current();
    const int pad = manager.ConnectJoystick("Pad");
    Input::ReportKey(KeyCode::LeftArrow, true);
    manager.ReportJoystickAxis(pad, 1, 0.6f);
    manager.ReportJoystickButton(pad, 0, true);
    harness.Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -1);
    // Joystick axis 1 drives "Vertical" with its sign unchanged.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.6f);
    EXPECT_TRUE(Input::GetButtonDown("Submit")) << "joystick button 0 submits";
    EXPECT_TRUE(Input::GetKey(KeyCode::JoystickButton0));
    EXPECT_FALSE(Input::GetButton("Cancel"));
    // An unknown name is harmless to read: it gives 0, and the log names it.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Sideways"), 0);
    EXPECT_TRUE(log.Contains("\"Sideways\""));
}

// Return, then Space and the controller's A while Return is held, then letting go one by one: what the
// built-in "Submit" reads in each frame.
TEST_F(RawInput, ABuiltInButtonGoesDownWithItsFirstKeyAndUpWithItsLast) {
    const int pad = engine::InputManager::Current().ConnectJoystick("Pad");
    struct Frame {
        // A std::function, because some of the steps capture the joystick's id and others capture
        // nothing.
        std::function<void()> report;
        bool held, down, up;
    };
    // "Submit" is held while at least one of its sources is, and its edges follow that combined
    // state rather than the single keys. Return is let go at index 4 with Space and the joystick
    // button still down, so nothing changes; the up edge comes at index 5, when those last two go
    // together.
    const Frame frames[] = {
        {[] { Input::ReportKey(KeyCode::Return, true); }, true, true, false},
        {[] {}, true, false, false},
        {[] { Input::ReportKey(KeyCode::Space, true); }, true, false, false},
        {[pad] { engine::InputManager::Current().ReportJoystickButton(pad, 0, true); }, true, false, false},
        {[] { Input::ReportKey(KeyCode::Return, false); }, true, false, false},
        {[pad] {
             Input::ReportKey(KeyCode::Space, false);
             engine::InputManager::Current().ReportJoystickButton(pad, 0, false);
         },
         false, false, true},
        {[] {}, false, false, false},
        {[] { Input::ReportKey(KeyCode::KeypadEnter, true); }, true, true, false},
    };
    // Lets the joystick's connection take effect before the first row.
    harness.Step();
    int index = 0;
    for (const Frame& frame : frames) {
        frame.report();
        harness.Step();
        EXPECT_EQ(Input::GetButton("Submit"), frame.held) << "frame " << index;
        EXPECT_EQ(Input::GetButtonDown("Submit"), frame.down) << "frame " << index;
        EXPECT_EQ(Input::GetButtonUp("Submit"), frame.up) << "frame " << index;
        ++index;
    }
}

TEST_F(RawInput, AJoysticksPadMovesTheBuiltInAxesAsItsStickDoes) {
    engine::InputManager& manager = engine::InputManager::Current();
    const int pad = manager.ConnectJoystick("Pad");
    manager.ReportJoystickAxis(pad, Input::kPadHorizontalAxis, -1);
    manager.ReportJoystickAxis(pad, Input::kPadVerticalAxis, 1);
    // Stick and pad feed the same built-in axis, and the larger in size wins: -1 beats 0.3.
    manager.ReportJoystickAxis(pad, 0, 0.3f);
    harness.Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -1) << "the pad pressed harder than the stick is pushed";
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 1);
    manager.ReportJoystickAxis(pad, Input::kPadHorizontalAxis, 0);
    manager.ReportJoystickAxis(pad, Input::kPadVerticalAxis, 0);
    harness.Step();
    // The stick was not reported again; its 0.3 was kept underneath while the pad outweighed it.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.3f) << "let go, the stick alone";
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0);
}

// One report between two frames after a frame that left the other kind (or, for "before", none), and the
// kind it leaves.
struct DeviceCase {
    // Printed when the row fails; it has no part in the check.
    const char* what;
    InputDeviceKind before;
    // Takes the joystick's id as an argument, since the table is built before any test has
    // connected one.
    std::function<void(int pad)> report;
    InputDeviceKind expected;
};

void MoveMouse(int) {
    // Away from the origin, where the pointer starts, because a report that does not move the
    // pointer does not count as using it.
    Input::ReportMousePosition({700, 700});
}
void PressKey(int) {
    Input::ReportKey(KeyCode::Tab, true);
}

// The lambdas run inside the test, when a harness exists, not while the table is built. Rows whose
// expected kind equals the one before cover reports that must not switch it: a stick at 0.2 (one
// at 0.8 does switch), a key release, an unmoved mouse.
const DeviceCase kDevices[] = {
    {"a key", InputDeviceKind::Pointer, [](int) { Input::ReportKey(KeyCode::Escape, true); },
     InputDeviceKind::KeyboardOrController},
    {"a controller button", InputDeviceKind::Pointer,
     [](int pad) { engine::InputManager::Current().ReportJoystickButton(pad, 3, true); },
     InputDeviceKind::KeyboardOrController},
    {"the pad", InputDeviceKind::Pointer,
     [](int pad) { engine::InputManager::Current().ReportJoystickAxis(pad, Input::kPadVerticalAxis, -1); },
     InputDeviceKind::KeyboardOrController},
    {"the stick pushed", InputDeviceKind::Pointer,
     [](int pad) { engine::InputManager::Current().ReportJoystickAxis(pad, 0, 0.8f); },
     InputDeviceKind::KeyboardOrController},
    {"the stick resting off centre", InputDeviceKind::Pointer,
     [](int pad) { engine::InputManager::Current().ReportJoystickAxis(pad, 0, 0.2f); },
     InputDeviceKind::Pointer},
    {"a key let go", InputDeviceKind::Pointer, [](int) { Input::ReportKey(KeyCode::Tab, false); },
     InputDeviceKind::Pointer},
    {"the mouse moved", InputDeviceKind::KeyboardOrController, MoveMouse, InputDeviceKind::Pointer},
    {"the mouse reported where it was", InputDeviceKind::KeyboardOrController,
     [](int) {
         // The row starts from a key press, so the mouse has not moved yet and this is its present
         // position.
         Input::ReportMousePosition({0, 0});
     },
     InputDeviceKind::KeyboardOrController},
    {"a mouse button", InputDeviceKind::KeyboardOrController, [](int) { Input::ReportMouseButton(1, true); },
     InputDeviceKind::Pointer},
    {"the wheel", InputDeviceKind::KeyboardOrController,
     [](int) {
         Input::ReportMouseScroll({0, 1});
     },
     InputDeviceKind::Pointer},
    {"a finger", InputDeviceKind::KeyboardOrController,
     [](int) {
         Input::ReportTouch({3, {50, 50}, TouchPhase::Began});
     },
     InputDeviceKind::Pointer},
    {"a custom controller's button", InputDeviceKind::Pointer,
     [](int) {
         auto& manager = engine::InputManager::Current();
         // An on-screen controller is worked by touch, so its button leaves the kind at Pointer
         // where a joystick's would change it. It counts for this without being assigned to a
         // player.
         manager.ReportCustomButton(manager.CreateCustomController("Screen stick", 2, 2), 0, true);
     },
     InputDeviceKind::Pointer},
    {"nothing", InputDeviceKind::KeyboardOrController, [](int) {}, InputDeviceKind::KeyboardOrController},
    {"the mouse, then a key", InputDeviceKind::Pointer,
     [](int pad) {
         // This row and the next make two reports before one step; the later of them decides.
         MoveMouse(pad);
         PressKey(pad);
     },
     InputDeviceKind::KeyboardOrController},
    {"a key, then the mouse", InputDeviceKind::KeyboardOrController,
     [](int pad) {
         // Space rather than Tab, which PressKey has left held from the frame before.
         Input::ReportKey(KeyCode::Space, true);
         MoveMouse(pad);
     },
     InputDeviceKind::Pointer},
};

// Adds the table row to the raw input fixture, which brings the harness and the log capture.
class DeviceKind : public RawInput, public testing::WithParamInterface<DeviceCase> {};

TEST_P(DeviceKind, TheLastReportTellsWhichKindOfDeviceThePlayerWorks) {
    const DeviceCase& c = GetParam();
    // Holds for every row, since each one gets a new fixture and with it a new harness.
    EXPECT_EQ(Input::LastDeviceKind(), InputDeviceKind::None) << "before any input";
    const int pad = engine::InputManager::Current().ConnectJoystick("Pad");
    harness.Step();
    // Brings the run to the row's starting kind with a real report, as the tests have no setter
    // for it.
    if (c.before == InputDeviceKind::Pointer) {
        MoveMouse(pad);
    } else {
        PressKey(pad);
    }
    harness.Step();
    // An assertion that stops the row: from a wrong start, a row that expects no change would
    // prove nothing.
    ASSERT_EQ(Input::LastDeviceKind(), c.before);
    c.report(pad);
    EXPECT_EQ(Input::LastDeviceKind(), c.before) << "a report waits for the next input phase";
    harness.Step();
    EXPECT_EQ(Input::LastDeviceKind(), c.expected) << c.what;
}

// Makes one test of each row, so a failing row does not keep the others from running.
INSTANTIATE_TEST_SUITE_P(Reports, DeviceKind, testing::ValuesIn(kDevices), testkit::CaseIndex());

}  // namespace
