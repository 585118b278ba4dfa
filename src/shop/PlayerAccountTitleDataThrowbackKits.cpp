#include "shop/PlayerAccountTitleDataThrowbackKits.h"

#include "account/GameEnginePlayerAccountEligible.h"
#include "account/PlayerAccount.h"
#include "engine/data/JsonMapping.h"
#include "engine/text/DateTime.h"

namespace courtrover {

const ThrowbackKitDefinition* PlayerAccountTitleDataThrowbackKits::GetCurrentKit() const {
    if (!Kits || !PlayerAccount::IsAwake()) return nullptr;
    const engine::DateTime today = PlayerAccount::Instance()->serverTimeUTC().Date();
    for (const ThrowbackKitDefinition& kit : *Kits) {
        const auto activeDate = engine::DateTime::ParseIso8601(kit.ActiveDate);
        if (!activeDate || *activeDate != today) continue;
        return GameEnginePlayerAccountEligible::GameVersionAtLeast(kit.MinVersion) ? &kit : nullptr;
    }
    return nullptr;
}

std::optional<PlayerAccountTitleDataThrowbackKits> PlayerAccountTitleDataThrowbackKits::FromTitleData() {
    if (!PlayerAccount::IsAwake()) return std::nullopt;
    const auto& titleData = PlayerAccount::Instance()->titleData;
    if (!titleData || !titleData->ThrowbackKits) return std::nullopt;
    return engine::FromJson<PlayerAccountTitleDataThrowbackKits>(*titleData->ThrowbackKits);
}

}  // namespace courtrover
