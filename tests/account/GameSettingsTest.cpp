/*
 * Checks how the game settings are read from JSON and how their rules answer once read. Most tests
 * parse a small document through one strict helper and then question the resulting record,
 * covering defaults for omitted keys, fallbacks for unusable numbers, nested optional records and
 * country lists for consent. The last test leaves parsing aside and checks the shared loaded
 * settings, which a test harness run starts without and which do not carry over to the next run.
 */
#include "account/GameSettings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/data/JsonMapping.h"
#include "kit/EngineHarness.h"

namespace courtrover {
namespace {

// A mapping problem fails the test, yet a default record is still returned so that the caller's
// checks can run.
GameSettings Read(const std::string& json) {
    engine::MappingProblems problems;
    auto settings = engine::FromJsonText<GameSettings>(json, &problems);
    EXPECT_TRUE(problems.empty());
    return settings.value_or(GameSettings{});
}

TEST(GameSettingsRecord, OmittedKeysKeepTheirDefaultsAndNestedRecordsRead) {
    // LeagueSize 0 and a delay of -1 are read without a mapping problem; the Effective methods are
    // what replace them, by 100 and 5 seconds.
    const GameSettings settings = Read(R"({"LeagueSize":0,"CobaltResponseMaxDelay":-1,
        "Match":{"RetriesOnError":3,"RetryDelay":1.5,"RetryOmits":["Insufficient"]},
        "MemoryConfiguration":{"GC":["MenuOpening"]},
        "PlayedSecondsEvents":{"played_10m":600},
        "Nightjar":{"Enabled":true,"NightjarSettings":{"anr":5}},
        "AccountDeletion":{"DisabledPlatforms":["ios"],"GraceDays":30}})");
    EXPECT_EQ(settings.ReLoginTimeoutHard, 21600);
    EXPECT_EQ(settings.ReLoginTimeout, 14400);
    EXPECT_EQ(settings.EffectiveLeagueSize(), 100);
    EXPECT_FLOAT_EQ(settings.EffectiveCobaltResponseMaxDelay(), 5.0f);
    ASSERT_TRUE(settings.Match.has_value());
    EXPECT_EQ(settings.Match->RetriesOnError, 3);
    EXPECT_FLOAT_EQ(settings.Match->RetryDelay, 1.5f);
    // Both levels are optional, so the outer one is tested before the inner one is reached. The
    // list missing from the JSON stays unset instead of becoming empty.
    ASSERT_TRUE(settings.MemoryConfiguration && settings.MemoryConfiguration->GC);
    EXPECT_FALSE(settings.MemoryConfiguration->UnloadAssets.has_value());
    EXPECT_EQ(settings.PlayedSecondsEvents->at("played_10m"), 600);
    // This part is kept as raw JSON, so keys unknown to the record survive unchanged.
    EXPECT_EQ(settings.Nightjar->NightjarSettings.dump(), R"({"anr":5})");
    EXPECT_TRUE(settings.AccountDeletion->IsDisabledForPlatform("ios"));
    EXPECT_FALSE(settings.AccountDeletion->IsDisabledForPlatform("android"));
    EXPECT_FALSE(settings.PingMonitor.has_value());
    EXPECT_FALSE(settings.Consent.has_value());
}

TEST(GameSettingsConsent, CountryListsMatchWithoutRegardToLetterCase) {
    // A plain entry such as "de" covers a whole country, while "US_CA" needs country and region
    // together. That is why "US" alone and "US" with "NY" do not match the policy list.
    const GameSettings settings = Read(R"({"Consent":{
        "ShowAndEnforcePolicyCountries":["de","US_CA"],
        "RequireTargettedAdsConsentCountries":["all"],
        "RequireTargettedAdsRevokeCountries":[]}})");
    struct Case {
        std::optional<std::string> country, region;
        bool policy;
    };
    const Case cases[] = {
        {"DE", std::nullopt, true},  {"de", std::nullopt, true}, {"US", "CA", true},
        {"us", "ca", true},  // the look-up may answer in lower case
        {"US", std::nullopt, false}, {"US", "NY", false},        {std::nullopt, std::nullopt, false},
    };
    for (const Case& c : cases) {
        // Names the country and region in any failure below, since all cases share the same three
        // checks.
        SCOPED_TRACE(c.country.value_or("none") + "/" + c.region.value_or("none"));
        EXPECT_EQ(settings.ShowAndEnforcePolicyForCountry(c.country, c.region), c.policy);
        // "all" stands for every known country, but a player without a country is still not
        // matched.
        EXPECT_EQ(settings.RequireTargettedAdsConsentForCountry(c.country, c.region), c.country.has_value());
        // The revoke list is empty here, so the toggle is required because of the consent list
        // alone.
        EXPECT_EQ(settings.RequireConsentToggleOption(c.country, c.region), c.country.has_value());
    }
}

TEST(GameSettingsConsent, EmptyOrAbsentListsMatchNothing) {
    // No Consent record exists at all here, which must answer like an empty list and not fail.
    const GameSettings none;
    EXPECT_FALSE(none.ShowAndEnforcePolicyForCountry("US", std::nullopt));
    const GameSettings emptyLists = Read(
        R"({"Consent":{"RequireTargettedAdsConsentCountries":[],"RequireTargettedAdsRevokeCountries":[]}})");
    EXPECT_FALSE(emptyLists.RequireTargettedAdsConsentForCountry("US", std::nullopt));
    EXPECT_FALSE(emptyLists.RequireConsentToggleOption("US", std::nullopt));
    // The other direction: an entry in the revoke list alone calls for the toggle but does not ask
    // for consent. The toggle thus follows from either list, consent only from its own.
    const GameSettings revokeOnly = Read(R"({"Consent":{"RequireTargettedAdsRevokeCountries":["FR"]}})");
    EXPECT_TRUE(revokeOnly.RequireConsentToggleOption("fr", std::nullopt));
    EXPECT_FALSE(revokeOnly.RequireTargettedAdsConsentForCountry("FR", std::nullopt));
}

TEST(GameSettingsLoaded, BelongsToTheRun) {
    {
        // The inner block ends this harness before the next one is built, so the two runs never
        // overlap.
        testkit::EngineHarness run;
        EXPECT_EQ(GameSettings::Loaded(), nullptr);
        GameSettings settings;
        settings.LeagueSize = 50;
        GameSettings::SetLoaded(settings);
        ASSERT_NE(GameSettings::Loaded(), nullptr);
        EXPECT_EQ(GameSettings::Loaded()->LeagueSize, 50);
    }
    // The settings stored above must be gone in the new run, otherwise one test's values would
    // reach the next.
    testkit::EngineHarness next;
    EXPECT_EQ(GameSettings::Loaded(), nullptr);
}

}  // namespace
}  // namespace courtrover
