#include "competition/TrophyManager.h"

#include "account/TitleDataRecord.h"

namespace courtrover {

void TrophyManager::OnTitleDataReceived() {
    trophySettings = ReadTitleDataRecord<TrophySettings>(&PlayerAccountTitleData::Trophies);
}

}  // namespace courtrover
