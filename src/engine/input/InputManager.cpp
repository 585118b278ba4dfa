/*
 * Ties devices, players and configuration together and drives them once per frame. Reports are
 * passed on to devices_, and BeginFrame, hooked to the engine's input phase, applies them, hands
 * joysticks out or takes them away, lets each player evaluate its actions and then raises the
 * connection events. An action's index in the configuration is the shared key: actionByName_ leads
 * to it, and each player keeps its action states in the same order. Configure therefore rebuilds
 * the name table and the players together.
 */
#include "engine/input/InputManager.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// A static local outlives the single engine runs and is built on first use, so a default can be
// set before any manager exists.
std::optional<InputConfiguration>& DefaultConfiguration() {
    static std::optional<InputConfiguration> configuration;
    return configuration;
}
}  // namespace

InputManager::InputManager() {
    Engine::Current().InputPhase().Subscribe([this] { BeginFrame(); });
    if (DefaultConfiguration()) Configure(*DefaultConfiguration());
}

InputManager::~InputManager() = default;

InputManager& InputManager::Current() {
    return Engine::Current().Service<InputManager>();
}

void InputManager::SetDefaultConfiguration(std::optional<InputConfiguration> configuration) {
    DefaultConfiguration() = std::move(configuration);
}

// Old players are destroyed with their maps and assignments, so pointers from GetPlayer have to be
// fetched again afterwards; the devices and their ids stay.
void InputManager::Configure(InputConfiguration configuration) {
    configuration_ = std::move(configuration);
    actionByName_.clear();
    // emplace keeps the first entry, so of two actions with the same name a lookup by name finds
    // the earlier one.
    for (size_t i = 0; i < configuration_.actions.size(); ++i)
        actionByName_.emplace(configuration_.actions[i].name, static_cast<int>(i));
    players_.clear();
    const int actionCount = static_cast<int>(configuration_.actions.size());
    for (size_t i = 0; i < configuration_.players.size(); ++i) {
        players_.push_back(std::make_unique<InputPlayer>(*this, static_cast<int>(i),
                                                         configuration_.players[i], actionCount));
        GiveMaps(*players_.back(), ControllerType::Keyboard, 0);
        GiveMaps(*players_.back(), ControllerType::Mouse, 0);
    }
    ready_ = true;
    if (!configuration_.assignJoysticksOnConnect) return;
    // One joystick per player: with two players and joysticks 0, 1 and 2 connected, the first two
    // go to players 0 and 1 and joystick 2 stays free. Joysticks still pending are handled in
    // BeginFrame.
    for (const Controller* joystick : Joysticks()) {
        for (const auto& player : players_) {
            if (player->JoystickCount() == 0) {
                AssignController(player->Id(), ControllerType::Joystick, joystick->Id());
                break;
            }
        }
    }
}

void InputManager::GiveMaps(InputPlayer& player, ControllerType type, int controllerId) const {
    for (const ControllerMapTemplate& entry : configuration_.maps) {
        if (entry.map.controllerType != type) continue;
        const bool forPlayer = entry.players.empty() || std::find(entry.players.begin(), entry.players.end(),
                                                                  player.Id()) != entry.players.end();
        if (!forPlayer) continue;
        // Each player gets its own copy of the template, so enabling or changing a map touches
        // neither the configuration nor another player.
        ControllerMap map = entry.map;
        map.controllerId = controllerId;
        player.AddMap(std::move(map));
    }
}

InputPlayer* InputManager::GetPlayer(int id) {
    return id >= 0 && static_cast<size_t>(id) < players_.size() ? players_[static_cast<size_t>(id)].get()
                                                                : nullptr;
}

InputPlayer* InputManager::GetPlayer(std::string_view name) {
    for (const auto& player : players_) {
        if (player->Name() == name) return player.get();
    }
    return nullptr;
}

// Asks without a warning, unlike the lookup by id below. The pointer leads into configuration_ and
// holds until the next Configure.
const InputAction* InputManager::GetAction(std::string_view name) const {
    const auto found = actionByName_.find(name);
    return found == actionByName_.end() ? nullptr
                                        : &configuration_.actions[static_cast<size_t>(found->second)];
}

const InputAction* InputManager::GetAction(int id) const {
    const int index = ActionIndexOfId(id);
    return index < 0 ? nullptr : &configuration_.actions[static_cast<size_t>(index)];
}

int InputManager::ActionIndex(std::string_view name) const {
    const auto found = actionByName_.find(name);
    if (found != actionByName_.end()) return found->second;
    if (warned_.insert(std::string(name)).second)
        Log::Warning("InputManager: no action \"" + std::string(name) + "\"");
    return -1;
}

int InputManager::ActionIndexOfId(int id) const {
    for (size_t i = 0; i < configuration_.actions.size(); ++i) {
        if (configuration_.actions[i].id == id) return static_cast<int>(i);
    }
    // The # keeps ids apart from names in the shared set, so id 5 and an action name "5" are each
    // warned about once.
    if (warned_.insert("#" + std::to_string(id)).second)
        Log::Warning("InputManager: no action with id " + std::to_string(id));
    return -1;
}

// Stricter than FindController, which also answers a controller whose connection is still pending.
const Controller* InputManager::GetController(ControllerType type, int controllerId) const {
    const Controller* controller = devices_.FindController(type, controllerId);
    return controller && controller->IsConnected() ? controller : nullptr;
}

int InputManager::ConnectJoystick(std::string name, int buttonCount, int axisCount,
                                  std::string hardwareIdentifier) {
    return devices_.ConnectJoystick(std::move(name), buttonCount, axisCount, std::move(hardwareIdentifier));
}

void InputManager::DisconnectJoystick(int joystickId) {
    devices_.DisconnectJoystick(joystickId);
}

void InputManager::ReportJoystickButton(int joystickId, int button, bool down) {
    if (Controller* joystick = devices_.FindController(ControllerType::Joystick, joystickId))
        devices_.ReportButton(*joystick, button, down);
}

void InputManager::ReportJoystickAxis(int joystickId, int axis, float value) {
    Controller* joystick = devices_.FindController(ControllerType::Joystick, joystickId);
    if (!joystick) return;
    // Every value is passed on, small ones too, since the dead zone is applied in
    // InputPlayer::Evaluate; the threshold here decides about the device kind alone.
    devices_.ReportAxis(*joystick, axis, value);
    // A stick resting a little off centre is no input; one pushed as far as a button press is.
    if (std::fabs(value) >= configuration_.axisButtonThreshold)
        devices_.NoteDeviceKind(InputDeviceKind::KeyboardOrController);
}

int InputManager::CreateCustomController(std::string name, int buttonCount, int axisCount) {
    return devices_.CreateCustomController(std::move(name), buttonCount, axisCount);
}

void InputManager::DestroyCustomController(int controllerId) {
    devices_.DestroyCustomController(controllerId);
}

void InputManager::ReportCustomButton(int controllerId, int button, bool down) {
    if (Controller* custom = devices_.FindController(ControllerType::Custom, controllerId))
        devices_.ReportButton(*custom, button, down);
}

void InputManager::ReportCustomAxis(int controllerId, int axis, float value) {
    if (Controller* custom = devices_.FindController(ControllerType::Custom, controllerId))
        devices_.ReportAxis(*custom, axis, value);
}

bool InputManager::AssignController(int playerId, ControllerType type, int controllerId) {
    InputPlayer* player = GetPlayer(playerId);
    // Keyboard and mouse are refused: players get their maps for them in Configure, without an
    // assignment.
    if (!player || (type != ControllerType::Joystick && type != ControllerType::Custom) ||
        !devices_.FindController(type, controllerId))
        return false;
    // Has to come before the loop: taking the controller away and giving it back would replace the
    // player's maps with fresh templates and lose changes such as disabled maps.
    if (player->HasController(type, controllerId)) return true;
    for (const auto& other : players_)
        other->Unassign(type, controllerId);
    player->Assign(type, controllerId);
    GiveMaps(*player, type, controllerId);
    return true;
}

void InputManager::UnassignController(int playerId, ControllerType type, int controllerId) {
    if (InputPlayer* player = GetPlayer(playerId)) player->Unassign(type, controllerId);
}

void InputManager::BeginFrame() {
    const float deltaTime = Time::UnscaledDeltaTime();
    const std::vector<InputDevices::StatusChange> changes = devices_.BeginFrame(deltaTime);
    // Changes are applied in report order, so when joystick 0 disconnects and joystick 1 then
    // connects in the same frame, the player who lost the first is free to get the second.
    for (const auto& change : changes) {
        if (!change.connected) {
            for (const auto& player : players_)
                player->Unassign(change.type, change.id);
        } else if (change.type == ControllerType::Joystick && configuration_.assignJoysticksOnConnect) {
            for (const auto& player : players_) {
                if (player->JoystickCount() == 0) {
                    AssignController(player->Id(), change.type, change.id);
                    break;
                }
            }
        }
    }
    for (const auto& player : players_)
        player->Evaluate(deltaTime);
    // The list of changes is local, so a handler can connect or disconnect devices here; that only
    // queues entries for the next phase.
    for (const auto& change : changes) {
        const ControllerStatusChangedEventArgs args{change.name, change.id, change.type};
        (change.connected ? controllerConnected_ : controllerDisconnected_).Raise(args);
    }
}

}  // namespace engine
