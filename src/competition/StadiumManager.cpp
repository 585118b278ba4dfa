#include "competition/StadiumManager.h"

#include <algorithm>

#include "account/GameEnginePlayerAccountEligible.h"
#include "account/PlayerAccount.h"
#include "account/TitleDataRecord.h"
#include "engine/core/Time.h"
#include "engine/data/JsonRecord.h"
#include "engine/text/DateTime.h"
#include "framework/BuildPictures.h"
#include "framework/DataTemplate.h"
#include "framework/GameEngineBuildSettings.h"
#include "framework/GameProfile.h"

namespace courtrover {

namespace {

// The build data names each arena's pictures among the build's pictures.
struct StadiumsResourceData {
    std::string name;
    std::string spritePreview;
    std::string spriteBackground;
};
ENGINE_RECORD(StadiumsResourceData, name, spritePreview, spriteBackground);

struct StadiumManagerData {
    std::vector<StadiumsResourceData> stadiumResources;
};
ENGINE_RECORD(StadiumManagerData, stadiumResources);

const StadiumConfiguration* ConfigurationOf(const StadiumDefinition* stadium) {
    return stadium && stadium->stadiumConfiguration ? &*stadium->stadiumConfiguration : nullptr;
}

using BuildType = GameEngineBuildSettings::BuildType;

// The build type the title data's eligibility rules read.
BuildType CurrentBuildType() {
    return PlayerAccount::IsAwake() ? PlayerAccount::Instance()->buildValues.buildType
                                    : BuildType::Development;
}

bool DebugStadiums() {
    const GameProfile* profile = GameProfile::Instance();
    return profile && profile->debugStadiums;
}

// A date that cannot be read keeps the arena from being offered: its window is unknown.
bool Before(const std::optional<std::string>& date, const engine::DateTime& now) {
    if (!date) return false;
    const auto parsed = engine::DateTime::ParseIso8601(*date);
    return !parsed || now < *parsed;
}

bool After(const std::optional<std::string>& date, const engine::DateTime& now) {
    if (!date) return false;
    const auto parsed = engine::DateTime::ParseIso8601(*date);
    return !parsed || *parsed < now;
}

}  // namespace

bool StadiumDefinition::IsEligibleVersion() const {
    const BuildType build = CurrentBuildType();
    if (build == BuildType::Development) return true;
    if (build == BuildType::Staging && DebugStadiums()) return true;
    if (!stadiumConfiguration) return true;
    const StadiumConfiguration& configuration = *stadiumConfiguration;
    if (!GameEnginePlayerAccountEligible::GameVersionAtLeast(configuration.MinVersion)) return false;
    if (!GameEnginePlayerAccountEligible::GameVersionAtMost(configuration.MaxVersion)) return false;
    const engine::DateTime now = engine::Time::UtcNow();
    if (Before(configuration.StartDate, now) || After(configuration.EndDate, now)) return false;
    return !(configuration.Staging && build == BuildType::Production);
}

bool StadiumDefinition::IsEligible() const {
    return IsEligibleVersion() && (!stadiumConfiguration || !stadiumConfiguration->IsDisabled);
}

bool StadiumDefinition::IsLocked(int32_t teamStrength) const {
    if (DebugStadiums()) return false;
    return stadiumConfiguration && teamStrength < stadiumConfiguration->MinTeamStrength;
}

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
        stadium->spriteBackground = GetStadiumBackground(configuration.Stadium);
    }
    if (!selectedStadium) {
        const auto first = std::find_if(stadiums.begin(), stadiums.end(),
                                        [](const auto& stadium) { return stadium && !stadium->slamDunk; });
        if (first != stadiums.end()) selectedStadium = *first;
    }
}

const StadiumsResource* StadiumManager::ResourceOf(const std::string& sceneName) const {
    const auto found =
        std::find_if(stadiumResources.begin(), stadiumResources.end(),
                     [&sceneName](const StadiumsResource& entry) { return entry.name == sceneName; });
    return found == stadiumResources.end() ? nullptr : &*found;
}

std::shared_ptr<engine::Sprite> StadiumManager::GetStadiumPreview(const std::string& sceneName) const {
    const StadiumsResource* resource = ResourceOf(sceneName);
    return resource ? resource->spritePreview : nullptr;
}

std::shared_ptr<engine::Sprite> StadiumManager::GetStadiumBackground(const std::string& sceneName) const {
    const StadiumsResource* resource = ResourceOf(sceneName);
    return resource ? resource->spriteBackground : nullptr;
}

void StadiumManager::RegisterTemplate() {
    RegisterDataTemplate<StadiumManager, StadiumManagerData>(
        "StadiumManager", [](StadiumManager& manager, StadiumManagerData& data) {
            for (const StadiumsResourceData& entry : data.stadiumResources)
                manager.stadiumResources.push_back({entry.name, BuildPictures::Find(entry.spritePreview),
                                                    BuildPictures::Find(entry.spriteBackground)});
        });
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
