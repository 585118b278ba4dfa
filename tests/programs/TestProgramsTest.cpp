// A test program run straight from a shell or a debugger, without the environment ctest gives it, keeps away
// from the player's own files, and says which data folder it misses.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ProgramFixture.h"

namespace programs {
namespace {

using testkit::ChildProcess;

class TestPrograms : public ProgramFixture {};

TEST_F(TestPrograms, RunWithNoEnvironmentWriteNothingUnderTheUsersHome) {
    // The framework's tests write the local save through the default files folder.
    const fs::path tmp = Temp() / "tmp";
    fs::create_directories(tmp);
    ChildProcess tests(Program("test_framework"), {"--gtest_brief=1"},
                       Environment({"TMPDIR=" + tmp.string()}));
    EXPECT_EQ(tests.Wait(std::chrono::minutes(3)), 0) << tests.Output();
    EXPECT_THAT(FilesUnder(Home()), testing::IsEmpty());
    for (const auto& entry : fs::directory_iterator(tmp))
        EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::StartsWith("courtrover-tests-")))
            << "the temporary files folder goes with the run";
}

TEST_F(TestPrograms, NameTheDataFolderTheyMiss) {
    const fs::path missing = Temp() / "no-data";
    ChildProcess tests(Program("test_framework"), {},
                       Environment({"COURTROVER_DATA_DIR=" + missing.string()}));
    EXPECT_EQ(tests.Wait(), 1);
    EXPECT_THAT(tests.Output(),
                testing::HasSubstr("the build data folder " + missing.string() + " is missing"));
}

}  // namespace
}  // namespace programs
