/*
 * Feeds made-up SDL events through SDL's own queue and checks what the engine's input state,
 * buttons and controller notices make of them. An event pushed takes effect in the next Frame(),
 * so each test pushes, runs a frame and then reads. Where it can, a test repeats the same input
 * through the engine's Report calls and expects the same reading, which ties the SDL path to the
 * injected one. Presses must be released between the two halves, since a "down" reading marks a
 * new press only.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputManager.h"
#include "engine/platform/sdl/SdlInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/StandaloneInputModule.h"
#include "kit/CaseNames.h"
#include "kit/PlaceRect.h"

namespace {

using engine::Input;
using engine::KeyCode;

// SDL copies the event into its queue, so a local one will do. SDL_PushEvent gives 1 for an event
// queued, 0 for one filtered out and a negative number for an error. The ASSERT leaves only this
// function: the calling test is marked failed but runs on.
void Push(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// Fills in the keycode and leaves the rest zero, so the event has no scancode, no modifiers and no
// repeat mark.
SDL_Event Key(SDL_Keycode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    return event;
}

// The input state a frame shows, as the game reads it.
struct KeyState {
    // The horizontal flag notes only that the axis is off zero, so left and right look alike here.
    // The defaulted comparison covers all four fields, and a failure in any of them makes two
    // readings differ.
    bool held, down, submit, horizontal;
    bool operator==(const KeyState&) const = default;
};

KeyState Read(KeyCode key) {
    return {Input::GetKey(key), Input::GetKeyDown(key), Input::GetButtonDown("Submit"),
            Input::GetAxisRaw("Horizontal") != 0};
}

// One parameter set: the keycode SDL sends and the engine key it must arrive as.
struct KeyCase {
    SDL_Keycode sdl;
    KeyCode key;
};

class SdlKeyTest : public platformtest::WindowFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SdlKeyTest, AKeyFromSdlReachesTheInputStateAsAnInjectedOneDoes) {
    const KeyCase& c = GetParam();
    Push(Key(c.sdl, true));
    Frame();
    const KeyState fromSdl = Read(c.key);
    // Without this release and the frame after it the key would still be held, and the injected
    // press below would give no new GetKeyDown to compare.
    Push(Key(c.sdl, false));
    Frame();
    EXPECT_FALSE(Input::GetKey(c.key));

    Input::ReportKey(c.key, true);
    Frame();
    // Guards the comparison that follows, which would also hold if neither path had pressed
    // anything.
    EXPECT_TRUE(fromSdl.held);
    EXPECT_EQ(fromSdl, Read(c.key));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SdlKeyTest,
    ::testing::Values(KeyCase{SDLK_SPACE, KeyCode::Space}, KeyCase{SDLK_RETURN, KeyCode::Return},
                      KeyCase{SDLK_d, KeyCode::D}, KeyCase{SDLK_LEFT, KeyCode::LeftArrow},
                      KeyCase{SDLK_ESCAPE, KeyCode::Escape}, KeyCase{SDLK_F5, KeyCode::F5},
                      KeyCase{SDLK_KP_ENTER, KeyCode::KeypadEnter}, KeyCase{SDLK_7, KeyCode::Alpha7}),
    testkit::CaseIndex());

class SdlPointerTest : public platformtest::WindowFixture {
protected:
    // A button over (100, 100)–(200, 150) in screen pixels from the bottom left.
    engine::Button& MakeButton() {
        engine::SceneObject& canvas = engine::SceneObject::CreateWithRect("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::GraphicRaycaster>();
        // The last two figures are width and height. The Image gives the button a visible area for
        // the pointer to hit.
        engine::SceneObject& object =
            testkit::PlaceRect(canvas.GetTransform(), "Button", {100, 100, 100, 50}).Owner();
        object.AddComponent<engine::Image>();
        engine::SceneObject& events = engine::SceneObject::Create("EventSystem");
        events.AddComponent<engine::StandaloneInputModule>();
        events.AddComponent<engine::EventSystem>();
        return object.AddComponent<engine::Button>();
    }

    // SDL counts window points from the top left.
    static void Mouse(Uint32 type, int x, int yFromBottom) {
        SDL_Event event{};
        event.type = type;
        // Turns the row round: 0 from the bottom becomes kHeight - 1 from the top, and kHeight - 1
        // becomes 0.
        const int y = kHeight - 1 - yFromBottom;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            // SDL_Event is a union, so only the member that matches the type is filled in.
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = x;
            event.button.y = y;
        }
        Push(event);
    }
};

TEST_F(SdlPointerTest, AClickFromSdlPressesTheButtonOnceAsAnInjectedClickDoes) {
    engine::Button& button = MakeButton();
    int clicks = 0;
    button.onClick.Subscribe([&clicks] { ++clicks; });
    Frame();

    // The window's middle: the display's own pointer rests at the middle of the screen, where the centred
    // window lies, so an event of its own (the window mapped under it, another test's window going) tells
    // the same place as the ones pushed here.
    constexpr int kX = kWidth / 2;
    // In a window 300 high this gives 149, which Mouse turns back into SDL's row 150, the middle.
    // The point must also lie on the button, x 100 to 200 and y 100 to 150, so a change of window
    // size has to keep it there.
    constexpr int kY = kHeight - 1 - kHeight / 2;
    Mouse(SDL_MOUSEMOTION, kX, kY);
    Frame();
    // The pointer is where the window put it, from the bottom left; the held mouse is also a touch.
    EXPECT_NEAR(Input::MousePosition().x, kX + 0.5f, 0.01f);
    // The half is the centre of the pixel: a whole SDL coordinate names a pixel, while the
    // engine's position is a point within it.
    EXPECT_NEAR(Input::MousePosition().y, kY + 0.5f, 0.01f);
    Mouse(SDL_MOUSEBUTTONDOWN, kX, kY);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::TouchCount(), 1);
    Mouse(SDL_MOUSEBUTTONUP, kX, kY);
    Frame();
    Frame();
    // The held mouse counted as a touch too, so exactly one click shows that mouse and touch did
    // not each press the button.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Input::TouchCount(), 0);

    // Injected positions are taken as they are, so the half pixel that the SDL path adds is
    // written out here.
    Input::ReportMousePosition({kX + 0.5f, kY + 0.5f});
    Input::ReportMouseButton(0, true);
    Frame();
    Input::ReportMouseButton(0, false);
    Frame();
    Frame();
    EXPECT_EQ(clicks, 2);
}

TEST_F(SdlPointerTest, AClickBesideTheButtonMissesIt) {
    engine::Button& button = MakeButton();
    int clicks = 0;
    button.onClick.Subscribe([&clicks] { ++clicks; });
    // Ten pixels below the button's lower edge at y = 100, yet within its width. No motion comes
    // first; the button event carries the position itself.
    Mouse(SDL_MOUSEBUTTONDOWN, 150, 90);
    Frame();
    Mouse(SDL_MOUSEBUTTONUP, 150, 90);
    Frame();
    Frame();
    EXPECT_EQ(clicks, 0);
}

// A game controller SDL makes up (a virtual joystick typed as a controller).
class VirtualController {
public:
    VirtualController() {
        SDL_VirtualJoystickDesc description{};
        // SDL turns down a description whose version field does not match its own.
        description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        description.naxes = SDL_CONTROLLER_AXIS_MAX;
        description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        description.name = "Test Controller";
        device_ = SDL_JoystickAttachVirtualEx(&description);
        // The device index is only good for attaching and detaching, while events name a
        // controller by its instance ID. The ID is read while the device exists and is -1 if
        // attaching failed.
        instance_ = device_ >= 0 ? SDL_JoystickGetDeviceInstanceID(device_) : -1;
    }
    ~VirtualController() { Detach(); }
    // Clearing the index makes a second call do nothing, so a test can detach early and the
    // destructor still runs. The instance ID is kept, so the test can look up the departed
    // controller.
    void Detach() {
        if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
        device_ = -1;
    }
    bool Attached() const { return device_ >= 0; }
    SDL_JoystickID Instance() const { return instance_; }

private:
    int device_ = -1;
    SDL_JoystickID instance_ = -1;
};

class SdlControllerTest : public platformtest::WindowFixture {
protected:
    // Puts the event straight into the queue and leaves the virtual device's own state alone. The
    // instance must be that of a connected controller, so a frame has to run after attaching.
    static void Button(SDL_JoystickID instance, SDL_GameControllerButton button, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        event.cbutton.which = instance;
        event.cbutton.button = static_cast<Uint8>(button);
        event.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
        Push(event);
    }
    static void Axis(SDL_JoystickID instance, SDL_GameControllerAxis axis, Sint16 value) {
        SDL_Event event{};
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.which = instance;
        event.caxis.axis = static_cast<Uint8>(axis);
        event.caxis.value = value;
        Push(event);
    }
};

TEST_F(SdlControllerTest, AControllerConnectsOnceDrivesTheInputStateAndDisconnectsOnce) {
    // Both subscriptions are made before the controller is attached, so its connection cannot be
    // missed.
    std::vector<std::string> events;
    auto& manager = engine::InputManager::Current();
    manager.ControllerConnected().Subscribe([&events](const engine::ControllerStatusChangedEventArgs& args) {
        events.push_back("connected " + args.name);
    });
    manager.ControllerDisconnected().Subscribe(
        [&events](const engine::ControllerStatusChangedEventArgs& args) {
            events.push_back("disconnected " + args.name);
        });

    VirtualController controller;
    ASSERT_TRUE(controller.Attached()) << SDL_GetError();
    Frame();
    // A second frame gives a repeated notice the chance to appear; the exact list expected below
    // would then fail.
    Frame();
    ASSERT_EQ(events, std::vector<std::string>{"connected Test Controller"});
    const auto joystick = platform->Input().JoystickOf(controller.Instance());
    ASSERT_TRUE(joystick);

    // A: the first joystick button, which is also "Submit"; the left stick pushed up is "Vertical" up.
    Button(controller.Instance(), SDL_CONTROLLER_BUTTON_A, true);
    // SDL's stick axis is negative upwards, so nearly the full range of -32767 must read as +1 on
    // "Vertical".
    Axis(controller.Instance(), SDL_CONTROLLER_AXIS_LEFTY, -32767);
    Frame();
    // Kept in locals because the next frames change the state they were read from.
    const bool submitFromSdl = Input::GetButtonDown("Submit");
    const float verticalFromSdl = Input::GetAxisRaw("Vertical");
    Button(controller.Instance(), SDL_CONTROLLER_BUTTON_A, false);
    Axis(controller.Instance(), SDL_CONTROLLER_AXIS_LEFTY, 0);
    Frame();
    EXPECT_FALSE(Input::GetButton("Submit"));
    manager.ReportJoystickButton(*joystick, 0, true);
    // The engine's side counts up as positive, so 1 here matches SDL's -32767 above.
    manager.ReportJoystickAxis(*joystick, 1, 1);
    Frame();
    EXPECT_TRUE(submitFromSdl);
    EXPECT_EQ(submitFromSdl, Input::GetButtonDown("Submit"));
    EXPECT_FLOAT_EQ(verticalFromSdl, 1);
    EXPECT_FLOAT_EQ(verticalFromSdl, Input::GetAxisRaw("Vertical"));

    controller.Detach();
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(events,
              (std::vector<std::string>{"connected Test Controller", "disconnected Test Controller"}));
    // The instance ID outlives the detached device, and looking it up must now find nothing.
    EXPECT_FALSE(platform->Input().JoystickOf(controller.Instance()));
}

// SDL events in turn, each in a frame of its own, and the kind of device each leaves as the last input (the
// window itself may report the pointer as it opens).
TEST_F(SdlControllerTest, EachKindOfSdlEventTellsWhichKindOfDeviceGaveTheLastInput) {
    VirtualController controller;
    ASSERT_TRUE(controller.Attached()) << SDL_GetError();
    // Lets the controller connect, and any pointer event of the window's own pass, before the
    // steps begin.
    Frame();
    Frame();
    ASSERT_TRUE(platform->Input().JoystickOf(controller.Instance()));
    const SDL_JoystickID pad = controller.Instance();
    using Kind = engine::InputDeviceKind;
    // The text names the step in a failure message; the function runs just before that step's
    // frame.
    struct Step {
        const char* what;
        std::function<void()> push;
        Kind expected;
    };
    // These are SDL's own coordinates, from the top left, with no turning round: only the kind of
    // device matters here.
    const auto motion = [](int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        Push(event);
    };
    // The order matters, as each step starts from the kind the one before left. Letting go of a
    // key or pad button must not change it, so those steps come while the pointer was last. The
    // stick at 3000 of 32767, about 0.09, is too slight to count, while 30000, about 0.92, does.
    const Step steps[] = {
        {"a key", [] { Push(Key(SDLK_DOWN, true)); }, Kind::KeyboardOrController},
        {"the mouse moved", [&] { motion(40, 50); }, Kind::Pointer},
        {"the key let go", [] { Push(Key(SDLK_DOWN, false)); }, Kind::Pointer},
        {"the pad pressed", [pad] { Button(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, true); },
         Kind::KeyboardOrController},
        {"the wheel",
         [] {
             SDL_Event event{};
             event.type = SDL_MOUSEWHEEL;
             event.wheel.preciseY = 1;
             event.wheel.y = 1;
             Push(event);
         },
         Kind::Pointer},
        {"the pad let go", [pad] { Button(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, false); }, Kind::Pointer},
        {"the stick nudged", [pad] { Axis(pad, SDL_CONTROLLER_AXIS_LEFTX, 3000); }, Kind::Pointer},
        {"the stick pushed", [pad] { Axis(pad, SDL_CONTROLLER_AXIS_LEFTX, 30000); },
         Kind::KeyboardOrController},
        {"a mouse button",
         [] {
             // The stick was never brought back to the centre, so this also shows that a stick
             // left pushed does not keep the pointer from taking over.
             SDL_Event event{};
             event.type = SDL_MOUSEBUTTONDOWN;
             event.button.button = SDL_BUTTON_RIGHT;
             event.button.state = SDL_PRESSED;
             event.button.x = 40;
             event.button.y = 50;
             Push(event);
         },
         Kind::Pointer},
        {"the controller's A", [pad] { Button(pad, SDL_CONTROLLER_BUTTON_A, true); },
         Kind::KeyboardOrController},
    };
    for (const Step& step : steps) {
        step.push();
        // One frame for each step: the state holds only the latest kind, so events sharing a frame
        // would hide the earlier ones.
        Frame();
        EXPECT_EQ(Input::LastDeviceKind(), step.expected) << step.what;
    }
}

}  // namespace
