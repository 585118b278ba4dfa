/*
 * Decides which folder holds the application's files. An explicit setting wins, then the variable
 * that AppIdentity names, then the user's data folder; Location walks this order and Path also
 * creates the result. The explicit setting is one value for the whole process, guarded by a mutex,
 * and an empty path in it means that none is set.
 */
#include "engine/device/FilesFolder.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/core/AppIdentity.h"

namespace engine {

namespace {

struct Setting {
    std::mutex mutex;
    std::filesystem::path folder;
};

Setting& GetSetting() {
    static Setting setting;
    return setting;
}

// Returns a copy, so nothing refers to the shared path once the mutex is released.
std::filesystem::path ExplicitFolder() {
    Setting& setting = GetSetting();
    const std::lock_guard lock(setting.mutex);
    return setting.folder;
}

// Relative folders in the environment are ignored, as the XDG rules ask: they would move with the
// working directory.
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::filesystem::path folder(value);
    if (!folder.is_absolute()) return std::nullopt;
    return folder;
}

}  // namespace

std::optional<std::filesystem::path> FilesFolder::DefaultLocation() {
    const std::string name = AppIdentity::Current().filesFolderName;
    if (name.empty()) return std::nullopt;
    if (auto dataHome = AbsoluteFromEnvironment("XDG_DATA_HOME")) return *dataHome / name;
    if (auto home = AbsoluteFromEnvironment("HOME")) return *home / ".local" / "share" / name;
    return std::nullopt;
}

std::optional<std::filesystem::path> FilesFolder::Location() {
    if (auto folder = ExplicitFolder(); !folder.empty()) return folder;
    const std::string variable = AppIdentity::Current().filesFolderVariable;
    // A relative folder is accepted here, unlike in the XDG variables.
    if (const char* fromEnvironment = variable.empty() ? nullptr : std::getenv(variable.c_str());
        fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return std::filesystem::path(fromEnvironment);
    }
    return DefaultLocation();
}

std::optional<std::filesystem::path> FilesFolder::Path(std::string* error) {
    auto folder = Location();
    if (!folder) return std::nullopt;
    std::error_code failure;
    std::filesystem::create_directories(*folder, failure);
    // is_directory runs only when creation gave no error, and then puts its own outcome in
    // `failure`.
    if (failure || !std::filesystem::is_directory(*folder, failure)) {
        if (error != nullptr) {
            *error = "cannot make the files folder " + folder->string() + ": " +
                     (failure ? failure.message() : std::string("not a folder"));
        }
        return std::nullopt;
    }
    return folder;
}

void FilesFolder::SetPath(std::filesystem::path folder) {
    Setting& setting = GetSetting();
    const std::lock_guard lock(setting.mutex);
    setting.folder = std::move(folder);
}

// Saves the explicit setting, not the resolved location: an empty one is restored as empty. Nested
// objects must end in reverse order.
ScopedFilesFolder::ScopedFilesFolder(std::filesystem::path folder) : previous_(ExplicitFolder()) {
    FilesFolder::SetPath(std::move(folder));
}

ScopedFilesFolder::~ScopedFilesFolder() {
    FilesFolder::SetPath(std::move(previous_));
}

}  // namespace engine
