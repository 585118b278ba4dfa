/*
 * Decides which season the player is in and which pass perks count, and derives the app icon,
 * frame colour, perk lines and notifications from that. Title data fills the list of seasons; the
 * player's read-only data gives the joined season, which UpdateSeason ties to one entry of that
 * list by a raw pointer. Because the pointer leads into the list, new title data must be followed
 * by a fresh UpdateSeason, as OnTitleDataReceived does. The season queries rest on
 * IsSeasonAvailable, directly or through one another, and take the time from UtcNow.
 */
#include "competition/SeasonsManager.h"

#include <algorithm>
#include <limits>

#include "account/PlayerAccount.h"
#include "account/TitleDataRecord.h"
#include "competition/SeasonPassPerk.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/JsonMapping.h"
#include "engine/text/Format.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameProfile.h"
#include "sdk/icons/AlternateIconService.h"

namespace courtrover {

namespace {

engine::DateTime Now() {
    return SeasonsManager::UtcNow();
}

// With no account awake the build counts as non-production, so debug dates are accepted then.
bool IsProductionBuild() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account && account->buildValues.buildType == GameEngineBuildSettings::BuildType::Production;
}

}  // namespace

// Uses the account's clock once there is an account and the engine's until then, so dates can be
// compared before the account is awake.
engine::DateTime SeasonsManager::UtcNow() {
    return PlayerAccount::IsAwake() ? PlayerAccount::Instance()->UtcNow() : engine::Time::UtcNow();
}

void SeasonsManager::Awake() {
    PlayerAccount::onResetPlayerAccount.Subscribe(*this, [this] { Reset(); });
}

std::vector<SeasonConfiguration>* SeasonsManager::Seasons() {
    return seasonsConfiguration ? &seasonsConfiguration->Seasons : nullptr;
}

const std::vector<SeasonConfiguration>* SeasonsManager::Seasons() const {
    return seasonsConfiguration ? &seasonsConfiguration->Seasons : nullptr;
}

void SeasonsManager::OnTitleDataReceived() {
    // Replaces the whole list, so SeasonConfiguration pointers handed out earlier must not be used
    // after this. If no record comes back, there is no list and IsSeasonAvailable turns false.
    seasonsConfiguration = ReadTitleDataRecord<SeasonsConfiguration>(&PlayerAccountTitleData::Seasons);
    if (!seasonsConfiguration) return;
    const bool production = IsProductionBuild();
    for (SeasonConfiguration& season : seasonsConfiguration->Seasons) {
        // Saved first, because the debug block below may overwrite the three dates.
        season.StartDateOriginal = season.StartDate;
        season.ExpireDateOriginal = season.ExpireDate;
        season.EndDateOriginal = season.EndDate;
        if (!production && season.Debug) {
            season.debug = true;
            season.StartDate = season.Debug->StartDate;
            season.EndDate = season.Debug->EndDate;
            season.ExpireDate = season.Debug->ExpireDate;
        }
        // The look-ups pass over ineligible seasons as well, so these can stay unprepared.
        if (!season.IsEligible()) continue;
        season.PrepareSeason();
        if (!production) season.debugDisabled.emplace("Season_" + season.ID, false);
    }
    // The joined season pointed into the title data it replaced.
    if (joinedSeason) UpdateSeason(Season(*joinedSeason));
}

void SeasonsManager::OnUserDataReceived(const std::optional<UserDataTexts>&,
                                        const std::optional<UserDataTexts>& userReadOnlyData) {
    // Data without a "Season" entry does not end the joined season: the record held so far simply
    // stays.
    if (!userReadOnlyData || SeasonsDisabled) return;
    const auto found = userReadOnlyData->find("Season");
    if (found == userReadOnlyData->end()) return;
    engine::MappingProblems problems;
    const auto season = engine::FromJsonText<Season>(found->second, &problems);
    if (!season || !problems.empty()) {
        engine::Log::Warning("SeasonsManager: read-only \"Season\" cannot be read, kept as it was");
        return;
    }
    UpdateSeason(*season);
}

// The argument must not refer to joinedSeason itself, which is cleared before the argument is
// read; OnTitleDataReceived passes a copy for that reason. A record whose season is not found, for
// instance because the title data has not come yet, leaves the player with no joined season.
void SeasonsManager::UpdateSeason(const Season& season) {
    joinedSeason.reset();
    SeasonConfiguration* configuration = GetSeasonWithID(season.SeasonID);
    if (!configuration) return;
    if (configuration == GetActiveSeason()) {
        joinedSeason = season;
        joinedSeason->seasonConfiguration = configuration;
        configuration->ClearJoining();
    } else if (!IsProductionBuild() && season.Debug && season.Debug->ExpireDate > Now()) {
        // The record's own season is not the active one, but its debug dates have not expired. The
        // record is then attached to the upcoming season, which takes over those dates.
        if (SeasonConfiguration* upcoming = GetUpcomingSeason()) {
            joinedSeason = season;
            joinedSeason->seasonConfiguration = upcoming;
            upcoming->StartDate = season.Debug->StartDate;
            upcoming->EndDate = season.Debug->EndDate;
            upcoming->ExpireDate = season.Debug->ExpireDate;
            upcoming->ClearJoining();
        }
    }
    // Also reached when neither branch took the record, so that an alternate icon left from an
    // earlier pass goes back to the default.
    ApplySeasonIcon(false);
}

void SeasonsManager::Reset() {
    joinedSeason.reset();
}

// True also proves that Seasons() is not null, which the callers rely on when they dereference it.
bool SeasonsManager::IsSeasonAvailable() const {
    const auto* seasons = Seasons();
    return !SeasonsDisabled && seasons &&
           std::any_of(seasons->begin(), seasons->end(),
                       [](const SeasonConfiguration& s) { return s.IsEligible(); });
}

const SeasonConfiguration* SeasonsManager::GetSeasonWithID(const std::string& seasonID) const {
    if (!IsSeasonAvailable()) return nullptr;
    for (const SeasonConfiguration& season : *Seasons())
        if (season.ID == seasonID && season.IsEligible()) return &season;
    return nullptr;
}

SeasonConfiguration* SeasonsManager::GetSeasonWithID(const std::string& seasonID) {
    // This object is not const, so the const added for the shared look-up may be cast away.
    return const_cast<SeasonConfiguration*>(std::as_const(*this).GetSeasonWithID(seasonID));
}

// The window runs to ExpireDate, not EndDate, so it takes in the time for collecting rewards. A
// season that starts on day 0, ends on day 30 and expires on day 33 is still active on day 31.
// Both bounds are exclusive, and if seasons overlap the first in the list wins.
const SeasonConfiguration* SeasonsManager::GetActiveSeason() const {
    if (!IsSeasonAvailable()) return nullptr;
    const engine::DateTime now = Now();
    for (const SeasonConfiguration& season : *Seasons())
        if (season.IsEligible() && season.StartDate < now && now < season.ExpireDate) return &season;
    return nullptr;
}

SeasonConfiguration* SeasonsManager::GetActiveSeason() {
    return const_cast<SeasonConfiguration*>(std::as_const(*this).GetActiveSeason());
}

// A season that is already running counts too, until its EndDate. Its distance to the start is
// negative and so beats a future one: started 10 days ago gives -10, which is less than 20 for a
// season 20 days away. On a tie the earlier entry stays.
const SeasonConfiguration* SeasonsManager::FindUpcomingSeason() const {
    if (!IsSeasonAvailable()) return nullptr;
    const engine::DateTime now = Now();
    const SeasonConfiguration* upcoming = nullptr;
    for (const SeasonConfiguration& season : *Seasons()) {
        if (!season.IsEligible() || season.EndDate <= now) continue;
        if (!upcoming || season.StartDate - now < upcoming->StartDate - now) upcoming = &season;
    }
    return upcoming;
}

// Unlike FindUpcomingSeason this changes state: expired debug seasons are reset first, so that the
// search sees them as Reset leaves them. Const callers use FindUpcomingSeason directly.
SeasonConfiguration* SeasonsManager::GetUpcomingSeason() {
    if (!IsSeasonAvailable()) return nullptr;
    const engine::DateTime now = Now();
    for (SeasonConfiguration& season : *Seasons())
        if (season.IsEligible() && season.debug && season.ExpireDate <= now) season.Reset();
    return const_cast<SeasonConfiguration*>(FindUpcomingSeason());
}

// Checks no dates: the season may have ended or expired, so callers add the test they need.
SeasonConfiguration* SeasonsManager::GetPlayingSeason() const {
    return IsSeasonAvailable() && joinedSeason ? joinedSeason->seasonConfiguration : nullptr;
}

bool SeasonsManager::IsSeasonActive(const std::string& seasonID) const {
    const SeasonConfiguration* playing = GetPlayingSeason();
    return playing && playing->ID == seasonID && !playing->hasExpired();
}

// Stricter than IsSeasonActive: between the season's end and its expiry that one is still true and
// this one false. The second GetPlayingSeason cannot be null, since IsSeasonActive has just found
// it.
bool SeasonsManager::IsSeasonRunning(const std::string& seasonID) const {
    return IsSeasonActive(seasonID) && !GetPlayingSeason()->hasEnded();
}

std::optional<CardPack> SeasonsManager::GetFirstCardPack() const {
    if (!IsSeasonAvailable() || !HasCardPacks()) return std::nullopt;
    return joinedSeason->CardPacks->front();
}

// Perks stop at the season's end, not at its expiry. A non-null result guarantees that SeasonPerks
// is set and not empty, so IsPerkActive and GetPerkValue dereference it unchecked.
const SeasonConfiguration* SeasonsManager::ActivePremiumSeasonWithPerks() const {
    const SeasonConfiguration* playing = GetPlayingSeason();
    if (!playing || !joinedSeason->IsPremium || !playing->SeasonPerks || playing->SeasonPerks->empty() ||
        playing->hasEnded())
        return nullptr;
    return playing;
}

bool SeasonsManager::IsPerkActive(const std::string& perk) const {
    const SeasonConfiguration* season = ActivePremiumSeasonWithPerks();
    return season && std::any_of(season->SeasonPerks->begin(), season->SeasonPerks->end(),
                                 [&](const SeasonPerk& entry) { return entry.Name == perk; });
}

// The default stands in for a perk that is not in force or not listed. A listed perk with Value 0
// gives 0, and of two entries with one name the first counts.
int32_t SeasonsManager::GetPerkValue(const std::string& perk, int32_t defaultValue) const {
    const SeasonConfiguration* season = ActivePremiumSeasonWithPerks();
    if (!season) return defaultValue;
    const auto& perks = *season->SeasonPerks;
    const auto found =
        std::find_if(perks.begin(), perks.end(), [&](const SeasonPerk& entry) { return entry.Name == perk; });
    return found == perks.end() ? defaultValue : found->Value;
}

std::function<void(const std::string&, std::function<void()>, std::function<void()>)>
    SeasonsManager::askPremiumIcon;

// An empty "wanted" means the default icon. With applyPremium false this can only take an
// alternate icon away, never put the premium one in place.
void SeasonsManager::ApplySeasonIcon(bool applyPremium) {
    if (!alternateIcons || !alternateIcons->SupportsAlternateIcons()) return;
    std::optional<std::string> wanted;
    if (const SeasonConfiguration* season = ActivePremiumSeasonWithPerks();
        season && IsPerkActive(Perks::PremiumIcon) && !season->PremiumIcon.empty()) {
        // The premium icon is put in place only through its offer; other updates keep what is there.
        if (!applyPremium) return;
        wanted = season->PremiumIcon;
    }
    const std::optional<std::string> current = alternateIcons->AlternateIconName();
    // Sets the icon only if it differs from the current one, so repeated season updates cause no
    // needless change.
    if (wanted ? wanted != current : current.has_value()) alternateIcons->SetAlternateIconName(wanted);
}

void SeasonsManager::SwitchToPremiumIcon(const std::string& premiumIcon, Menu*,
                                         std::function<void()> onDone) {
    if (!alternateIcons || !alternateIcons->SupportsAlternateIcons()) {
        if (onDone) onDone();
        return;
    }
    // Looks the manager up when it runs instead of capturing it, because the offer may answer
    // after the manager is gone.
    auto apply = [] {
        if (SeasonsManager* seasons = SeasonsManager::InstanceIfAwake()) seasons->ApplySeasonIcon(true);
    };
    if (!askPremiumIcon) {
        apply();
        if (onDone) onDone();
        return;
    }
    // The wrapper gives the offer a callback it can call even if the caller passed no onDone.
    askPremiumIcon(premiumIcon, std::move(apply), [onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}

namespace {

constexpr const char* kCheckLine = "<space=20><sprite=\"Currency\" name=\"Checkmark\">\n";
constexpr const char* kHighlight = "<color=#F8DE04>";
// Ends a highlight by switching to white, not with a closing tag.
constexpr const char* kPlain = "<color=#FFFFFF>";

std::string T(const char* text) {
    return GameEngineLocalization::Translate(text);
}

// The line of one perk; empty for a perk the pass does not describe.
std::string PerkLine(const SeasonPerk& perk) {
    const std::string value = std::to_string(perk.Value);
    if (perk.Name == SeasonsManager::Perks::GoldenFrame) return T("GOLDEN PLAYER PROFILE") + kCheckLine;
    if (perk.Name == SeasonsManager::Perks::CardpackBonus)
        return kHighlight + value + "%" + kPlain + " " + T("EXTRA CARDS IN ALL PACKS") + kCheckLine;
    if (perk.Name == SeasonsManager::Perks::VictoryPackUnlockSpeedUp)
        return T("VICTORY PACK OPEN TIME SPEED-UP") + " " + kHighlight + PerkFactorText(perk.Value) + "X" +
               kPlain + kCheckLine;
    // The percent sign belongs to the translated text here, so only the number is highlighted.
    if (perk.Name == SeasonsManager::Perks::HoopPacksPercentage)
        return kHighlight + value + kPlain + T("% POINTS TO CLAIM THE POINT MISSIONS") + kCheckLine;
    return {};
}

}  // namespace

// Needs no premium pass, so the lines can also advertise one that is not bought yet. Perks without
// a line are skipped.
std::vector<std::string> SeasonsManager::GetPerksDescription(bool upcoming) const {
    if (!IsSeasonAvailable()) return {};
    const SeasonConfiguration* season = upcoming ? FindUpcomingSeason() : GetPlayingSeason();
    if (!season || !season->SeasonPerks || season->SeasonPerks->empty()) return {};
    std::vector<std::string> lines;
    for (const SeasonPerk& perk : *season->SeasonPerks)
        if (std::string line = PerkLine(perk); !line.empty()) lines.push_back(std::move(line));
    // These two lines belong to no SeasonPerk entry; they follow whenever the season lists at
    // least one perk.
    lines.push_back(T("BONUS RANK") + kCheckLine);
    lines.push_back(T("GET ALL UNLOCKED REWARDS IMMEDIATELY") + kCheckLine);
    return lines;
}

// White is the fallback while no profile is awake; with a profile but no manager the default frame
// colour applies.
engine::Color SeasonsManager::OwnProfileFrameColor() {
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    if (!profile) return engine::Color::White();
    const SeasonsManager* seasons = InstanceIfAwake();
    return seasons && seasons->IsPerkActive(Perks::GoldenFrame) ? profile->colorProfileFrameGolden
                                                                : profile->colorProfileFrameDefault;
}

std::vector<SeasonNotification> SeasonsManager::GetLocalPushNotifications() const {
    std::vector<SeasonNotification> due;
    if (!IsSeasonAvailable()) return due;
    const std::string app = GameEngine::buildConfiguration().appName;
    // Fills the placeholders after translation, so a language may reorder them: {0} is the app
    // name, {1} the season's name, {2} the days.
    const auto text = [&app](const char* key, const SeasonConfiguration& season, int32_t days = 0) {
        return engine::Format(GameEngineLocalization::Translate(key), app, season.Name, days);
    };
    if (const SeasonConfiguration* upcoming = FindUpcomingSeason()) {
        due.push_back({upcoming->StartDate.AddDays(-1), 0,
                       text("An all new Season of {0} with tons of rewards! Opening tomorrow!", *upcoming)});
        due.push_back({upcoming->StartDate, 0,
                       text("{0} {1} is now open! Play now and win exclusive rewards!", *upcoming)});
    }
    const SeasonConfiguration* active = GetActiveSeason();
    if (!active) return due;
    // The cast drops the fraction. A season of 30 days gives 15: the notice is due on day 15 and
    // says 15 days. One shorter than two days gives 0 and gets no half-way notice.
    const int32_t halfWay = static_cast<int32_t>((active->EndDate - active->StartDate).TotalDays() / 2);
    if (halfWay >= 1)
        due.push_back({active->StartDate.AddDays(halfWay), 0,
                       text("{0} {1} ends in {2} days! Rank up and collect the rewards!", *active, halfWay)});
    due.push_back({active->EndDate.AddDays(-1), 0,
                   text("{0} {1} ends today! Last chance to win all the rewards!", *active)});
    // Reached only while a season is active, because of the return above. This entry carries no
    // date.
    if (joinedSeason && joinedSeason->GetClaimableRewards(false) > 0)
        due.push_back({std::nullopt, 300,
                       GameEngineLocalization::Translate(
                           "You have pending Season Pass rewards! Enter now and collect them!")});
    return due;
}

}  // namespace courtrover
