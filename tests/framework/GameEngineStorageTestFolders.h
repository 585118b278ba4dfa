#pragma once

// Folders of their own for the tests of the build settings and the local save: a temporary folder, build
// data with settings written by the test, and the files folder pointed into it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Template.h"
#include "engine/device/FilesFolder.h"
#include "framework/GameEngineStorage.h"

namespace courtrover::testing_folders {

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern =
            (std::filesystem::path(::testing::TempDir()) / "courtrover-framework-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
        path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Build data whose resources are what the test writes, for the life of the object.
class ScopedBuildData {
public:
    explicit ScopedBuildData(const std::filesystem::path& folder)
        : folder_(folder), previous_(engine::Resources::DataDirectory()) {
        std::filesystem::create_directories(folder_ / "resources");
        engine::Resources::SetDataDirectory(folder_);
    }
    ~ScopedBuildData() { engine::Resources::SetDataDirectory(previous_); }
    ScopedBuildData(const ScopedBuildData&) = delete;
    ScopedBuildData& operator=(const ScopedBuildData&) = delete;

    void WriteSettings(const std::string& json) const {
        WriteFile(folder_ / "resources" / "GameEngineBuildSettings.json", json);
    }
    // Settings with one configuration of this name, version and key.
    void WriteSettings(const std::string& buildType, const std::string& activeName,
                       const std::string& version,
                       const std::string& key = "0123456789abcdef0123456789ABCDEF") const {
        WriteSettings(R"({"activeConfigurationName":")" + activeName + R"(","buildType":")" + buildType +
                      R"(","configurations":[{"configurationName":"Test","gameVersion":")" + version +
                      R"(","bundleID":"com.example.test","saveFileKey":")" + key +
                      R"(","developmentCatalogVersion":"dev","productionCatalogVersion":"prod"}]})");
    }

private:
    std::filesystem::path folder_;
    std::filesystem::path previous_;
};

// The files folder and the platform's application folders inside a temporary folder.
class ScopedStorageFolders {
public:
    explicit ScopedStorageFolders(const std::filesystem::path& folder)
        : files_(folder / "files"), platform_(folder / "platform"), scopedFiles_(files_) {
        GameEngineStorage::SetPlatformApplicationsFolder(platform_);
    }
    ~ScopedStorageFolders() { GameEngineStorage::SetPlatformApplicationsFolder("/data/data/"); }
    ScopedStorageFolders(const ScopedStorageFolders&) = delete;
    ScopedStorageFolders& operator=(const ScopedStorageFolders&) = delete;

    const std::filesystem::path& Files() const { return files_; }
    const std::filesystem::path& Platform() const { return platform_; }
    std::filesystem::path SaveFile() const { return files_ / GameEngineStorage::kStorageFileName; }

private:
    std::filesystem::path files_;
    std::filesystem::path platform_;
    engine::ScopedFilesFolder scopedFiles_;
};

}  // namespace courtrover::testing_folders
