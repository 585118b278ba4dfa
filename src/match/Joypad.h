#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/InputConfiguration.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
class SceneObject;
class Sprite;
}  // namespace engine

namespace courtrover {

class Game;
class Joypad;

// The state of the match controls: three button counters, the joystick vector and what they came from.
// A counter is 0 while up, 1 in the frame its button went down, 2, 3, ... while held, -1 in the frame it
// was let go and -2 to -4 the three frames after; then 0 again.
struct JoypadData {
    int32_t button1 = 0;
    int32_t button2 = 0;
    int32_t button3 = 0;
    // Along court x (x) and court z (y), each -1..1; (0, 0) inside the dead zone.
    engine::Vector2 joyL;
    // Seconds the current press has lasted.
    float buttonPressTime = 0;
    // The input player whose controller actions are read.
    int32_t indexPlayer = 0;
    // The current presses came from a controller, which alone releases them.
    bool pushStartWithJoypad = false;
    // The controller stick moved the joystick last frame.
    bool runWithJoypad = false;
    Joypad* joypadVisuals = nullptr;
    std::array<engine::Vector3, 4> worldCorners{};
    // The finger holding the joystick and each button; -1 for none.
    int32_t fingerIdLeft = -1;
    int32_t fingerIdButton1 = -1;
    int32_t fingerIdButton2 = -1;
    int32_t fingerIdButton3 = -1;

    // Button 1, 2 or 3; any other value asks about button 1 or button 2.
    bool ButtonPush(int32_t button) const;
    bool ButtonPushStart(int32_t button) const;
    bool ButtonPushAfterStart(int32_t button) const;
    bool ButtonPushEnd(int32_t button) const;
    // 0 clears all three, 1 to 3 that button; other values none.
    void ButtonReset(int32_t button);
    // Counters, joystick and press time to 0; input taken again.
    void Reset();

    // One frame: the visuals, the counters moving on, the touches, the controller's stick and buttons.
    void UpdateData();
    // One touch in screen pixels (origin bottom-left).
    void HandleTouchInput(engine::Vector2 position, engine::TouchPhase phase, int32_t fingerId);

private:
    int32_t& Counter(int32_t button);
    int32_t& FingerOf(int32_t button);
    void UpdateVisuals() const;
    void UpdateControllerStick();
    void UpdateControllerButtons();
    void HandleButtonTouch(engine::Vector2 position, engine::TouchPhase phase, int32_t fingerId);
    void HandleJoystickTouch(engine::Vector2 position, engine::TouchPhase phase, int32_t fingerId);
    // The knob follows the joystick vector inside the ring.
    void MoveKnob() const;
    bool ControlsHidden() const;
};

// The on-screen controller of the match scene: a joystick on the left, three context buttons on the right,
// also fed from a game controller or the keyboard through the named actions "Move Horizontal",
// "Move Vertical", "Pass" (button 1), "Shoot" (button 2) and "Speed" (button 3). Button 1 passes or
// switches player, button 2 shoots or defends, button 3 sprints.
class Joypad : public engine::Component {
public:
    // The controller actions the match reads, with the keyboard's and a joystick's bindings.
    static engine::InputConfiguration ControllerActions();

    engine::Ref<Game> game;
    engine::Ref<engine::Canvas> canvas;
    // The joystick's ring and knob.
    engine::Ref<engine::RectTransform> joyBack;
    engine::Ref<engine::RectTransform> joyFront;
    engine::Ref<engine::Image> imageJoyFront;
    engine::Ref<engine::SceneObject> button1go, button2go, button3go;
    engine::Ref<engine::Image> imageButton1go, imageButton2go, imageButton3go;
    // One touch area per button.
    engine::Ref<engine::RectTransform> touchArea1, touchArea2, touchArea3;
    // Which controls show: the controls at all, the joystick, button 1, buttons 2 and 3; button 2 half
    // transparent.
    bool showControls = false;
    bool showJoyLeft = false;
    bool showButton1 = false;
    bool showButtonsTransparent = false;
    bool showButtons2and3 = false;
    bool ignoreInput = false;
    JoypadData data;

    // The counters, the joystick and the press time, read and written through the state record.
    int32_t& button1 = data.button1;
    int32_t& button2 = data.button2;
    int32_t& button3 = data.button3;
    engine::Vector2& joy = data.joyL;
    float& buttonPressTime = data.buttonPressTime;

    Joypad();

    // Builds the controls' canvas: the ring and knob at the lower left, the three buttons at the lower right,
    // each with its touch area.
    void BuildControls();

    void Start() override;
    void Update() override;

    bool ButtonPush(int32_t button) const { return data.ButtonPush(button); }
    bool ButtonPushStart(int32_t button) const { return data.ButtonPushStart(button); }
    bool ButtonPushAfterStart(int32_t button) const { return data.ButtonPushAfterStart(button); }
    bool ButtonPushEnd(int32_t button) const { return data.ButtonPushEnd(button); }
    void ButtonReset(int32_t button) { data.ButtonReset(button); }
    // Every button up, the joystick centred, no press time; input taken again.
    void Reset();
    // The HUD refreshes the buttons.
    void UpdateControls() { showControls = true; }
    void SetJoyFrontLImage(std::shared_ptr<engine::Sprite> picture);
    void SetButton2Image(std::shared_ptr<engine::Sprite> picture);
    void SetButton3Image(std::shared_ptr<engine::Sprite> picture);
};

}  // namespace courtrover
