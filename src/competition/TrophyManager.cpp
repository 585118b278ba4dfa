/*
 * Merges the trophies offered by the title data with the player's own records and answers what is
 * shown, owned, new or still locked. OnTitleDataReceived builds the cabinet and UpdateTrophies
 * then lays the records into it, so the settings must arrive first: a record without an entry is
 * dropped. The queries work on that one list and ask IsEligible again on each call, so their
 * answers can change with the account, the title data and the player's tournaments. Entries are
 * handed out as pointers into the list, which hold until the next title data replaces it.
 */
#include "competition/TrophyManager.h"

#include <algorithm>

#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "account/ServerFunctions.h"
#include "account/TitleDataRecord.h"
#include "competition/PlayerAccountTitleDataTournamentsConfiguration.h"
#include "competition/TournamentRules.h"
#include "competition/TournamentsManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/text/DateTime.h"
#include "framework/GameProfile.h"

namespace courtrover {

namespace {

// Without an account the build type is unknown and counts as not production, so the profile's flag
// alone decides.
bool DebugTrophiesOn() {
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    const bool production =
        account && account->buildValues.buildType == GameEngineBuildSettings::BuildType::Production;
    return profile && profile->debugTrophies && !production;
}

bool ShowFutureTrophies() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account && account->titleData && account->titleData->GameSettings_ &&
           account->titleData->GameSettings_->ShowFutureTrophies;
}

std::optional<PlayerAccountTitleDataTournamentsConfiguration> TitleDataTournaments() {
    return ReadTitleDataRecord<PlayerAccountTitleDataTournamentsConfiguration>(
        &PlayerAccountTitleData::Tournaments);
}

// The tournaments the player holds that name the trophy.
std::vector<const Tournament*> OwnTournamentsWith(const std::string& trophyID) {
    // The pointers lead into the manager's own list, so use them at once and don't store them.
    std::vector<const Tournament*> found;
    const TournamentsManager* manager = TournamentsManager::InstanceIfAwake();
    const std::vector<Tournament>* list = manager ? manager->GetTournaments() : nullptr;
    if (!list) return found;
    for (const Tournament& tournament : *list)
        if (TournamentRules::GetTrophy(tournament) == trophyID) found.push_back(&tournament);
    return found;
}

}  // namespace

std::string TrophyEntry::GetDisplayName() const {
    return trophySetting && !trophySetting->DisplayName.empty() ? trophySetting->DisplayName : TrophyID;
}

// An account reset clears the player's records only; the entries and their settings stay.
void TrophyManager::Awake() {
    PlayerAccount::onResetPlayerAccount.Subscribe(*this, [this] { Reset(); });
}

void TrophyManager::OnTitleDataReceived() {
    trophySettings = ReadTitleDataRecord<TrophySettings>(&PlayerAccountTitleData::Trophies);
    // Built aside because the old list is still searched below for the records to carry over. A
    // record whose id is missing from the new title data is lost with the old list.
    std::vector<TrophyEntry> entries;
    if (trophySettings)
        for (const TrophyConfiguration& setting : trophySettings->Trophies) {
            // Serves two searches: in the new list it finds a repeated id, where the first setting
            // wins, and in the old list the record to keep.
            const auto same = [&setting](const TrophyEntry& entry) { return entry.TrophyID == setting.ID; };
            if (std::ranges::any_of(entries, same)) continue;
            TrophyEntry entry{setting.ID, std::nullopt, setting};
            if (auto held = std::ranges::find_if(trophyConfigurations, same);
                held != trophyConfigurations.end())
                entry.trophy = held->trophy;
            entries.push_back(std::move(entry));
        }
    trophyConfigurations = std::move(entries);
}

void TrophyManager::UpdateTrophies(const TrophiesInstances& trophies) {
    // Cleared first so that a trophy missing from the new records doesn't keep its old one. If A
    // was held and only B arrives, A ends with none.
    for (TrophyEntry& entry : trophyConfigurations)
        entry.trophy.reset();
    for (const Trophy& trophy : trophies.Trophies) {
        const int32_t index = GetTrophyIndex(trophy.TrophyID);
        if (index < 0) continue;
        TrophyEntry& entry = trophyConfigurations[static_cast<size_t>(index)];
        // The record has to be in place before the test, because IsEligible accepts an entry for
        // an Amount above 0 alone. If an id comes twice, the later record replaces the earlier.
        entry.trophy = trophy;
        if (!IsEligible(entry)) entry.trophy.reset();
    }
}

bool TrophyManager::IsTrophyAvailable(const std::string& trophyID) const {
    for (const TrophyEntry& entry : trophyConfigurations)
        if (entry.TrophyID == trophyID) return IsEligible(entry);
    return false;
}

const TrophyEntry* TrophyManager::GetTrophyConfigurationWithID(const std::string& trophyID) const {
    for (const TrophyEntry& entry : trophyConfigurations)
        if (entry.TrophyID == trophyID && IsEligibleVersion(entry)) return &entry;
    return nullptr;
}

int32_t TrophyManager::GetTrophyIndex(const std::string& trophyID) const {
    const TrophyEntry* found = GetTrophyConfigurationWithID(trophyID);
    // Entries lie side by side in the vector, so the distance from its start is the index: the
    // third entry gives 2.
    return found ? static_cast<int32_t>(found - trophyConfigurations.data()) : -1;
}

bool TrophyManager::IsEligibleVersion(const TrophyEntry& entry) {
    return entry.trophySetting && entry.trophySetting->IsEligible();
}

// The version test comes first and also guarantees the setting read in the last line. A held
// trophy then passes without any tournament. One not held needs an eligible tournament definition
// naming it and, if seasonal, also a tournament in the player's own list.
bool TrophyManager::IsEligible(const TrophyEntry& entry) const {
    if (!IsEligibleVersion(entry)) return false;
    if (DebugTrophiesOn() || (entry.trophy && entry.trophy->Amount > 0)) return true;
    const auto tournaments = TitleDataTournaments();
    if (!tournaments) return false;
    const bool atStake = std::ranges::any_of(tournaments->Tournaments, [&entry](const auto& definition) {
        return definition.Trophy == entry.TrophyID && definition.IsEligible();
    });
    if (!atStake) return false;
    return !entry.trophySetting->IsSeasonal || !OwnTournamentsWith(entry.TrophyID).empty();
}

// With debug trophies on, every eligible entry counts as owned, so CountLockedTrophies gives 0.
bool TrophyManager::IsOwning(const TrophyEntry& entry) const {
    return IsEligible(entry) && (DebugTrophiesOn() || (entry.trophy && entry.trophy->Amount != 0));
}

int32_t TrophyManager::Amount(const TrophyEntry& entry) const {
    return entry.trophy && IsEligible(entry) ? entry.trophy->Amount : 0;
}

bool TrophyManager::IsNew(const TrophyEntry& entry) const {
    return entry.trophy && entry.trophy->IsNew && IsEligible(entry);
}

// Takes the test as a member pointer so that the public counts share one loop.
int32_t TrophyManager::Count(bool (TrophyManager::*test)(const TrophyEntry&) const) const {
    return static_cast<int32_t>(std::ranges::count_if(
        trophyConfigurations, [this, test](const TrophyEntry& entry) { return (this->*test)(entry); }));
}

int32_t TrophyManager::CountTrophies() const {
    return Count(&TrophyManager::IsEligible);
}

int32_t TrophyManager::CountLockedTrophies() const {
    // IsOwning includes IsEligible, so the collected are part of the total and the difference
    // can't be negative: 10 eligible and 4 owned leave 6 locked.
    return CountTrophies() - CountCollectedTrophies();
}

int32_t TrophyManager::CountCollectedTrophies() const {
    return Count(&TrophyManager::IsOwning);
}

int32_t TrophyManager::CountNewTrophies() const {
    return Count(&TrophyManager::IsNew);
}

std::vector<const TrophyEntry*> TrophyManager::GetPresentableTrophies() const {
    std::vector<const TrophyEntry*> shown;
    const bool all = DebugTrophiesOn() || ShowFutureTrophies();
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    for (const TrophyEntry& entry : trophyConfigurations) {
        bool show = all || (IsEligible(entry) && entry.trophy && entry.trophy->Amount > 0);
        const std::vector<const Tournament*> own = OwnTournamentsWith(entry.TrophyID);
        // A trophy in none of the player's tournaments has no start to wait for, so it is shown.
        if (!show && own.empty()) show = true;
        for (const Tournament* tournament : own) {
            if (show) break;
            const auto definition = TournamentsManager::GetDefinition(*tournament);
            const auto start = definition && definition->StartDate
                                   ? engine::DateTime::ParseIso8601(*definition->StartDate)
                                   : std::nullopt;
            // One begun tournament is enough: with starts yesterday and tomorrow the trophy shows,
            // with tomorrow alone it stays hidden. A missing or unreadable start counts as begun,
            // while a readable one without an account to give the time does not.
            show = !start || (account && account->serverTimeUTC() >= *start);
        }
        if (show) shown.push_back(&entry);
    }
    return shown;
}

void TrophyManager::MarkAllAsViewed() {
    bool cleared = false;
    for (TrophyEntry& entry : trophyConfigurations)
        if (IsNew(entry)) {
            // IsNew has already checked that the record exists, so it can be written through here.
            entry.trophy->IsNew = false;
            cleared = true;
        }
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!cleared || !account) return;
    // Sent without handlers: a failure leaves the marks cleared here until the back end sends them again.
    account->ExecuteTyped(ServerFunctions::ThrophiesMarkViewed, NoArguments{}, {}, {});
}

void TrophyManager::LoadTrophyAsync(const std::string& trophyID, const OnTrophyLoaded& onFinished) {
    // Leaves before a copy is made, since nobody would receive it.
    if (!onFinished) return;
    const TrophyEntry* entry = trophyID.empty() ? nullptr : GetTrophyConfigurationWithID(trophyID);
    const engine::Template* model = nullptr;
    if (entry) model = engine::Templates::Find("Trophies/" + trophyID);
    if (entry && !model) model = engine::Templates::Find("TrophyModel");
    engine::SceneObject* copy = model ? &engine::Instantiate(*model) : nullptr;
    if (copy) copy->SetActive(false);
    // The handler runs before this method returns, with null when there is no entry or no
    // template. The copy arrives inactive and no pointer to it is kept here.
    onFinished(copy, nullptr);
}

}  // namespace courtrover
