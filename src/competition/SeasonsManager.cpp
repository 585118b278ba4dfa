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

const SeasonConfiguration* SeasonsManager::GetPlayingSeason() const {
    if (!joinedSeason || !activeSeason || activeSeason->ID != joinedSeason->SeasonID) return nullptr;
    return &*activeSeason;
}

void SeasonsManager::OnTitleDataReceived() {
    seasonsConfiguration = ReadTitleDataRecord<SeasonsConfiguration>(&PlayerAccountTitleData::Seasons);
}

}  // namespace courtrover
