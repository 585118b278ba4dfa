/*
 * Holds the title data's client settings as plain records, with the value each field has before
 * anything is read into it. The top record nests the smaller ones as optionals, so a reader must
 * test a block before using it. Most fields are read directly, but the league size and the
 * experiment wait go through Effective getters that replace unset values. The country questions
 * are answered by methods that cope with an absent Consent block themselves. Readers reach the
 * current record through Loaded, which is null until SetLoaded has stored one.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

using GameSettingsTextList = std::optional<std::vector<std::string>>;

// The connectivity ping.
struct GameSettingsPingMonitor {
    // The ping starts off, and the delay and timeout below start at 0, so switching it on does not
    // by itself supply usable intervals.
    bool Enabled = false;
    float DelayBetweenPings = 0.0f;
    float Timeout = 0.0f;
    std::string Host;
};
// The fields are named a second time here; a field added to the struct must be added to this list
// too. The same holds for the other records below.
ENGINE_RECORD(GameSettingsPingMonitor, Enabled, DelayBetweenPings, Timeout, Host);

// Country lists of the privacy and ads consent rules: "ALL", a country code, or country "_" region.
struct GameSettingsConsent {
    // Read by ShowAndEnforcePolicyForCountry alone; the two ads lists have no influence on the
    // policy.
    GameSettingsTextList ShowAndEnforcePolicyCountries;
    // Feeds two queries: whether consent is required and whether the consent toggle is offered.
    // Adding a country here changes both answers.
    GameSettingsTextList RequireTargettedAdsConsentCountries;
    // Only widens the toggle: a country listed here and not above gets the toggle option without
    // consent being required.
    GameSettingsTextList RequireTargettedAdsRevokeCountries;
};
ENGINE_RECORD(GameSettingsConsent, ShowAndEnforcePolicyCountries, RequireTargettedAdsConsentCountries,
              RequireTargettedAdsRevokeCountries);

struct GameSettingsAccountDeletion {
    // Platform names in lower case for which the delete-account button is hidden.
    GameSettingsTextList DisabledPlatforms;
    // Both addresses start as empty text rather than as an absent optional, so test them with
    // empty().
    std::string SupportURL;
    std::string DeleteURL;
    int32_t GraceDays = 0;
    // Two separate switches; nothing in this record ties one to the other, so setting one leaves
    // the other as it was.
    bool UseCoordinatedDeletion = false;
    bool IsCoordinatedDeletionEnabled = false;

    // The caller must pass the name in lower case, because neither side is converted before the
    // comparison.
    bool IsDisabledForPlatform(const std::string& platform) const;
};
ENGINE_RECORD(GameSettingsAccountDeletion, DisabledPlatforms, SupportURL, DeleteURL, GraceDays,
              UseCoordinatedDeletion, IsCoordinatedDeletionEnabled);

// Retries and waits of the match screens.
struct GameSettingsMatch {
    bool SortByEntryFee = false;
    // Starts at 0, as do the delays of this record, so a default-made record asks for no retries
    // and no waiting.
    int32_t RetriesOnError = 0;
    float RetryDelay = 0.0f;
    // An error whose message contains any of these is not repeated.
    GameSettingsTextList RetryOmits;
    float DelayShowWait = 0.0f;
    float DelayTimeOut = 0.0f;
    float DelayForceLeaveMenu = 0.0f;
};
ENGINE_RECORD(GameSettingsMatch, SortByEntryFee, RetriesOnError, RetryDelay, RetryOmits, DelayShowWait,
              DelayTimeOut, DelayForceLeaveMenu);

// Which memory releases run at which condition, by condition name.
struct GameSettingsMemoryConfiguration {
    // The three lists are independent: one condition name may stand in several of them, and an
    // absent list names no condition for its release.
    GameSettingsTextList GC;
    GameSettingsTextList UnloadAssets;
    GameSettingsTextList FreeAddressables;
};
ENGINE_RECORD(GameSettingsMemoryConfiguration, GC, UnloadAssets, FreeAddressables);

// The crash and hang watchdog.
struct GameSettingsNightjar {
    bool Enabled = false;
    // Kept as raw JSON instead of a typed record, so whoever reads it has to check the keys and
    // value types itself.
    engine::Json NightjarSettings;
};
ENGINE_RECORD(GameSettingsNightjar, Enabled, NightjarSettings);

// The back end's switchboard for the client: the title-data record "GameSettings". Read-only; absent until
// the title data has arrived.
struct GameSettings {
    // This and the next constant are the starting values of their fields, whereas the last two are
    // put in by the Effective getters when the field is not above 0.
    static constexpr int32_t kDefaultReLoginTimeoutHard = 21600;
    static constexpr int32_t kDefaultReLoginTimeout = 14400;
    static constexpr int32_t kDefaultLeagueSize = 100;
    static constexpr float kDefaultCobaltResponseMaxDelay = 5.0f;

    // Absent and present with default values are different states for the nested blocks;
    // dereferencing an absent one is undefined behaviour.
    std::optional<GameSettingsPingMonitor> PingMonitor;
    // An optional list can be absent or present but empty, and calling empty() or iterating needs
    // the presence check first.
    GameSettingsTextList TutorialStepsDisabled;
    GameSettingsTextList TutorialStepsGameplayDisabled;
    // While this block is absent, all three country queries below answer false for every country.
    std::optional<GameSettingsConsent> Consent;
    std::optional<GameSettingsAccountDeletion> AccountDeletion;
    std::optional<GameSettingsMatch> Match;
    std::optional<GameSettingsMemoryConfiguration> MemoryConfiguration;
    // There is no Effective getter for the two re-login timeouts, so a 0 stored here is read as 0
    // and not as the default.
    int32_t ReLoginTimeoutHard = kDefaultReLoginTimeoutHard;
    int32_t ReLoginTimeout = kDefaultReLoginTimeout;
    bool HideIPhoneHomeButton = false;
    bool DisablePendingPurchases = false;
    bool DisablePendingTransactions = false;
    int32_t ServerVersion = 0;
    float ServerVersionDelay = 0.0f;
    float LeaderboardResultsUpdateDelay = 0.0f;
    float ThrottleShopUpdate = 0.0f;
    float ThrottleShopUpdateOnFailure = 0.0f;
    float ThrottleShopUpdateOnSuccess = 0.0f;
    float PackOpenResultClickDelay = 0.0f;
    float PackOpenResultClickDelayBonus = 0.0f;
    float PackOpenPrizeClickDelay = 0.0f;
    float PackOpenPrizeClickDelayStaging = 0.0f;
    bool DisablePromotionAnalytics = false;
    bool EnableAppleSignIn = false;
    bool EnableGoogleSignIn = false;
    int32_t SessionTimeOutSeconds = 0;
    int32_t SessionReLoginTimeOutSeconds = 0;
    // The one switch of this record that starts true; it has to be set to false explicitly to turn
    // the behaviour off.
    bool RedeemSkippedCardPacksInMainMenu = true;
    // 0 means not set. Read it through EffectiveCobaltResponseMaxDelay, since the raw field would
    // give a wait of no length.
    float CobaltResponseMaxDelay = 0.0f;
    int32_t MaxPlayerStrength = 0;
    bool DisposeShopResourcesOnGameLoad = false;
    bool SendPromotionEvents = false;
    int32_t AutoRefreshTimeLeagueExpire = 0;
    int32_t AutoRefreshTimeLeaderboardExpire = 0;
    GameSettingsTextList CobaltDeactivatedTrials;
    bool DisableLeagues = false;
    // 0 means not set. Read it through EffectiveLeagueSize: 0 or -5 gives 100, while 50 stays 50.
    int32_t LeagueSize = 0;
    int32_t MinRankToShowNewAvatarsBadge = 0;
    int32_t MinRankToShowNewCelebrationsBadge = 0;
    int32_t MinRankToShowLeaderboards = 0;
    int32_t LeaderboardCacheSeconds = 0;
    int32_t StartMatchTriesOnError = 0;
    float StartMatchDelayOnRetry = 0.0f;
    float TimeToCloseMatchResult = 0.0f;
    float TimeToCloseMatchResultNoRematch = 0.0f;
    float TimeToCloseMatchResultTournament = 0.0f;
    bool CloseMatchResultOnRelogin = false;
    bool ReminderShowAchievements = false;
    GameSettingsTextList AnalyticsDisabledUsers;
    bool AnalyticsSendAvatarURL = false;
    bool ShowFutureTrophies = false;
    GameSettingsTextList SupportedLeaderboardCountries;
    // The number of entries is not fixed by the type, so check the size as well as the presence
    // before indexing.
    std::optional<std::vector<int32_t>> Stamina;
    bool TrackRevenueNonProduction = false;
    float FinishMatchForceMenuFlowDelay = 0.0f;
    float FinishMatchUpdatedLeagueDelay = 0.0f;
    int32_t FinishMatchChanceAlternate = 0;
    bool FinishMatchOmitAllowExecuteCheck = false;
    bool TournamentsAllowRefreshInGameModeMenu = false;
    bool ResetFacebookIncentivisedCountOnPopupLogin = false;
    float GlobalStatisticsRequestDelay = 0.0f;
    // The map iterates in text order of its keys, not numeric order: "10" comes before "9".
    std::optional<std::map<std::string, int32_t>> PlayedSecondsEvents;
    std::optional<GameSettingsNightjar> Nightjar;

    // Country and region codes are those of the IP-to-country look-up; none for an unknown country.
    bool ShowAndEnforcePolicyForCountry(const std::optional<std::string>& countryCode,
                                        const std::optional<std::string>& regionCode) const;
    // Whenever this is true, RequireConsentToggleOption is true for the same codes, because that
    // query reads this list as well.
    bool RequireTargettedAdsConsentForCountry(const std::optional<std::string>& countryCode,
                                              const std::optional<std::string>& regionCode) const;
    bool RequireConsentToggleOption(const std::optional<std::string>& countryCode,
                                    const std::optional<std::string>& regionCode) const;

    // Players per league: 100 unless the title data says more than 0.
    int32_t EffectiveLeagueSize() const { return LeagueSize > 0 ? LeagueSize : kDefaultLeagueSize; }
    // Longest wait for remote-experiment values: 5 s unless the title data says more than 0.
    float EffectiveCobaltResponseMaxDelay() const {
        // Testing for greater than 0 also catches negative values: -1 gives 5 s, while 0.5 stays
        // 0.5 s.
        return CobaltResponseMaxDelay > 0.0f ? CobaltResponseMaxDelay : kDefaultCobaltResponseMaxDelay;
    }

    // The settings of the title data that arrived in this run; nothing before it arrived or when it has none.
    static const GameSettings* Loaded();
    // Called where the title data is read.
    static void SetLoaded(std::optional<GameSettings> settings);
};
// Keep this list in step with the members above when one is added, renamed or removed.
ENGINE_RECORD(GameSettings, PingMonitor, TutorialStepsDisabled, TutorialStepsGameplayDisabled, Consent,
              AccountDeletion, Match, MemoryConfiguration, ReLoginTimeoutHard, ReLoginTimeout,
              HideIPhoneHomeButton, DisablePendingPurchases, DisablePendingTransactions, ServerVersion,
              ServerVersionDelay, LeaderboardResultsUpdateDelay, ThrottleShopUpdate,
              ThrottleShopUpdateOnFailure, ThrottleShopUpdateOnSuccess, PackOpenResultClickDelay,
              PackOpenResultClickDelayBonus, PackOpenPrizeClickDelay, PackOpenPrizeClickDelayStaging,
              DisablePromotionAnalytics, EnableAppleSignIn, EnableGoogleSignIn, SessionTimeOutSeconds,
              SessionReLoginTimeOutSeconds, RedeemSkippedCardPacksInMainMenu, CobaltResponseMaxDelay,
              MaxPlayerStrength, DisposeShopResourcesOnGameLoad, SendPromotionEvents,
              AutoRefreshTimeLeagueExpire, AutoRefreshTimeLeaderboardExpire, CobaltDeactivatedTrials,
              DisableLeagues, LeagueSize, MinRankToShowNewAvatarsBadge, MinRankToShowNewCelebrationsBadge,
              MinRankToShowLeaderboards, LeaderboardCacheSeconds, StartMatchTriesOnError,
              StartMatchDelayOnRetry, TimeToCloseMatchResult, TimeToCloseMatchResultNoRematch,
              TimeToCloseMatchResultTournament, CloseMatchResultOnRelogin, ReminderShowAchievements,
              AnalyticsDisabledUsers, AnalyticsSendAvatarURL, ShowFutureTrophies,
              SupportedLeaderboardCountries, Stamina, TrackRevenueNonProduction,
              FinishMatchForceMenuFlowDelay, FinishMatchUpdatedLeagueDelay, FinishMatchChanceAlternate,
              FinishMatchOmitAllowExecuteCheck, TournamentsAllowRefreshInGameModeMenu,
              ResetFacebookIncentivisedCountOnPopupLogin, GlobalStatisticsRequestDelay, PlayedSecondsEvents,
              Nightjar);

}  // namespace courtrover
