#include "competition/SeasonsManager.h"

#include "account/TitleDataRecord.h"

namespace courtrover {

void SeasonsManager::OnTitleDataReceived() {
    seasonsConfiguration = ReadTitleDataRecord<SeasonsConfiguration>(&PlayerAccountTitleData::Seasons);
}

}  // namespace courtrover
