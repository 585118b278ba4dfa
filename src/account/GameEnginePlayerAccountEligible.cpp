/*
 * Decides whether a feature is on for the local player and this build by combining independent
 * checks, each of which passes when its rule is unset. The checks read the account's profile and
 * build values only if the account is awake. Without one, rank limits pass, while version limits
 * and non-empty user lists fail.
 */
#include "account/GameEnginePlayerAccountEligible.h"

#include <algorithm>

#include "account/PlayerAccount.h"
#include "engine/core/Log.h"
#include "engine/data/EnumNames.h"
#include "framework/GameEngineMisc.h"

namespace courtrover {

namespace {

// The local profile, without making an account for the question.
const PlayerAccountProfile* LocalProfile() {
    return PlayerAccount::IsAwake() ? &PlayerAccount::Instance()->userProfile : nullptr;
}

// An absent list contains nothing; entries must match exactly.
bool Lists(const std::optional<std::vector<std::string>>& list, const std::string& value) {
    return list && std::find(list->begin(), list->end(), value) != list->end();
}

// Nothing without an account, or when the versions cannot be compared (logged: the version is the title
// data's).
std::optional<int> GameVersionAgainst(const std::string& version) {
    // Asked before Instance() so that a mere check does not bring an account into being.
    if (!PlayerAccount::IsAwake()) return std::nullopt;
    const std::string& gameVersion = PlayerAccount::Instance()->buildValues.gameVersion;
    const auto order = GameEngineMisc::CompareVersions(gameVersion, version);
    if (!order)
        engine::Log::Warning(
            "GameEnginePlayerAccountEligible: cannot compare the game version with a version of the title "
            "data");
    return order;
}

}  // namespace

bool GameEnginePlayerAccountEligible::IsEligibleDisabled() const {
    return !Disabled;
}

// Passes while there is no profile, so a rank limit blocks only a player whose rank is known.
bool GameEnginePlayerAccountEligible::IsEligibleMinRank() const {
    const PlayerAccountProfile* profile = LocalProfile();
    return !profile || profile->rank() >= MinRank;
}

bool GameEnginePlayerAccountEligible::IsEligibleMaxRank() const {
    const PlayerAccountProfile* profile = LocalProfile();
    // The limit is inclusive: with MaxRank 10, rank 10 passes and rank 11 does not.
    return MaxRank == 0 || !profile || profile->rank() <= MaxRank;
}

bool GameEnginePlayerAccountEligible::GameVersionAtLeast(const std::string& version) {
    if (version.empty()) return true;
    const auto order = GameVersionAgainst(version);
    // The order is the game version's relative to the limit: game 1.3.0 against 1.2.0 is positive,
    // so this passes and GameVersionAtMost fails. No order at all fails both.
    return order && *order >= 0;
}

bool GameEnginePlayerAccountEligible::GameVersionAtMost(const std::string& version) {
    if (version.empty()) return true;
    const auto order = GameVersionAgainst(version);
    return order && *order <= 0;
}

bool GameEnginePlayerAccountEligible::IsEligibleMinVersion() const {
    return GameVersionAtLeast(MinVersion);
}

bool GameEnginePlayerAccountEligible::IsEligibleMaxVersion() const {
    return GameVersionAtMost(MaxVersion);
}

bool GameEnginePlayerAccountEligible::IsEligibleExcludeBuilds() const {
    if (!ExcludeBuilds) return true;
    // Without an account the build counts as Development, so a list naming that type excludes it.
    const auto buildType = PlayerAccount::IsAwake() ? PlayerAccount::Instance()->buildValues.buildType
                                                    : GameEngineBuildSettings::BuildType::Development;
    return !Lists(ExcludeBuilds, std::string(engine::EnumToName(buildType).value_or("")));
}

bool GameEnginePlayerAccountEligible::IsEligibleTestUsers() const {
    if (!TestUsers || TestUsers->empty()) return true;
    const PlayerAccountProfile* profile = LocalProfile();
    // An unknown player cannot be on the list and is refused.
    return profile && Lists(TestUsers, profile->userPlayerAccountID);
}

bool GameEnginePlayerAccountEligible::IsEligibleDisabledUsers() const {
    if (!DisableUsers || DisableUsers->empty()) return true;
    const PlayerAccountProfile* profile = LocalProfile();
    // A non-empty list also refuses an unknown player, since nobody can tell whether that player
    // is listed.
    return profile && !Lists(DisableUsers, profile->userPlayerAccountID);
}

// The checks are virtual, so a derived record can replace one rule, as
// GameEnginePlayerAccountEligibleAnyRank does for the minimum rank, and keep the rest.
bool GameEnginePlayerAccountEligible::IsEligible() const {
    return IsEligibleDisabled() && IsEligibleMinRank() && IsEligibleMaxRank() && IsEligibleMinVersion() &&
           IsEligibleMaxVersion() && IsEligibleExcludeBuilds() && IsEligibleTestUsers() &&
           IsEligibleDisabledUsers();
}

}  // namespace courtrover
