/*
 * Turns the title data's arenas into a list of shared definitions and answers what each costs,
 * pays and requires. Title data fills the list and a default selection, while the build's
 * pictures, registered separately, are looked up by scene name during that fill. Eligibility and
 * lock checks read the record stored in a definition. Prices come from that record or from a
 * session-tier row, and league arenas can have their record overwritten with the row of the
 * player's league. The choice screen's pick ties these together: it filters by eligibility,
 * applies the league row, then compares lock and fee.
 */
#include "competition/StadiumManager.h"

#include <algorithm>

#include "account/GameEnginePlayerAccountEligible.h"
#include "account/PlayerAccount.h"
#include "account/TitleDataRecord.h"
#include "competition/LeagueManager.h"
#include "engine/core/Time.h"
#include "engine/data/JsonRecord.h"
#include "engine/text/DateTime.h"
#include "engine/text/Format.h"
#include "framework/BuildPictures.h"
#include "framework/DataTemplate.h"
#include "framework/GameEngineBuildSettings.h"
#include "framework/GameEngineCobalt.h"
#include "framework/GameEngineLocalization.h"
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

// Holds the build data just long enough for RegisterTemplate to resolve the picture names into
// sprites.
struct StadiumManagerData {
    std::vector<StadiumsResourceData> stadiumResources;
};
ENGINE_RECORD(StadiumManagerData, stadiumResources);

// The pointer refers into the definition's optional, so it lasts only until that record is
// replaced or the definition goes away. Null covers both a missing arena and an arena without a
// record.
const StadiumConfiguration* ConfigurationOf(const StadiumDefinition* stadium) {
    return stadium && stadium->stadiumConfiguration ? &*stadium->stadiumConfiguration : nullptr;
}

using BuildType = GameEngineBuildSettings::BuildType;

// The build type the title data's eligibility rules read.
BuildType CurrentBuildType() {
    // Without an awake account the answer is a development build, so IsEligibleVersion then
    // accepts the arena before looking at versions or dates.
    return PlayerAccount::IsAwake() ? PlayerAccount::Instance()->buildValues.buildType
                                    : BuildType::Development;
}

// Without a game profile the switch counts as off. Staging eligibility and both lock checks
// consult it.
bool DebugStadiums() {
    const GameProfile* profile = GameProfile::Instance();
    return profile && profile->debugStadiums;
}

// A date that cannot be read keeps the arena from being offered: its window is unknown.
bool Before(const std::optional<std::string>& date, const engine::DateTime& now) {
    // A missing start date sets no lower bound. The comparison is strict, so an arena starting at
    // 12:00:00 is already offered at exactly 12:00:00.
    if (!date) return false;
    const auto parsed = engine::DateTime::ParseIso8601(*date);
    return !parsed || now < *parsed;
}

// Mirror of Before for the end date: a missing date never ends the arena, an unreadable one counts
// as already past, and the exact end moment is still inside the window.
bool After(const std::optional<std::string>& date, const engine::DateTime& now) {
    if (!date) return false;
    const auto parsed = engine::DateTime::ParseIso8601(*date);
    return !parsed || *parsed < now;
}

}  // namespace

// The order of the checks matters: the build shortcuts come first and skip versions, dates and the
// staging flag altogether. An arena without a record has no limits to test and passes.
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
    // Only production turns a staging arena away here; a staging build with the debug switch off
    // still gets it if versions and dates fit.
    return !(configuration.Staging && build == BuildType::Production);
}

// The disabled flag is tested outside the version check, so the development and debug shortcuts do
// not bring a disabled arena back.
bool StadiumDefinition::IsEligible() const {
    return IsEligibleVersion() && (!stadiumConfiguration || !stadiumConfiguration->IsDisabled);
}

int32_t StadiumDefinition::RequiredTeamStrength() const {
    if (!stadiumConfiguration) return 0;
    return CobaltTestTeamStrengthUnlock::GetRequiredTeamStrength(stadiumConfiguration->Tier,
                                                                 stadiumConfiguration->IsLeagueStadium);
}

// Strength equal to the requirement is enough: with 1200 required, 1200 opens the arena and 1199
// leaves it locked. Without a record there is no tier to test, so the arena is open.
bool StadiumDefinition::IsLocked(int32_t teamStrength) const {
    if (DebugStadiums() || !stadiumConfiguration) return false;
    return teamStrength < RequiredTeamStrength();
}

bool StadiumDefinition::IsLocked() const {
    if (DebugStadiums() || !stadiumConfiguration) return false;
    return !CobaltTestTeamStrengthUnlock::HasUserRequiredTeamStrength(stadiumConfiguration->Tier,
                                                                      stadiumConfiguration->IsLeagueStadium);
}

void StadiumManager::OnTitleDataReceived() {
    stadiumsConfiguration = ReadTitleDataRecord<StadiumsConfiguration>(&PlayerAccountTitleData::Stadiums);
    // Title data without arenas clears the configuration but leaves the definitions and the
    // selection from earlier data in place.
    if (!stadiumsConfiguration) return;
    for (const StadiumConfiguration& configuration : stadiumsConfiguration->Stadiums) {
        // Matching by id keeps the existing object, so holders of the shared pointer, the
        // selection included, see the new record. Two entries with one id share a definition, and
        // the later record wins.
        std::shared_ptr<StadiumDefinition> stadium = GetStadium(configuration.ID);
        if (!stadium) {
            stadium = std::make_shared<StadiumDefinition>();
            stadium->itemID = configuration.ID;
            stadium->sceneName = configuration.Stadium;
            stadium->slamDunk = configuration.IsSlamDunk;
            stadiums.push_back(stadium);
        }
        // Replacing the whole record also discards what ApplyProgression wrote into it, so league
        // values must be applied again after new title data.
        stadium->stadiumConfiguration = configuration;
        stadium->spriteBackground = GetStadiumBackground(configuration.Stadium);
    }
    // An existing selection survives new title data. If the list holds nothing but slam-dunk
    // arenas, the selection stays empty.
    if (!selectedStadium) {
        const auto first = std::find_if(stadiums.begin(), stadiums.end(),
                                        [](const auto& stadium) { return stadium && !stadium->slamDunk; });
        if (first != stadiums.end()) selectedStadium = *first;
    }
}

// The result points into stadiumResources, so adding entries to that vector can invalidate it; the
// callers copy the sprite pointer out at once. With duplicate names the first entry wins.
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

// A linear search that skips null entries and returns the first match, sharing ownership with the
// list.
std::shared_ptr<StadiumDefinition> StadiumManager::GetStadium(const std::string& stadiumID) const {
    for (const auto& stadium : stadiums) {
        if (stadium && stadium->itemID == stadiumID) return stadium;
    }
    return nullptr;
}

void StadiumManager::SelectStadiumByID(const std::string& stadiumID) {
    if (auto stadium = GetStadium(stadiumID)) selectedStadium = std::move(stadium);
}

// Goes through GetStadiumPrize, so for a session-tier arena the tier row's prize decides before
// the arena's own.
bool StadiumManager::HasStadiumCoinPrize(const StadiumDefinition* stadium) {
    const auto prize = GetStadiumPrize(stadium);
    return prize && prize->Currency == StadiumConfiguration::kCoins;
}

const StadiumConfigurationSessionTier* StadiumManager::SessionTierRow() const {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account || !stadiumsConfiguration) return nullptr;
    // Tiers count from 1 and rows from 0: tier 1 reads row 0. Tier 0 gives -1, and tier 4 with
    // three rows gives 3; both fall outside the range and yield null.
    const int32_t row = account->loginSession.SessionTier - 1;
    const auto& rows = stadiumsConfiguration->SessionTiers;
    if (row < 0 || row >= static_cast<int32_t>(rows.size())) return nullptr;
    return &rows[static_cast<size_t>(row)];
}

namespace {

// The session-tier row an arena that pays by session tier takes; nothing for any other arena.
const StadiumConfigurationSessionTier* SessionRowOf(const StadiumConfiguration& configuration) {
    if (!configuration.UseSessionTier || !StadiumManager::IsAwake()) return nullptr;
    return StadiumManager::Instance()->SessionTierRow();
}

}  // namespace

std::optional<StadiumCurrencyAmount> StadiumManager::GetStadiumFee(const StadiumDefinition* stadium) {
    const StadiumConfiguration* configuration = ConfigurationOf(stadium);
    if (!configuration) return std::nullopt;
    const StadiumConfigurationSessionTier* row = SessionRowOf(*configuration);
    // The fallback works per field: a row that lacks a fee leaves the arena's own fee in force,
    // even if the same row supplies the prize.
    return row && row->EntryFee ? row->EntryFee : configuration->EntryFee;
}

std::optional<StadiumCurrencyAmount> StadiumManager::GetStadiumPrize(const StadiumDefinition* stadium) {
    const StadiumConfiguration* configuration = ConfigurationOf(stadium);
    if (!configuration) return std::nullopt;
    const StadiumConfigurationSessionTier* row = SessionRowOf(*configuration);
    return row && row->Prize ? row->Prize : configuration->Prize;
}

int32_t StadiumManager::GetStadiumLeaderPoints(const StadiumDefinition* stadium) {
    const StadiumConfiguration* configuration = ConfigurationOf(stadium);
    if (!configuration) return 0;
    // Unlike fee and prize, there is no fallback to the arena's own points once it pays by session
    // tier, hence the flag is tested here as well as in SessionRowOf.
    if (!configuration->UseSessionTier) return configuration->Leaderpoints;
    const StadiumConfigurationSessionTier* row = SessionRowOf(*configuration);
    return row ? row->Leaderpoints : 0;
}

int32_t StadiumManager::GetStadiumRake(const StadiumDefinition* stadium) {
    const StadiumConfiguration* configuration = ConfigurationOf(stadium);
    if (!configuration) return 0;
    if (!configuration->UseSessionTier) return configuration->RakePercentage;
    const StadiumConfigurationSessionTier* row = SessionRowOf(*configuration);
    return row ? row->RakePercentage : 0;
}

namespace {

// Without an awake account the league is 0, which selects the first progression row.
int32_t PlayersLeague() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account ? account->userProfile.league() : 0;
}

// The arena's row for the league, when it pays by league, is offered and has that row.
const StadiumConfigurationLeagueProgression* ProgressionRow(const StadiumDefinition& stadium,
                                                            int32_t league) {
    const StadiumConfiguration* configuration = ConfigurationOf(&stadium);
    if (!configuration || !(configuration->IsLeagueStadium || configuration->IsPinnacle)) return nullptr;
    if (!stadium.IsEligible()) return nullptr;
    const auto& rows = configuration->LeagueProgression;
    // The league is used directly as the row index, with no shift as for session tiers: league 2
    // reads the third row and needs at least three.
    if (league < 0 || league >= static_cast<int32_t>(rows.size())) return nullptr;
    return &rows[static_cast<size_t>(league)];
}

}  // namespace

void StadiumManager::ApplyProgression(StadiumDefinition& stadium) {
    // Read once, so the row and the league name written below belong to the same league.
    const int32_t league = PlayersLeague();
    const StadiumConfigurationLeagueProgression* row = ProgressionRow(stadium, league);
    if (!row) return;
    StadiumConfiguration& configuration = *stadium.stadiumConfiguration;
    if (const LeagueManager* leagues = LeagueManager::Instance())
        if (const auto leagueConfiguration = leagues->GetLeagueConfiguration(league))
            configuration.Name =
                engine::Format(GameEngineLocalization::Translate(
                                   configuration.IsLeagueStadium ? "{0} LEAGUE ARENA" : "{0} PINNACLE ARENA"),
                               GameEngineLocalization::Translate(leagueConfiguration->Name));
    // The row replaces these values outright: a row without a fee or prize clears the arena's own.
    // LeagueProgression itself is untouched, so applying again is harmless and a change of league
    // picks up its new row.
    configuration.EntryFee = row->EntryFee;
    configuration.Prize = row->Prize;
    configuration.Leaderpoints = row->Leaderpoints;
    configuration.Stadium = row->Stadium;
}

std::optional<StadiumCurrencyAmount> StadiumManager::GetPrizeForLeagueProgression(
    const StadiumDefinition& stadium, int32_t league) {
    const StadiumConfigurationLeagueProgression* row = ProgressionRow(stadium, league);
    return row ? row->Prize : std::nullopt;
}

int32_t StadiumManager::GetLeaderpointsForLeagueProgression(const StadiumDefinition& stadium,
                                                            int32_t league) {
    const StadiumConfigurationLeagueProgression* row = ProgressionRow(stadium, league);
    return row ? row->Leaderpoints : 0;
}

std::string StadiumManager::GetStadiumAssetPackName(const StadiumDefinition& stadium) {
    // Reads the league row directly, so the name is right whether or not ApplyProgression has run.
    // Without a row, the record's scene comes before the definition's.
    const StadiumConfigurationLeagueProgression* row = ProgressionRow(stadium, PlayersLeague());
    const std::string scene = row                            ? row->Stadium
                              : stadium.stadiumConfiguration ? stadium.stadiumConfiguration->Stadium
                                                             : stadium.sceneName;
    // Searching backwards from position 0 can match only at the start, making this a prefix test:
    // "Harbor" becomes "StadiumHarbor", while "StadiumHarbor" stays as it is.
    return scene.rfind("Stadium", 0) == 0 ? scene : "Stadium" + scene;
}

// Fees are never compared with each other; the last match in list order wins. With 500 coins,
// unlocked arenas costing 100, 400 and 1000 give the second, or the third with `getMostExpensive`.
std::shared_ptr<StadiumDefinition> StadiumManager::GetPreferredSelectedStadium(bool getMostExpensive) {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    const int32_t coins = account ? account->GetVirtualCurrencyBalance(StadiumConfiguration::kCoins) : 0;
    std::shared_ptr<StadiumDefinition> candidate;
    for (const auto& stadium : stadiums) {
        if (!stadium || !stadium->IsEligible()) continue;
        // Must run before the fee is read, or a league arena would be judged by its unadjusted
        // fee. It changes the shared definition, so the league values remain after the search.
        ApplyProgression(*stadium);
        const bool strongEnough = !stadium->IsLocked();
        // The arena's own fee against the coins, whatever its currency: what the choice screen offers first.
        const auto& fee =
            stadium->stadiumConfiguration ? stadium->stadiumConfiguration->EntryFee : std::nullopt;
        const bool affordable = !fee || fee->Amount <= coins;
        if ((affordable && strongEnough) || (getMostExpensive && strongEnough) || stadium->isNew)
            candidate = stadium;
    }
    if (candidate) return candidate;
    // The fallback ignores eligibility and lock, so callers can receive an arena that is not
    // playable, or null when the list is empty.
    return stadiums.empty() ? nullptr : stadiums.front();
}

}  // namespace courtrover
