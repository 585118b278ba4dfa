/*
 * Holds the shared part of the player account: start-up, calls to server functions, and the local
 * state their replies change. Execute hands a request to the back-end executor, and
 * ExecuteBackgroundParseResultArguments applies the keys found in a reply to time, stores,
 * economy, segments, user data and statistics, then runs the hooks that raise events. The
 * ErrorOnInvalidState overloads tell a caller whether to stop, and FormatError leads into
 * HandleError, which also logs. Title data switches the diagnostic events on or off.
 */
#include "account/GameEnginePlayerAccount.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "account/GameEngineConnectivity.h"
#include "account/GameEngineInternetReachability.h"
#include "account/GameEnginePlayerAccountBackendAzure.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/GameEnginePlayerAccountReplyValues.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountLoginHooks.h"
#include "engine/core/Log.h"
#include "engine/core/RunService.h"
#include "engine/core/Time.h"
#include "engine/crypto/NewGuid.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"
#include "engine/device/DeviceInfo.h"
#include "engine/net/Net.h"
#include "engine/text/Ascii.h"
#include "engine/text/Utf.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineBuildConfiguration.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineStorage.h"
#include "sdk/playfab/PlayFabClient.h"
#include "sdk/playfab/PlayFabPlayerEvent.h"

namespace courtrover {

namespace {

constexpr const char* kLogPrefix = "GameEnginePlayerAccount: ";

// A value outside the three names comes out as its number, so 7 gives "7".
std::string BuildTypeName(GameEngineBuildSettings::BuildType type) {
    switch (type) {
        case GameEngineBuildSettings::BuildType::Development:
            return "Development";
        case GameEngineBuildSettings::BuildType::Staging:
            return "Staging";
        case GameEngineBuildSettings::BuildType::Production:
            return "Production";
    }
    return std::to_string(static_cast<int32_t>(type));
}

// An empty part must return early: it would be found at every position and erasing it removes
// nothing, so the loop would not end. The search resumes where the text was cut, so "x12y12"
// without "12" becomes "xy".
void RemoveAll(std::string& text, const std::string& part) {
    if (part.empty()) return;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

// The event writers need an object to add keys to, so null, a list or plain text is replaced by an
// empty one.
engine::Json BodyOrEmpty(const engine::Json& body) {
    return body.is_object() ? body : engine::Json::object();
}

// A value of the back end's maps read as JSON; one that is not valid JSON is logged, as `what` names it, and
// left out.
std::optional<engine::Json> ParseValue(const std::string& text, const std::string& what) {
    std::optional<engine::Json> parsed = engine::ParseJson(text);
    if (!parsed) engine::Log::Warning(std::string(kLogPrefix) + what + " is not valid JSON, left out");
    return parsed;
}

// The entries whose value is not empty, each value read as JSON, joined into one object in the map's order.
// Each value that is not valid JSON counts in `unreadable`.
engine::Json JoinValues(const engine::OrderedMap<std::string, std::string>& values,
                        int* unreadable = nullptr) {
    engine::Json object = engine::Json::object();
    object.get_ref<engine::Json::object_t&>().reserve(values.size());
    for (const auto& [key, value] : values) {
        // Empty values are skipped without counting as unreadable: {"A": "1", "B": "", "C": "{x"}
        // gives {"A": 1} and a count of 1.
        if (value.empty()) continue;
        if (std::optional<engine::Json> parsed = ParseValue(value, "value of '" + key + "'")) {
            object[key] = std::move(*parsed);
        } else if (unreadable) {
            ++*unreadable;
        }
    }
    return object;
}

// The title data record of the joined values: what does not fit its field is logged and left at its default,
// and the first problem (a value that is no JSON, a value that does not fit) goes to `problem`.
PlayerAccountTitleData ReadTitleDataRecord(const engine::OrderedMap<std::string, std::string>& values,
                                           std::string& problem) {
    int unreadable = 0;
    engine::MappingProblems problems;
    PlayerAccountTitleData record =
        engine::FromJson<PlayerAccountTitleData>(JoinValues(values, &unreadable), &problems);
    for (const engine::MappingProblem& found : problems)
        engine::Log::Warning(std::string(kLogPrefix) + "title data " + found.ToString());
    // A value that does not fit its field is reported ahead of one that is not valid JSON. The
    // text for the latter names no key; the warning from ParseValue does.
    if (!problems.empty()) {
        problem = "title data " + problems.front().ToString();
    } else if (unreadable > 0) {
        problem = "a title data value is not valid JSON";
    }
    return record;
}

// Facebook counts the app's openings; it hears of this one as soon as its SDK is up.
void ActivateFacebookOnceInitialised() {
    const PlayerAccountLoginHooks& hooks = PlayerAccountLoginHooks::Current();
    if (!hooks.facebookInit) return;
    hooks.facebookInit([](bool initialised) {
        // The hooks are fetched again because this callback may run later than the call that
        // registered it; it captures nothing from outside.
        const PlayerAccountLoginHooks& bridge = PlayerAccountLoginHooks::Current();
        if (initialised && bridge.facebookActivateApp) bridge.facebookActivateApp();
    });
}

// The pointer leads into the optional itself, so it must not be kept after that title data is
// replaced or cleared.
const PlayerAccountTitleDataDebugging* EarlyDebugging(const std::optional<PlayerAccountTitleData>& early) {
    return early ? &early->Debugging : nullptr;
}

}  // namespace

// ---- creation ----

template <class T>
void GameEnginePlayerAccount<T>::Awake() {
    // A build without settings (tests, tools) keeps the values it was given.
    const GameEngineBuildSettings* settings = GameEngine::buildSettings();
    // Settings without an active configuration set the build type and leave the other build values
    // as they were.
    if (settings) buildValues.buildType = settings->buildType;
    const GameEngineBuildConfiguration* configuration =
        settings ? settings->GetActiveConfiguration() : nullptr;
    if (configuration) {
        buildValues.gameVersion = configuration->gameVersion;
        buildValues.bundleVersionCode = configuration->bundleVersionCode;
        buildValues.catalogVersion = configuration->catalogVersion();
        buildValues.titleID = configuration->titleID;
        buildValues.videosSupported = configuration->videosSupported();
    }
    // The build values are filled before these steps, so whatever they read from them is already
    // that of the active configuration.
    InitializeLogin();
    InitializeTime();
    CreateStores();
    InitializeCurrency();
    if (configuration && configuration->isFacebookSDKSupported()) ActivateFacebookOnceInitialised();
}

// Made on first use from the service address and title ID of that moment. Both must be set before
// the first call, since later changes do not reach a client that already exists.
template <class T>
playfab::PlayFabClient& GameEnginePlayerAccount<T>::Client() {
    if (!playFabClient) {
        playfab::PlayFabSettings settings;
        settings.baseUrl = ThisRun().serviceUrl;
        settings.titleId = buildValues.titleID;
        playFabClient = std::make_shared<playfab::PlayFabClient>(std::move(settings));
    }
    return *playFabClient;
}

// ---- state hooks ----

template <class T>
void GameEnginePlayerAccount<T>::OnPlayerLoggedIn(const GameEnginePlayerAccountLoginResult&) {
    loginTime = engine::Time::UtcNow();
}

template <class T>
void GameEnginePlayerAccount<T>::OnAccountInfoUpdated() {
    onAccountInfoUpdated.Raise();
}
// The failed pending purchases are reset first, so subscribers to the event run after that has
// been done.
template <class T>
void GameEnginePlayerAccount<T>::OnResetPlayerAccount() {
    ResetFailedPendingPurchases();
    onResetPlayerAccount.Raise();
}
template <class T>
void GameEnginePlayerAccount<T>::OnInventoryUpdated() {
    onInventoryUpdated.Raise();
}
template <class T>
void GameEnginePlayerAccount<T>::OnRewardReceived() {
    onRewardReceived.Raise();
}
template <class T>
void GameEnginePlayerAccount<T>::OnReLoginRequired() {
    onReLoginRequired.Raise();
}

// Raises the rank event just when the rank differs from the one last seen, and passes the old
// rank: going from 3 to 4 raises it with 3.
template <class T>
void GameEnginePlayerAccount<T>::OnStatisticsUpdated() {
    const int32_t rank = CurrentRank();
    if (rank == previousRank) return;
    const int32_t before = previousRank;
    // Moved before raising, so that a subscriber reading it sees the new rank, and a later subscriber
    // never sees the old change.
    previousRank = rank;
    onRankChanged.Raise(before);
}

template <class T>
void GameEnginePlayerAccount<T>::OnTitleDataReceived() {
    // The order matters to subscribers: the title data's own hook runs, then the game settings are
    // published, and then the event is raised, so a subscriber can already read the new settings.
    // Without title data the published settings are replaced by none.
    if (titleData) titleData->OnTitleDataReceived();
    // Every reader of the switchboard goes through GameSettings::Loaded().
    GameSettings::SetLoaded(titleData ? titleData->GameSettings_ : std::nullopt);
    onTitleDataReceived.Raise();
}

template <class T>
void GameEnginePlayerAccount<T>::OnPlayerLogin(const GameEnginePlayerAccountLoginResult& result) {
    // The user ID is stored before any subscriber runs, so it is already in place if one of them
    // crashes.
    SetCrashHandlerMetadata();
    onPlayerLogin.Raise();
    onPlayerLoginWithResult.Raise(result);
    RescheduleLocalPushNotifications();
}

template <class T>
void GameEnginePlayerAccount<T>::SetCrashHandlerMetadata() {
    // An empty ID leaves the earlier one in place.
    if (userProfile.userPlayerAccountID.empty()) return;
    crashHandlerUserId = userProfile.userPlayerAccountID;
}

template <class T>
typename GameEnginePlayerAccount<T>::PerRun& GameEnginePlayerAccount<T>::ThisRun() {
    return engine::RunService<PerRun>();
}

// ---- server-function calls ----

template <class T>
void GameEnginePlayerAccount<T>::Execute(const std::string& functionName, const engine::Json& arguments,
                                         ExecuteResultCallback onResult, ExecuteErrorCallback onError,
                                         bool noInvalidStateCheck, ExecuteIterationCallback onIteration) {
    auto request = std::make_shared<GameEnginePlayerAccountExecuteRequest>();
    request->functionName = functionName;
    // Null arguments count as none and are dropped silently. A list, number or text is dropped
    // with a warning, and the call is still made without arguments.
    if (arguments.is_object()) {
        request->arguments = arguments;
    } else if (!arguments.is_null()) {
        engine::Log::Warning(std::string(kLogPrefix) + functionName +
                             "(): arguments are not an object, left out");
    }
    request->OnResult = std::move(onResult);
    request->OnError = std::move(onError);
    request->OnIteration = std::move(onIteration);
    request->noInvalidStateCheck = noInvalidStateCheck;
    GameEnginePlayerAccountBackendAzure* executor = GameEnginePlayerAccountBackendAzure::Instance();
    if (!executor) {
        // Only while the application quits: the call still ends.
        if (request->OnError)
            request->OnError(GameEnginePlayerAccountErrorExecute::NewError(
                functionName, "Application is quitting",
                playfab::PlayFabErrorCode::CloudScriptAPIRequestError));
        return;
    }
    executor->ExecuteBackend(std::move(request));
}

// Fills in the values that go with a server-function call. A key the caller has set wins over the
// default, so arguments holding their own "Platform" keep it. Arguments that are not an object are
// replaced by a fresh one.
template <class T>
void GameEnginePlayerAccount<T>::ExecuteBackendGetDefaultArguments(engine::Json& arguments) {
    if (!arguments.is_object()) arguments = engine::Json::object();
    const auto add = [&](const char* key, engine::Json value) {
        if (!arguments.contains(key)) arguments[key] = std::move(value);
    };
    add("Platform", "Android");
    add("GameVersion", buildValues.gameVersion);
    // An unknown install version is sent as null, so the key is present either way.
    add("GameVersionInstalled",
        userProfile.installVersion ? engine::Json(*userProfile.installVersion) : engine::Json(nullptr));
    add("BundleVersionCode", buildValues.bundleVersionCode);
    add("BuildType", BuildTypeName(buildValues.buildType));
    add("IsGuest", userProfile.IsGuest());
    add("LoginSessionUID", loginSessionUniqueID);
    GameEngineStorage* storage = GameEngineStorage::Instance();
    add("SessionTime", storage ? storage->playedSecondsSession() : 0);
    add("PlayTime", storage ? storage->playedSeconds() : 0);
    add("IsFacebook", userProfile.IsFacebookAccount());
    // Both clocks are sent: the account's server time and the engine's own UTC time.
    add("ServerTimeUTC", WireDate(serverTimeUTC()));
    add("TimeUTC", WireDate(engine::Time::UtcNow()));
    add("CatalogVersion", buildValues.catalogVersion.empty() ? engine::Json(nullptr)
                                                             : engine::Json(buildValues.catalogVersion));
    // Because existing keys are kept, filling the same arguments object a second time leaves its
    // ID unchanged, while a fresh object gets a new one.
    add("ExecuteID", engine::NewGuid().ToString());
    if (const auto& treatment = userProfile.treatmentAssignment) {
        // An assignment with neither variables nor variants is left out altogether.
        const bool hasVariables = treatment->Variables && !treatment->Variables->empty();
        const bool hasVariants = treatment->Variants && !treatment->Variants->empty();
        if (hasVariables || hasVariants) add("TreatmentAssignment", ToJson(*treatment));
    }
}

namespace {

// The records' values; taken from them, not copied: a delivery's texts can be large.
template <class Records>
std::optional<engine::OrderedMap<std::string, std::string>> RecordValues(std::optional<Records> records) {
    // No records stays distinct from an empty set of records: OnUserDataReceived returns early on
    // the first and processes the second.
    if (!records) return std::nullopt;
    engine::OrderedMap<std::string, std::string> values;
    values.reserve(records->size());
    for (auto& [key, record] : *records)
        values.insert_or_assign(key, std::move(record.Value));
    return values;
}

}  // namespace

// Applies a reply key by key; a key that is missing leaves its part of the account alone. The
// steps are ordered on purpose: user data is applied after segments, and the statistics hooks run
// once all statistics are in.
template <class T>
void GameEnginePlayerAccount<T>::ExecuteBackgroundParseResultArguments(GameEnginePlayerAccountExecuteRequest&,
                                                                       const ExecuteResult& responseData,
                                                                       std::function<void()>) {
    const auto has = [&](const char* key) { return responseData.contains(key); };
    // The presence of the key is enough; its value is not read.
    if (has("SyncPlayerAccount")) {
        if (GameEngineConnectivity* connectivity = GameEngineConnectivity::Instance())
            connectivity->syncPlayerAccountRequired = true;
    }
    if (has("ServerTimeUTC")) ApplyServerTime(responseData);
    if (has("Stores"))
        UpdateStores(ReadUpdateKey<std::vector<GameEnginePlayerAccountStoreUpdate>>(responseData, "Stores"));
    if (has("UserInventory")) {
        auto inventory = ReadUpdateKey<playfab::GetUserInventoryResult>(responseData, "UserInventory");
        UpdateLocalEconomy(std::move(inventory.Inventory), std::move(inventory.VirtualCurrency),
                           std::move(inventory.VirtualCurrencyRechargeTimes));
    }
    // Passes balances alone, with no inventory or recharge times. If the reply also holds
    // "UserInventory", these balances are applied after the ones in it.
    if (has("VirtualCurrency")) {
        UpdateLocalEconomy(
            std::nullopt,
            ReadUpdateKey<engine::OrderedMap<std::string, int32_t>>(responseData, "VirtualCurrency"),
            std::nullopt);
    }
    // Read here but applied further down, so that both parts reach OnUserDataReceived in one call.
    std::optional<playfab::GetUserDataResult> userData;
    std::optional<playfab::GetUserDataResult> userReadOnlyData;
    if (has("UserData")) userData = ReadUpdateKey<playfab::GetUserDataResult>(responseData, "UserData");
    if (has("UserReadOnlyData"))
        userReadOnlyData = ReadUpdateKey<playfab::GetUserDataResult>(responseData, "UserReadOnlyData");
    if (has("PlayerSegments"))
        UpdatePlayerSegments(
            ReadUpdateKey<GameEnginePlayerAccountPlayerSegmentsResult>(responseData, "PlayerSegments"));
    // After the segments, so that the managers see the player's new segments with the new data.
    if (userData || userReadOnlyData) {
        OnUserDataReceived(userProfile, RecordValues(userData ? std::move(userData->Data) : std::nullopt),
                           RecordValues(userReadOnlyData ? std::move(userReadOnlyData->Data) : std::nullopt));
    }
    // This key carries a list of named values written straight into the profile, whereas
    // "UpdatePlayerStatistics" carries a map that the profile's own method takes in.
    if (has("UserStatistics")) {
        for (const playfab::StatisticValue& statistic :
             ReadUpdateKey<std::vector<playfab::StatisticValue>>(responseData, "UserStatistics"))
            userProfile.userStatistics.insert_or_assign(statistic.StatisticName, statistic.Value);
    }
    if (has("UpdatePlayerStatistics")) {
        userProfile.UpdatePlayerStatistics(
            ReadUpdateKey<engine::OrderedMap<std::string, int32_t>>(responseData, "UpdatePlayerStatistics"));
    }
    // One check for both keys, so the hooks run once per reply and the rank is compared after both
    // sets of statistics have been applied.
    if (has("UserStatistics") || has("UpdatePlayerStatistics")) {
        OnAccountInfoUpdated();
        OnStatisticsUpdated();
    }
    // A flag that cannot be read counts as false, and a request with no handler set is ignored.
    if (has("RequestShopUpdate") && ReadReplyFlag(responseData["RequestShopUpdate"]).value_or(false)) {
        if (const auto& requestShopUpdate = ThisRun().shopUpdateRequest) requestShopUpdate();
    }
}

// Takes the time from a reply that is known to contain "ServerTimeUTC"; the caller checks that,
// since a lookup in a constant object cannot add a missing key. Every failure inside is thrown to
// the one handler below, which reports it and falls back to the engine's clock.
template <class T>
void GameEnginePlayerAccount<T>::ApplyServerTime(const ExecuteResult& responseData) {
    const engine::Json& value = responseData["ServerTimeUTC"];
    const std::string text = ReplyValueText(value);
    try {
        std::optional<engine::DateTime> date;
        // The value is itself JSON text: an object whose "Date" is an ISO 8601 string. Text that
        // is not an object fails here, while a missing or unreadable "Date" leaves the date empty
        // and fails at the next check.
        if (const std::optional<engine::Json> record = engine::ParseJson(text);
            record && record->is_object()) {
            if (const auto found = record->find("Date"); found != record->end() && found->is_string())
                date = engine::DateTime::ParseIso8601(found->get<std::string>());
        } else {
            throw std::runtime_error("Cannot read server time");
        }
        if (!date) throw std::runtime_error("Cannot parse server time");
        // A good date is not enough. Without a readable flag saying whether to use it, the whole
        // time is refused.
        if (!responseData.contains("UseServerTimeUTC"))
            throw std::runtime_error("UseServerTimeUTC is missing");
        const std::optional<bool> use = ReadReplyFlag(responseData["UseServerTimeUTC"]);
        if (!use) throw std::runtime_error("UseServerTimeUTC is not a bool");
        SyncServerTime(*date, *use);
    } catch (const std::exception& failure) {
        // Contained: the device clock serves until a later reply brings a readable time.
        WriteClientErrorEvent(
            failure.what(), engine::Json{{"DateString", text},
                                         {"CultureInfo", engine::DeviceInfo::Current().Facts().cultureName}});
        SyncServerTime(engine::Time::UtcNow(), false);
    }
}

// ---- errors ----

template <class T>
playfab::PlayFabError GameEnginePlayerAccount<T>::GeneratePlayfabError(const std::string& message,
                                                                       int32_t errorCode) {
    playfab::PlayFabError error;
    error.Error = errorCode;
    error.ErrorName = std::string(playfab::PlayFabErrorName(errorCode));
    error.ErrorMessage = message;
    return error;
}

// More than a conversion: it ends in HandleError, which logs and may mark the session expired.
// Formatting the same error twice therefore logs it twice.
template <class T>
GameEnginePlayerAccountError GameEnginePlayerAccount<T>::FormatError(
    const playfab::PlayFabError& playFabError) {
    GameEnginePlayerAccountError error;
    FormatError(error, playFabError);
    return error;
}

template <class T>
GameEnginePlayerAccountError GameEnginePlayerAccount<T>::FormatError(const std::string& errorMessage,
                                                                     int32_t errorCode) {
    return FormatError(GeneratePlayfabError(errorMessage, errorCode));
}

template <class T>
void GameEnginePlayerAccount<T>::FormatError(GameEnginePlayerAccountError& error,
                                             const playfab::PlayFabError& playFabError) {
    std::string message = playFabError.ErrorMessage.empty() ? "Unknown Error" : playFabError.ErrorMessage;
    if (playFabError.ErrorDetails && !playFabError.ErrorDetails->empty()) {
        // The texts of all details are joined and their keys dropped: {"Name": ["taken", "too
        // long"]} adds a second line reading "taken, too long".
        std::string joined;
        for (const auto& [key, texts] : *playFabError.ErrorDetails) {
            for (const std::string& text : texts) {
                if (!joined.empty()) joined += ", ";
                joined += text;
            }
        }
        message += "\n" + joined;
    }
    // Both fields must be set before HandleError, which reads the code from one and edits the
    // message in the other.
    error.errorMessage = std::move(message);
    error.playFabError = playFabError;
    HandleError(error);
}

template <class T>
void GameEnginePlayerAccount<T>::HandleError(GameEnginePlayerAccountError& error) {
    const int32_t code = error.playFabError.Error;
    // After either code the session is of no more use, so connectivity is told before anything
    // else happens.
    if (code == playfab::PlayFabErrorCode::InvalidSessionTicket ||
        code == playfab::PlayFabErrorCode::AccountBanned) {
        if (GameEngineConnectivity* connectivity = GameEngineConnectivity::Instance())
            connectivity->SetSessionExpired();
    }
    // Takes the title ID out of the message in lower and upper case, before it is logged or
    // reaches a callback. The copy in playFabError keeps its text, and an empty title ID changes
    // nothing.
    RemoveAll(error.errorMessage, engine::ToLowerAscii(buildValues.titleID));
    RemoveAll(error.errorMessage, engine::ToUpperAscii(buildValues.titleID));
    // These outcomes can be part of normal play, such as a cancelled dialog or an account linked
    // elsewhere, so they are not logged. The caller still receives the error.
    switch (code) {
        case playfab::PlayFabErrorCode::AccountNotFound:
        case playfab::PlayFabErrorCode::LinkedAccountAlreadyClaimed:
        case playfab::PlayFabErrorCode::LinkedIdentifierAlreadyClaimed:
        case playfab::PlayFabErrorCode::UserCancelled:
            return;
        default:
            break;
    }
    const std::string text =
        kLogPrefix + error.errorMessage + " (errorcode " + playfab::PlayFabErrorCodeText(code) + ")";
    // Automated play's made-up failures are the faults it was asked to inject, not the game's.
    if (code == playfab::PlayFabErrorCode::NotAuthenticated ||
        code == playfab::PlayFabErrorCode::ExpiredAuthToken ||
        code == playfab::PlayFabErrorCode::SimulatedFailure) {
        engine::Log::Warning(text);
    } else {
        engine::Log::Error(text);
    }
}

// Writes a log warning; nothing is shown on screen from here.
template <class T>
void GameEnginePlayerAccount<T>::ShowErrorMessage(const std::string& message,
                                                  const playfab::PlayFabError& playFabError) {
    engine::Log::Warning(message + ": " + playFabError.GenerateErrorReport() + " (" +
                         playfab::PlayFabErrorCodeText(playFabError.Error) + ")");
}

// Returns true when the caller must stop. It asks the client alone, unlike Refusal, which also
// wants a player ID and an unexpired session. Without a callback FormatError is skipped, and the
// warning from ShowErrorMessage is the one trace.
template <class T>
bool GameEnginePlayerAccount<T>::ErrorIfNotLoggedIn(const std::string& methodName,
                                                    const AccountErrorCallback& onError) {
    if (playFabClient && playFabClient->IsClientLoggedIn()) return false;
    const playfab::PlayFabError error =
        GeneratePlayfabError("No user logged in", playfab::PlayFabErrorCode::NotAuthenticated);
    if (onError) onError(FormatError(error));
    ShowErrorMessage(methodName, error);
    return true;
}

namespace {

// Nothing when the call may go ahead; else the refusal's message and code.
template <class Account>
std::optional<std::pair<std::string, int32_t>> Refusal(Account& account) {
    // Login is tested before the session, so a signed-out player whose session has also expired is
    // told "Player not logged in".
    const bool loggedIn = !account.userProfile.userPlayerAccountID.empty() && account.IsUserLoggedIn();
    if (!loggedIn)
        return std::make_pair(std::string("Player not logged in"),
                              playfab::PlayFabErrorCode::NotAuthenticated);
    const GameEngineConnectivity* connectivity = GameEngineConnectivity::Instance();
    // Without a connectivity object the session counts as still valid.
    if (connectivity && connectivity->sessionExpired)
        return std::make_pair(std::string("Session expired"), playfab::PlayFabErrorCode::ExpiredAuthToken);
    return std::nullopt;
}

}  // namespace

// Like the other overloads, returns true when the call must not go ahead. This one builds the
// error for server-function callers and carries the method name as a separate argument.
template <class T>
bool GameEnginePlayerAccount<T>::ErrorOnInvalidState(const std::string& methodName,
                                                     const ExecuteErrorCallback& onErrorExecute) {
    const auto refusal = Refusal(*this);
    if (!refusal) return false;
    const GameEnginePlayerAccountErrorExecute error =
        GameEnginePlayerAccountErrorExecute::NewError(methodName, refusal->first, refusal->second);
    if (onErrorExecute) onErrorExecute(error);
    return true;
}

template <class T>
bool GameEnginePlayerAccount<T>::ErrorOnInvalidState(const std::string& methodName,
                                                     const AccountErrorCallback& onError) {
    const auto refusal = Refusal(*this);
    if (!refusal) return false;
    // The method name goes into the message, as in "Buy(), Session expired". FormatError runs even
    // without a callback, so the refusal is logged, as a warning for both codes Refusal can give.
    const GameEnginePlayerAccountError error =
        FormatError(GeneratePlayfabError(methodName + "(), " + refusal->first, refusal->second));
    if (onError) onError(error);
    return true;
}

// Hands over the plain service error, without the method name and without going through
// FormatError, so nothing is logged here.
template <class T>
bool GameEnginePlayerAccount<T>::ErrorOnInvalidState(
    const std::function<void(const playfab::PlayFabError&)>& onPlayFabError) {
    const auto refusal = Refusal(*this);
    if (!refusal) return false;
    if (onPlayFabError) onPlayFabError(GeneratePlayfabError(refusal->first, refusal->second));
    return true;
}

// A silent test: no callback, no log.
template <class T>
bool GameEnginePlayerAccount<T>::ErrorOnInvalidState() {
    return Refusal(*this).has_value();
}

// ---- diagnostic player events ----

template <class T>
void GameEnginePlayerAccount<T>::WritePlayerEvent(const std::string& eventName, const engine::Json& body) {
    // Looks at the member rather than calling Client(), so that an event does not create a client.
    // Without a login the event is dropped.
    if (!playFabClient || !playFabClient->IsClientLoggedIn()) return;
    playfab::WriteClientPlayerEventRequest request;
    request.EventName = eventName;
    request.Body = BodyOrEmpty(body);
    // Both callbacks are empty: the caller does not learn whether the event arrived.
    playFabClient->WritePlayerEvent(request, {}, {});
}

template <class T>
void GameEnginePlayerAccount<T>::WriteClientErrorEvent(const std::string& error, const engine::Json& body) {
    if (!IsUserLoggedIn()) return;
    // Uses the full title data, whereas the two response events below go by titleDataEarly.
    if (!titleData || !titleData->Debugging.SendEventOnClientError) return;
    engine::Json event = BodyOrEmpty(body);
    // Set last, so it replaces any "Error" the caller put into the body.
    event["Error"] = error;
    WritePlayerEvent("player_client_error", event);
}

namespace {

// The keys both response events begin with.
engine::Json ResponseEventHead(const GameEnginePlayerAccountBackendAzureRequestContainter& container,
                               const engine::HttpOperation& httpRequest) {
    const engine::HttpResponse& response = httpRequest.Response();
    engine::Json body = engine::Json::object();
    body["FunctionURL"] = container.Url;
    body["Error"] = response.error.empty() ? engine::Json(nullptr) : engine::Json(response.error);
    body["ReponseCode"] = static_cast<int64_t>(response.responseCode);
    // A failure of another kind, such as a data processing error, leaves both flags false;
    // "Result" then tells what happened.
    body["IsNetworkError"] = response.result == engine::HttpResult::ConnectionError;
    body["IsHTTPError"] = response.result == engine::HttpResult::ProtocolError;
    body["Result"] = std::string(engine::ToString(response.result));
    body["DownloadedBytes"] = response.bytesReceived;
    body["UploadedBytes"] = response.bytesSent;
    return body;
}

void AddResponseEventContext(engine::Json& body, const std::string& gameVersion) {
    const GameEngineConnectivity* connectivity = GameEngineConnectivity::Instance();
    // Without a connectivity object the device is reported as connected.
    body["HasConnectivity"] = connectivity ? connectivity->hasConnectivity : true;
    body["Reachability"] = std::string(engine::ToString(engine::Net::InternetReachability()));
    body["Platform"] = "Android";
    body["GameVersion"] = gameVersion;
}

// The answer body as UTF-8 text, at most its first `limit` characters (code points), or null when there is
// none or it is not UTF-8.
engine::Json AnswerText(const engine::HttpResponse& response, size_t limit) {
    if (response.body.empty() || !engine::IsValidUtf8(response.body)) return nullptr;
    // Cutting by code points keeps a character whole: a limit of 2 on "aéb" gives "aé", which is
    // three bytes.
    return std::string(engine::FirstCodePoints(response.body, limit));
}

}  // namespace

template <class T>
void GameEnginePlayerAccount<T>::OnResponseError(
    const GameEnginePlayerAccountBackendAzureRequestContainter& container,
    const engine::HttpOperation& httpRequest, int32_t retryCount, bool jsonParseError,
    const std::optional<std::string>& failure) {
    // Without early title data, or with the switch off, this returns before any of the body is
    // built.
    const PlayerAccountTitleDataDebugging* debugging = EarlyDebugging(titleDataEarly);
    if (!debugging || !debugging->SendEventOnAzureResponseError) return;
    try {
        const engine::HttpResponse& response = httpRequest.Response();
        engine::Json body = ResponseEventHead(container, httpRequest);
        body["RetryCount"] = retryCount;
        AddResponseEventContext(body, buildValues.gameVersion);
        body["JSONParseError"] = jsonParseError;
        // The limit is the largest possible, so the whole answer is sent, unlike the finished
        // event, which stops at 8000 characters.
        body["JSON"] = AnswerText(response, std::string::npos);
        body["Exception"] = failure ? engine::Json(*failure) : engine::Json(nullptr);
        body["ExceptionSource"] =
            failure ? engine::Json("GameEnginePlayerAccountBackendAzure") : engine::Json(nullptr);
        // Request headers are added just for a 400 reply and behind a switch of their own. The
        // entity token is left out because it authenticates the player.
        if (response.responseCode == 400 && debugging->SendRequestHeaderOnAzureResponseError) {
            engine::Json headers = engine::Json::object();
            for (const auto& [name, value] : container.RequestHeaders)
                if (name != "X-EntityToken") headers[name] = value;
            body["Headers"] = std::move(headers);
        }
        GameEngineInternetReachability::AddPings(body);
        WritePlayerEvent("player_azure_response_error", body);
    } catch (const std::exception&) {
        // Diagnostics never fail towards the call they describe.
    }
}

template <class T>
void GameEnginePlayerAccount<T>::OnResponseFinished(
    const GameEnginePlayerAccountBackendAzureRequestContainter& container,
    const engine::HttpOperation& httpRequest, int32_t retryCount) {
    const PlayerAccountTitleDataDebugging* debugging = EarlyDebugging(titleDataEarly);
    if (!debugging || !debugging->SendEventOnAzureResponseFinished) return;
    try {
        const engine::HttpResponse& response = httpRequest.Response();
        engine::Json body = ResponseEventHead(container, httpRequest);
        // The size of the body as held here; "DownloadedBytes" from the shared head is the count
        // the response itself reports.
        body["ReceivedBytes"] = static_cast<int32_t>(response.body.size());
        body["RetryCount"] = retryCount;
        AddResponseEventContext(body, buildValues.gameVersion);
        body["JSON"] = debugging->SendEventOnAzureResponseFinishedIncludeJSON ? AnswerText(response, 8000)
                                                                              : engine::Json(nullptr);
        WritePlayerEvent("player_azure_response_finished", body);
    } catch (const std::exception&) {
    }
}

// ---- sign-in ----

// ---- title data ----

template <class T>
std::optional<PlayerAccountTitleData> GameEnginePlayerAccount<T>::ReadTitleData(
    const engine::OrderedMap<std::string, std::string>& values, std::string* problem) {
    std::string found;
    PlayerAccountTitleData record = ReadTitleDataRecord(values, found);
    if (found.empty()) return record;
    if (problem) *problem = std::move(found);
    return std::nullopt;
}

// Unlike ReadTitleData, keeps the record even when parts of it failed; false then means it was
// stored with some fields at their defaults. It does not raise the title data event, which is left
// to OnTitleDataReceived.
template <class T>
bool GameEnginePlayerAccount<T>::TitleDataReceived(const engine::OrderedMap<std::string, std::string>& values,
                                                   std::string* problem) {
    std::string found;
    titleData = ReadTitleDataRecord(values, found);
    // The new translation is applied in the same step, and null is passed when the title data has
    // none. The pointer leads into titleData, so it holds until the next delivery replaces it.
    if (GameEngineLocalization* localization = GameEngineLocalization::Instance())
        localization->ApplyDynamicTranslation(titleData->Translation ? &*titleData->Translation : nullptr);
    if (found.empty()) return true;
    if (problem) *problem = std::move(found);
    return false;
}

// ---- user data ----

namespace {

// One delivery as the JSON object the record reader fills the record's fields from: an empty value clears its
// field, a bracketed one is JSON, any other is text. Keys of other readers are not even parsed.
template <class Record>
engine::Json FieldValues(const engine::OrderedMap<std::string, std::string>& values) {
    engine::Json fields = engine::Json::object();
    for (const auto& [key, text] : values) {
        if (!engine::RecordHasKey<Record>(key)) continue;
        // For known keys, "" becomes null, "[1,2]" a list, and "12" stays the text "12", which is
        // left to the record reader to convert.
        if (text.empty()) {
            fields[key] = nullptr;
        } else if (text.front() == '[' || text.front() == '{') {
            // Text that fails to parse leaves its key out rather than setting null, because null
            // would clear the field.
            if (std::optional<engine::Json> parsed = ParseValue(text, "user data '" + key + "'"))
                fields[key] = std::move(*parsed);
        } else {
            fields[key] = text;
        }
    }
    return fields;
}

}  // namespace

// Reduces the records to their texts and passes them on. The records belong to the caller, so the
// texts are copied here.
template <class T>
void GameEnginePlayerAccount<T>::OnUserDataReceived(PlayerAccountProfile& profile,
                                                    const std::optional<UserDataRecords>& userData,
                                                    const std::optional<UserDataRecords>& userReadOnlyData) {
    OnUserDataReceived(profile, RecordValues(userData), RecordValues(userReadOnlyData));
}

template <class T>
void GameEnginePlayerAccount<T>::OnUserDataReceived(PlayerAccountProfile& profile,
                                                    const std::optional<UserDataTexts>&,
                                                    const std::optional<UserDataTexts>& userReadOnlyData) {
    // The account keeps no user-data key of its own; the managers read theirs from the map.
    if (!userReadOnlyData) return;
    engine::MappingProblems problems;
    // Fills the profile that was passed in, which need not be the account's own. Values that do
    // not fit are logged below and do not stop the others.
    engine::FromJson(FieldValues<PlayerAccountUserReadOnlyData>(*userReadOnlyData), profile.userReadOnlyData,
                     &problems);
    for (const engine::MappingProblem& problem : problems)
        engine::Log::Warning(std::string(kLogPrefix) + "read-only data " + problem.ToString());
}

// ---- segments and experiments ----

template <class T>
void GameEnginePlayerAccount<T>::UpdatePlayerSegments(
    const GameEnginePlayerAccountPlayerSegmentsResult& segments) {
    // The list is replaced as a whole, so a reply without segments leaves the player in none.
    userProfile.playerSegments =
        segments.Segments.value_or(std::vector<GameEnginePlayerAccountPlayerSegment>{});
}

template <class T>
bool GameEnginePlayerAccount<T>::IsInSegment(const std::string& segmentName) const {
    // "Never" and "Always" are settled before the player's segments are looked at, so a segment of
    // that name has no effect. An empty name matches nobody.
    if (segmentName.empty() || segmentName == "Never") return false;
    if (segmentName == "Always") return true;
    for (const GameEnginePlayerAccountPlayerSegment& segment : userProfile.playerSegments)
        if (segment.Name == segmentName || segment.Id == segmentName) return true;
    return false;
}

// The default stands in when there is no assignment or no variable of that name. A variable that
// exists without a value gives empty text, not the default.
template <class T>
std::string GameEnginePlayerAccount<T>::GetExperimentVariable(const std::string& variableName,
                                                              const std::string& defaultValue) const {
    const auto& treatment = userProfile.treatmentAssignment;
    if (!treatment || !treatment->Variables) return defaultValue;
    for (const playfab::Variable& variable : *treatment->Variables)
        if (variable.Name == variableName) return variable.Value.value_or(std::string());
    return defaultValue;
}

// ---- JSON ----

template <class T>
std::string GameEnginePlayerAccount<T>::Serialize(
    const engine::OrderedMap<std::string, std::string>& values) {
    // The values are embedded as JSON, not as quoted text: {"A": "[1]", "B": ""} becomes
    // {"A":[1]}. Values that are not valid JSON are logged and left out.
    return JoinValues(values).dump();
}

// The method bodies are in this source file, so the template has to be instantiated here for the
// account type that other sources link against.
template class GameEnginePlayerAccount<PlayerAccount>;

}  // namespace courtrover
