/*
 * These tests pin how build settings are read and how their values are answered. Settings written
 * through ScopedBuildData are loaded by getTemplate or by the GameEngine root, which picks the
 * configuration whose name is active and hands it to GameEngineConfiguration and to callers. An
 * EngineHarness stands for one run of the application, so the tests start a new one to show what a
 * run remembers and what it forgets. The later cases cover the feature getters, conditional
 * settings and platform values, where the answer depends on the device facts of the current run.
 */
#include "framework/GameEngineBuildSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "GameEngineStorageTestFolders.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"
#include "engine/device/DeviceInfo.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineConditionalSetting.h"
#include "framework/GameEngineConfiguration.h"
#include "framework/PlatformValues.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

namespace courtrover {
namespace {

using BuildType = GameEngineBuildSettings::BuildType;
using testing_folders::ScopedBuildData;
using testing_folders::TemporaryFolder;

// No ScopedBuildData is set up here, unlike in the BuildData cases, so getTemplate reads the
// settings that belong to the build itself.
TEST(BuildSettingsResource, HoldsTheThreeConfigurationsOfThisBuild) {
    const auto settings = GameEngineBuildSettings::getTemplate();
    ASSERT_TRUE(settings.has_value());
    ASSERT_EQ(settings->configurations.size(), 3u);
    for (const char* name : {"Development", "Staging", "Production"}) {
        SCOPED_TRACE(name);
        // Looks each configuration up by name, so their order in the resource does not matter to
        // this test.
        const auto found = std::find_if(settings->configurations.begin(), settings->configurations.end(),
                                        [&](const auto& c) { return c.configurationName == name; });
        ASSERT_NE(found, settings->configurations.end());
        EXPECT_EQ(found->buildTarget, FerncastleBuildTarget::Android);
        EXPECT_FALSE(found->gameVersion.empty());
        EXPECT_FALSE(found->bundleID.empty());
        ASSERT_EQ(found->saveFileKey.size(), 32u) << "the save cipher takes a 256-bit key";
        // Accepts visible ASCII characters alone, codes 33 to 126. A byte of 128 or more fails
        // too: where char is signed it is negative and fails the first comparison, where it is
        // unsigned it fails the second.
        EXPECT_TRUE(std::all_of(found->saveFileKey.begin(), found->saveFileKey.end(),
                                [](char c) { return c > ' ' && c < 127; }));
        EXPECT_EQ(found->saveFileKey, settings->configurations.front().saveFileKey)
            << "every build reads the saves of the others";
    }
    // A resource whose active name matches none of its configurations gives null here, although
    // every check above would pass.
    ASSERT_NE(settings->GetActiveConfiguration(), nullptr);
}

// Names are compared character by character: "production" at index 0 is passed over because of its
// first letter, and the trailing blank in "Production " leaves no match at all.
TEST(BuildSettings, ActiveConfigurationIsTheFirstExactMatch) {
    GameEngineBuildSettings settings;
    settings.configurations.resize(3);
    settings.configurations[0].configurationName = "production";
    settings.configurations[1].configurationName = "Production";
    settings.configurations[1].gameVersion = "first";
    settings.configurations[2].configurationName = "Production";
    settings.activeConfigurationName = "Production";
    ASSERT_NE(settings.GetActiveConfiguration(), nullptr);
    // Indexes 1 and 2 both carry the name. The one at index 2 keeps its default version, so
    // "first" can come from index 1 alone.
    EXPECT_EQ(settings.GetActiveConfiguration()->gameVersion, "first");
    settings.activeConfigurationName = "Production ";
    EXPECT_EQ(settings.GetActiveConfiguration(), nullptr);
}

// These defaults also reach callers: GameEngine::buildConfiguration answers with the same name and
// version when no configuration can be chosen.
TEST(BuildSettings, ANewConfigurationHasItsDefaults) {
    const GameEngineBuildConfiguration configuration;
    EXPECT_EQ(configuration.configurationName, "New configuration");
    EXPECT_EQ(configuration.gameVersion, "0.0.0");
    EXPECT_TRUE(configuration.HasFriendSupport);
}

// Gives each test its own settings. temp must stay declared before data: members are built in
// declaration order and data takes the folder's path, and they are destroyed in reverse, so data
// goes while the folder still exists.
class BuildData : public testing::Test {
protected:
    TemporaryFolder temp;
    ScopedBuildData data{temp.Path()};
};

// catalogVersion takes the build type from the written settings and not from the configuration it
// is called on. Staging shares the production catalog; the development one belongs to Development.
TEST_F(BuildData, CatalogVersionFollowsTheBuildType) {
    GameEngineBuildConfiguration configuration;
    configuration.developmentCatalogVersion = "dev";
    configuration.productionCatalogVersion = "prod";
    const struct {
        const char* buildType;
        const char* expected;
    } cases[] = {{"Development", "dev"}, {"Staging", "prod"}, {"Production", "prod"}};
    for (const auto& c : cases) {
        // The configuration stays the same through the loop and the settings alone change, so a
        // different answer shows that they were read again. No EngineHarness is running that could
        // hold on to an earlier answer.
        data.WriteSettings(c.buildType, "Test", "1.0");
        EXPECT_EQ(configuration.catalogVersion(), c.expected) << c.buildType;
    }
}

// Both the settings and the chosen configuration are kept until the run ends. Changed data
// therefore shows up in the next run and not in the middle of one.
TEST_F(BuildData, RootLoadsTheSettingsOncePerRun) {
    data.WriteSettings("Staging", "Test", "2.5.1");
    {
        // The inner block ends this run before nextRun starts below; the values kept by the root
        // go with it.
        testkit::EngineHarness run;
        ASSERT_NE(GameEngine::buildSettings(), nullptr);
        EXPECT_EQ(GameEngine::buildSettings()->buildType, BuildType::Staging);
        EXPECT_EQ(GameEngine::buildConfiguration().gameVersion, "2.5.1");
        // Replaces the data under a running game. Version 9.9.9 must stay unseen here and appear
        // after the restart.
        data.WriteSettings("Production", "Test", "9.9.9");
        EXPECT_EQ(GameEngine::buildConfiguration().gameVersion, "2.5.1") << "chosen once";
        EXPECT_EQ(GameEngine::buildSettings()->buildType, BuildType::Staging) << "loaded once";
    }
    testkit::EngineHarness nextRun;
    EXPECT_EQ(GameEngine::buildConfiguration().gameVersion, "9.9.9");
}

// A failed look-up is not remembered. The first ask finds nothing and gives null; settings written
// later in the same run are found by the next ask, or the log could not name 'Missing'.
TEST_F(BuildData, MissingSettingsOrConfigurationLogAtEveryAskAndAnswerEmpty) {
    testkit::EngineHarness run;
    testkit::LogCapture log;
    EXPECT_EQ(GameEngine::buildSettings(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GameEngine: Build error. No build settings found"));

    // The second argument is the active configuration name. "Test" resolves in the other cases,
    // while "Missing" does not, so the settings load but no configuration is chosen.
    data.WriteSettings("Development", "Missing", "1.0");
    log.Clear();
    EXPECT_EQ(GameEngine::buildConfiguration().gameVersion, "0.0.0");
    EXPECT_EQ(GameEngine::buildConfiguration().configurationName, "New configuration");
    // Two calls to buildConfiguration, two errors: the message is repeated at each ask. Clearing
    // the log above keeps the error about missing settings out of the count.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "GameEngine: Build error. No configuration active or missing. Built with: 'Missing'"));
}

// Separates two kinds of bad input. Text that is not JSON gives no settings at all; JSON with
// unfitting values gives settings in which those fields keep their defaults, with a warning for
// each.
TEST_F(BuildData, UnreadableSettingsCountAsNone) {
    testkit::LogCapture log;
    // The text stops inside an open array, so the parser rejects the whole of it.
    data.WriteSettings("{\"configurations\": [");
    EXPECT_FALSE(GameEngineBuildSettings::getTemplate().has_value());
    // The number 5 does not fit a string field and "Nightly" is no name of a build type. buildType
    // therefore stays at Development, its default.
    data.WriteSettings(R"({"activeConfigurationName": 5, "buildType": "Nightly"})");
    const auto settings = GameEngineBuildSettings::getTemplate();
    ASSERT_TRUE(settings.has_value()) << "a value that does not fit keeps its default";
    EXPECT_EQ(settings->buildType, BuildType::Development);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "GameEngineBuildSettings: not a JSON text"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "GameEngineBuildSettings: activeConfigurationName"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "GameEngineBuildSettings: buildType"));
}

// The manager takes the configuration when it is created, so the settings are written before the
// first call to Instance() in this run.
TEST_F(BuildData, ConfigurationManagerTakesTheActiveConfiguration) {
    testkit::EngineHarness run;
    testkit::LogCapture log;
    data.WriteSettings("Development", "Test", "3.0");
    EXPECT_EQ(GameEngineConfiguration::Instance()->buildConfiguration.gameVersion, "3.0");
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info, "GameEngineConfiguration: Active build configuration: Test"));
}

TEST_F(BuildData, ConfigurationManagerReportsAMissingConfiguration) {
    testkit::EngineHarness run;
    testkit::LogCapture log;
    data.WriteSettings("Development", "Other", "3.0");
    // The returned pointer is not needed. Creating the manager is what looks for the configuration
    // and logs the error.
    GameEngineConfiguration::Instance();
    EXPECT_TRUE(log.Contains(
        engine::LogLevel::Error,
        "GameEngineConfiguration: Build error. No configuration active or missing. Built with: 'Other'"));
}

// A getter combines a switch of the configuration with the device the game runs on. One group
// answers false on a television whatever its switch says, another follows the switch there too,
// and videos are also refused on a PC.
TEST(BuildConfigurationGetters, TelevisionAndPcTurnFeaturesOff) {
    GameEngineBuildConfiguration all;
    // Turns on every switch the getters below read, so that a false answer can come from the
    // device and not from a switch left at its default.
    all.IsTouchSupported = all.IsMouseSupported = all.IsKeyboardSupported = all.IsRatingSupported = true;
    all.IsLeaderboardSupported = all.IsShareSupported = all.IsWebBrowserSupported = true;
    all.IsMoreGamesSupported = all.IsVideoSupported = all.IsFacebookSDKSupported = true;
    all.IsInAppSupported = all.IsPatchDownloadSupported = all.IsAchievementSupported = true;
    all.IsAudioSettingSupported = all.IsCameraAccessSupported = all.IsPushNotificationSupported = true;
    all.IsAppleSigninSupported = all.IsGoogleSigninSupported = true;
    // Left off to tell the two Facebook switches apart: the phone must answer true from
    // IsFacebookSDKSupported, the television false from this one.
    all.IsFacebookSDK_TVSupported = false;

    using Getter = bool (GameEngineBuildConfiguration::*)() const;
    // Pointers to const member functions let one loop ask every getter of the group. A new getter
    // that depends on the television belongs in this table, or it goes untested.
    const Getter offOnTelevision[] = {
        &GameEngineBuildConfiguration::touchSupported,
        &GameEngineBuildConfiguration::mouseSupported,
        &GameEngineBuildConfiguration::keyboardSupported,
        &GameEngineBuildConfiguration::ratingSupported,
        &GameEngineBuildConfiguration::leaderboardsSupported,
        &GameEngineBuildConfiguration::isShareSupported,
        &GameEngineBuildConfiguration::isWebBrowserSupported,
        &GameEngineBuildConfiguration::moreGamesSupported,
        &GameEngineBuildConfiguration::videosSupported,
        &GameEngineBuildConfiguration::isFacebookSDKSupported,
    };
    // These are expected to stay true on the television. Moving a getter between the two tables
    // changes what the game offers there.
    const Getter alwaysTheSwitch[] = {
        &GameEngineBuildConfiguration::inAppSupported,
        &GameEngineBuildConfiguration::supportsPatchDownload,
        &GameEngineBuildConfiguration::achievementsSupported,
        &GameEngineBuildConfiguration::audioSettingSupported,
        &GameEngineBuildConfiguration::cameraAccessSupported,
        &GameEngineBuildConfiguration::isPushNotificationSupported,
        &GameEngineBuildConfiguration::isAppleSignSupported,
        &GameEngineBuildConfiguration::isGoogleSigninSupported,
    };
    {
        testkit::EngineHarness phone;
        for (Getter getter : offOnTelevision)
            EXPECT_TRUE((all.*getter)()) << "a phone offers what the switches say";
        // DeviceSignals belongs to the run, so this replacement lasts until the harness ends; the
        // last check of the test relies on that. Touch stays true, so the PC signal does not turn
        // off the whole first group.
        GameEngineBuildConfiguration::DeviceSignals::Current().isRunningOnPC = [] { return true; };
        EXPECT_FALSE(all.videosSupported()) << "no rewarded videos on a PC";
        EXPECT_TRUE(all.touchSupported());
    }
    {
        testkit::EngineHarness television;
        // The facts are changed after the harness has started and before the first getter is asked
        // in this run, so no answer can rest on the phone.
        engine::DeviceInfo::Current().MutableFacts().uiModeType = engine::UiModeType::Television;
        for (Getter getter : offOnTelevision)
            EXPECT_FALSE((all.*getter)());
        for (Getter getter : alwaysTheSwitch)
            EXPECT_TRUE((all.*getter)());
        // With the television still set, turning on this one switch changes the answer from false
        // to true. The plain Facebook switch was on all along and did not count.
        all.IsFacebookSDK_TVSupported = true;
        EXPECT_TRUE(all.isFacebookSDKSupported()) << "the television's own switch";
    }
    testkit::EngineHarness nextRun;
    EXPECT_TRUE(all.videosSupported()) << "every run starts without a PC answer";
}

// A setting applies when its platform, device list and memory limits all fit; an empty text or a 0
// leaves that test out. The memory values are upper limits: the setting fits devices that have at
// most that much.
TEST(ConditionalSetting, EligibilityFollowsPlatformDevicesAndMemory) {
    testkit::EngineHarness run;
    engine::DeviceFacts& device = engine::DeviceInfo::Current().MutableFacts();
    // Written without a blank, because blanks are taken out of the setting's device list before
    // the comparison but not out of the model.
    device.model = "GalaxyS9";
    // 0 means that the device reports no graphics memory. A limit on it is then skipped, not
    // failed.
    device.graphicsMemorySize = 0;
    device.systemMemorySize = 3000;

    // Builds a setting that differs from an unrestricted one just in the arguments given, so each
    // row below tests one condition.
    const auto setting = [](const char* platform, const char* devices, int32_t graphics = 0,
                            int32_t system = 0, bool disable = false) {
        GameEngineConditionalSetting made;
        made.Platform = platform;
        made.Devices = devices;
        made.GraphicsMemorySize = graphics;
        made.SystemMemorySize = system;
        made.Disable = disable;
        return made;
    };
    struct Case {
        GameEngineConditionalSetting setting;
        bool eligible;
    };
    // Worked through for a device with 3000 of system memory: a limit of 2048 is below that and
    // rules it out, while a limit of 3000 is met exactly and passes. "Pixel 4, Galaxy S9" becomes
    // "Pixel4,GalaxyS9" and contains the model; "GalaxyS9X" does not count, since whole names are
    // compared. The last row shows that Disable has no part in eligibility.
    const Case cases[] = {
        {setting("", ""), true},
        {setting("Android", ""), true},
        {setting("iOS", ""), false},
        {setting("android", ""), false},
        {setting("", "Pixel 4, Galaxy S9"), true},  // blanks go from the list only
        {setting("", "galaxys9"), false},
        {setting("", "Pixel4,GalaxyS9X"), false},
        {setting("", "", 2048), true},  // no graphics memory reported: no test
        {setting("", "", 0, 2048), false},
        {setting("", "", 0, 3000), true},
        {setting("", "", 0, 0, true), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.setting.IsEligible(), c.eligible)
            << "Platform '" << c.setting.Platform << "' Devices '" << c.setting.Devices << "' memory "
            << c.setting.GraphicsMemorySize << "/" << c.setting.SystemMemorySize;
    }
    device.model = "Galaxy S9";
    EXPECT_FALSE(setting("", "Galaxy S9").IsEligible()) << "a model that keeps its blank never matches";
    // With 4096 reported, the limit of 2048 that passed in the table now rules the device out. The
    // changed model plays no part, as this setting names no devices.
    device.graphicsMemorySize = 4096;
    EXPECT_FALSE(setting("", "", 2048).IsEligible());
}

// Covers the choice between the fields. The editor override is switched on throughout, yet its
// value must not come out here, and neither must the iOS one.
TEST(PlatformSpecificValues, AnswerTheAndroidValueOrTheFallback) {
    PlatformSpecificString text;
    text.iOS = "ios";
    text.fallback = "fallback";
    text.overrideInsideEditor = true;
    text.overrideInsideEditorValue = "editor";
    EXPECT_EQ(text.value(), "fallback") << "outside the editor the empty Android value falls back";
    text.android = "android";
    EXPECT_EQ(text.value(), "android");

    // 4 and 9 differ so that the result shows which field was read: the Android value, though the
    // override is on.
    PlatformSpecificInt number;
    number.android = 4;
    number.overrideInsideEditor = true;
    number.overrideInsideEditorValue = 9;
    EXPECT_EQ(number.value(), 4);
    PlatformSpecificBool flag;
    flag.android = true;
    EXPECT_TRUE(flag.value());
    // The editor-only form has neither an override nor a fallback; value() picks straight from the
    // platform fields.
    PlatformSpecificEditorString editorOnly;
    editorOnly.iOS = "i";
    editorOnly.android = "a";
    EXPECT_EQ(editorOnly.value(), "a");
}

// Every form of platform value reads each of its own fields from the wire, writes them back in the same
// order (the editor-only forms the six platform values alone), and answers its Android value.
TEST(PlatformSpecificValues, EachFormReadsAndWritesItsOwnFields) {
    // %1 to %6 stand for the six platform values in wire order. The text has no blanks because it
    // is later compared with the compact output of dump(), character by character.
    const char* const kSix = R"("iOS":%1,"android":%2,"webGL":%3,"macOS":%4,"windows":%5,"xboxOne":%6)";
    // Runs one round trip for any record type. The type travels in an empty std::type_identity
    // argument, since naming a template argument explicitly when calling a lambda is awkward.
    const auto check = [&]<class Record>(std::type_identity<Record>, const char* form,
                                         std::vector<std::string> values, std::string extra, auto android) {
        SCOPED_TRACE(form);
        std::string six = kSix;
        // Swaps each two-character placeholder for its value: i = 1 replaces "%2", the Android
        // slot. The values contain no "%", so a later search cannot hit inserted text.
        for (size_t i = 0; i < 6; ++i)
            six.replace(six.find("%" + std::to_string(i + 1)), 2, values[i]);
        const std::string wire = "{" + six + extra + "}";
        const std::optional<engine::Json> json = engine::ParseJson(wire);
        ASSERT_TRUE(json.has_value());
        engine::MappingProblems problems;
        Record record;
        // Success alone is not enough: a value that does not fit keeps its default and is noted in
        // problems, so the list must be empty as well.
        ASSERT_TRUE(engine::FromJson(*json, record, &problems));
        EXPECT_TRUE(problems.empty());
        // Comparing the whole text checks names, values, order and completeness at once. A field
        // missing from the mapping, or mapped in another place, changes the output.
        EXPECT_EQ(engine::ToJson(record).dump(), wire);
        EXPECT_EQ(record.value(), android);
    };
    // Android alone is true, so a record that mixed up two fields would answer false. The numbers
    // and texts differ from one another for the same reason.
    const std::vector<std::string> flags = {"false", "true", "false", "false", "false", "false"};
    const std::vector<std::string> numbers = {"1", "2", "3", "4", "5", "6"};
    const std::vector<std::string> texts = {R"("i")", R"("a")", R"("w")", R"("m")", R"("p")", R"("x")"};
    check(std::type_identity<PlatformSpecificBool>{}, "bool", flags,
          R"(,"overrideInsideEditor":true,"overrideInsideEditorValue":false)", true);
    // The override value 9 lies outside 1 to 6, so it cannot be mistaken for a platform value; the
    // expected answer is the second number, 2.
    check(std::type_identity<PlatformSpecificInt>{}, "int", numbers,
          R"(,"overrideInsideEditor":true,"overrideInsideEditorValue":9)", 2);
    check(std::type_identity<PlatformSpecificString>{}, "string", texts,
          R"(,"overrideInsideEditor":true,"overrideInsideEditorValue":"e","fallback":"f")", std::string("a"));
    // The editor-only forms pass no extra fields. An override key written by one of them would
    // make the output longer than the input and fail the comparison.
    check(std::type_identity<PlatformSpecificEditorBool>{}, "editor bool", flags, "", true);
    check(std::type_identity<PlatformSpecificEditorInt>{}, "editor int", numbers, "", 2);
    check(std::type_identity<PlatformSpecificEditorString>{}, "editor string", texts, "", std::string("a"));
}

}  // namespace
}  // namespace courtrover
