#include "account/PlayerAccountEconomyHooks.h"

#include "engine/core/Engine.h"

namespace courtrover {

PlayerAccountEconomyHooks& PlayerAccountEconomyHooks::Current() {
    if (engine::Engine::HasCurrent()) return engine::Engine::Current().Service<PlayerAccountEconomyHooks>();
    static PlayerAccountEconomyHooks withoutEngine;
    return withoutEngine;
}

}  // namespace courtrover
