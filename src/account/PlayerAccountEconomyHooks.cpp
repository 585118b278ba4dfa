#include "account/PlayerAccountEconomyHooks.h"

namespace courtrover {

namespace {
PlayerAccountEconomyHooks& Hooks() {
    static PlayerAccountEconomyHooks hooks;
    return hooks;
}
}  // namespace

PlayerAccountEconomyHooks& PlayerAccountEconomyHooks::Current() {
    return Hooks();
}

void PlayerAccountEconomyHooks::Reset() {
    Hooks() = PlayerAccountEconomyHooks{};
}

}  // namespace courtrover
