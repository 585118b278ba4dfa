#pragma once

// The application's own files folder: where the game keeps what it writes on the device (the local save, the
// platform preferences). The executable is given one (a command-line option, or the environment variable its
// AppIdentity names); otherwise it is the application's folder in the user's data folder,
// $XDG_DATA_HOME/<name> or ~/.local/share/<name>. The setting is the process's: tests point it at a folder of
// their own.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class FilesFolder {
public:
    // The folder, made (with its parents) when missing. Nothing when no folder can be named (no setting, no
    // environment variable, no XDG_DATA_HOME and no HOME) or when it cannot be made; `error` then says why
    // in the second case and is left empty in the first.
    static std::optional<std::filesystem::path> Path(std::string* error = nullptr);
    // Where the folder is, without touching the disk.
    static std::optional<std::filesystem::path> Location();

    // The folder the executable was given; an empty path goes back to the environment and the default.
    static void SetPath(std::filesystem::path folder);
    // The application's folder in the user's data folder, when the application names one and HOME or
    // XDG_DATA_HOME says where that is.
    static std::optional<std::filesystem::path> DefaultLocation();
};

// Points the files folder somewhere for the life of the object (a test's own folder), then restores it.
class ScopedFilesFolder {
public:
    explicit ScopedFilesFolder(std::filesystem::path folder);
    ~ScopedFilesFolder();
    ScopedFilesFolder(const ScopedFilesFolder&) = delete;
    ScopedFilesFolder& operator=(const ScopedFilesFolder&) = delete;

private:
    std::filesystem::path previous_;
};

}  // namespace engine
