/*
 * Collects raw input between frames and makes it current once per frame, so that what the getters
 * answer holds still in between. Reports go into controller queues, a list of pending connections,
 * or fields for the reported pointer and touches. BeginFrame then moves them over in a fixed
 * order: connections, the device kind, controllers, pointer, and touches last. Joysticks and
 * custom controllers are numbered by separate counters, so an id means something only together
 * with its type.
 */
#include "engine/input/InputDevices.h"

#include <algorithm>
#include <utility>

#include "engine/input/KeyCode.h"

namespace engine {

InputDevices::InputDevices()
    : keyboard_(0, "Keyboard", ControllerType::Keyboard, kKeyCodeCount, 0),
      mouse_(0, "Mouse", ControllerType::Mouse, kMouseButtonCount, 0) {
    keyboard_.connected_ = true;
    mouse_.connected_ = true;
}

// Every type but Custom falls through to the joystick list, so callers handle Keyboard and Mouse
// before they ask; pending entries are made for joysticks and custom controllers alone.
std::vector<std::unique_ptr<Controller>>& InputDevices::ListOf(ControllerType type) {
    return type == ControllerType::Custom ? customs_ : joysticks_;
}

const std::vector<std::unique_ptr<Controller>>& InputDevices::ListOf(ControllerType type) const {
    return type == ControllerType::Custom ? customs_ : joysticks_;
}

int InputDevices::ConnectJoystick(std::string name, int buttonCount, int axisCount,
                                  std::string hardwareIdentifier) {
    // Ids count up and are not reused: a disconnected controller stays in the list, and
    // FindController stops at the first entry with the id it looks for.
    const int id = nextJoystickId_++;
    joysticks_.push_back(std::make_unique<Controller>(id, std::move(name), ControllerType::Joystick,
                                                      buttonCount, axisCount, std::move(hardwareIdentifier)));
    pendingStatus_.push_back({ControllerType::Joystick, id, true});
    return id;
}

void InputDevices::DisconnectJoystick(int id) {
    if (FindController(ControllerType::Joystick, id))
        pendingStatus_.push_back({ControllerType::Joystick, id, false});
}

int InputDevices::CreateCustomController(std::string name, int buttonCount, int axisCount) {
    const int id = nextCustomId_++;
    customs_.push_back(
        std::make_unique<Controller>(id, std::move(name), ControllerType::Custom, buttonCount, axisCount));
    pendingStatus_.push_back({ControllerType::Custom, id, true});
    return id;
}

void InputDevices::DestroyCustomController(int id) {
    if (FindController(ControllerType::Custom, id))
        pendingStatus_.push_back({ControllerType::Custom, id, false});
}

Controller* InputDevices::FindController(ControllerType type, int id) {
    return const_cast<Controller*>(std::as_const(*this).FindController(type, id));
}

const Controller* InputDevices::FindController(ControllerType type, int id) const {
    if (type == ControllerType::Keyboard) return id == 0 ? &keyboard_ : nullptr;
    if (type == ControllerType::Mouse) return id == 0 ? &mouse_ : nullptr;
    for (const auto& controller : ListOf(type)) {
        if (controller->Id() != id) continue;
        // A pending connection counts as found, which lets reports sent right after
        // ConnectJoystick queue up before the device's first frame. A pending disconnection hides
        // nothing; the controller is found until BeginFrame marks it.
        const bool pending =
            std::any_of(pendingStatus_.begin(), pendingStatus_.end(),
                        [&](const PendingStatus& p) { return p.type == type && p.id == id && p.connect; });
        return controller->IsConnected() || pending ? controller.get() : nullptr;
    }
    return nullptr;
}

std::vector<const Controller*> InputDevices::Connected(ControllerType type) const {
    if (type == ControllerType::Keyboard) return {&keyboard_};
    if (type == ControllerType::Mouse) return {&mouse_};
    std::vector<const Controller*> connected;
    for (const auto& controller : ListOf(type)) {
        if (controller->IsConnected()) connected.push_back(controller.get());
    }
    return connected;
}

namespace {
InputDeviceKind KindOf(ControllerType type) {
    switch (type) {
        case ControllerType::Keyboard:
        case ControllerType::Joystick:
            return InputDeviceKind::KeyboardOrController;
        case ControllerType::Mouse:
            return InputDeviceKind::Pointer;
        case ControllerType::Custom:
            break;
    }
    return InputDeviceKind::None;
}
}  // namespace

void InputDevices::ReportButton(Controller& controller, int button, bool down) {
    controller.QueueButton(button, down);
    if (const InputDeviceKind kind = KindOf(controller.Type()); down && kind != InputDeviceKind::None)
        NoteDeviceKind(kind);
}

void InputDevices::ReportMousePosition(Vector2 position) {
    // Compared with the last report and not with the frame's position, so a still mouse that is
    // reported over and over does not take the kind back from the keyboard.
    if (position != reportedMousePosition_) NoteDeviceKind(InputDeviceKind::Pointer);
    reportedMousePosition_ = position;
}

void InputDevices::ReportMouseScroll(Vector2 delta) {
    if (delta.SqrMagnitude() > 0) NoteDeviceKind(InputDeviceKind::Pointer);
    reportedScroll_ = reportedScroll_ + delta;
}

void InputDevices::ReportTouches(std::vector<Touch> touches) {
    if (!touches.empty()) NoteDeviceKind(InputDeviceKind::Pointer);
    // The new set replaces what would have carried over, and queued changes of single fingers are
    // dropped; a ReportTouch that comes later is applied on top of it.
    carriedTouches_ = std::move(touches);
    touchQueue_.clear();
}

void InputDevices::ReportTouch(const Touch& touch) {
    NoteDeviceKind(InputDeviceKind::Pointer);
    touchQueue_.push_back(touch);
}

std::vector<InputDevices::StatusChange> InputDevices::BeginFrame(float unscaledDeltaTime) {
    std::vector<StatusChange> changes;
    for (const PendingStatus& pending : pendingStatus_) {
        for (const auto& controller : ListOf(pending.type)) {
            if (controller->Id() != pending.id || controller->connected_ == pending.connect) continue;
            controller->connected_ = pending.connect;
            // The controller loop below leaves disconnected controllers out, so their state has to
            // be released here.
            if (!pending.connect) controller->ReleaseAll();
            changes.push_back({pending.type, pending.id, controller->Name(), pending.connect});
        }
    }
    pendingStatus_.clear();

    if (reportedKind_ != InputDeviceKind::None)
        lastKind_ = std::exchange(reportedKind_, InputDeviceKind::None);
    keyboard_.BeginFrame();
    mouse_.BeginFrame();
    for (auto* list : {&joysticks_, &customs_}) {
        for (const auto& controller : *list) {
            if (controller->IsConnected()) controller->BeginFrame();
        }
    }
    // Taken before the position is overwritten, and over the whole frame: reports of (12, 5) and
    // (15, 5) after a frame at (10, 5) give (5, 0).
    mouseDelta_ = reportedMousePosition_ - mousePosition_;
    mousePosition_ = reportedMousePosition_;
    scroll_ = reportedScroll_;
    reportedScroll_ = Vector2::Zero();
    BeginTouches(unscaledDeltaTime);
    return changes;
}

// Builds the frame's touches from the carried ones plus at most one queued step per finger. Began,
// Moved, Moved, Ended queued for one finger take three frames: Began alone, then both moves as one
// with the last position, then Ended.
void InputDevices::BeginTouches(float unscaledDeltaTime) {
    std::vector<Touch> next = carriedTouches_;
    const auto find = [](std::vector<Touch>& touches, int finger) {
        return std::find_if(touches.begin(), touches.end(),
                            [&](const Touch& t) { return t.fingerId == finger; });
    };
    // Each finger takes its first queued change; a run of moves collapses into one.
    std::vector<Touch> later;
    std::vector<int> taken, deferred;
    for (const Touch& report : touchQueue_) {
        const int finger = report.fingerId;
        const bool wasTaken = std::find(taken.begin(), taken.end(), finger) != taken.end();
        const bool wasDeferred = std::find(deferred.begin(), deferred.end(), finger) != deferred.end();
        auto current = find(next, finger);
        // The deferred check keeps a finger's order: in Moved, Ended, Moved the last move must
        // wait behind Ended and not merge into the first.
        if (wasTaken && !wasDeferred && report.phase == TouchPhase::Moved && current != next.end() &&
            current->phase == TouchPhase::Moved) {
            current->position = report.position;
            continue;
        }
        if (wasTaken || wasDeferred) {
            later.push_back(report);
            if (!wasDeferred) deferred.push_back(finger);
            continue;
        }
        taken.push_back(finger);
        if (current != next.end()) {
            *current = report;
        } else {
            next.push_back(report);
        }
    }
    touchQueue_ = std::move(later);

    for (Touch& touch : next) {
        // touches_ still holds the previous frame here, so this has to run before it is replaced.
        // Began gives no delta, even when the finger id was in use a frame earlier.
        const auto before = find(touches_, touch.fingerId);
        touch.deltaPosition = before != touches_.end() && touch.phase != TouchPhase::Began
                                  ? touch.position - before->position
                                  : Vector2::Zero();
        touch.deltaTime = unscaledDeltaTime;
    }
    touches_ = std::move(next);

    // A touch reported once as began or moved carries on as stationary until it is reported again; ended
    // and cancelled touches are gone after their frame.
    carriedTouches_.clear();
    // Works on a copy, so readers still see this frame's phase and delta in touches_.
    for (Touch touch : touches_) {
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) continue;
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2::Zero();
        carriedTouches_.push_back(touch);
    }
}

}  // namespace engine
