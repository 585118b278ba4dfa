#include "shop/CardPackHooks.h"

#include "account/PlayerAccount.h"
#include "engine/core/RunService.h"
#include "engine/core/Time.h"

namespace courtrover {

CardPackHooks& CardPackHooks::Current() {
    return engine::RunService<CardPackHooks>();
}

int32_t CardPackHooks::PerkValue(const std::string& perk, int32_t defaultValue) {
    const CardPackHooks& hooks = Current();
    return hooks.perkValue ? hooks.perkValue(perk, defaultValue) : defaultValue;
}

bool CardPackHooks::IsPerkActive(const std::string& perk) {
    const CardPackHooks& hooks = Current();
    return hooks.perkActive && hooks.perkActive(perk);
}

engine::DateTime CardPackHooks::ServerTimeUTC() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account ? account->serverTimeUTC() : engine::Time::UtcNow();
}

}  // namespace courtrover
