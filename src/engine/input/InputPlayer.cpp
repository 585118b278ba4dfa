/*
 * Turns the bindings of a player's maps into one state per action and answers queries from it.
 * Evaluate does the work once per frame: it gathers buttons and axes of the enabled maps, adds
 * what code reported through ReportButton and ReportAxis, and writes actions_, which the getters
 * only read. Each state keeps the held flag of this frame and the one before, so presses and
 * releases come from comparing the two. The manager resolves names and ids to an index that is
 * valid for actions_, the evaluation buffers and injected_ alike.
 */
#include "engine/input/InputPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputManager.h"
#include "engine/math/Mathf.h"

namespace engine {

// injected_ has one button and one axis for each action, so an action's index is also its element
// index there. It is not in the manager's device lists, which is why Evaluate steps it itself.
InputPlayer::InputPlayer(InputManager& manager, int id, std::string name, int actionCount)
    : manager_(manager),
      id_(id),
      name_(std::move(name)),
      actions_(static_cast<size_t>(actionCount)),
      injected_(id, "Injected", ControllerType::Custom, actionCount, actionCount) {}

// An unknown action gives null, which the getters turn into false or 0.
const InputPlayer::ActionState* InputPlayer::StateOf(std::string_view action) const {
    const int index = manager_.ActionIndex(action);
    return index < 0 ? nullptr : &actions_[static_cast<size_t>(index)];
}

const InputPlayer::ActionState* InputPlayer::StateOf(int actionId) const {
    const int index = manager_.ActionIndexOfId(actionId);
    return index < 0 ? nullptr : &actions_[static_cast<size_t>(index)];
}

bool InputPlayer::GetButton(std::string_view action) const {
    const ActionState* state = StateOf(action);
    return state && state->held;
}
bool InputPlayer::GetButton(int actionId) const {
    const ActionState* state = StateOf(actionId);
    return state && state->held;
}
// An action held in frames 5 to 7 is down in frame 5 only and up in frame 8 only.
bool InputPlayer::GetButtonDown(std::string_view action) const {
    const ActionState* state = StateOf(action);
    return state && state->held && !state->previous;
}
bool InputPlayer::GetButtonDown(int actionId) const {
    const ActionState* state = StateOf(actionId);
    return state && state->held && !state->previous;
}
bool InputPlayer::GetButtonUp(std::string_view action) const {
    const ActionState* state = StateOf(action);
    return state && !state->held && state->previous;
}
bool InputPlayer::GetButtonUp(int actionId) const {
    const ActionState* state = StateOf(actionId);
    return state && !state->held && state->previous;
}
// Axis actions count too once they are pushed past the button threshold, because Evaluate sets
// held for them as well.
bool InputPlayer::GetAnyButton() const {
    return std::any_of(actions_.begin(), actions_.end(), [](const ActionState& s) { return s.held; });
}
bool InputPlayer::GetAnyButtonDown() const {
    return std::any_of(actions_.begin(), actions_.end(),
                       [](const ActionState& s) { return s.held && !s.previous; });
}
bool InputPlayer::GetAnyButtonUp() const {
    return std::any_of(actions_.begin(), actions_.end(),
                       [](const ActionState& s) { return !s.held && s.previous; });
}
float InputPlayer::GetAxis(std::string_view action) const {
    const ActionState* state = StateOf(action);
    return state ? state->value : 0.0f;
}
float InputPlayer::GetAxis(int actionId) const {
    const ActionState* state = StateOf(actionId);
    return state ? state->value : 0.0f;
}
float InputPlayer::GetAxisRaw(std::string_view action) const {
    const ActionState* state = StateOf(action);
    return state ? state->raw : 0.0f;
}
float InputPlayer::GetAxisRaw(int actionId) const {
    const ActionState* state = StateOf(actionId);
    return state ? state->raw : 0.0f;
}

// The pointers lead into maps_ and hold until AddMap or Unassign changes that vector.
std::vector<ControllerMap*> InputPlayer::GetMaps() {
    std::vector<ControllerMap*> maps;
    for (ControllerMap& map : maps_)
        maps.push_back(&map);
    return maps;
}

std::vector<ControllerMap*> InputPlayer::GetMaps(ControllerType type, int controllerId) {
    std::vector<ControllerMap*> maps;
    for (ControllerMap& map : maps_) {
        if (map.controllerType == type && map.controllerId == controllerId) maps.push_back(&map);
    }
    return maps;
}

void InputPlayer::AddMap(ControllerMap map) {
    maps_.push_back(std::move(map));
}

// Covers maps of any controller type with this category; a change shows at the next Evaluate, as
// the states already computed stay.
void InputPlayer::SetMapsEnabled(bool enabled, std::string_view category) {
    for (ControllerMap& map : maps_) {
        if (map.categoryName == category) map.enabled = enabled;
    }
}

void InputPlayer::SetMapsEnabled(bool enabled, std::string_view category, std::string_view layout) {
    for (ControllerMap& map : maps_) {
        if (map.categoryName == category && map.layoutName == layout) map.enabled = enabled;
    }
}

void InputPlayer::SetMapsEnabled(bool enabled, ControllerType type) {
    for (ControllerMap& map : maps_) {
        if (map.controllerType == type) map.enabled = enabled;
    }
}

void InputPlayer::SetMapsEnabled(bool enabled, ControllerType type, std::string_view category) {
    for (ControllerMap& map : maps_) {
        if (map.controllerType == type && map.categoryName == category) map.enabled = enabled;
    }
}

void InputPlayer::SetAllMapsEnabled(bool enabled) {
    for (ControllerMap& map : maps_)
        map.enabled = enabled;
}

bool InputPlayer::HasController(ControllerType type, int controllerId) const {
    return std::find(assigned_.begin(), assigned_.end(), std::pair{type, controllerId}) != assigned_.end();
}

int InputPlayer::JoystickCount() const {
    return static_cast<int>(std::count_if(assigned_.begin(), assigned_.end(),
                                          [](const auto& c) { return c.first == ControllerType::Joystick; }));
}

void InputPlayer::Assign(ControllerType type, int controllerId) {
    if (!HasController(type, controllerId)) assigned_.emplace_back(type, controllerId);
}

// Removing the maps with the assignment keeps a later AssignController from adding a second set
// beside the old one.
void InputPlayer::Unassign(ControllerType type, int controllerId) {
    std::erase(assigned_, std::pair{type, controllerId});
    std::erase_if(maps_, [&](const ControllerMap& map) {
        return map.controllerType == type && map.controllerId == controllerId;
    });
}

void InputPlayer::ReportButton(std::string_view action, bool down) {
    const int index = manager_.ActionIndex(action);
    if (index >= 0) injected_.QueueButton(index, down);
}

void InputPlayer::ReportAxis(std::string_view action, float value) {
    const int index = manager_.ActionIndex(action);
    if (index >= 0) injected_.QueueAxis(index, value);
}

void InputPlayer::Evaluate(float unscaledDeltaTime) {
    injected_.BeginFrame();
    const size_t count = actions_.size();
    std::vector<float>& analog = analog_;
    std::vector<float>& digital = digital_;
    std::vector<uint8_t>& pressed = pressed_;
    analog.assign(count, 0);
    digital.assign(count, 0);
    pressed.assign(count, 0);
    const InputConfiguration& configuration = manager_.configuration_;
    for (const ControllerMap& map : maps_) {
        if (!map.enabled) continue;
        const Controller* controller = manager_.devices_.FindController(map.controllerType, map.controllerId);
        if (!controller || !controller->IsConnected()) continue;
        const bool joystick = map.controllerType == ControllerType::Joystick;
        for (const ActionElementMap& binding : map.bindings) {
            const int index = manager_.ActionIndex(binding.actionName);
            if (index < 0) continue;
            const auto a = static_cast<size_t>(index);
            if (binding.elementType == ControllerElementType::Button) {
                if (!controller->GetButton(binding.elementIndex)) continue;
                pressed[a] = 1;
                // Opposite buttons cancel out: with both held the sum is 0, yet the action still
                // counts as pressed.
                digital[a] += binding.axisContribution == Pole::Positive ? 1.0f : -1.0f;
                continue;
            }
            float value = controller->GetAxis(binding.elementIndex);
            // Inverted before the range test, so an inverted axis at 0.8 counts as -0.8 and
            // presses a Negative binding.
            if (binding.invert) value = -value;
            // Values outside the dead zone are not rescaled: with 0.1, a reading of 0.05 becomes 0
            // and 0.12 stays 0.12.
            if (joystick && std::fabs(value) < configuration.joystickDeadZone) value = 0;
            // The strongest axis wins and nothing is summed: 0.3 and -0.7 give -0.7. The binding's
            // range plays no part here, only in the press below.
            if (std::fabs(value) > std::fabs(analog[a])) analog[a] = value;
            const float threshold = configuration.axisButtonThreshold;
            const bool beyond = binding.axisRange == AxisRange::Positive   ? value > threshold
                                : binding.axisRange == AxisRange::Negative ? value < -threshold
                                                                           : std::fabs(value) > threshold;
            if (beyond) pressed[a] = 1;
        }
    }
    for (size_t a = 0; a < count; ++a) {
        const int index = static_cast<int>(a);
        if (injected_.GetButton(index)) pressed[a] = 1;
        // Injected axis values skip the dead zone and do not press the action; that takes
        // ReportButton.
        const float injectedAxis = injected_.GetAxis(index);
        if (std::fabs(injectedAxis) > std::fabs(analog[a])) analog[a] = injectedAxis;

        ActionState& state = actions_[a];
        const InputAction& action = configuration.actions[a];
        // Two buttons for the same direction add up to 2 and are cut to 1. On a tie with an axis
        // the axis wins, as the comparison below is strict.
        const float keys = std::clamp(digital[a], -1.0f, 1.0f);
        const bool fromKeys = std::fabs(keys) > std::fabs(analog[a]);
        state.raw = fromKeys ? keys : analog[a];
        // Keys ramp, axes are taken as they are. state.digital remembers that the value came from
        // keys, so after the release it glides back to 0 instead of dropping there.
        if (fromKeys || (state.digital && state.raw == 0)) {
            float value = state.value;
            // With the default sensitivity and a frame of 0.1 seconds, a reversal from 1 to -1
            // restarts at 0 and reaches -0.3; without snap it would be at 0.7.
            if (action.snap && state.raw != 0 && value != 0 && (value > 0) != (state.raw > 0)) value = 0;
            const float rate = (state.raw != 0 ? action.sensitivity : action.gravity) * unscaledDeltaTime;
            value = Mathf::MoveTowards(value, state.raw, rate);
            state.value = value;
            state.digital = state.raw != 0 || value != 0;
        } else {
            state.value = state.raw;
            state.digital = false;
        }
        // The old flag has to be saved before held is overwritten, or presses and releases would
        // not show.
        state.previous = state.held;
        state.held = pressed[a] != 0;
    }
}

}  // namespace engine
