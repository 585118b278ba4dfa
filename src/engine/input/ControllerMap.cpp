/*
 * Builds bindings for keys, buttons and axes, setting the fields each kind needs and leaving the
 * rest at the struct's defaults.
 */
#include "engine/input/ControllerMap.h"

namespace engine {

// The key code doubles as the element index and elementType stays Button, so a key binding has the
// same form as a button binding.
ActionElementMap ActionElementMap::Key(std::string action, KeyCode key, Pole pole) {
    ActionElementMap binding;
    binding.actionName = std::move(action);
    binding.elementIndex = static_cast<int>(key);
    binding.axisContribution = pole;
    return binding;
}

ActionElementMap ActionElementMap::Button(std::string action, int button, Pole pole) {
    ActionElementMap binding;
    binding.actionName = std::move(action);
    binding.elementIndex = button;
    binding.axisContribution = pole;
    return binding;
}

ActionElementMap ActionElementMap::Axis(std::string action, int axis, bool invert, AxisRange range) {
    ActionElementMap binding;
    binding.actionName = std::move(action);
    binding.elementType = ControllerElementType::Axis;
    binding.elementIndex = axis;
    binding.invert = invert;
    binding.axisRange = range;
    return binding;
}

}  // namespace engine
