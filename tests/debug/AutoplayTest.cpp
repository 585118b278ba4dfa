// Automated play starts from the game's argument "AutoPlay", exactly so, outside Production builds only, and
// then sets the time scale of its build data every frame.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "debug/Autoplay.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"
#include "sdk/playfab/PlayFabHttp.h"

namespace courtrover {
namespace {

// Writes build data into a temporary folder, starts the engine harness on it with a case's
// arguments, and checks when automated play runs and what it does to the time scale and the
// back-end fault chance. The fixture points the engine's resources at that folder before the
// harness starts and undoes both in reverse order. The one test body serves six cases: the effects
// of a frame follow the case's active flag, while switching on by hand depends on the build type
// alone.
struct StartCase {
    std::vector<std::string> arguments;
    const char* buildType;
    bool active;
};

// Build data of the case's build type with the automated player's time scales, in a folder of its own.
class AutomatedPlay : public testing::TestWithParam<StartCase> {
protected:
    AutomatedPlay() {
        std::string pattern =
            (std::filesystem::path(testing::TempDir()) / "courtrover-autoplay-XXXXXX").string();
        // mkdtemp writes the chosen name over the six X characters, so pattern must be a mutable
        // string and holds the real folder afterwards. ADD_FAILURE is used because googletest's
        // fatal assertions cannot be used in a constructor.
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
        folder_ = pattern;
        // The data directory is shared by the whole process, so the destructor needs the old value
        // to put it back.
        previousData_ = engine::Resources::DataDirectory();
        const std::filesystem::path resources = folder_ / "resources";
        std::filesystem::create_directories(resources);
        // The stream is a temporary: it closes at the end of the statement, so the file is
        // complete before the harness starts.
        std::ofstream(resources / "GameEngineBuildSettings.json")
            << R"({"activeConfigurationName":"Test","buildType":")" << GetParam().buildType
            << R"(","configurations":[{"configurationName":"Test","gameVersion":"1.0.0"}]})";
        std::ofstream(resources / "Autoplay.json") << R"({"timeScaleMenu": 3, "timeScaleIngame": 2})";
        engine::Resources::SetDataDirectory(folder_);
        run_.emplace(12345, GetParam().arguments);
        Autoplay::RegisterTemplate();
    }
    ~AutomatedPlay() override {
        run_.reset();
        engine::Resources::SetDataDirectory(previousData_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    testkit::LogCapture log_;
    std::filesystem::path folder_;
    std::filesystem::path previousData_;
    std::optional<testkit::EngineHarness> run_;
};

TEST_P(AutomatedPlay, StartsFromItsExactArgumentOutsideProductionAndSetsTheTimeScaleEveryFrame) {
    const StartCase& c = GetParam();
    Autoplay* autoplay = Autoplay::Instance();
    ASSERT_NE(autoplay, nullptr);
    EXPECT_EQ(autoplay->IsAutoplayActive, c.active);
    EXPECT_EQ(autoplay->timeScaleIngame, 2) << "from the build data";

    engine::Time::SetTimeScale(1);
    run_->Step();
    EXPECT_EQ(engine::Time::TimeScale(), c.active ? 3 : 1);
    // A new value together with a scale put back to 1 tells a write in every frame from a single
    // write at the start.
    autoplay->timeScaleMenu = 5;
    engine::Time::SetTimeScale(1);
    run_->Step();
    EXPECT_EQ(engine::Time::TimeScale(), c.active ? 5 : 1);

    // The back-end calls' fault chance follows automated play's own every frame, and is 0 while it is off.
    autoplay->playfabCallSimulateFailChance = 5;
    // 40 is neither of the expected results, so both the 5 and the 0 must have been written by the
    // frame.
    playfab::PlayFabHttp::simulateFailChance = 40;
    run_->Step();
    EXPECT_EQ(playfab::PlayFabHttp::simulateFailChance, c.active ? 5 : 0);

    const bool production = std::string(c.buildType) == "Production";
    // Enabling by hand needs no argument: the case with "autoplay" was inactive until here and now
    // starts, while Production still refuses.
    EXPECT_EQ(autoplay->EnableAutoplay(), !production);
    EXPECT_EQ(autoplay->IsAutoplayActive, !production);
    EXPECT_EQ(playfab::PlayFabHttp::simulateFailChance, production ? 0 : 5) << "handed over at once";
    autoplay->DisableAutoplay();
    EXPECT_FALSE(autoplay->IsAutoplayActive);
    // No frame has run since the call, so disabling itself brings the scale back to 1, from 5 in
    // the cases that started active.
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    run_->Step();
    EXPECT_EQ(playfab::PlayFabHttp::simulateFailChance, 0);
}

INSTANTIATE_TEST_SUITE_P(Arguments, AutomatedPlay,
                         testing::Values(StartCase{{"AutoPlay"}, "Development", true},
                                         StartCase{{"-x", "AutoPlay"}, "Staging", true},
                                         StartCase{{"autoplay"}, "Development", false},
                                         StartCase{{"--autoplay"}, "Development", false},
                                         StartCase{{}, "Development", false},
                                         StartCase{{"AutoPlay"}, "Production", false}),
                         testkit::CaseIndex());

}  // namespace
}  // namespace courtrover
