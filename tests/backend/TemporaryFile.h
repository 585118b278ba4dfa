#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace backendtest {

// A database file of the test's own under the temporary folder, removed with its log files before and
// after.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("courtrover-store-" + std::to_string(::getpid()) + "-" + name)) {
        Remove();
    }
    ~TemporaryFile() { Remove(); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    std::string Path() const { return path_.string(); }

private:
    void Remove() {
        std::error_code ignored;
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(path_.string() + suffix, ignored);
    }
    std::filesystem::path path_;
};

}  // namespace backendtest
