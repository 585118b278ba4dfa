#pragma once

// A copy of the local back end's shipped content that a test changes for a back end of its own.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "backend/BackendServer.h"
#include "backend/Json.h"

namespace testkit {

// The shipped content in a folder that goes with the object, with the given title data keys (key -> JSON
// text) added or replaced.
class BackendContentFolder {
public:
    explicit BackendContentFolder(const std::map<std::string, std::string>& titleData = {}) {
        std::string pattern = (std::filesystem::temp_directory_path() / "courtrover-content-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "cannot make a folder for the content";
            return;
        }
        root_ = pattern;
        std::filesystem::copy(courtrover::backend::BackendServer::DefaultDataDirectory(), root_,
                              std::filesystem::copy_options::recursive);
        for (const auto& [key, text] : titleData)
            Write("title/" + key + ".json", text);
    }
    ~BackendContentFolder() {
        std::error_code ignored;
        if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
    }
    BackendContentFolder(const BackendContentFolder&) = delete;
    BackendContentFolder& operator=(const BackendContentFolder&) = delete;

    // For BackendOptions::dataDirectory.
    std::string DataDirectory() const { return root_.string(); }

    // Replaces a file of the content (a path under the data directory).
    void Write(const std::string& file, const std::string& text) const {
        std::ofstream(root_ / file, std::ios::binary | std::ios::trunc) << text;
    }
    // Every promotion of the content switched off, for roads that a new player's promotion popping up on the
    // hub would stand in the way of.
    void DisablePromotions() const { DisablePromotionsIn(root_); }
    // The same in any copy of the content; a folder without promotions is left as it is.
    static void DisablePromotionsIn(const std::filesystem::path& dataDirectory) {
        const std::filesystem::path file = dataDirectory / "promotions.json";
        if (!std::filesystem::exists(file)) return;
        courtrover::backend::Json promotions = ReadJson(file);
        for (auto& promotion : promotions["Promotions"])
            promotion["Disabled"] = true;
        std::ofstream(file, std::ios::binary | std::ios::trunc) << promotions.dump();
    }
    // A file of the content as JSON, for a change to write back.
    courtrover::backend::Json Read(const std::string& file) const { return ReadJson(root_ / file); }

private:
    static courtrover::backend::Json ReadJson(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return courtrover::backend::ParseJson(text.str()).value_or(courtrover::backend::Json());
    }

    std::filesystem::path root_;
};

// One content file broken: the change to its JSON, and the end of the error the start stops with.
struct BrokenBackendContent {
    const char* file;
    void (*change)(courtrover::backend::Json& value);
    const char* problem;
};

// The error a back end on the shipped content with that file broken fails to start with; empty when it
// started.
inline std::string StartErrorWith(const BrokenBackendContent& broken) {
    BackendContentFolder content;
    courtrover::backend::Json value = content.Read(broken.file);
    broken.change(value);
    content.Write(broken.file, value.dump());
    courtrover::backend::BackendOptions options;
    options.dataDirectory = content.DataDirectory();
    std::string error;
    if (courtrover::backend::BackendServer::Start(options, &error)) return {};
    return error;
}

}  // namespace testkit
