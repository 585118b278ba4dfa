#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/Controller.h"
#include "engine/input/InputConfiguration.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputPlayer.h"

namespace engine {

struct ControllerStatusChangedEventArgs {
    std::string name;
    int controllerId = 0;
    ControllerType controllerType = ControllerType::Joystick;
};

// The action-mapping layer of one engine run (Engine::Service): the configured actions and players, the
// connected controllers and their connect and disconnect events. Every report (keys, buttons, axes,
// connections) takes effect at the next input phase, where the players' actions are evaluated, so that
// "down this frame" holds for exactly one frame. Connect and disconnect events are raised at the end of
// that phase, once the players have their new maps.
class InputManager {
public:
    InputManager();
    ~InputManager();
    InputManager(const InputManager&) = delete;
    InputManager& operator=(const InputManager&) = delete;

    // The running engine's.
    static InputManager& Current();
    // The configuration every later run starts with (the game sets it once at start-up, as it registers
    // templates); a run without one is not ready until configured.
    static void SetDefaultConfiguration(std::optional<InputConfiguration> configuration);

    // Replaces the actions and players; joysticks that are connected go to players again.
    void Configure(InputConfiguration configuration);
    bool IsReady() const { return ready_; }
    const InputConfiguration& Configuration() const { return configuration_; }

    int PlayerCount() const { return static_cast<int>(players_.size()); }
    InputPlayer* GetPlayer(int id);
    InputPlayer* GetPlayer(std::string_view name);
    const InputAction* GetAction(std::string_view name) const;
    const InputAction* GetAction(int id) const;

    InputDevices& Devices() { return devices_; }
    const Controller& Keyboard() const { return devices_.Keyboard(); }
    const Controller& Mouse() const { return devices_.Mouse(); }
    int JoystickCount() const { return static_cast<int>(Joysticks().size()); }
    std::vector<const Controller*> Joysticks() const { return devices_.Connected(ControllerType::Joystick); }
    std::vector<const Controller*> CustomControllers() const {
        return devices_.Connected(ControllerType::Custom);
    }
    const Controller* GetController(ControllerType type, int controllerId) const;

    int ConnectJoystick(std::string name, int buttonCount = 20, int axisCount = 8,
                        std::string hardwareIdentifier = {});
    void DisconnectJoystick(int joystickId);
    void ReportJoystickButton(int joystickId, int button, bool down);
    void ReportJoystickAxis(int joystickId, int axis, float value);
    // A controller that code feeds: the on-screen joystick's axes and buttons, a test's, automated play's.
    int CreateCustomController(std::string name, int buttonCount, int axisCount);
    void DestroyCustomController(int controllerId);
    void ReportCustomButton(int controllerId, int button, bool down);
    void ReportCustomAxis(int controllerId, int axis, float value);

    // Gives a joystick or custom controller to a player, taking it from any other, with the player's maps
    // for its type. Answers false for an unknown player or controller.
    bool AssignController(int playerId, ControllerType type, int controllerId);
    void UnassignController(int playerId, ControllerType type, int controllerId);

    Event<InputManager, const ControllerStatusChangedEventArgs&>& ControllerConnected() {
        return controllerConnected_;
    }
    Event<InputManager, const ControllerStatusChangedEventArgs&>& ControllerDisconnected() {
        return controllerDisconnected_;
    }

private:
    friend class InputPlayer;

    void BeginFrame();
    // The index of an action in the configuration, -1 (logged once) for an unknown name.
    int ActionIndex(std::string_view name) const;
    int ActionIndexOfId(int id) const;
    void GiveMaps(InputPlayer& player, ControllerType type, int controllerId) const;

    InputDevices devices_;
    InputConfiguration configuration_;
    bool ready_ = false;
    std::vector<std::unique_ptr<InputPlayer>> players_;
    // Looked up by the caller's view of the name, without a string made of it.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> actionByName_;
    mutable std::unordered_set<std::string> warned_;
    Event<InputManager, const ControllerStatusChangedEventArgs&> controllerConnected_;
    Event<InputManager, const ControllerStatusChangedEventArgs&> controllerDisconnected_;
};

}  // namespace engine
