/*
 * Checks how the folder for the application's files is chosen and when it is made. Location() only
 * works out the path: the one set in code, then the application's own variable, then
 * XDG_DATA_HOME, then HOME. Path() also creates the folder and can explain a failure through its
 * argument. All of this rests on process-wide state, so the fixture and the scoped objects put
 * back what they change.
 */
#include "engine/device/FilesFolder.h"

#include <gtest/gtest.h>

#include "engine/core/AppIdentity.h"

#include "DeviceTestFolder.h"

namespace {

using engine::FilesFolder;

// The engine holds no application's name: the folder and its variable are whatever the application says.
class FilesFolderTest : public testing::Test {
protected:
    void SetUp() override {
        engine::AppIdentity::Install({.codeNamespace = "sample",
                                      .filesFolderName = "sample-app",
                                      .filesFolderVariable = "SAMPLE_FILES_DIR",
                                      .dataFolderVariable = "SAMPLE_DATA_DIR"});
    }
    void TearDown() override { engine::AppIdentity::Install(previous_); }

    DeviceTestFolder temp;
    // Every test starts without an explicit folder and restores whatever was set before.
    engine::ScopedFilesFolder unset{{}};

private:
    // Read while the fixture is being constructed, before SetUp installs the sample identity, so
    // TearDown has the earlier one to put back.
    engine::AppIdentity previous_ = engine::AppIdentity::Current();
};

TEST_F(FilesFolderTest, ChoosesTheGivenFolderThenTheEnvironmentThenTheUsersDataFolder) {
    const auto given = temp.Path() / "given";
    const auto fromEnvironment = temp.Path() / "environment";
    const auto dataHome = temp.Path() / "xdg";
    const auto home = temp.Path() / "home";

    ScopedEnvironment homeVariable("HOME", home.c_str());
    // Cleared explicitly, because a value from the machine running the tests would win over HOME
    // and change the result.
    ScopedEnvironment noDataHome("XDG_DATA_HOME", nullptr);
    ScopedEnvironment noFilesVariable("SAMPLE_FILES_DIR", nullptr);
    EXPECT_EQ(FilesFolder::Location(), home / ".local/share/sample-app");
    {
        ScopedEnvironment dataHomeVariable("XDG_DATA_HOME", dataHome.c_str());
        EXPECT_EQ(FilesFolder::Location(), dataHome / "sample-app");
        {
            // Hides the absolute value for one check; the end of this scope brings it back.
            ScopedEnvironment relative("XDG_DATA_HOME", "relative/data");
            EXPECT_EQ(FilesFolder::Location(), home / ".local/share/sample-app")
                << "a relative XDG_DATA_HOME is ignored";
        }
        // Both variables are set from here on, which shows the order between them. This one is
        // used as it stands, without "sample-app" appended as under XDG_DATA_HOME and HOME.
        ScopedEnvironment filesVariable("SAMPLE_FILES_DIR", fromEnvironment.c_str());
        EXPECT_EQ(FilesFolder::Location(), fromEnvironment);
        FilesFolder::SetPath(given);
        EXPECT_EQ(FilesFolder::Location(), given);
        FilesFolder::SetPath({});
        EXPECT_EQ(FilesFolder::Location(), fromEnvironment) << "an empty path goes back to the environment";
    }
}

TEST_F(FilesFolderTest, NoFolderWithoutAnythingToNameIt) {
    ScopedEnvironment noHome("HOME", nullptr);
    ScopedEnvironment noDataHome("XDG_DATA_HOME", nullptr);
    ScopedEnvironment noFilesVariable("SAMPLE_FILES_DIR", nullptr);
    std::string error;
    // Having nothing to name a folder is not an error: the result is empty and so is the text,
    // unlike a folder that cannot be made.
    EXPECT_EQ(FilesFolder::Path(&error), std::nullopt);
    EXPECT_TRUE(error.empty());

    // An application that names no folder of its own gets none in the user's, nor reads a variable.
    ScopedEnvironment homeVariable("HOME", temp.Path().c_str());
    ScopedEnvironment filesVariable("SAMPLE_FILES_DIR", temp.Path().c_str());
    engine::AppIdentity::Install({});
    EXPECT_EQ(FilesFolder::Location(), std::nullopt);
}

TEST_F(FilesFolderTest, MadeOnFirstUse) {
    const auto folder = temp.Path() / "a" / "b";
    FilesFolder::SetPath(folder);
    EXPECT_FALSE(std::filesystem::exists(folder)) << "naming the folder does not make it";
    EXPECT_EQ(FilesFolder::Path(), folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(FilesFolderTest, AFileInTheWayIsReported) {
    const auto blocked = temp.Path() / "blocked";
    DeviceTestFolder::Write(blocked, "not a folder");
    // A regular file cannot hold a folder, so creation fails here whatever rights the test runs
    // with.
    FilesFolder::SetPath(blocked / "files");
    std::string error;
    EXPECT_EQ(FilesFolder::Path(&error), std::nullopt);
    EXPECT_NE(error.find(blocked.string()), std::string::npos) << error;
}

TEST_F(FilesFolderTest, ScopedFolderRestoresThePreviousSetting) {
    FilesFolder::SetPath(temp.Path() / "outer");
    {
        engine::ScopedFilesFolder inner(temp.Path() / "inner");
        EXPECT_EQ(FilesFolder::Location(), temp.Path() / "inner");
    }
    EXPECT_EQ(FilesFolder::Location(), temp.Path() / "outer");
}

}  // namespace
