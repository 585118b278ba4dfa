#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/Controller.h"
#include "engine/input/ControllerMap.h"

namespace engine {

class InputManager;

// One player of the action-mapping layer: its controller maps (enabled or not, by category and layout)
// turn the keys, buttons and axes of its controllers into named actions, evaluated once per input phase.
// An action is held while any enabled binding holds it; its axis is the strongest source (keys and buttons
// bound to it add up to -1..1 and are smoothed by GetAxis, see InputAction).
class InputPlayer {
public:
    InputPlayer(InputManager& manager, int id, std::string name, int actionCount);

    int Id() const { return id_; }
    const std::string& Name() const { return name_; }

    // An unknown action is logged once and reads as not held, 0.
    bool GetButton(std::string_view action) const;
    bool GetButton(int actionId) const;
    bool GetButtonDown(std::string_view action) const;
    bool GetButtonDown(int actionId) const;
    bool GetButtonUp(std::string_view action) const;
    bool GetButtonUp(int actionId) const;
    bool GetAnyButton() const;
    bool GetAnyButtonDown() const;
    bool GetAnyButtonUp() const;
    float GetAxis(std::string_view action) const;
    float GetAxis(int actionId) const;
    float GetAxisRaw(std::string_view action) const;
    float GetAxisRaw(int actionId) const;

    // The maps; pointers stay valid until maps are added or a controller leaves the player.
    std::vector<ControllerMap*> GetMaps();
    std::vector<ControllerMap*> GetMaps(ControllerType type, int controllerId = 0);
    void AddMap(ControllerMap map);
    void SetMapsEnabled(bool enabled, std::string_view category);
    void SetMapsEnabled(bool enabled, std::string_view category, std::string_view layout);
    void SetMapsEnabled(bool enabled, ControllerType type);
    void SetMapsEnabled(bool enabled, ControllerType type, std::string_view category);
    void SetAllMapsEnabled(bool enabled);

    // The joysticks and custom controllers assigned to the player (the keyboard and mouse serve every
    // player that has maps for them).
    bool HasController(ControllerType type, int controllerId) const;
    int JoystickCount() const;
    const std::vector<std::pair<ControllerType, int>>& AssignedControllers() const { return assigned_; }

    // Feeds an action directly, past the maps (automated play); it takes effect at the next input phase.
    void ReportButton(std::string_view action, bool down);
    void ReportAxis(std::string_view action, float value);

private:
    friend class InputManager;
    struct ActionState {
        bool held = false;
        bool previous = false;
        float raw = 0;
        float value = 0;
        bool digital = false;  // the value follows keys or buttons, smoothed
    };

    const ActionState* StateOf(std::string_view action) const;
    const ActionState* StateOf(int actionId) const;
    void Evaluate(float unscaledDeltaTime);
    void Assign(ControllerType type, int controllerId);
    void Unassign(ControllerType type, int controllerId);

    InputManager& manager_;
    int id_;
    std::string name_;
    std::vector<ControllerMap> maps_;
    std::vector<std::pair<ControllerType, int>> assigned_;
    std::vector<ActionState> actions_;
    // What automated play reported, as a controller with one button and one axis per action.
    Controller injected_;
    // The frame's sums per action, kept from frame to frame.
    std::vector<float> analog_;
    std::vector<float> digital_;
    std::vector<uint8_t> pressed_;
};

}  // namespace engine
