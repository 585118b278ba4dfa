/*
 * Merges touches, controller input and keys into one record per frame, three button counters and a
 * stick deflection, and builds and shows the on-screen controls. Joypad owns the record as data,
 * and the record points back to its Joypad for the views and the game. Each Update runs
 * UpdateData, which ages the counters, then applies touches, then the controller stick and
 * buttons. That order matters: a later source works on what an earlier one left in the same
 * counters and deflection.
 */
#include "match/Joypad.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/GameEngineInput.h"
#include "match/Game.h"
#include "match/PresentationViews.h"

namespace courtrover {

namespace {

using engine::Vector2;

// A stick component below this is no deflection; a stick whose both components stay within the resting
// band is not read at all, unless it steered the last frame.
constexpr float kStickDeadZone = 0.2f;
constexpr float kStickResting = 0.01f;
// A touch this many canvas units from the ring's centre does not steer.
constexpr float kTouchDeadZone = 10;
// The knob's travel, as a share of the ring's width.
constexpr float kKnobTravel = 0.45f;
// The joystick takes touches in the left half of the screen, up to this share of its height.
constexpr float kJoystickAreaHeight = 0.85f;

// The layout of the controls, in canvas units: the ring at the lower left; button 1 in the lower right
// corner with its touch area, button 2 left of it and button 3 above it.
constexpr float kRingSize = 300;
// Measured from the canvas's lower left corner, where BuildControls anchors the ring.
constexpr Vector2 kRingAt{250, 250};
constexpr float kKnobSize = 120;
constexpr float kButtonSize = 240;
constexpr float kTouchAreaSize = 300;
// Measured from the lower right corner, so x is negative. A touch area of 300 centred on -150
// spans -300 to 0 and the next one, centred on -450, spans -600 to -300: the areas meet without
// overlapping. A change of the size or of these centres must keep that.
constexpr std::array<Vector2, 3> kButtonsAt{{{-150, 150}, {-450, 150}, {-150, 450}}};

// Both 0 and the negative release counts mean not held.
bool Held(int32_t counter) {
    return counter > 0;
}

// Both anchors are the same point, so the size delta is the full size of the square and the
// position is that of its centre.
engine::RectTransform& UiChild(engine::Transform& parent, std::string name, Vector2 anchor, Vector2 at,
                               float size) {
    engine::SceneObject& child = engine::SceneObject::Create(std::move(name));
    engine::RectTransform& rect = child.AddComponent<engine::RectTransform>();
    rect.SetParent(&parent, false);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta({size, size});
    return rect;
}

// The rectangle's bounds on screen; an overlay canvas draws in screen pixels.
engine::Rect OnScreen(const engine::RectTransform* rect) {
    return rect ? engine::RectTransformUtility::ScreenBounds(*rect) : engine::Rect{};
}

// May be null; the callers then read a centred stick and no pressed action.
GameEngineInput* ControllerInput() {
    return GameEngineInput::InstanceIfAwake();
}

}  // namespace

// ---- the state record ----

template <class Test>
static bool AnyOf(const JoypadData& data, int32_t button, Test test) {
    // Any value but 1 to 3 asks for button 1 or 2; button 3 has to be asked for by its number.
    switch (button) {
        case 1:
            return test(data.button1);
        case 2:
            return test(data.button2);
        case 3:
            return test(data.button3);
        default:
            return test(data.button1) || test(data.button2);
    }
}

bool JoypadData::ButtonPush(int32_t button) const {
    return AnyOf(*this, button, [](int32_t state) { return state > 0; });
}

// True for a single update: the next UpdateData ages the 1 to 2 before it takes new input.
bool JoypadData::ButtonPushStart(int32_t button) const {
    return AnyOf(*this, button, [](int32_t state) { return state == 1; });
}

bool JoypadData::ButtonPushAfterStart(int32_t button) const {
    return AnyOf(*this, button, [](int32_t state) { return state > 1; });
}

// Stays true for four updates, while the counter runs from -1 to -4, so code that must act once
// per release cannot rely on this alone.
bool JoypadData::ButtonPushEnd(int32_t button) const {
    return AnyOf(*this, button, [](int32_t state) { return state < 0; });
}

// Unlike the queries, 0 covers all three buttons here. A press cleared while still held does not
// come back by itself: it takes a new touch or key-down, and letting go of the old one reports no
// release, as the counter is no longer positive.
void JoypadData::ButtonReset(int32_t button) {
    if (button == 0 || button == 1) button1 = 0;
    if (button == 0 || button == 2) button2 = 0;
    if (button == 0 || button == 3) button3 = 0;
}

// The counters go straight to 0, so running presses end without a release. ignoreInput is cleared
// too, because UpdateData takes no input while it is set.
void JoypadData::Reset() {
    button1 = button2 = button3 = 0;
    joyL = Vector2::Zero();
    buttonPressTime = 0;
    if (joypadVisuals) joypadVisuals->ignoreInput = false;
}

// Meant for 1 to 3 only: any other value ends up at button 3.
int32_t& JoypadData::Counter(int32_t button) {
    return button == 1 ? button1 : button == 2 ? button2 : button3;
}

int32_t& JoypadData::FingerOf(int32_t button) {
    return button == 1 ? fingerIdButton1 : button == 2 ? fingerIdButton2 : fingerIdButton3;
}

// Without a joypad or a game the controls count as not hidden.
bool JoypadData::ControlsHidden() const {
    const Game* game = joypadVisuals ? joypadVisuals->game.Get() : nullptr;
    return game && (game->hideControls() || game->ignoreControls());
}

void JoypadData::UpdateData() {
    UpdateVisuals();
    // The views above are still refreshed while input is ignored, but the counters neither age nor
    // change.
    if (!joypadVisuals || joypadVisuals->ignoreInput) return;

    // Ageing comes before the new input, so a 1 or -1 set further down survives until the next
    // update and can be seen by the queries. Done afterwards, it would turn a fresh press into 2
    // at once and ButtonPushStart would miss it.
    for (int32_t button = 1; button <= 3; ++button) {
        int32_t& counter = Counter(button);
        if (counter < 0) {
            // A release counts -1, -2, -3, -4 and then returns to 0, the state from which a
            // controller press can start.
            counter = counter == -4 ? 0 : counter - 1;
        } else if (counter > 0) {
            ++counter;
            buttonPressTime += Game::deltaTime();
        }
    }
    for (int i = 0; i < GameEngineInput::touchCount(); ++i) {
        const engine::Touch touch = GameEngineInput::GetTouch(i);
        HandleTouchInput(touch.position, touch.phase, touch.fingerId);
    }
    // Read after the touches, so a deflected controller stick replaces the deflection a finger set
    // in this frame.
    UpdateControllerStick();
    UpdateControllerButtons();
    // A 1 can only come from this update, as older presses have been aged past it. The timer is
    // shared by the three buttons, so a new press of one restarts it for all.
    if (button1 == 1 || button2 == 1 || button3 == 1) buttonPressTime = 0;
}

void JoypadData::UpdateVisuals() const {
    const Joypad* pad = joypadVisuals;
    if (!pad) return;
    // Switches the object only when its state really changes, as this runs every frame.
    const auto show = [](engine::SceneObject* object, bool visible) {
        if (object && object->ActiveSelf() != visible) object->SetActive(visible);
    };
    const auto hasPicture = [](const engine::Image* image) { return image && image->GetSprite() != nullptr; };
    // Like the buttons, the stick's ring shows only with its art: a bare picture would hide the court.
    if (pad->joyBack)
        show(&pad->joyBack->Owner(), pad->showControls && pad->showJoyLeft &&
                                         hasPicture(pad->joyBack->Owner().GetComponent<engine::Image>()));
    // Only the button objects are switched here. The touch areas are separate objects and stay as
    // they are.
    show(pad->button1go.Get(),
         pad->showControls && pad->showButton1 && hasPicture(pad->imageButton1go.Get()));
    show(pad->button2go.Get(),
         pad->showControls && pad->showButtons2and3 && hasPicture(pad->imageButton2go.Get()));
    show(pad->button3go.Get(),
         pad->showControls && pad->showButtons2and3 && hasPicture(pad->imageButton3go.Get()));
    if (engine::Image* image = pad->imageButton2go.Get()) {
        engine::Color color = image->GetColor();
        color.a = pad->showButtonsTransparent ? 0.5f : 1;
        image->SetColor(color);
    }
}

void JoypadData::UpdateControllerStick() {
    GameEngineInput* input = ControllerInput();
    const float horizontal = input ? input->GetAxis("Move Horizontal", indexPlayer) : 0;
    const float vertical = input ? input->GetAxis("Move Vertical", indexPlayer) : 0;
    // After the stick is let go, runWithJoypad lets one more pass through, which centres joyL and
    // clears the flag. From then on a resting stick leaves joyL alone, or it would wipe out a
    // touch deflection every frame.
    if (std::abs(horizontal) <= kStickResting && std::abs(vertical) <= kStickResting && !runWithJoypad)
        return;
    // Each component is cut on its own and the rest is not rescaled: (0.5, 0.1) becomes (0.5, 0).
    joyL = {std::abs(horizontal) < kStickDeadZone ? 0 : horizontal,
            std::abs(vertical) < kStickDeadZone ? 0 : vertical};
    if (ControlsHidden()) joyL = Vector2::Zero();
    runWithJoypad = joyL != Vector2::Zero();
    MoveKnob();
}

void JoypadData::UpdateControllerButtons() {
    GameEngineInput* input = ControllerInput();
    // The Return key is not bound to "Pass": it presses button 1 in the frame it goes down, and as no action
    // holds the press, the next frame lets go of it.
    const bool returnDown = engine::Input::GetKeyDown(engine::KeyCode::Return);
    static constexpr std::array<const char*, 3> kActions{"Pass", "Shoot", "Speed"};
    for (int32_t button = 1; button <= 3; ++button) {
        const char* action = kActions[static_cast<size_t>(button - 1)];
        const bool held = input && input->GetButton(action, indexPlayer);
        // Return only adds a key-down for button 1 and never counts as held.
        const bool down = (input && input->GetButtonDown(action, indexPlayer)) || (button == 1 && returnDown);
        int32_t& counter = Counter(button);
        // The flag limits this to presses begun by a controller or key. A button pressed by a
        // finger is not held on the controller either, so without the flag it would be released in
        // the very frame it was touched.
        if (!held && Held(counter) && pushStartWithJoypad) {
            // Starting needs a counter of 0, so neither a running press nor a release still
            // counting down is restarted from here.
            counter = -1;
        } else if (down && counter == 0) {
            counter = 1;
            pushStartWithJoypad = true;
        }
    }
}

void JoypadData::HandleTouchInput(Vector2 position, engine::TouchPhase phase, int32_t fingerId) {
    const Game* game = joypadVisuals ? joypadVisuals->game.Get() : nullptr;
    // ignoreControls drops touches altogether, their ends included. Controls that are merely
    // hidden still get this far; for them HandleJoystickTouch centres the stick at its end.
    if (!joypadVisuals || (game && game->ignoreControls())) return;
    // The debug overlay's options panel takes the touches while it is open.
    if (game && game->hud && game->hud->IsDebugOptionsOpen()) return;
    HandleButtonTouch(position, phase, fingerId);
    HandleJoystickTouch(position, phase, fingerId);
}

void JoypadData::HandleButtonTouch(Vector2 position, engine::TouchPhase phase, int32_t fingerId) {
    const Joypad& pad = *joypadVisuals;
    const Game* game = pad.game.Get();
    std::array<engine::Rect, 3> areas{OnScreen(pad.touchArea1.Get()), OnScreen(pad.touchArea2.Get()),
                                      OnScreen(pad.touchArea3.Get())};
    // Button 1 away from its corner (the other button layout) stands where button 3's area is.
    if (pad.touchArea1 && pad.button1go) {
        // GetRect is relative to the centred pivot, (-150, -150) with size 300. The shift makes it
        // span x -300 to 0 and y 0 to 300, the area as seen from the lower right corner, the same
        // frame as the button's anchored position. A button at (-150, 150) lies inside; one moved
        // to (-150, 450) does not, and areas 1 and 3 trade places for this touch.
        engine::Rect own = pad.touchArea1->GetRect();
        own.x -= own.width / 2;
        own.y += own.height / 2;
        const engine::RectTransform* button = pad.button1go->GetComponent<engine::RectTransform>();
        if (button && !own.Contains(button->AnchoredPosition())) std::swap(areas[0], areas[2]);
    }
    // Button 3 has no whole-screen mode.
    const std::array<bool, 3> wholeScreen{game && game->isButton1WholeScreen(),
                                          game && game->isButton2WholeScreen(), false};
    for (int32_t button = 1; button <= 3; ++button) {
        const size_t i = static_cast<size_t>(button - 1);
        int32_t& finger = FingerOf(button);
        // The finger that pressed the button releases it wherever it is lifted, so sliding off the
        // area does not leave the button stuck. An id of -1 stands for no finger and never
        // matches.
        const bool releasesIt = phase == engine::TouchPhase::Ended && fingerId != -1 && fingerId == finger;
        const bool inArea =
            (pad.touchArea1 || pad.touchArea2 || pad.touchArea3) && areas[i].Contains(position);
        if (!inArea && !wholeScreen[i] && !releasesIt) continue;
        int32_t& counter = Counter(button);
        // Only Began and Ended change a counter: a finger that slides onto a button does not press
        // it. An end without a running press, as after ButtonReset, reports no release.
        if (phase == engine::TouchPhase::Ended) {
            if (Held(counter)) counter = -1;
        } else if (phase == engine::TouchPhase::Began) {
            // Unlike a controller press, a touch restarts the counter whatever its value, even
            // during a release. Clearing the flag keeps UpdateControllerButtons from ending the
            // press.
            counter = 1;
            pushStartWithJoypad = false;
            finger = fingerId;
        }
    }
}

void JoypadData::HandleJoystickTouch(Vector2 position, engine::TouchPhase phase, int32_t fingerId) {
    const Joypad& pad = *joypadVisuals;
    // On a 1920 by 1080 screen this is x 0 to 960 and y 0 to 918.
    const engine::Rect area{0, 0, static_cast<float>(engine::Screen::Width()) / 2,
                            static_cast<float>(engine::Screen::Height()) * kJoystickAreaHeight};
    // The steering finger centres the stick even when it is lifted outside the area; otherwise the
    // character would keep running.
    const bool endsIt = phase == engine::TouchPhase::Ended && fingerId != -1 && fingerId == fingerIdLeft;
    if (!area.Contains(position) && !endsIt) return;
    if (phase == engine::TouchPhase::Ended) {
        joyL = Vector2::Zero();
        fingerIdLeft = -1;
    } else if (pad.joyBack) {
        const float scale = pad.canvas ? pad.canvas->ScaleFactor() : 1;
        const float radius = pad.joyBack->GetRect().width * 0.5f * scale;
        // Dividing by the larger of distance and radius gives a proportional deflection inside the
        // ring and full deflection beyond it. At scale 1 the radius is 150: a touch 75 from the
        // centre gives length 0.5, one at 300 gives 1, and one at 9 falls in the dead zone. The
        // dead zone and radius are multiplied by the canvas scale because touches come in screen
        // pixels.
        const Vector2 v = position - OnScreen(pad.joyBack.Get()).Center();
        const float length = v.Magnitude();
        joyL = length < kTouchDeadZone * scale ? Vector2::Zero() : v / std::max(length, radius);
        if (fingerId != -1) fingerIdLeft = fingerId;
    }
    if (ControlsHidden()) joyL = Vector2::Zero();
    MoveKnob();
}

void JoypadData::MoveKnob() const {
    const Joypad* pad = joypadVisuals;
    if (!pad || !pad->joyFront || !pad->joyBack) return;
    // With the ring of 300 the travel is 135, so full deflection to the right puts the knob at
    // (135, 0) from the ring's centre.
    const float travel = kKnobTravel * pad->joyBack->GetRect().width;
    pad->joyFront->SetAnchoredPosition(joyL * travel);
}

// ---- the component ----

engine::InputConfiguration Joypad::ControllerActions() {
    using engine::ActionElementMap;
    using engine::ControllerType;
    using engine::KeyCode;
    engine::InputConfiguration configuration;
    // UpdateControllerStick and UpdateControllerButtons look the actions up by these names, and
    // the maps below refer to them too, so a rename has to be made in all these places.
    configuration.actions = {{0, "Move Horizontal", engine::InputActionType::Axis},
                             {1, "Move Vertical", engine::InputActionType::Axis},
                             {2, "Pass", engine::InputActionType::Button},
                             {3, "Shoot", engine::InputActionType::Button},
                             {4, "Speed", engine::InputActionType::Button}};
    configuration.maps = {
        {{ControllerType::Keyboard,
          "Default",
          "Default",
          true,
          {ActionElementMap::Key("Move Horizontal", KeyCode::RightArrow),
           ActionElementMap::Key("Move Horizontal", KeyCode::LeftArrow, engine::Pole::Negative),
           ActionElementMap::Key("Move Vertical", KeyCode::UpArrow),
           ActionElementMap::Key("Move Vertical", KeyCode::DownArrow, engine::Pole::Negative),
           ActionElementMap::Key("Pass", KeyCode::Space), ActionElementMap::Key("Shoot", KeyCode::S),
           ActionElementMap::Key("Speed", KeyCode::LeftShift)}},
         {}},
        {{ControllerType::Joystick,
          "Default",
          "Default",
          true,
          {ActionElementMap::Axis("Move Horizontal", 0), ActionElementMap::Axis("Move Vertical", 1),
           ActionElementMap::Button("Pass", 0), ActionElementMap::Button("Shoot", 1),
           ActionElementMap::Button("Speed", 2)}},
         {}},
    };
    return configuration;
}

// Without this back pointer UpdateData returns before reading any input and no view is updated.
Joypad::Joypad() {
    data.joypadVisuals = this;
}

void Joypad::BuildControls() {
    engine::SceneObject& root = engine::SceneObject::Create("CanvasJoypad");
    root.AddComponent<engine::RectTransform>();
    canvas = &root.AddComponent<engine::Canvas>();
    engine::Transform& parent = root.GetTransform();
    // The ring and the buttons get images without a sprite, and UpdateVisuals keeps them hidden
    // until a picture is set.
    joyBack = &UiChild(parent, "JoyBack", {0, 0}, kRingAt, kRingSize);
    joyBack->Owner().AddComponent<engine::Image>();
    // A child of the ring, anchored at its middle, so MoveKnob can use the deflection directly as
    // an offset from the centre.
    joyFront = &UiChild(*joyBack, "JoyFront", {0.5f, 0.5f}, Vector2::Zero(), kKnobSize);
    imageJoyFront = &joyFront->Owner().AddComponent<engine::Image>();
    const std::array<engine::Ref<engine::SceneObject>*, 3> buttons{&button1go, &button2go, &button3go};
    const std::array<engine::Ref<engine::Image>*, 3> images{&imageButton1go, &imageButton2go,
                                                            &imageButton3go};
    const std::array<engine::Ref<engine::RectTransform>*, 3> areas{&touchArea1, &touchArea2, &touchArea3};
    // Area and button share a centre, but the area is 300 wide and the button 240, so touches up
    // to 30 units beside the picture still count.
    for (size_t i = 0; i < buttons.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        engine::RectTransform& area =
            UiChild(parent, "TouchArea" + number, {1, 0}, kButtonsAt[i], kTouchAreaSize);
        *areas[i] = &area;
        engine::RectTransform& button =
            UiChild(parent, "Button" + number, {1, 0}, kButtonsAt[i], kButtonSize);
        *buttons[i] = &button.Owner();
        *images[i] = &button.Owner().AddComponent<engine::Image>();
    }
}

void Joypad::Start() {
    showControls = true;
}

void Joypad::Update() {
    data.UpdateData();
}

void Joypad::Reset() {
    data.Reset();
    ignoreInput = false;
}

void Joypad::SetJoyFrontLImage(std::shared_ptr<engine::Sprite> picture) {
    if (imageJoyFront) imageJoyFront->SetSprite(std::move(picture));
}

// UpdateVisuals shows the button only while it has a sprite, so setting an empty picture hides it.
void Joypad::SetButton2Image(std::shared_ptr<engine::Sprite> picture) {
    if (imageButton2go) imageButton2go->SetSprite(std::move(picture));
}

void Joypad::SetButton3Image(std::shared_ptr<engine::Sprite> picture) {
    if (imageButton3go) imageButton3go->SetSprite(std::move(picture));
}

}  // namespace courtrover
