#pragma once

// Runs courtrover and courtrover-backend as a person would: as processes, from the build's bin/ folder or a
// copy of it, with an environment of the test's choosing.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kit/ChildProcess.h"

namespace programs {

namespace fs = std::filesystem;

inline fs::path Program(const std::string& name) {
    return testkit::ProgramFolder() / name;
}

class ProgramFixture : public testing::Test {
protected:
    ProgramFixture() {
        std::string pattern = (fs::temp_directory_path() / "courtrover-programs-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
        temp_ = pattern;
        fs::create_directories(Home());
    }
    ~ProgramFixture() override { fs::remove_all(temp_); }

    const fs::path& Temp() const { return temp_; }
    // The HOME of every program the test starts: the player's own files would land here.
    fs::path Home() const { return temp_ / "home"; }

    // Nothing of the test's environment but PATH, a HOME of the test's own, and what is given.
    std::vector<std::string> Environment(std::vector<std::string> entries = {}) const {
        entries.push_back("HOME=" + Home().string());
        return testkit::BareEnvironment(std::move(entries));
    }

    // Every file under a folder, to show what a program left there.
    static std::vector<fs::path> FilesUnder(const fs::path& folder) {
        std::vector<fs::path> files;
        std::error_code error;
        for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::end(it);
             it.increment(error))
            if (!it->is_directory()) files.push_back(it->path());
        return files;
    }

    static void WriteFile(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

    // The first line where two outputs part, for a failure's message.
    static std::string FirstDifference(const std::vector<std::string>& one,
                                       const std::vector<std::string>& two) {
        const auto parted = std::mismatch(one.begin(), one.end(), two.begin(), two.end());
        const auto line = [](const auto& at, const auto& end) {
            return at == end ? std::string("(the end)") : *at;
        };
        return "line " + std::to_string(parted.first - one.begin() + 1) + ":\n  " +
               line(parted.first, one.end()) + "\n  " + line(parted.second, two.end());
    }

private:
    fs::path temp_;
};

}  // namespace programs
