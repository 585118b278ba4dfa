/*
 * Gives the device tests two helpers that undo themselves: a temporary folder on disk and a change
 * to one environment variable. Each acts in its constructor and reverses that in its destructor,
 * and neither can be copied, so the reversal happens once.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

// A fresh folder per test under the test run's temporary folder, removed afterwards.
class DeviceTestFolder {
public:
    DeviceTestFolder() {
        std::string pattern =
            (std::filesystem::path(::testing::TempDir()) / "courtrover-device-XXXXXX").string();
        // mkdtemp writes the unique name over the six X characters in the string's own buffer, so
        // path_ can be taken from it only after this call.
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
        path_ = pattern;
    }
    ~DeviceTestFolder() {
        std::error_code ignored;
        // The error_code overload reports a failure instead of throwing it; an exception leaving a
        // destructor would end the process.
        std::filesystem::remove_all(path_, ignored);
    }
    DeviceTestFolder(const DeviceTestFolder&) = delete;
    DeviceTestFolder& operator=(const DeviceTestFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path path_;
};

// Sets or clears an environment variable for the life of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // Copied at once, since changing the variable may invalidate the pointer from getenv. An
        // empty optional means "was not set", which differs from set to "".
        if (const char* old = std::getenv(name)) previous_ = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        if (previous_) {
            ::setenv(name_, previous_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name_;
    std::optional<std::string> previous_;
};
