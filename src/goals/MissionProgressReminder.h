#pragma once

#include "engine/core/Component.h"

namespace courtrover {

// The banner that slides down from the top of the menu screens when a mission advances.
class MissionProgressReminder : public engine::Component {};

}  // namespace courtrover
