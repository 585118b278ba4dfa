#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "account/GameEnginePlayerAccountBackendSettings.h"
#include "account/GameEnginePlayerAccountError.h"
#include "account/GameEnginePlayerAccountLoginResult.h"
#include "account/GameEnginePlayerAccountStoreUpdate.h"
#include "account/GameEngineTallpineLocationService.h"
#include "account/InsufficientFunds.h"
#include "account/PlayerAccountProfile.h"
#include "account/PlayerAccountTitleData.h"
#include "engine/core/Event.h"
#include "engine/data/JsonFwd.h"
#include "engine/data/OrderedMap.h"
#include "engine/net/HttpOperation.h"
#include "engine/text/DateTime.h"
#include "framework/GameEngineBuildSettings.h"
#include "framework/GameEngineSingleton.h"

namespace playfab {
class PlayFabClient;
struct LoginResult;
}  // namespace playfab

namespace courtrover {

struct GameEnginePlayerAccountExecuteRequest;
struct GameEnginePlayerAccountBackendAzureRequestContainter;

using ExecuteResultCallback = std::function<void(const engine::Json&)>;
using ExecuteErrorCallback = std::function<void(const GameEnginePlayerAccountErrorExecute&)>;
using ExecuteIterationCallback = std::function<void(int32_t)>;
using AccountErrorCallback = std::function<void(const GameEnginePlayerAccountError&)>;

// The account singleton's base: sign-in and session, title data, the player's profile, every server-function
// call, the central error handling, and the static events through which the account tells the rest of the
// game about changes.
template <class T>
class GameEnginePlayerAccount : public GameEngineSingleton<T> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // What the build says about itself, taken from the build settings in the creation step. Tests set it.
    struct BuildValues {
        GameEngineBuildSettings::BuildType buildType = GameEngineBuildSettings::BuildType::Development;
        std::string gameVersion;
        std::string bundleVersionCode;
        std::string catalogVersion;
        std::string titleID;
    };

    // ---- static events, in declaration order ----
    static inline engine::Event<GameEnginePlayerAccount> onAccountInfoUpdated;
    // The previous rank.
    static inline engine::Event<GameEnginePlayerAccount, int32_t> onRankChanged;
    static inline engine::Event<GameEnginePlayerAccount> onInventoryUpdated;
    static inline engine::Event<GameEnginePlayerAccount> onRewardReceived;
    static inline engine::Event<GameEnginePlayerAccount> onTitleDataReceived;
    // Raised once per login, before the new player's data arrives, so that per-player state is cleared.
    static inline engine::Event<GameEnginePlayerAccount> onResetPlayerAccount;
    static inline engine::Event<GameEnginePlayerAccount> onVirtualCurrencyChanged;
    static inline engine::Event<GameEnginePlayerAccount> onCatalogItemsReceived;
    // Raised at the end of every login attempt, successful or not.
    static inline engine::Event<GameEnginePlayerAccount> onPlayerLogin;
    static inline engine::Event<GameEnginePlayerAccount, const GameEnginePlayerAccountLoginResult&>
        onPlayerLoginWithResult;
    static inline engine::Event<GameEnginePlayerAccount> onRewardAvailable;
    // Raised when the account needs a new login (session expired, version changed, resync, connectivity).
    static inline engine::Event<GameEnginePlayerAccount> onReLoginRequired;
    static inline engine::Event<GameEnginePlayerAccount> onSessionStarted;
    static inline engine::Event<GameEnginePlayerAccount> onSessionPaused;
    static inline engine::Event<GameEnginePlayerAccount> onSessionResumed;
    // True when the session ended by time-out.
    static inline engine::Event<GameEnginePlayerAccount, bool> onSessionEnded;

    // ---- fields ----
    // Replaces the device id for automated play when not empty.
    std::string autoPlayClientID;
    PlayerAccountProfile userProfile{true};
    // The player's country as the login found it; absent before.
    std::optional<GameEngineTallpineLocationService::Location> location;
    // Device local time of the last successful sign-in.
    engine::DateTime loginTime = engine::DateTime::MinValue();
    int32_t previousRank = 0;
    // From the title-data key "Backend" of the last sign-in; absent before it.
    std::optional<GameEnginePlayerAccountBackendSettings> Backend;
    bool friendsDirty = true;
    bool didReceiveCatalog = false;
    std::string loginReason = "AppStart";
    std::string loginSessionUniqueID;
    // Absent before the first login.
    std::optional<PlayerAccountTitleData> titleData;
    // The title-data keys of the sign-in answer; absent before it.
    std::optional<PlayerAccountTitleData> titleDataEarly;
    // The server's clock as the last reply gave it, against the engine's real time then.
    std::optional<engine::DateTime> syncedServerTimeUTC;
    double realtimeSinceStartupSync = 0;
    BuildValues buildValues;
    // The crash reporter's user id, once a signed-in player is known.
    std::string crashHandlerUserId;
    // The back-end service's client; made from the build's settings unless given.
    std::shared_ptr<playfab::PlayFabClient> playFabClient;
    // The stores loaded at login, by id; a server reply can refresh only these.
    engine::OrderedMap<std::string, playfab::GetStoreItemsResult> stores;

    // ---- state hooks ----
    virtual void OnPlayerLoggedIn(const playfab::LoginResult& loginResult);
    virtual void OnAccountInfoUpdated();
    virtual void OnStatisticsUpdated();
    virtual void OnResetPlayerAccount();
    virtual void OnInventoryUpdated();
    virtual void OnRewardReceived();
    virtual void OnTitleDataReceived();
    virtual void OnReLoginRequired();
    virtual void OnPlayerLogin(const GameEnginePlayerAccountLoginResult& result);
    virtual void RescheduleLocalPushNotifications() {}
    // The rank derived from the profile's statistics; 0 until statistics arrive.
    virtual int32_t CurrentRank() const { return 0; }
    void SetCrashHandlerMetadata();

    // ---- server-function calls ----
    // An absent (null) argument map sends only the defaults.
    void Execute(const std::string& functionName, const engine::Json& arguments,
                 ExecuteResultCallback onResult, ExecuteErrorCallback onError,
                 bool noInvalidStateCheck = false, ExecuteIterationCallback onIteration = {});
    // A request record: its fields become the argument keys (GameEnginePlayerAccountJson.h).
    template <class Record>
    requires engine::JsonRecordType<Record>
    void Execute(const std::string& functionName, const Record& obj, ExecuteResultCallback onResult,
                 ExecuteErrorCallback onError, bool noInvalidStateCheck = false,
                 ExecuteIterationCallback onIteration = {});
    // The merged result read back as a record.
    template <class TResult, class Arguments>
    void ExecuteTyped(const std::string& functionName, const Arguments& arguments,
                      std::function<void(const TResult&)> onResult, ExecuteErrorCallback onError,
                      bool noInvalidStateCheck = false, ExecuteIterationCallback onIteration = {});
    virtual void ExecuteBackendGetDefaultArguments(engine::Json& arguments);
    // Applies a reply's update keys, then calls onDone exactly once.
    virtual void ExecuteBackgroundParseResultArguments(GameEnginePlayerAccountExecuteRequest& request,
                                                       const engine::Json& responseData,
                                                       std::function<void()> onDone);

    // What a reply's "RequestShopUpdate" asks for: the shop's update. The game hands it over once, before the
    // first engine runs, as the shop is a layer above the account; without it the request is read and
    // dropped.
    static void SetShopUpdateRequest(std::function<void()> requestShopUpdate) {
        shopUpdateRequest_ = std::move(requestShopUpdate);
    }

    // The value of a reply's update key read as its record (a text value is read as the JSON it holds);
    // throws when it cannot be, naming the key, so that the remaining keys are not applied.
    template <class Record>
    static Record ReadUpdateKey(const engine::Json& responseData, const std::string& key);

    // ---- economy and stores ----
    // Each part replaces the profile's copy whole when given; recharge times only come with balances.
    virtual void UpdateLocalEconomy(
        std::optional<std::vector<playfab::ItemInstance>> userInventory,
        std::optional<engine::OrderedMap<std::string, int32_t>> userVirtualCurrency,
        std::optional<engine::OrderedMap<std::string, playfab::VirtualCurrencyRechargeTime>>
            userVirtualCurrencyRechargeTimes);
    virtual void OnUserInventoryChanged();
    virtual void OnVirtualCurrencyChanged();
    // The local balance of a currency code ("CN", "GM", ...) of the player's profile, or of the one given; 0
    // for a currency the profile does not hold.
    virtual int32_t GetVirtualCurrencyBalance(const std::string& currencyID,
                                              const PlayerAccountProfile* profile = nullptr) const;
    // Whether a reply names insufficient funds ("InsufficientFunds"); the record then holds the currency
    // ("InsufficientFundsCurrency"), the price ("InsufficientFundsPrice") and what the local balance lacks.
    bool InsufficientFunds(const engine::Json& resultArguments,
                           std::optional<courtrover::InsufficientFunds>& insufficientFunds) const;
    void UpdateStores(const std::vector<GameEnginePlayerAccountStoreUpdate>& updatedStores);

    // ---- title data ----
    // The title data of a login, one JSON text per key: read into a new titleData, replacing the one before,
    // and its "Translation" handed to the localization, whose texts accumulate from arrival to arrival.
    void TitleDataReceived(const engine::OrderedMap<std::string, std::string>& values);

    // ---- user data ----
    using UserDataRecords = engine::OrderedMap<std::string, playfab::UserDataRecord>;
    using UserDataTexts = engine::OrderedMap<std::string, std::string>;
    // The back end's records, reduced to their values.
    void OnUserDataReceived(PlayerAccountProfile& profile, const std::optional<UserDataRecords>& userData,
                            const std::optional<UserDataRecords>& userReadOnlyData);
    // Fills the profile's records field by field: a key sets the field of its name, a "[" or "{" value is
    // read as JSON, an empty one clears the field, keys without a field are passed over.
    virtual void OnUserDataReceived(PlayerAccountProfile& profile,
                                    const std::optional<UserDataTexts>& userData,
                                    const std::optional<UserDataTexts>& userReadOnlyData);

    // ---- errors ----
    static playfab::PlayFabError GeneratePlayfabError(const std::string& message, int32_t errorCode);
    virtual GameEnginePlayerAccountError FormatError(const playfab::PlayFabError& playFabError);
    virtual GameEnginePlayerAccountError FormatError(const std::string& errorMessage, int32_t errorCode);
    virtual void FormatError(GameEnginePlayerAccountError& error, const playfab::PlayFabError& playFabError);
    virtual void HandleError(GameEnginePlayerAccountError& error);
    void ShowErrorMessage(const std::string& message, const playfab::PlayFabError& playFabError);
    bool ErrorIfNotLoggedIn(const std::string& methodName, const AccountErrorCallback& onError);
    virtual bool ErrorOnInvalidState(const std::string& methodName,
                                     const ExecuteErrorCallback& onErrorExecute);
    virtual bool ErrorOnInvalidState(const std::string& methodName, const AccountErrorCallback& onError);
    virtual bool ErrorOnInvalidState(const std::function<void(const playfab::PlayFabError&)>& onPlayFabError);
    virtual bool ErrorOnInvalidState();

    // ---- diagnostic player events ----
    void WritePlayerEvent(const std::string& eventName, const engine::Json& body);
    // A null body counts as an empty one; the body must not hold "Error" already.
    void WriteClientErrorEvent(const std::string& error, const engine::Json& body);
    void OnResponseError(const GameEnginePlayerAccountBackendAzureRequestContainter& container,
                         const engine::HttpOperation& httpRequest, int32_t retryCount, bool jsonParseError,
                         const std::optional<std::string>& failure);
    void OnResponseFinished(const GameEnginePlayerAccountBackendAzureRequestContainter& container,
                            const engine::HttpOperation& httpRequest, int32_t retryCount);

    // ---- sign-in ----
    virtual bool IsUserLoggedIn() const;
    // Whether the login is too old for new screens to open on it; no login is too old here.
    virtual bool LoginTimeExpired() const { return false; }
    // Signs in with the device id (the automated-play id when set), asking for the early title data; on
    // success takes the player id, the entity token and "Backend", and clears the session-expired mark.
    void LoginWithDeviceID(const std::string& deviceId, bool createAccount, std::function<void()> onResult,
                           AccountErrorCallback onError);

    // ---- segments and experiments ----
    void UpdatePlayerSegments(const GameEnginePlayerAccountPlayerSegmentsResult& segments);
    // False for "" and "Never", true for "Always", else whether a segment has that name or id.
    bool IsInSegment(const std::string& segmentName) const;
    // The value of the sign-in's experiment variable of that name, else the default.
    std::string GetExperimentVariable(const std::string& variableName, const std::string& defaultValue) const;

    // ---- time ----
    // The server's time once a reply synchronised it, else the device's UTC time.
    engine::DateTime serverTimeUTC() const;
    void SyncServerTime(engine::DateTime serverTime, bool useServerTime);

    // ---- JSON ----
    // "{", the entries whose value is not empty as key and raw JSON value, "}". Keys are escaped; a value
    // that is not valid JSON is logged and left out.
    static std::string Serialize(const engine::OrderedMap<std::string, std::string>& values);
    // The account's one JSON reader and writer for records (GameEnginePlayerAccountJson.h defines them):
    // nothing when the text cannot be read as the record.
    template <class TResult>
    static std::optional<TResult> Deserialize(const std::string& json);
    template <class Record>
    static std::string SerializeObject(const Record& obj);
    // The writer's value before its text: fields in declaration order, what a record leaves absent as null.
    template <class Record>
    static engine::Json ToJson(const Record& obj);

    void Awake() override;

protected:
    playfab::PlayFabClient& Client();
    // The reply's "ServerTimeUTC" with its "UseServerTimeUTC" switch; an unreadable one falls back to the
    // device clock and is reported.
    void ApplyServerTime(const engine::Json& responseData);

private:
    static inline std::function<void()> shopUpdateRequest_;
};

}  // namespace courtrover
