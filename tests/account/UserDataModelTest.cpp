// The player's read-only data as the account keeps it, the consent record and the per-platform value lists.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "AccountFixture.h"
#include "account/GameEnginePlayerAccountAppData.h"
#include "account/GameSettings.h"
#include "engine/data/JsonMapping.h"
#include "kit/CaseNames.h"

namespace {

using accounttest::AccountFixture;
using courtrover::PlayerAccountUserReadOnlyDataConsent;

TEST(UserReadOnlyData, ANewRecordHoldsTheInitialValuesAndDeliveriesFillItKeyByKey) {
    testkit::EngineHarness run;
    courtrover::PlayerAccount* account = courtrover::PlayerAccount::Instance();
    courtrover::PlayerAccountProfile& profile = account->userProfile;
    // This is a reference into the profile, so the checks after each delivery see the current
    // state and not a copy from the start.
    const auto& data = profile.userReadOnlyData;
    ASSERT_TRUE(data.Consent && data.Location && data.Facebook && data.Tutorial);
    EXPECT_FALSE(data.Consent->ConsentGivenPolicy || data.Consent->ConsentAskedTargettedAds);
    EXPECT_EQ(data.Location->country.code, "ROW");
    EXPECT_FALSE(data.Location->country.region);
    EXPECT_EQ(data.Facebook->FacebookLogin, engine::Json::object());
    EXPECT_EQ(profile.countryCode(), "ROW");

    // Each text is a whole JSON record, even for a single value such as the gender. The delivery
    // mixes filled keys, an empty one and one without a field, to show that they do not disturb
    // each other.
    account->OnUserDataReceived(profile, std::nullopt,
                                courtrover::PlayerAccount::UserDataTexts{
                                    {"Location", R"({"country":{"code":"DE","region":"BY"}})"},
                                    {"Gender", R"({"Gender":"Female"})"},
                                    {"GameHistory", R"({"Games":[{"TeamResult":{"Score":71}}]})"},
                                    {"Consent", ""},
                                    {"Unknown", "{}"}});
    EXPECT_EQ(profile.countryCode(), "DE");
    EXPECT_EQ(profile.Gender(), courtrover::GameEnginePlayerAccountGender::Female);
    ASSERT_TRUE(data.GameHistory);
    EXPECT_EQ(data.GameHistory->Games.at(0).TeamResult["Score"], 71);
    // An empty value clears the field.
    EXPECT_FALSE(data.Consent);
    // A later delivery that lacks a key keeps what the key gave.
    account->OnUserDataReceived(profile, std::nullopt,
                                courtrover::PlayerAccount::UserDataTexts{{"Gender", R"({"Gender":"x"})"}});
    // The country survives because the second delivery has no "Location". The gender was delivered
    // again with a word that names no gender, so it becomes Unknown instead of staying Female.
    EXPECT_EQ(profile.countryCode(), "DE");
    EXPECT_EQ(profile.Gender(), courtrover::GameEnginePlayerAccountGender::Unknown);
}

class Consent : public AccountFixture {};

// Two choices are set and two keep their initial false, and the argument must carry all four, so a
// false is sent rather than left out.
TEST_F(Consent, UpdateConsentSendsTheFourChoicesAndLeavesTheRecordAlone) {
    SignIn();
    PlayerAccountUserReadOnlyDataConsent consent;
    consent.ConsentGivenPolicy = true;
    consent.ConsentAskedPolicy = true;
    // The refusal is queued before the call so that it is ready when the request goes out.
    transport->Enqueue(engine::ScriptedAnswer::Ok(R"({"Error":{"ErrorMessage":"refused"}})"));
    consent.UpdateConsent();
    ASSERT_TRUE(harness.StepUntil([&] { return !transport->Requests().empty(); }, 200));
    const engine::Json argument = Argument(0);
    EXPECT_EQ(engine::Json::parse(transport->Requests()[0].body)["FunctionName"], "UpdateConsent");
    EXPECT_EQ(argument["ConsentGivenTargettedAds"], false);
    EXPECT_EQ(argument["ConsentGivenPolicy"], true);
    EXPECT_EQ(argument["ConsentAskedTargettedAds"], false);
    EXPECT_EQ(argument["ConsentAskedPolicy"], true);
    // The wait above ends once the request is sent, so these frames let the refusal come back. The
    // policy still counts as accepted afterwards, which shows that the answer does not undo the
    // player's choice.
    harness.StepFrames(30);
    EXPECT_TRUE(consent.IsPolicyOk());
}

struct AdsConsentCase {
    const char* country;
    bool asked;
    bool given;
    bool consent;
};

class AdsConsent : public testing::TestWithParam<AdsConsentCase> {
protected:
    void SetUp() override {
        // The harness is a member, so it is constructed before SetUp runs and is still there for
        // the test body. Loading the settings here makes DE and FR the countries that require
        // consent.
        courtrover::GameSettings::SetLoaded(engine::FromJsonText<courtrover::GameSettings>(
            R"({"Consent":{"RequireTargettedAdsConsentCountries":["DE","FR"]}})"));
    }
    testkit::EngineHarness run;
};

// Once the player was asked, the answer alone decides. Before that the country does: US, which is
// not in the list, gives true, while DE gives false until the player agrees.
TEST_P(AdsConsent, FollowsTheCountrysRequirementAndThePlayersAnswer) {
    const AdsConsentCase& c = GetParam();
    courtrover::GameEngineTallpineLocationService::Location location;
    location.country.code = c.country;
    // The country is read from the account, not from the consent record, so it must be set before
    // GetAdsConsent is called.
    courtrover::PlayerAccount::Instance()->location = location;
    PlayerAccountUserReadOnlyDataConsent consent;
    consent.ConsentAskedTargettedAds = c.asked;
    consent.ConsentGivenTargettedAds = c.given;
    EXPECT_EQ(consent.GetAdsConsent(), c.consent);

    std::vector<bool> handed;
    PlayerAccountUserReadOnlyDataConsent::SetAdsConsentReceiver([&](bool value) { handed.push_back(value); });
    consent.ApplyAdsConsent();
    // Comparing with a list of one value checks the value and also that the receiver was called
    // exactly once.
    EXPECT_EQ(handed, std::vector<bool>{c.consent});
}

INSTANTIATE_TEST_SUITE_P(Table, AdsConsent,
                         testing::Values(AdsConsentCase{"US", false, false, true},
                                         AdsConsentCase{"US", true, false, false},
                                         AdsConsentCase{"US", true, true, true},
                                         AdsConsentCase{"DE", false, false, false},
                                         AdsConsentCase{"DE", true, true, true}),
                         testkit::CaseIndex());

// Later entries override earlier ones, but only among those that apply. The entry for
// "IPhonePlayer" stands last and is still passed over, so the Android value 2 wins over the
// general 1. An empty list and an absent one both give the default, 7.
TEST(AppSpecificData, TheLastEntryForThisPlatformAndVersionWins) {
    using Entry = courtrover::GameEnginePlayerAccountAppSpecificData<int32_t>;
    const auto list = engine::FromJsonText<std::vector<Entry>>(
        R"([{"Platform":"All","Version":"All","Value":1},{"Platform":"Android","Version":"All","Value":2},)"
        R"({"Platform":"IPhonePlayer","Version":"All","Value":3}])");
    ASSERT_TRUE(list);
    EXPECT_EQ(Entry::GetValue(list, 0, "1.4.2"), 2);
    EXPECT_EQ(Entry::GetValue(std::vector<Entry>{}, 7, "1.4.2"), 7);
    EXPECT_EQ(Entry::GetValue(std::nullopt, 7, "1.4.2"), 7);
    // An entry for another game version never applies; a new entry is for every platform and version.
    std::vector<Entry> versions(2);
    versions[0].Value = 4;
    versions[1].Version = "1.4.3";
    versions[1].Value = 5;
    // For 1.4.2 only the first entry applies and gives 4. For 1.4.3 both apply, and the later one
    // gives 5.
    EXPECT_EQ(Entry::GetValue(versions, 0, "1.4.2"), 4);
    EXPECT_EQ(Entry::GetValue(versions, 0, "1.4.3"), 5);
}

}  // namespace
