#include "competition/SeasonsManager.h"

#include <algorithm>

#include "account/TitleDataRecord.h"

namespace courtrover {

bool SeasonsManager::IsPerkActive(const std::string& perk) const {
    if (!joinedSeason || !joinedSeason->IsPremium || !activeSeason ||
        activeSeason->ID != joinedSeason->SeasonID)
        return false;
    const auto& perks = activeSeason->Perks;
    return perks && std::find(perks->begin(), perks->end(), perk) != perks->end();
}

int32_t SeasonsManager::GetPerkValue(const std::string& perk, int32_t defaultValue) const {
    const SeasonConfiguration* playing =
        joinedSeason && joinedSeason->IsPremium ? GetPlayingSeason() : nullptr;
    if (!playing || !playing->SeasonPerks) return defaultValue;
    const auto& perks = *playing->SeasonPerks;
    const auto found =
        std::find_if(perks.begin(), perks.end(), [&](const SeasonPerk& entry) { return entry.Name == perk; });
    return found == perks.end() ? defaultValue : found->Value;
}

const SeasonConfiguration* SeasonsManager::GetPlayingSeason() const {
    if (!joinedSeason || !activeSeason || activeSeason->ID != joinedSeason->SeasonID) return nullptr;
    return &*activeSeason;
}

void SeasonsManager::OnTitleDataReceived() {
    seasonsConfiguration = ReadTitleDataRecord<SeasonsConfiguration>(&PlayerAccountTitleData::Seasons);
}

}  // namespace courtrover
