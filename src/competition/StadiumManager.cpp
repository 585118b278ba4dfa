#include "competition/StadiumManager.h"

#include <algorithm>

#include "account/TitleDataRecord.h"

namespace courtrover {

namespace {

const StadiumConfiguration* ConfigurationOf(const StadiumDefinition* stadium) {
    return stadium && stadium->stadiumConfiguration ? &*stadium->stadiumConfiguration : nullptr;
}

}  // namespace

void StadiumManager::OnTitleDataReceived() {
    stadiumsConfiguration = ReadTitleDataRecord<StadiumsConfiguration>(&PlayerAccountTitleData::Stadiums);
    if (!stadiumsConfiguration) return;
    for (const StadiumConfiguration& configuration : stadiumsConfiguration->Stadiums) {
        std::shared_ptr<StadiumDefinition> stadium = GetStadium(configuration.ID);
        if (!stadium) {
            stadium = std::make_shared<StadiumDefinition>();
            stadium->itemID = configuration.ID;
            stadium->sceneName = configuration.Stadium;
            stadium->slamDunk = configuration.IsSlamDunk;
            stadiums.push_back(stadium);
        }
        stadium->stadiumConfiguration = configuration;
    }
    if (!selectedStadium) {
        const auto first = std::find_if(stadiums.begin(), stadiums.end(),
                                        [](const auto& stadium) { return stadium && !stadium->slamDunk; });
        if (first != stadiums.end()) selectedStadium = *first;
    }
}

std::shared_ptr<StadiumDefinition> StadiumManager::GetStadium(const std::string& stadiumID) const {
    for (const auto& stadium : stadiums) {
        if (stadium && stadium->itemID == stadiumID) return stadium;
    }
    return nullptr;
}

bool StadiumManager::HasStadiumCoinPrize(const StadiumDefinition* stadium) {
    const auto prize = GetStadiumPrize(stadium);
    return prize && prize->Currency == StadiumConfiguration::kCoins;
}

std::optional<StadiumCurrencyAmount> StadiumManager::GetStadiumFee(const StadiumDefinition* stadium) {
    const StadiumConfiguration* configuration = ConfigurationOf(stadium);
    return configuration ? configuration->EntryFee : std::nullopt;
}

std::optional<StadiumCurrencyAmount> StadiumManager::GetStadiumPrize(const StadiumDefinition* stadium) {
    const StadiumConfiguration* configuration = ConfigurationOf(stadium);
    return configuration ? configuration->Prize : std::nullopt;
}

int32_t StadiumManager::GetStadiumLeaderPoints(const StadiumDefinition* stadium) {
    const StadiumConfiguration* configuration = ConfigurationOf(stadium);
    return configuration ? configuration->Leaderpoints : 0;
}

}  // namespace courtrover
