#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "backend/BackendServer.h"
#include "backend/Json.h"

namespace backendtest {

// One value of a content file changed: the file under the data folder, a JSON pointer into it, the new value
// as JSON text.
struct ContentEdit {
    const char* file;
    const char* path;
    const char* value;
};

// The shipped content copied to a folder of the test's own with some values changed, removed afterwards.
class EditedContent {
public:
    explicit EditedContent(const std::vector<ContentEdit>& edits) {
        static std::atomic<int> made{0};
        folder_ = std::filesystem::temp_directory_path() /
                  ("courtrover-content-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
        std::filesystem::remove_all(folder_);
        std::filesystem::copy(courtrover::backend::BackendServer::DefaultDataDirectory(), folder_,
                              std::filesystem::copy_options::recursive);
        for (const ContentEdit& edit : edits) {
            const auto file = folder_ / edit.file;
            auto content = courtrover::backend::Json::parse(std::ifstream(file));
            content[courtrover::backend::Json::json_pointer(edit.path)] =
                courtrover::backend::Json::parse(edit.value);
            std::ofstream(file, std::ios::trunc) << content.dump();
        }
    }
    ~EditedContent() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    EditedContent(const EditedContent&) = delete;
    EditedContent& operator=(const EditedContent&) = delete;

    std::string Directory() const { return folder_.string(); }

private:
    std::filesystem::path folder_;
};

}  // namespace backendtest
