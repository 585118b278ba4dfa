/*
 * Buffers button and axis reports between frames and applies them in one step, so that reads
 * between two BeginFrame calls don't shift as reports arrive. The Queue methods only store;
 * BeginFrame moves what they stored into the arrays the getters read. Button edges come from
 * comparing this frame's held buttons with the last frame's.
 */
#include "engine/input/Controller.h"

#include <algorithm>

namespace engine {

// Member order matters: previous_ and changed_ take their size from held_, and reportedAxes_ from
// axes_, which are declared first.
Controller::Controller(int id, std::string name, ControllerType type, int buttonCount, int axisCount,
                       std::string hardwareIdentifier)
    : id_(id),
      name_(std::move(name)),
      type_(type),
      hardwareIdentifier_(std::move(hardwareIdentifier)),
      held_(static_cast<size_t>(std::max(0, buttonCount))),
      previous_(held_.size()),
      changed_(held_.size()),
      axes_(static_cast<size_t>(std::max(0, axisCount))),
      reportedAxes_(axes_.size()) {}

bool Controller::GetButton(int button) const {
    return button >= 0 && button < ButtonCount() && held_[static_cast<size_t>(button)];
}

bool Controller::GetButtonDown(int button) const {
    return GetButton(button) && !previous_[static_cast<size_t>(button)];
}

bool Controller::GetButtonUp(int button) const {
    return button >= 0 && button < ButtonCount() && !held_[static_cast<size_t>(button)] &&
           previous_[static_cast<size_t>(button)];
}

bool Controller::GetAnyButton() const {
    return std::any_of(held_.begin(), held_.end(), [](uint8_t held) { return held != 0; });
}

bool Controller::GetAnyButtonDown() const {
    for (size_t i = 0; i < held_.size(); ++i) {
        if (held_[i] && !previous_[i]) return true;
    }
    return false;
}

float Controller::GetAxis(int axis) const {
    return axis >= 0 && axis < AxisCount() ? axes_[static_cast<size_t>(axis)] : 0.0f;
}

void Controller::QueueButton(int button, bool down) {
    if (button >= 0 && button < ButtonCount()) pending_.push_back({button, down});
}

void Controller::QueueAxis(int axis, float value) {
    if (axis >= 0 && axis < AxisCount())
        reportedAxes_[static_cast<size_t>(axis)] = std::clamp(value, -1.0f, 1.0f);
}

void Controller::BeginFrame() {
    previous_ = held_;
    std::fill(changed_.begin(), changed_.end(), uint8_t{0});
    std::vector<ButtonReport> later;
    for (const ButtonReport& report : pending_) {
        const auto button = static_cast<size_t>(report.button);
        // Once a button has changed, its remaining reports wait in order. Press, release, press of
        // an idle button takes three frames: held, not held, held. A report matching the current
        // state is dropped and doesn't use up the frame's change.
        if (changed_[button]) {
            later.push_back(report);
        } else if ((held_[button] != 0) != report.down) {
            held_[button] = report.down;
            changed_[button] = 1;
        }
    }
    pending_ = std::move(later);
    axes_ = reportedAxes_;
}

void Controller::ReleaseAll() {
    pending_.clear();
    std::fill(held_.begin(), held_.end(), uint8_t{0});
    // Clearing the previous state too keeps GetButtonUp from firing for the buttons dropped here.
    std::fill(previous_.begin(), previous_.end(), uint8_t{0});
    std::fill(axes_.begin(), axes_.end(), 0.0f);
    std::fill(reportedAxes_.begin(), reportedAxes_.end(), 0.0f);
}

}  // namespace engine
