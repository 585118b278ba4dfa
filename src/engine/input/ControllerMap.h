#pragma once

#include <string>
#include <vector>

#include "engine/input/Controller.h"
#include "engine/input/KeyCode.h"

namespace engine {

enum class ControllerElementType { Button, Axis };
// The side a button pushes an axis to.
enum class Pole { Positive, Negative };
// The part of an axis that presses a button bound to it.
enum class AxisRange { Full, Positive, Negative };

// One binding of a map: an element of the controller (a key, a button, an axis) to a named action.
struct ActionElementMap {
    std::string actionName;
    ControllerElementType elementType = ControllerElementType::Button;
    // The key code on the keyboard; the button or axis number on other controllers.
    int elementIndex = 0;
    // A button bound to an axis action moves it to +1 or -1.
    Pole axisContribution = Pole::Positive;
    // An axis bound to a button action presses it beyond the threshold on this side.
    AxisRange axisRange = AxisRange::Full;
    bool invert = false;

    static ActionElementMap Key(std::string action, KeyCode key, Pole pole = Pole::Positive);
    static ActionElementMap Button(std::string action, int button, Pole pole = Pole::Positive);
    static ActionElementMap Axis(std::string action, int axis, bool invert = false,
                                 AxisRange range = AxisRange::Full);
};

// The bindings of one controller for one player, in a category ("Default", "UI", "Menu"…) and a layout;
// a player switches whole maps on and off.
struct ControllerMap {
    ControllerType controllerType = ControllerType::Keyboard;
    std::string categoryName = "Default";
    std::string layoutName = "Default";
    bool enabled = true;
    std::vector<ActionElementMap> bindings;
    // The controller the map reads (set when a player gets the map).
    int controllerId = 0;
};

}  // namespace engine
