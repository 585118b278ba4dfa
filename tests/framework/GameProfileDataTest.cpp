/*
 * Loads the profile from the build's own data, not from a test folder, and checks a few of its
 * values.
 */
#include <gtest/gtest.h>

#include "framework/FrameworkTemplates.h"
#include "framework/GameProfile.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

namespace courtrover {
namespace {

TEST(GameProfileData, TheBuildsProfileReadsWithoutProblems) {
    RegisterFrameworkTemplates();
    // Capturing starts before the first use of the profile, so warnings raised while it loads are
    // counted.
    testkit::LogCapture log;
    testkit::EngineHarness run;
    const GameProfile* profile = GameProfile::Instance();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(profile->countFieldPlayers, 5) << "five a side on the court";
    EXPECT_FALSE(profile->sceneNameTutorial.empty());
    EXPECT_EQ(profile->countryFlags->countries.size(), 248u) << "the profile holds the build's country table";
    EXPECT_EQ(profile->countryFlags->GetCountryWithIsoCode("uk").fullname, "United Kingdom");
}

}  // namespace
}  // namespace courtrover
