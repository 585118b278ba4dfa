#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class InputDevices;
class InputPlayer;

enum class ControllerType { Keyboard, Mouse, Joystick, Custom };

// A source of buttons and axes: the keyboard (its buttons are the key codes), the mouse (buttons 0 to 6),
// a joystick, or a custom controller that code feeds (the on-screen joystick, automated play). What it
// reports takes effect at the next input phase; the values read here are this frame's.
class Controller {
public:
    Controller(int id, std::string name, ControllerType type, int buttonCount, int axisCount,
               std::string hardwareIdentifier = {});

    int Id() const { return id_; }
    const std::string& Name() const { return name_; }
    ControllerType Type() const { return type_; }
    const std::string& HardwareIdentifier() const { return hardwareIdentifier_; }
    bool IsConnected() const { return connected_; }

    int ButtonCount() const { return static_cast<int>(held_.size()); }
    int AxisCount() const { return static_cast<int>(axes_.size()); }
    bool GetButton(int button) const;
    bool GetButtonDown(int button) const;
    bool GetButtonUp(int button) const;
    bool GetAnyButton() const;
    bool GetAnyButtonDown() const;
    // Out of -1..1 reports are clamped; a bad index reads 0.
    float GetAxis(int axis) const;

private:
    friend class InputDevices;
    friend class InputPlayer;
    class InputPlayer;
    struct ButtonReport {
        int button;
        bool down;
    };

    void QueueButton(int button, bool down);
    void QueueAxis(int axis, float value);
    // Applies the queued reports: each button changes at most once per frame, so that a press and release
    // reported between two frames show as down in one and up in the next.
    void BeginFrame();
    void ReleaseAll();

    int id_;
    std::string name_;
    ControllerType type_;
    std::string hardwareIdentifier_;
    bool connected_ = false;
    std::vector<uint8_t> held_, previous_, changed_;
    std::vector<float> axes_, reportedAxes_;
    std::vector<ButtonReport> pending_;
};

}  // namespace engine
