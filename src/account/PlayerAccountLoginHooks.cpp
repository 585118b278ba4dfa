/*
 * Looks up the login's hooks by their type through engine::RunService, keeping no storage here.
 */
#include "account/PlayerAccountLoginHooks.h"

#include "engine/core/RunService.h"
#include "engine/data/Json.h"

namespace courtrover {

PlayerAccountLoginHooks& PlayerAccountLoginHooks::Current() {
    return engine::RunService<PlayerAccountLoginHooks>();
}

}  // namespace courtrover
