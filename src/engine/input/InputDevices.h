#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Controller.h"
#include "engine/input/Input.h"
#include "engine/input/InputDeviceKind.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

// The raw input of one engine run: keyboard, mouse and pointer, touches, joysticks and custom controllers.
// Everything reported takes effect at the next input phase (BeginFrame).
class InputDevices {
public:
    struct StatusChange {
        ControllerType type;
        int id;
        std::string name;
        bool connected;
    };

    InputDevices();

    Controller& Keyboard() { return keyboard_; }
    const Controller& Keyboard() const { return keyboard_; }
    Controller& Mouse() { return mouse_; }
    const Controller& Mouse() const { return mouse_; }

    // The id is given at once; the joystick appears (and its reports count) from the next input phase.
    int ConnectJoystick(std::string name, int buttonCount, int axisCount, std::string hardwareIdentifier);
    void DisconnectJoystick(int id);
    int CreateCustomController(std::string name, int buttonCount, int axisCount);
    void DestroyCustomController(int id);
    // Connected or about to be; nothing for an unknown or disconnected id.
    Controller* FindController(ControllerType type, int id);
    const Controller* FindController(ControllerType type, int id) const;
    // Those connected this frame, in connection order.
    std::vector<const Controller*> Connected(ControllerType type) const;

    // A button going down notes its device's kind (a custom controller's none: code or an on-screen control
    // driven by a finger feeds it).
    void ReportButton(Controller& controller, int button, bool down);
    void ReportAxis(Controller& controller, int axis, float value) { controller.QueueAxis(axis, value); }
    // A position other than the one reported before, and any turn of the wheel, note the pointer.
    void ReportMousePosition(Vector2 position);
    void ReportMouseScroll(Vector2 delta);
    // The whole set of touches of the next frame.
    void ReportTouches(std::vector<Touch> touches);
    // One finger's change; several changes of a finger between two frames play out one per frame.
    void ReportTouch(const Touch& touch);

    // The kind of the device whose report came last before this frame's input phase: the order of the
    // reports decides, not the order of the devices.
    InputDeviceKind LastDeviceKind() const { return lastKind_; }
    // For reports that only their sender can judge (a stick pushed far enough).
    void NoteDeviceKind(InputDeviceKind kind) { reportedKind_ = kind; }

    Vector2 MousePosition() const { return mousePosition_; }
    Vector2 MousePositionDelta() const { return mouseDelta_; }
    Vector2 MouseScrollDelta() const { return scroll_; }
    const std::vector<Touch>& Touches() const { return touches_; }
    bool multiTouch = true;
    Input::CursorLockMode cursorLockState = Input::CursorLockMode::None;
    bool cursorVisible = true;

    // The input phase: connections first, then every report. Answers the connections and disconnections
    // that took effect, in the order they were reported.
    std::vector<StatusChange> BeginFrame(float unscaledDeltaTime);

private:
    void BeginTouches(float unscaledDeltaTime);
    std::vector<std::unique_ptr<Controller>>& ListOf(ControllerType type);
    const std::vector<std::unique_ptr<Controller>>& ListOf(ControllerType type) const;

    Controller keyboard_;
    Controller mouse_;
    // Disconnected controllers stay listed (marked), so that nothing handed out ever dangles.
    std::vector<std::unique_ptr<Controller>> joysticks_;
    std::vector<std::unique_ptr<Controller>> customs_;
    struct PendingStatus {
        ControllerType type;
        int id;
        bool connect;
    };
    std::vector<PendingStatus> pendingStatus_;
    int nextJoystickId_ = 0;
    int nextCustomId_ = 0;

    Vector2 reportedMousePosition_, mousePosition_, mouseDelta_;
    Vector2 reportedScroll_, scroll_;
    std::vector<Touch> carriedTouches_;  // the next frame's touches unless reported otherwise
    std::vector<Touch> touchQueue_;      // per-finger reports in order
    std::vector<Touch> touches_;
    InputDeviceKind reportedKind_ = InputDeviceKind::None;
    InputDeviceKind lastKind_ = InputDeviceKind::None;
};

}  // namespace engine
