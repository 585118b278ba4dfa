#include "account/PlayerAccountLoginHooks.h"

#include "engine/data/Json.h"

namespace courtrover {

namespace {
PlayerAccountLoginHooks& Hooks() {
    static PlayerAccountLoginHooks hooks;
    return hooks;
}
}  // namespace

PlayerAccountLoginHooks& PlayerAccountLoginHooks::Current() {
    return Hooks();
}

void PlayerAccountLoginHooks::Reset() {
    Hooks() = PlayerAccountLoginHooks{};
}

}  // namespace courtrover
