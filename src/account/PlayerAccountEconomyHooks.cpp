/*
 * Looks up the economy hooks of the current run through the engine's RunService.
 */
#include "account/PlayerAccountEconomyHooks.h"

#include "engine/core/RunService.h"

namespace courtrover {

PlayerAccountEconomyHooks& PlayerAccountEconomyHooks::Current() {
    return engine::RunService<PlayerAccountEconomyHooks>();
}

}  // namespace courtrover
