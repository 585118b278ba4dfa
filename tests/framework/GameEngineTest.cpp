/*
 * Runs the engine root against build data written into a temporary folder and checks what start-up
 * brings up, what the profile takes from its JSON, and when the screen, location and quit signals
 * show. The fixture registers the templates, writes the settings and hands over two services that
 * log their own start. A test that needs other data writes it before calling Initialize, because
 * start-up is where it is expected to take effect. Results are read from the log, the singletons
 * and the event subscribers.
 */
#include "framework/GameEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameEngineStorageTestFolders.h"
#include "account/Items.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/FrameRate.h"
#include "engine/render/Screen.h"
#include "framework/FrameworkTemplates.h"
#include "framework/GameEngineStorage.h"
#include "framework/GameProfile.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

namespace courtrover {
namespace {

using testing_folders::ScopedBuildData;
using testing_folders::ScopedStorageFolders;
using testing_folders::TemporaryFolder;

class Root : public testing::Test {
protected:
    // The members are complete before this body runs, so the resources folder exists for the
    // settings and the log capture and harness are already in place. Nothing is started here: each
    // test calls Initialize itself, which leaves it room to replace files first.
    Root() : data_(folder_.Path() / "data"), storage_(folder_.Path()) {
        RegisterFrameworkTemplates();
        data_.WriteSettings("Development", "Test", "1.0.0");
        // Each service notes that it runs, so the log shows whether the root's line comes after it.
        GameEngine::SetServices({
            {"GameProfile",
             [] {
                 engine::Log::Info("bringing up GameProfile");
                 GameProfile::Initialize();
             }},
            {"GameEngineStorage",
             [] {
                 engine::Log::Info("bringing up GameEngineStorage");
                 GameEngineStorage::Initialize();
             }},
        });
    }
    // Picks the names out of the log, in log order. Searching backwards from position 0 can only
    // match at the start of the line, so "GameEngine: Started GameProfile" yields "GameProfile",
    // while a line that merely contains the prefix is passed over.
    std::vector<std::string> StartedServices() const {
        std::vector<std::string> started;
        const std::string prefix = "GameEngine: Started ";
        for (const auto& line : log_.Lines())
            if (line.text.rfind(prefix, 0) == 0) started.push_back(line.text.substr(prefix.size()));
        return started;
    }

    // The order of these members matters. The folder comes first because the next two build their
    // paths from it, and destruction runs in reverse, so the data directory and the platform
    // folder are set back before the temporary folder is deleted.
    TemporaryFolder folder_;
    ScopedBuildData data_;
    ScopedStorageFolders storage_;
    testkit::LogCapture log_;
    testkit::EngineHarness run_;
};

TEST_F(Root, StartUpBringsTheHandedServicesUpInOrder) {
    GameEngine::Initialize();
    EXPECT_EQ(StartedServices(), (std::vector<std::string>{"GameProfile", "GameEngineStorage"}));
    // Both kinds of line go into one list so that their interleaving is checked. A root that
    // started both services and noted them afterwards would still pass the check on names above,
    // but would fail here.
    std::vector<std::string> order;
    for (const auto& line : log_.Lines())
        if (line.text.rfind("bringing up ", 0) == 0 || line.text.rfind("GameEngine: Started ", 0) == 0)
            order.push_back(line.text);
    EXPECT_EQ(order, (std::vector<std::string>{"bringing up GameProfile", "GameEngine: Started GameProfile",
                                               "bringing up GameEngineStorage",
                                               "GameEngine: Started GameEngineStorage"}))
        << "each service is noted once it is up";
    EXPECT_TRUE(GameEngineStorage::IsAwake());
    EXPECT_TRUE(Items::IsAwake()) << "the profile brings the item registry up";
    EXPECT_EQ(engine::FrameRate::Target(), 60);
    EXPECT_EQ(engine::Screen::GetSleepTimeout(), engine::SleepTimeout::NeverSleep);
}

TEST_F(Root, ProfileTakesTheEditorValuesOfItsTemplate) {
    // Has to be on disk before Initialize, which brings the profile up through the first service.
    testing_folders::WriteFile(folder_.Path() / "data" / "resources" / "GameProfile.json",
                               R"({"countFieldPlayers":5,"sceneNameTutorial":"StadiumTheBlock",)"
                               R"("rankDefinition":[0,100],"presentationMode":"NoHUD"})");
    GameEngine::Initialize();
    const GameProfile* profile = GameProfile::Instance();
    EXPECT_EQ(profile->countFieldPlayers, 5);
    EXPECT_EQ(profile->sceneNameTutorial, "StadiumTheBlock");
    EXPECT_EQ(profile->rankDefinition, (std::vector<int32_t>{0, 100}));
    EXPECT_EQ(profile->presentationMode, PresentationMode::NoHUD);
    EXPECT_FLOAT_EQ(profile->prototypeOpponentUpgradeLevel, 8.0f) << "values the template leaves alone";
    EXPECT_TRUE(profile->tips.empty());
}

// Each value the editor sets, given away from its initial value, lands in its own field of the profile.
TEST_F(Root, ProfileTakesEveryEditorValue) {
    testing_folders::WriteFile(
        folder_.Path() / "data" / "resources" / "GameProfile.json",
        R"({"disableAnalytics":true,"sendAnalyticsInEditorMode":true,"debugAnalytics":true,"debugAds":true,)"
        R"("presentationMode":"NoDebug","rankDefinition":[0,7],)"
        R"("countryFlags":"Countries",)"
        R"("enablePlayerDebugGizmo":false,"enableBrainDebug":false,"sceneNameTutorial":"StadiumX",)"
        R"("countFieldPlayers":3,"stringCharacterPosition":["Post"],"previewPlayerIndex":4,)"
        R"("demo":true,"test1vs1":true,"testDontSteal":true})");
    // The profile's "countryFlags" value "Countries" is the name of this second resource, so both
    // files are needed for the table to load.
    testing_folders::WriteFile(
        folder_.Path() / "data" / "resources" / "Countries.json",
        R"({"countryFlags":["FR v 002395 FFFFFF ED2939"],"spriteRow":"h 1E3A5F",)"
        R"("countryFlagROW":{"isoCode":"ROW","fullname":"Rest of World","displayName":"Rest of World"}})");
    GameEngine::Initialize();
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 0u);
    const GameProfile& profile = *GameProfile::Instance();
    EXPECT_TRUE(profile.disableAnalytics);
    EXPECT_TRUE(profile.sendAnalyticsInEditorMode);
    EXPECT_TRUE(profile.debugAnalytics);
    EXPECT_TRUE(profile.debugAds);
    EXPECT_EQ(profile.presentationMode, PresentationMode::NoDebug);
    EXPECT_EQ(profile.rankDefinition, (std::vector<int32_t>{0, 7}));
    // Stops the test when the table is empty, since the next check reads element 0.
    ASSERT_EQ(profile.countryFlags->countries.size(), 1u) << "the country table the profile names";
    // The row holds just the code FR, so the full name is not taken from the JSON text.
    EXPECT_EQ(profile.countryFlags->countries[0].fullname, "France");
    // No row has the code XX, so the lookup falls back to the entry given as countryFlagROW.
    EXPECT_EQ(profile.countryFlags->GetCountryWithIsoCode("XX").displayName, "Rest of World");
    EXPECT_FALSE(profile.enablePlayerDebugGizmo);
    EXPECT_FALSE(profile.enableBrainDebug);
    EXPECT_EQ(profile.sceneNameTutorial, "StadiumX");
    EXPECT_EQ(profile.countFieldPlayers, 3);
    EXPECT_EQ(profile.stringCharacterPosition, (std::vector<std::string>{"Post"}));
    EXPECT_EQ(profile.previewPlayerIndex, 4);
    EXPECT_TRUE(profile.demo);
    EXPECT_TRUE(profile.test1vs1);
    EXPECT_TRUE(profile.testDontSteal);
}

TEST_F(Root, ProfileDataThatIsNotJsonIsLoggedAndLeavesTheInitialValues) {
    // The key has no quotes and the brace is never closed, so parsing fails as a whole rather than
    // on one field.
    testing_folders::WriteFile(folder_.Path() / "data" / "resources" / "GameProfile.json",
                               "{countFieldPlayers");
    GameEngine::Initialize();
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "GameProfile: not a JSON text"));
    EXPECT_EQ(GameProfile::Instance()->countFieldPlayers, 0);
    // An initial value other than zero shows that the fields keep their initial values and are not
    // simply cleared.
    EXPECT_EQ(GameProfile::Instance()->previewPlayerIndex, 1);
}

TEST_F(Root, MissingConfigurationIsLoggedAndStartUpGoesOn) {
    // Replaces the settings from the fixture. The one configuration in the file is called "Test",
    // so the active name matches none.
    data_.WriteSettings("Development", "NoSuchConfiguration", "1.0.0");
    GameEngine::Initialize();
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error,
                              "GameEngine: Build error. No configuration active or missing. Built with: "
                              "'NoSuchConfiguration'"));
    EXPECT_EQ(StartedServices().size(), 2u);
    EXPECT_EQ(GameEngine::buildConfiguration().configurationName,
              GameEngineBuildConfiguration{}.configurationName)
        << "an empty configuration";
}

TEST_F(Root, ScreenPollRaisesOnlyOnAChangeAtTheNextPoll) {
    GameEngine::Initialize();
    int raised = 0;
    // Subscribed after start-up, so the count covers just the changes made below.
    GameEngine::screenPropertiesChanged().Subscribe([&] { ++raised; });
    run_.Advance(0.5f);
    EXPECT_EQ(raised, 0) << "nothing changed";

    // Only the orientation turns: the same size still counts as a change, once.
    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    // A poll may or may not fall within this short step, so the count so far can be 0 or 1. After
    // the further 0.3 s it has to be exactly 1, whichever poll saw the turn.
    run_.Advance(0.05f);
    const int beforePoll = raised;
    run_.Advance(0.3f);
    EXPECT_EQ(raised, 1);
    EXPECT_LE(beforePoll, 1);

    engine::Screen::SetResolution(1280, 720, true);
    // A poll has to come within 0.15 s of the new size. The longer wait after it proves that the
    // new size becomes the one compared against, as otherwise later polls would raise again.
    run_.Advance(0.15f);
    EXPECT_EQ(raised, 2);
    run_.Advance(0.5f);
    EXPECT_EQ(raised, 2);
}

TEST_F(Root, LocationRaisesItsEventAlsoForTheSameValue) {
    GameEngine* root = GameEngine::Instance();
    std::vector<std::string> heard;
    GameEngine::locationChangedEvent().Subscribe(
        [&](const std::string& location) { heard.push_back(location); });
    // Three calls with two distinct values must give three events: the setter does not filter out
    // an unchanged location, so subscribers have to cope with repeats.
    root->setLocation("MenuMain");
    root->setLocation("MenuMain");
    root->setLocation("Game");
    EXPECT_EQ(heard, (std::vector<std::string>{"MenuMain", "MenuMain", "Game"}));
    EXPECT_EQ(root->location(), "Game");
}

TEST_F(Root, QuittingIsRecorded) {
    GameEngine::Initialize();
    EXPECT_FALSE(GameEngine::isQuitting());
    GameEngine::Quit();
    // The flag is looked at after one more frame, so the test does not demand that it is set as
    // soon as Quit returns.
    run_.Step();
    EXPECT_TRUE(GameEngine::isQuitting());
}

TEST(GameProfileDefaults, NeverMemorizedReadsZeroAndTheFirstValueWins) {
    testkit::EngineHarness run;
    GameProfile* profile = GameProfile::Instance();
    // A name that was never memorized is no error; it reads as 0 or false.
    EXPECT_EQ(profile->GetDefaultValueFloat("GaugePos"), 0.0f);
    EXPECT_FALSE(profile->GetDefaultValueBool("GaugePos"));
    profile->MemorizeDefaultValue("ownUpgradeLevel", 3.5f);
    // The second call for the same name must not overwrite the first, so the reads below still see
    // 3.5 and not 9.
    profile->MemorizeDefaultValue("ownUpgradeLevel", 9.0f);
    EXPECT_FLOAT_EQ(profile->GetDefaultValueFloat("ownUpgradeLevel"), 3.5f);
    // The float is read as an int by cutting the fraction: 3.5 gives 3, where rounding would give
    // 4.
    EXPECT_EQ(profile->GetDefaultValueInt("ownUpgradeLevel"), 3);
}

}  // namespace
}  // namespace courtrover
