#include "competition/StadiumManager.h"

#include "account/TitleDataRecord.h"

namespace courtrover {

void StadiumManager::OnTitleDataReceived() {
    stadiumsConfiguration = ReadTitleDataRecord<StadiumsConfiguration>(&PlayerAccountTitleData::Stadiums);
}

}  // namespace courtrover
