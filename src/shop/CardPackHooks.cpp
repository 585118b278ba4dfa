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

int32_t CardPackHooks::PerkPercent(const std::string& perk) {
    constexpr int32_t kNormal = 100;
    const int32_t value = PerkValue(perk, kNormal);
    return value > 0 ? value : kNormal;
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
