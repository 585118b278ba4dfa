/*
 * Runs the debug values against a real save file under Development, Staging and Production
 * settings. The fixture builds a temporary data folder, a files folder and a platform folder, then
 * starts an engine on them. The tests read and set values through the storage's property list and
 * restart the engine to see what reached the disk. In Production a stored value is ignored and
 * setting one stores nothing.
 */
#include "framework/GameEngineSerializableDebugValue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Template.h"
#include "engine/device/FilesFolder.h"
#include "framework/GameEngineStorage.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

namespace courtrover {
namespace {

// Build data of the given build type and a files folder of its own, in a temporary folder.
class DebugValues : public testing::TestWithParam<std::string> {
protected:
    DebugValues() {
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable string
        // and holds the real folder name afterwards.
        std::string pattern =
            (std::filesystem::path(testing::TempDir()) / "courtrover-debug-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
        folder_ = pattern;
        previousData_ = engine::Resources::DataDirectory();
        std::filesystem::create_directories(folder_ / "data" / "resources");
        engine::Resources::SetDataDirectory(folder_ / "data");
        files_.emplace(folder_ / "files");
        GameEngineStorage::SetPlatformApplicationsFolder(folder_ / "platform");
        // All folders and the settings file must be in place before the engine starts on the next
        // line, since the build type is read from them.
        WriteSettings(GetParam());
        run_.emplace();
    }
    ~DebugValues() override {
        // The engine goes first, while its files folder still exists; then the process-wide
        // folders are put back for later tests, and the temporary folder is removed last.
        run_.reset();
        files_.reset();
        GameEngineStorage::SetPlatformApplicationsFolder("/data/data/");
        engine::Resources::SetDataDirectory(previousData_);
        // With an error code the removal does not throw, which a destructor must not do.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    void WriteSettings(const std::string& buildType) const {
        std::ofstream(folder_ / "data" / "resources" / "GameEngineBuildSettings.json")
            << R"({"activeConfigurationName":"Test","buildType":")" << buildType
            << R"(","configurations":[{"configurationName":"Test","gameVersion":"1.0.0",)"
            << R"("saveFileKey":"0123456789abcdef0123456789ABCDEF"}]})";
    }

    bool Production() const { return GetParam() == "Production"; }

    testkit::LogCapture log_;
    std::filesystem::path folder_;
    std::filesystem::path previousData_;
    std::optional<engine::ScopedFilesFolder> files_;
    std::optional<testkit::EngineHarness> run_;
};

TEST_P(DebugValues, StoredValueCountsOutsideProductionOnly) {
    // The storage key is the value's name with "debug" in front, so Menus is stored as debugMenus.
    GameEngineStorage::Instance()->plist.setBool("debugMenus", true);
    const GameEngineSerializableDebugValue<bool> menus{"Menus"};
    const GameEngineSerializableDebugValue<bool> onByDefault{"Other", true};
    EXPECT_EQ(menus.value(), !Production());
    EXPECT_TRUE(onByDefault.value()) << "nothing stored: the default";
}

TEST_P(DebugValues, SettingStoresAndSavesOutsideProductionOnly) {
    GameEngineSerializableDebugValue<bool> rank{"Rank"};
    rank.setValue(true);
    EXPECT_EQ(GameEngineStorage::Instance()->plist.ContainsKey("debugRank"), !Production());

    run_.reset();
    run_.emplace();
    // A new run reads the save from disk, so the value is found here only if setValue saved
    // without being asked to.
    EXPECT_EQ(GameEngineStorage::Instance()->plist.getBool("debugRank"), !Production()) << "saved at once";
    EXPECT_EQ(rank.value(), !Production());
}

INSTANTIATE_TEST_SUITE_P(BuildTypes, DebugValues, testing::Values("Development", "Staging", "Production"));

TEST(DebugValuesOfOtherTypes, AlwaysReadTheirDefault) {
    testkit::EngineHarness run;
    GameEngineSerializableDebugValue<int> level{"Level", 3};
    // Just bool values are stored. For an int the set has no effect, so the value stays at the
    // default 3 and not 7.
    level.setValue(7);
    EXPECT_EQ(level.value(), 3);
}

}  // namespace
}  // namespace courtrover
