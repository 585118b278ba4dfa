#pragma once

// What every whole-path test does to put the game's account in front of a local back end on loopback, and to
// run frames while the server answers on its own threads.

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <thread>

#include <gtest/gtest.h>

#include "account/DirectSignIn.h"
#include "account/PlayerAccount.h"
#include "backend/BackendServer.h"
#include "game/GameRegistration.h"
#include "kit/EngineHarness.h"
#include "sdk/playfab/PlayFabClient.h"

namespace e2e {

inline constexpr const char* kTitleId = "C0FFEE";

// Composes the whole game (the account gets the game's update keys) and points the account at a back end.
inline void PointAccountAt(courtrover::PlayerAccount& account, const std::string& baseUrl,
                           int timeoutSeconds) {
    courtrover::game::RegisterGame();
    account.buildValues.titleID = kTitleId;
    account.buildValues.gameVersion = "1.4.2";
    playfab::PlayFabSettings settings;
    settings.baseUrl = baseUrl;
    settings.titleId = kTitleId;
    settings.timeoutSeconds = timeoutSeconds;
    account.playFabClient = std::make_shared<playfab::PlayFabClient>(settings);
}

// Content for a back end of a test's own: the shipped content with the given title data keys (key -> JSON
// text) added or replaced, in a folder that goes with the object.
class TitleDataFolder {
public:
    explicit TitleDataFolder(const std::map<std::string, std::string>& values) {
        std::string pattern = (std::filesystem::temp_directory_path() / "courtrover-content-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "cannot make a folder for the content";
            return;
        }
        root_ = pattern;
        std::filesystem::copy(courtrover::backend::BackendServer::DefaultDataDirectory(), root_,
                              std::filesystem::copy_options::recursive);
        const std::filesystem::path title = root_ / "title";
        for (const auto& [key, text] : values)
            std::ofstream(title / (key + ".json"), std::ios::binary | std::ios::trunc) << text;
    }
    ~TitleDataFolder() {
        std::error_code ignored;
        if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
    }
    TitleDataFolder(const TitleDataFolder&) = delete;
    TitleDataFolder& operator=(const TitleDataFolder&) = delete;

    // For BackendOptions::dataDirectory.
    std::string DataDirectory() const { return root_.string(); }

private:
    std::filesystem::path root_;
};

// Frames with a moment for the server between them, until the condition holds; false once the deadline
// passed.
inline bool FramesUntil(testkit::EngineHarness& harness, const std::function<bool()>& condition,
                        std::chrono::steady_clock::duration deadline,
                        std::chrono::steady_clock::duration pause) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        harness.Step();
        std::this_thread::sleep_for(pause);
    }
    return true;
}

// A real sign-in with the device id, creating the account when it is new; frames run through `framesUntil`.
inline void SignInWithDevice(courtrover::PlayerAccount& account, const std::string& deviceId,
                             const std::function<bool(const std::function<bool()>&)>& framesUntil) {
    bool done = false;
    accounttest::SignInDirectly(
        account, deviceId, true, [&] { done = true; },
        [&](const courtrover::GameEnginePlayerAccountError& error) {
            ADD_FAILURE() << error.errorMessage;
            done = true;
        });
    ASSERT_TRUE(framesUntil([&] { return done; }));
    ASSERT_TRUE(account.IsUserLoggedIn());
    ASSERT_TRUE(account.Backend.has_value());
}

}  // namespace e2e
