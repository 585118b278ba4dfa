#pragma once

#include <string>
#include <vector>

#include "engine/input/ControllerMap.h"

namespace engine {

enum class InputActionType { Button, Axis };

// A named action of the game ("Pass", "Move Horizontal"), with the number the game's constants use.
struct InputAction {
    int id = 0;
    std::string name;
    InputActionType type = InputActionType::Button;
    // Keys and buttons that drive an axis move GetAxis toward their value at `sensitivity` per second and
    // back to 0 at `gravity`; with snap a reversal starts from 0. GetAxisRaw jumps at once.
    float sensitivity = 3;
    float gravity = 3;
    bool snap = true;
};

// A map that players get: for the keyboard and mouse when the configuration is applied, for a joystick or
// a custom controller when it is assigned to the player.
struct ControllerMapTemplate {
    ControllerMap map;
    // The players that get it; empty means every player.
    std::vector<int> players;
};

// The action set and controller maps of the game, as the action-mapping layer is set up.
struct InputConfiguration {
    std::vector<InputAction> actions;
    // The players, by name; a player's id is its index.
    std::vector<std::string> players = {"Player0"};
    std::vector<ControllerMapTemplate> maps;
    // Joystick axes inside the dead zone read 0 (hardware never rests exactly at 0).
    float joystickDeadZone = 0.1f;
    // An axis bound to a button presses it beyond this.
    float axisButtonThreshold = 0.5f;
    // A joystick that connects goes to the first player without one.
    bool assignJoysticksOnConnect = true;
};

}  // namespace engine
