#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {
class Component;
}

namespace courtrover {

// How a login signs in.
enum class LoginMethod : int32_t { DeviceAccount = 0, Facebook = 1, Apple = 2, Google = 3, None = 4 };

// The member's name ("DeviceAccount"); the number as text for a value outside the enumeration.
std::string ToString(LoginMethod method);

// The steps a login reports: each value is the step's place on a scale that ends at Last (57).
enum class LoginProgress : int32_t {
    Starting = 0,
    LocationQuery = 5,
    LocationQueryDone = 10,
    Connecting = 15,
    LoginToPlayerProfile = 20,
    RequiredContentDownloading = 25,
    RequiredContentDownloaded = 30,
    PlayerLogin = 35,
    GetPlayerProfile = 40,
    LoadCatalog = 45,
    ValidateProfile = 50,
    PlayerMaintenance = 55,
    Last = 57,
};

// The parameters of one login, made by the caller and handed along every step; the steps change some of
// them (a new login session is taken once, a link clears the account creation), so it travels shared.
struct LoginRequest {
    LoginMethod loginMethod = LoginMethod::None;
    // The screen that shows the spinner and dialogs of the linking flows; none for the loading screen's.
    engine::Ref<engine::Component> menu;
    // Link an identity even when it belongs to another profile.
    bool forceLinking = false;
    bool createAccountIfNotExists = false;
    // After a log-out, sign in again as a new guest.
    bool createGuestAccount = false;
    // A device id to sign in with instead of this device's own; empty normally.
    std::string deviceID;
    std::function<void(LoginProgress step, int32_t subStep)> onProgress;
    // No step of the login calls it; the content service may.
    std::function<void(const std::string& file)> onDownloadProgress;
    // The next sign-in answer starts a new login session; cleared once used.
    bool isNewLoginSession = false;

    LoginRequest() = default;
    explicit LoginRequest(LoginMethod method) : loginMethod(method) {}
    LoginRequest(LoginMethod method, engine::Ref<engine::Component> screen)
        : loginMethod(method), menu(std::move(screen)) {}

    void OnProgress(LoginProgress step, int32_t subStep = 0) const {
        if (onProgress) onProgress(step, subStep);
    }
    void OnDownloadProgress(const std::string& file) const {
        if (onDownloadProgress) onDownloadProgress(file);
    }
};

using LoginRequestPtr = std::shared_ptr<LoginRequest>;

}  // namespace courtrover
