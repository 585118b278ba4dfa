#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "engine/device/FilesFolder.h"

namespace testkit {

// A files folder of the running test's own under the temporary folder (its name: the prefix, the process
// and the test), the engine's files folder while it lives, and removed with everything in it afterwards.
class TestFilesFolder {
public:
    explicit TestFilesFolder(const std::string& prefix)
        : path_(Fresh(std::filesystem::path(testing::TempDir()) /
                      (prefix + "-" + std::to_string(::getpid()) + "-" +
                       testing::UnitTest::GetInstance()->current_test_info()->name()))),
          scope_(path_) {}
    ~TestFilesFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TestFilesFolder(const TestFilesFolder&) = delete;
    TestFilesFolder& operator=(const TestFilesFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    // Process ids come round again: whatever an earlier process of this id left there goes first.
    static std::filesystem::path Fresh(std::filesystem::path path) {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
        return path;
    }

    std::filesystem::path path_;
    engine::ScopedFilesFolder scope_;
};

}  // namespace testkit
