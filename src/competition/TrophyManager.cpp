#include "competition/TrophyManager.h"

#include "account/TitleDataRecord.h"

namespace courtrover {

void TrophyManager::OnTitleDataReceived() {
    trophySettings = ReadTitleDataRecord<TrophySettings>(&PlayerAccountTitleData::Trophies);
}

bool TrophyManager::IsTrophyAvailable(const std::string& trophyID) const {
    if (!trophySettings) return false;
    for (const TrophyConfiguration& trophy : trophySettings->Trophies)
        if (trophy.ID == trophyID) return trophy.IsEligible();
    return false;
}

}  // namespace courtrover
