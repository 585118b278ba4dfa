#pragma once

// What every whole-path test does to put the game's account in front of a local back end on loopback, and to
// run frames while the server answers on its own threads.

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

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
    account.LoginWithDeviceID(
        deviceId, true, [&] { done = true; },
        [&](const courtrover::GameEnginePlayerAccountError& error) {
            ADD_FAILURE() << error.errorMessage;
            done = true;
        });
    ASSERT_TRUE(framesUntil([&] { return done; }));
    ASSERT_TRUE(account.IsUserLoggedIn());
    ASSERT_TRUE(account.Backend.has_value());
}

// What a login brings before the player's data: the title data (its records completed), then the catalog
// applied to the item definitions and the managers' lists.
inline void ReceiveTitleDataAndCatalog(courtrover::PlayerAccount& account,
                                       const std::function<bool(const std::function<bool()>&)>& framesUntil) {
    playfab::GetPlayerCombinedInfoRequest request;
    request.InfoRequestParameters.GetTitleData = true;
    std::optional<playfab::GetPlayerCombinedInfoResult> info;
    account.playFabClient->GetPlayerCombinedInfo(
        request, [&](const playfab::GetPlayerCombinedInfoResult& result) { info = result; },
        [](const playfab::PlayFabError& failure) { ADD_FAILURE() << failure.ErrorMessage; });
    ASSERT_TRUE(framesUntil([&] { return info.has_value(); }));
    ASSERT_TRUE(info->InfoResultPayload && info->InfoResultPayload->TitleData);
    account.TitleDataReceived(*info->InfoResultPayload->TitleData);
    account.OnTitleDataReceived();
    bool loaded = false;
    account.LoadCatalog(
        false, [&] { loaded = true; },
        [](const courtrover::GameEnginePlayerAccountError& failure) {
            ADD_FAILURE() << failure.errorMessage;
        });
    ASSERT_TRUE(framesUntil([&] { return loaded; }));
}

}  // namespace e2e
