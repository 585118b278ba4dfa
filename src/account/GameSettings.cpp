/*
 * Answers the consent and account-deletion questions from the settings record and keeps the one
 * copy of that record for the run. The three consent queries first need the Consent block, then
 * hand their country lists to one shared matcher. SetLoaded replaces the stored record and Loaded
 * points straight into it, so a caller should fetch the pointer again rather than hold it across a
 * new SetLoaded.
 */
#include "account/GameSettings.h"

#include <algorithm>
#include <utility>

#include "engine/core/RunService.h"
#include "engine/text/CaseMapping.h"

namespace courtrover {

namespace {

// The title data's settings belong to the running engine, so every run starts without them.
struct LoadedGameSettings {
    std::optional<GameSettings> settings;
};

LoadedGameSettings& CurrentLoaded() {
    return engine::RunService<LoadedGameSettings>();
}

// Both sides of every comparison are upper-cased, the combined country and region code too, so that a
// look-up that answers in lower case still matches an entry such as "US_CA".
bool CountryListMatches(const GameSettingsTextList& list, const std::optional<std::string>& countryCode,
                        const std::optional<std::string>& regionCode, bool emptyListMatchesNothing) {
    // Without a country even an "ALL" entry does not match, so an unknown player falls under no
    // list.
    if (!countryCode || !list) return false;
    if (emptyListMatchesNothing && list->empty()) return false;
    const std::string country = engine::ToUpperInvariant(*countryCode);
    // Country "us" with region "ca" gives "US_CA". Without a region this stays empty and a "US_CA"
    // entry cannot match, while "US" still does.
    const std::optional<std::string> combined =
        regionCode ? std::optional(engine::ToUpperInvariant(*countryCode + "_" + *regionCode)) : std::nullopt;
    return std::any_of(list->begin(), list->end(), [&](const std::string& entry) {
        const std::string upper = engine::ToUpperInvariant(entry);
        return upper == "ALL" || upper == country || (combined && upper == *combined);
    });
}

}  // namespace

// The comparison is exact, unlike that of the country lists: "iOS" does not match an entry "ios".
// An absent list disables no platform.
bool GameSettingsAccountDeletion::IsDisabledForPlatform(const std::string& platform) const {
    return DisabledPlatforms && std::find(DisabledPlatforms->begin(), DisabledPlatforms->end(), platform) !=
                                    DisabledPlatforms->end();
}

bool GameSettings::ShowAndEnforcePolicyForCountry(const std::optional<std::string>& countryCode,
                                                  const std::optional<std::string>& regionCode) const {
    return Consent &&
           CountryListMatches(Consent->ShowAndEnforcePolicyCountries, countryCode, regionCode, false);
}

bool GameSettings::RequireTargettedAdsConsentForCountry(const std::optional<std::string>& countryCode,
                                                        const std::optional<std::string>& regionCode) const {
    return Consent &&
           CountryListMatches(Consent->RequireTargettedAdsConsentCountries, countryCode, regionCode, true);
}

// Either list is enough, so a country that requires consent also gets the toggle, and the revoke
// list adds countries to it.
bool GameSettings::RequireConsentToggleOption(const std::optional<std::string>& countryCode,
                                              const std::optional<std::string>& regionCode) const {
    return Consent &&
           (CountryListMatches(Consent->RequireTargettedAdsConsentCountries, countryCode, regionCode, true) ||
            CountryListMatches(Consent->RequireTargettedAdsRevokeCountries, countryCode, regionCode, true));
}

const GameSettings* GameSettings::Loaded() {
    const auto& loaded = CurrentLoaded().settings;
    return loaded ? &*loaded : nullptr;
}

// Replaces the whole record without merging; passing nullopt makes Loaded answer nullptr again.
void GameSettings::SetLoaded(std::optional<GameSettings> settings) {
    CurrentLoaded().settings = std::move(settings);
}

}  // namespace courtrover
