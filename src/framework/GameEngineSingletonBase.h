#pragma once

#include "engine/core/Component.h"

namespace courtrover {

// The common root of every manager, so that code can hold any manager without knowing its class.
class GameEngineSingletonBase : public engine::Component {};

}  // namespace courtrover
