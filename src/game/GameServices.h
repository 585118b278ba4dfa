#pragma once

#include <vector>

#include "framework/GameEngine.h"

namespace courtrover::game {

// The services the framework root brings up when it wakes, in their fixed order.
std::vector<GameEngineService> GameServices();

}  // namespace courtrover::game
