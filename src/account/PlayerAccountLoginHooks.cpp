#include "account/PlayerAccountLoginHooks.h"

#include "engine/core/Engine.h"
#include "engine/data/Json.h"

namespace courtrover {

PlayerAccountLoginHooks& PlayerAccountLoginHooks::Current() {
    if (engine::Engine::HasCurrent()) return engine::Engine::Current().Service<PlayerAccountLoginHooks>();
    static PlayerAccountLoginHooks withoutEngine;
    return withoutEngine;
}

}  // namespace courtrover
