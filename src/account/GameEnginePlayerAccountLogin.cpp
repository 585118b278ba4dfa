// The login road: from a sign-in answer to a player whose every manager holds its state. The steps are
// continuations of the back end's answers and of content loads, all on the main thread; every failure ends
// the attempt in the login event and the caller's error callback, so no attempt is left hanging.

#include <exception>
#include <stdexcept>
#include <utility>

#include "account/GameEngineConnectivity.h"
#include "account/GameEnginePlayerAccount.h"
#include "account/GameEnginePlayerAccountBackendSettings.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/GameEnginePlayerAccountReplyValues.h"
#include "account/GameEngineTallpineLocationService.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountLoginHooks.h"
#include "account/ServerFunctionRequests.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/crypto/NewGuid.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"
#include "engine/device/DeviceInfo.h"
#include "engine/render/Screen.h"
#include "framework/GameEngineAddressables.h"
#include "framework/GameEngineAutoplayBase.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineMisc.h"
#include "framework/GameEngineQuality.h"
#include "sdk/playfab/PlayFabClient.h"

namespace courtrover {

namespace {

constexpr const char* kPlayfabLogPrefix = "GameEnginePlayerAccountPlayfab: ";
constexpr const char* kStageBeforePlayerLogin = "BeforePlayerLogin";
constexpr const char* kStageAfterPlayerLogin = "AfterPlayerLogin";

void AutoplayLog(const std::string& text) {
    if (GameEngineAutoplayBase::Running()) engine::Log::Info("PlayerAccount: " + text);
}

// The sign-in answer's title data as the text map the readers take.
engine::OrderedMap<std::string, std::string> TitleDataOf(const playfab::LoginResult& answer) {
    engine::OrderedMap<std::string, std::string> values;
    if (answer.InfoResultPayload && answer.InfoResultPayload->TitleData) {
        for (const auto& [key, value] : *answer.InfoResultPayload->TitleData)
            values.insert_or_assign(key, value);
    }
    return values;
}

const std::string* TitleDataValue(const playfab::LoginResult& answer, const std::string& key) {
    if (!answer.InfoResultPayload || !answer.InfoResultPayload->TitleData) return nullptr;
    const auto& titleData = *answer.InfoResultPayload->TitleData;
    const auto found = titleData.find(key);
    return found == titleData.end() ? nullptr : &found->second;
}

// The reply's "Configuration": a JSON object written as text (or as the object itself); throws when it is
// neither.
engine::Json ReadConfiguration(const engine::Json& resultArgs) {
    const auto found = resultArgs.find("Configuration");
    if (found == resultArgs.end() || found->is_null()) return engine::Json::object();
    if (found->is_object()) return *found;
    std::optional<engine::Json> parsed =
        found->is_string() ? engine::ParseJson(found->get_ref<const std::string&>()) : std::nullopt;
    if (!parsed || !parsed->is_object()) throw std::runtime_error("\"Configuration\" is not a JSON object");
    return std::move(*parsed);
}

std::string LanguageName(const GameEngineLocalizationLanguage* language) {
    return language ? language->language : std::string();
}

}  // namespace

// ---- the entry point ----

template <class T>
void GameEnginePlayerAccount<T>::LoginFlow(LoginRequestPtr loginRequest, LoginResultCallback onSuccess,
                                           AccountErrorCallback onError) {
    if (!loginRequest) loginRequest = std::make_shared<LoginRequest>();
    if (!location) {
        GameEngineTallpineLocationService* service = GameEngineTallpineLocationService::Instance();
        if (!service) {
            if (onError) onError(FormatError("Application is quitting", playfab::PlayFabErrorCode::Unknown));
            return;
        }
        service->GetUserLocation(
            loginRequest,
            [this, loginRequest, onSuccess,
             onError](const GameEngineTallpineLocationService::Location& found) {
                location = found;
                LoginFlow(loginRequest, onSuccess, onError);
            },
            [onError](const GameEnginePlayerAccountError& error) {
                if (onError) onError(error);
            });
        return;
    }
    if (const auto& resetCancel = PlayerAccountLoginHooks::Current().resetFacebookCancelState) resetCancel();
    AutoplayLog("LoginFlow started with " + ToString(loginRequest->loginMethod));
    LoginResultCallback succeeded = [onSuccess](const GameEnginePlayerAccountLoginResult& result) {
        AutoplayLog("LoginFlow success");
        if (onSuccess) onSuccess(result);
    };
    AccountErrorCallback failed = [onError](const GameEnginePlayerAccountError& error) {
        AutoplayLog("LoginFlow error");
        if (onError) onError(error);
    };
    switch (loginRequest->loginMethod) {
        case LoginMethod::DeviceAccount:
            return LoginWithDeviceID(loginRequest, std::move(succeeded), std::move(failed));
        case LoginMethod::Facebook:
            return LoginWithFacebook(loginRequest, std::move(succeeded), std::move(failed), false);
        case LoginMethod::Apple:
            return LoginWithAppleSignin(loginRequest, std::move(succeeded), std::move(failed));
        case LoginMethod::Google:
            return LoginWithGooglePlay(loginRequest, std::move(succeeded), std::move(failed));
        case LoginMethod::None:
            break;
    }
    // No caller asks for another method; ending here keeps the caller from waiting for ever.
    failed(FormatError("LoginFlow: no login method " + ToString(loginRequest->loginMethod),
                       playfab::PlayFabErrorCode::InvalidParams));
}

template <class T>
bool GameEnginePlayerAccount<T>::PrepareLogin(const PlayFabErrorCallback& error) {
    const GameEngineConnectivity* connectivity = GameEngineConnectivity::Instance();
    if (!connectivity || !connectivity->simulateOffline) return true;
    const playfab::PlayFabError offline = GeneratePlayfabError("Offline simulation active", 0);
    FailLogin(offline, error);
    return false;
}

template <class T>
void GameEnginePlayerAccount<T>::FailLogin(const playfab::PlayFabError& failure,
                                           const PlayFabErrorCallback& error) {
    OnPlayerLogin(GameEnginePlayerAccountLoginResult(FormatError(failure)));
    if (error) error(failure);
}

// ---- after the sign-in answer ----

template <class T>
void GameEnginePlayerAccount<T>::PerformPlayerLogin(LoginRequestPtr loginRequest, SignInResultCallback result,
                                                    SignInAnswer loginResult, PlayFabErrorCallback error,
                                                    const std::optional<playfab::PlayFabError>& loginError) {
    if (loginError || !loginResult) {
        return FailLogin(loginError
                             ? *loginError
                             : GeneratePlayfabError("No sign-in answer", playfab::PlayFabErrorCode::Unknown),
                         error);
    }
    if (loginRequest->isNewLoginSession) {
        loginRequest->isNewLoginSession = false;
        loginSessionUniqueID = engine::NewGuid().ToString();
    }
    SavePlayedSecondsInSession();
    if (!userProfile.userPlayerAccountID.empty()) SessionEndOnPlayerLogin(loginResult->PlayFabId);
    TakeSignInIdentity(*loginResult);
    userProfile.Reset();

    Backend.reset();
    if (const std::string* backend = TitleDataValue(*loginResult, "Backend"))
        Backend = engine::FromJsonText<GameEnginePlayerAccountBackendSettings>(*backend);
    if (!CheckVersion(*loginResult, error)) return;

    std::string loginReasonOfCall = loginReason;
    friendsDirty = true;
    loginReason = "Manual relogin";
    OnResetPlayerAccount();
    loginRequest->OnProgress(LoginProgress::RequiredContentDownloading);

    titleDataEarly.reset();
    if (loginResult->InfoResultPayload) titleDataEarly = ReadTitleData(TitleDataOf(*loginResult));

    auto next = [this, loginRequest, loginReasonOfCall = std::move(loginReasonOfCall), loginResult,
                 result = std::move(result), error = std::move(error)]() mutable {
        CallPlayerLogin(loginRequest, std::move(loginReasonOfCall), loginResult, std::move(result),
                        std::move(error));
    };
    if (GameEngineAddressables* content = GameEngineAddressables::Instance()) {
        content->DownloadRequiredContent(kStageBeforePlayerLogin, 0, std::move(next));
    } else {
        next();
    }
}

template <class T>
PlayerLoginRequest GameEnginePlayerAccount<T>::PlayerLoginArguments(const std::string& loginReasonOfCall,
                                                                    const playfab::LoginResult& answer) {
    const engine::DeviceFacts& device = engine::DeviceInfo::Current().Facts();
    const engine::Resolution resolution = engine::Screen::CurrentResolution();
    const PlayerAccountLoginHooks& hooks = PlayerAccountLoginHooks::Current();
    const GameEngineLocalization* localization = GameEngineLocalization::InstanceIfAwake();
    PlayerLoginRequest arguments;
    arguments.DeviceModel = device.model;
    arguments.OS = device.operatingSystem;
    arguments.ScreenWidth = resolution.width;
    arguments.ScreenHeight = resolution.height;
    arguments.ScreenDPI = engine::Screen::Dpi();
    arguments.Quality = GameEngineQuality::GetQualityLevel();
    arguments.LoginReason = loginReasonOfCall;
    arguments.NewlyCreated = answer.NewlyCreated;
    arguments.DateTimeLocal = WireDate(engine::Time::Now());
    arguments.DateTimeUTC = WireDate(engine::Time::UtcNow());
    if (location) arguments.Location = ToJson(*location);
    arguments.PlayedSecondsInLastSession = GetPlayedSecondsInLastSession();
    // Read, not taken: the match leaves the save only once the back end has it.
    if (hooks.localGameState) arguments.GameState = hooks.localGameState();
    if (localization) {
        arguments.LanguageActive = LanguageName(localization->GetActiveLanguage(false));
        arguments.LanguageConfigured = LanguageName(localization->GetActiveLanguage(true));
    }
    arguments.LanguageSystem = device.systemLanguage;
    arguments.LanguageSystemNative = GameEngineLocalization::GetNativeLanguage().value_or("<unknown>");
    if (hooks.userPicsCount) {
        arguments.CountUserPicsMale = hooks.userPicsCount("Male");
        arguments.CountUserPicsFemale = hooks.userPicsCount("Female");
    }
    return arguments;
}

template <class T>
void GameEnginePlayerAccount<T>::CallPlayerLogin(LoginRequestPtr loginRequest, std::string loginReasonOfCall,
                                                 SignInAnswer loginResult, SignInResultCallback result,
                                                 PlayFabErrorCallback error) {
    loginRequest->OnProgress(LoginProgress::RequiredContentDownloaded);
    loginRequest->OnProgress(LoginProgress::PlayerLogin);
    const PlayerLoginRequest arguments = PlayerLoginArguments(loginReasonOfCall, *loginResult);
    const bool sentGameState = arguments.GameState.has_value();
    // The profile reset left no account info, so the call skips the logged-in check.
    ExecuteTyped(
        ServerFunctions::PlayerLogin, arguments,
        [this, loginRequest, loginResult, result, error, sentGameState](const engine::Json& resultArgs) {
            const auto& clear = PlayerAccountLoginHooks::Current().clearLocalGameState;
            if (sentGameState && clear) clear();
            CompletePlayerLogin(loginRequest, loginResult, resultArgs, result, error);
        },
        [this, error](const GameEnginePlayerAccountErrorExecute& failure) {
            FailLogin(failure.playFabError, error);
        },
        true,
        [loginRequest](int32_t iteration) {
            loginRequest->OnProgress(LoginProgress::PlayerLogin, iteration);
        });
}

template <class T>
void GameEnginePlayerAccount<T>::CompletePlayerLogin(LoginRequestPtr loginRequest, SignInAnswer loginResult,
                                                     engine::Json resultArgs, SignInResultCallback result,
                                                     PlayFabErrorCallback error) {
    playfab::GetPlayerCombinedInfoRequest request;
    request.PlayFabId = userProfile.userPlayerAccountID;
    request.InfoRequestParameters = GetPlayerCombinedInfoParameters();
    auto args = std::make_shared<const engine::Json>(std::move(resultArgs));
    Client().GetPlayerCombinedInfo(
        request,
        [this, loginRequest, loginResult, args, result,
         error](const playfab::GetPlayerCombinedInfoResult& info) {
            const playfab::GetPlayerCombinedInfoResultPayload payload =
                info.InfoResultPayload.value_or(playfab::GetPlayerCombinedInfoResultPayload{});
            engine::OrderedMap<std::string, std::string> titleValues;
            if (payload.TitleData)
                for (const auto& [key, value] : *payload.TitleData)
                    titleValues.insert_or_assign(key, value);
            std::string problem;
            if (!TitleDataReceived(titleValues, &problem)) {
                return FailLogin(GeneratePlayfabError("Title data cannot be read: " + problem,
                                                      playfab::PlayFabErrorCode::JsonParseError),
                                 error);
            }
            loginRequest->OnProgress(LoginProgress::LoadCatalog);
            LoadCatalog(
                false,
                [this, loginRequest, loginResult, args, result, error, payload] {
                    try {
                        OnNewLoginSession(*args);
                        ReceivedAccountInfo(loginRequest, userProfile, args.get(), payload);
                    } catch (const std::exception& failure) {
                        return FailLogin(GeneratePlayfabError(std::string("PlayerLogin: ") + failure.what(),
                                                              playfab::PlayFabErrorCode::JsonParseError),
                                         error);
                    }
                    auto next = [this, loginRequest, loginResult, args, result, error] {
                        PlayerMaintenance(loginRequest, loginResult, args, result, error, 0);
                    };
                    if (GameEngineAddressables* content = GameEngineAddressables::Instance()) {
                        content->DownloadRequiredContent(kStageAfterPlayerLogin, 0, std::move(next));
                    } else {
                        next();
                    }
                },
                [this, error](const GameEnginePlayerAccountError& failure) {
                    engine::Log::Warning(std::string(kPlayfabLogPrefix) + "Failed to get catalog");
                    FailLogin(failure.playFabError, error);
                });
        },
        [this, error](const playfab::PlayFabError& failure) { FailLogin(failure, error); });
    loginRequest->OnProgress(LoginProgress::GetPlayerProfile);
}

template <class T>
void GameEnginePlayerAccount<T>::ReceivedAccountInfo(
    const LoginRequestPtr& loginRequest, PlayerAccountProfile& profile, const engine::Json* resultArgs,
    const playfab::GetPlayerCombinedInfoResultPayload& payload) {
    if (loginRequest) loginRequest->OnProgress(LoginProgress::ValidateProfile);
    profile.userAccountInfo = payload.AccountInfo.value_or(playfab::UserAccountInfo{});
    profile.userVirtualCurrency =
        payload.UserVirtualCurrency.value_or(engine::OrderedMap<std::string, int32_t>{});
    profile.userVirtualCurrencyRechargeTimes = payload.UserVirtualCurrencyRechargeTimes.value_or(
        engine::OrderedMap<std::string, playfab::VirtualCurrencyRechargeTime>{});
    profile.userInventory = payload.UserInventory.value_or(std::vector<playfab::ItemInstance>{});
    if (payload.PlayerProfile) {
        profile.userTotalValue = payload.PlayerProfile->TotalValueToDateInUSD;
        profile.userLastLogin = playfab::ParsePlayFabDate(payload.PlayerProfile->LastLogin);
    } else {
        profile.userTotalValue = 0;
        profile.userLastLogin = engine::DateTime::MinValue();
    }
    std::optional<engine::Json> configuration;
    if (resultArgs && resultArgs->is_object()) {
        configuration = ReadConfiguration(*resultArgs);
        if (const auto installed = configuration->find("GameVersionInstalled");
            installed != configuration->end() && !installed->is_null())
            profile.installVersion = ReplyValueText(*installed);
    }
    if (payload.PlayerStatistics)
        for (const playfab::StatisticValue& statistic : *payload.PlayerStatistics)
            profile.userStatistics.insert_or_assign(statistic.StatisticName, statistic.Value);
    profile.userDisplayName = profile.GetDisplayUserName();
    if (&profile != &userProfile) {
        OnUserDataReceived(profile, payload.UserData, payload.UserReadOnlyData);
        return;
    }
    OnTitleDataReceived();
    UpdateTitleUserDisplayName(profile);
    UpdatePlayerTime(configuration);
    OnUserInventoryChanged();
    OnVirtualCurrencyChanged();
    OnUserDataReceived(profile, payload.UserData, payload.UserReadOnlyData);
    static_cast<T*>(this)->UpdateDefaultAvatarURL();
    if (profile.IsFacebookAccount()) UpdateFacebook();
    OnAccountInfoUpdated();
    OnStatisticsUpdated();
}

template <class T>
void GameEnginePlayerAccount<T>::PlayerMaintenance(LoginRequestPtr loginRequest, SignInAnswer loginResult,
                                                   std::shared_ptr<const engine::Json> resultArgs,
                                                   SignInResultCallback result, PlayFabErrorCallback error,
                                                   int32_t count) {
    loginRequest->OnProgress(LoginProgress::PlayerMaintenance);
    auto done = [this, loginResult, result] {
        PlayerMaintenanceDone([loginResult, result] {
            if (result) result(*loginResult);
        });
    };
    const engine::Json& args = *resultArgs;
    if (!args.is_object() || args.empty() || !args.contains("PlayerMaintenanceRequired")) return done();
    ExecuteTyped(
        ServerFunctions::PlayerMaintenance, PlayerMaintenanceRequest{count},
        [this, loginRequest, loginResult, resultArgs, result, error, count, done](const engine::Json& reply) {
            const auto again = reply.is_object() ? reply.find("Again") : reply.end();
            if (!reply.is_object() || again == reply.end()) return done();
            const std::optional<bool> more = ReadReplyFlag(*again);
            if (!more) {
                return FailLogin(GeneratePlayfabError("PlayerMaintenance: \"Again\" is not a boolean text",
                                                      playfab::PlayFabErrorCode::JsonParseError),
                                 error);
            }
            if (*more)
                return PlayerMaintenance(loginRequest, loginResult, resultArgs, result, error, count + 1);
            done();
        },
        // The login goes on as if the server had not asked again.
        [done](const GameEnginePlayerAccountErrorExecute&) { done(); }, false,
        [loginRequest](int32_t iteration) {
            loginRequest->OnProgress(LoginProgress::PlayerMaintenance, iteration);
        });
}

template <class T>
void GameEnginePlayerAccount<T>::PlayerMaintenanceDone(std::function<void()> onDone) {
    const PlayerAccountLoginHooks& hooks = PlayerAccountLoginHooks::Current();
    if (hooks.relinkPushNotifications) hooks.relinkPushNotifications();
    RescheduleLocalPushNotifications();
    SessionStartedOnPlayerLogin([this, onDone = std::move(onDone)] {
        OnPlayerLogin(GameEnginePlayerAccountLoginResult{});
        if (onDone) onDone();
    });
}

// ---- the version gate ----

template <class T>
bool GameEnginePlayerAccount<T>::CheckVersion(const playfab::LoginResult& loginResult,
                                              const PlayFabErrorCallback& error) {
    titleVersion.reset();
    GameEngineConnectivity* connectivity = GameEngineConnectivity::Instance();
    if (connectivity) connectivity->invalidGameVersion = false;
    const std::string* text = TitleDataValue(loginResult, "Version");
    if (!text) return true;
    std::string message;
    std::string customData;
    engine::MappingProblems problems;
    titleVersion = engine::FromJsonText<GameEnginePlayerAccountVersion>(*text, &problems);
    const std::optional<int> comparison =
        titleVersion && problems.empty()
            ? GameEngineMisc::CompareVersions(buildValues.gameVersion, titleVersion->Required.getVersion())
            : std::nullopt;
    if (!comparison) {
        // A record or a version that cannot be read lets no game version pass.
        message = "Cannot read the title data's game version";
        customData = "GenericLoginError";
    } else if (*comparison < 0) {
        if (connectivity) connectivity->invalidGameVersion = true;
        engine::Log::Warning(std::string(kPlayfabLogPrefix) + "Invalid game version " +
                             buildValues.gameVersion + ", required " + titleVersion->Required.getVersion());
        message = "Invalid game version";
        customData = "RequiredVersion";
    } else if (titleVersion->Maintenance.isMaintenance()) {
        if (connectivity) connectivity->invalidGameVersion = true;
        engine::Log::Warning(std::string(kPlayfabLogPrefix) + "Maintenance mode active");
        message = "Maintenance mode";
        customData = "MaintenanceMode";
    } else {
        return true;
    }
    playfab::PlayFabError failure =
        GeneratePlayfabError(message, playfab::PlayFabErrorCode::VersionUnavailable);
    failure.CustomData = customData;
    FailLogin(failure, error);
    return false;
}

template <class T>
playfab::GetPlayerCombinedInfoRequestParams
GameEnginePlayerAccount<T>::GetPlayerCombinedInfoParametersForLogin() {
    playfab::GetPlayerCombinedInfoRequestParams parameters;
    parameters.GetTitleData = true;
    parameters.GetUserAccountInfo = true;
    parameters.TitleDataKeys = std::vector<std::string>{"Backend", "Version", "Splash", "Debugging"};
    return parameters;
}

template <class T>
playfab::GetPlayerCombinedInfoRequestParams GameEnginePlayerAccount<T>::GetPlayerCombinedInfoParameters() {
    playfab::GetPlayerCombinedInfoRequestParams parameters;
    parameters.GetPlayerProfile = true;
    parameters.GetPlayerStatistics = true;
    parameters.GetTitleData = true;
    parameters.GetUserAccountInfo = true;
    parameters.GetUserData = true;
    parameters.GetUserInventory = true;
    parameters.GetUserReadOnlyData = true;
    parameters.GetUserVirtualCurrency = true;
    playfab::PlayerProfileViewConstraints constraints;
    constraints.ShowTotalValueToDateInUsd = true;
    constraints.ShowLastLogin = true;
    parameters.ProfileConstraints = constraints;
    return parameters;
}

template void GameEnginePlayerAccount<PlayerAccount>::LoginFlow(LoginRequestPtr, LoginResultCallback,
                                                                AccountErrorCallback);
template bool GameEnginePlayerAccount<PlayerAccount>::PrepareLogin(const PlayFabErrorCallback&);
template void GameEnginePlayerAccount<PlayerAccount>::FailLogin(const playfab::PlayFabError&,
                                                                const PlayFabErrorCallback&);
template void GameEnginePlayerAccount<PlayerAccount>::PerformPlayerLogin(
    LoginRequestPtr, SignInResultCallback, SignInAnswer, PlayFabErrorCallback,
    const std::optional<playfab::PlayFabError>&);
template PlayerLoginRequest GameEnginePlayerAccount<PlayerAccount>::PlayerLoginArguments(
    const std::string&, const playfab::LoginResult&);
template void GameEnginePlayerAccount<PlayerAccount>::CallPlayerLogin(LoginRequestPtr, std::string,
                                                                      SignInAnswer, SignInResultCallback,
                                                                      PlayFabErrorCallback);
template void GameEnginePlayerAccount<PlayerAccount>::CompletePlayerLogin(LoginRequestPtr, SignInAnswer,
                                                                          engine::Json, SignInResultCallback,
                                                                          PlayFabErrorCallback);
template void GameEnginePlayerAccount<PlayerAccount>::ReceivedAccountInfo(
    const LoginRequestPtr&, PlayerAccountProfile&, const engine::Json*,
    const playfab::GetPlayerCombinedInfoResultPayload&);
template void GameEnginePlayerAccount<PlayerAccount>::PlayerMaintenance(LoginRequestPtr, SignInAnswer,
                                                                        std::shared_ptr<const engine::Json>,
                                                                        SignInResultCallback,
                                                                        PlayFabErrorCallback, int32_t);
template void GameEnginePlayerAccount<PlayerAccount>::PlayerMaintenanceDone(std::function<void()>);
template bool GameEnginePlayerAccount<PlayerAccount>::CheckVersion(const playfab::LoginResult&,
                                                                   const PlayFabErrorCallback&);
template playfab::GetPlayerCombinedInfoRequestParams
GameEnginePlayerAccount<PlayerAccount>::GetPlayerCombinedInfoParametersForLogin();
template playfab::GetPlayerCombinedInfoRequestParams
GameEnginePlayerAccount<PlayerAccount>::GetPlayerCombinedInfoParameters();

}  // namespace courtrover
