// The main of the test programs that use the kit. Before any test runs, the process is named as the game
// names itself, and a program run straight from a shell or a debugger stays away from the player's own
// files: unless the environment names a files folder, every test gets a fresh temporary one of its own,
// removed after it, so that what one test saves (the language, the local save, the device's account) is not
// there for the next, in whichever order they run. The build data folder is the environment's or the source
// tree's; a missing one stops the program with its name.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/AppIdentity.h"
#include "framework/GameIdentity.h"

namespace {

bool IsSet(const std::string& variable) {
    const char* value = std::getenv(variable.c_str());
    return value != nullptr && *value != '\0';
}

// A temporary folder for the run's files folders, removed with the object: each test's own, fresh, is named
// in the environment while the test runs.
class TemporaryFilesFolder : public testing::EmptyTestEventListener {
public:
    explicit TemporaryFilesFolder(const std::string& variable) : variable_(variable) {
        if (IsSet(variable)) return;
        std::error_code error;
        std::string pattern =
            (std::filesystem::temp_directory_path(error) / "courtrover-tests-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::fprintf(stderr, "tests: cannot make a temporary files folder %s\n", pattern.c_str());
            std::exit(1);
        }
        folder_ = pattern;
        ::setenv(variable.c_str(), pattern.c_str(), 1);
    }
    ~TemporaryFilesFolder() override {
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }
    TemporaryFilesFolder(const TemporaryFilesFolder&) = delete;
    TemporaryFilesFolder& operator=(const TemporaryFilesFolder&) = delete;

    void OnTestStart(const testing::TestInfo&) override {
        if (folder_.empty()) return;
        testFolder_ = folder_ / std::to_string(++tests_);
        ::setenv(variable_.c_str(), testFolder_.c_str(), 1);
    }
    void OnTestEnd(const testing::TestInfo&) override {
        if (folder_.empty()) return;
        ::setenv(variable_.c_str(), folder_.c_str(), 1);
        std::error_code ignored;
        std::filesystem::remove_all(testFolder_, ignored);
    }

private:
    std::string variable_;
    std::filesystem::path folder_;
    std::filesystem::path testFolder_;
    int tests_ = 0;
};

// The environment's build data folder, else the source tree's; false, after saying which folder is
// missing, when it is not there.
bool FindDataFolder(const std::string& variable) {
    if (!IsSet(variable)) ::setenv(variable.c_str(), COURTROVER_SOURCE_DATA_DIR, 1);
    const std::filesystem::path folder = std::getenv(variable.c_str());
    std::error_code error;
    if (std::filesystem::is_directory(folder / "resources", error)) return true;
    std::fprintf(stderr,
                 "tests: the build data folder %s is missing (it has no resources/); set %s to the "
                 "project's data/ folder\n",
                 folder.c_str(), variable.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const engine::AppIdentity identity = courtrover::GameIdentity();
    engine::AppIdentity::Install(identity);
    if (!FindDataFolder(identity.dataFolderVariable)) return 1;
    TemporaryFilesFolder files(identity.filesFolderVariable);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(&files);
    const int result = RUN_ALL_TESTS();
    listeners.Release(&files);
    return result;
}
