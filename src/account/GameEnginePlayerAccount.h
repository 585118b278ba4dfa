#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "account/GameEngineItemPrice.h"
#include "account/GameEnginePlayerAccountBackendSettings.h"
#include "account/GameEnginePlayerAccountCurrencyConfiguration.h"
#include "account/GameEnginePlayerAccountError.h"
#include "account/GameEnginePlayerAccountLoginResult.h"
#include "account/GameEnginePlayerAccountLoginSession.h"
#include "account/GameEnginePlayerAccountStoreUpdate.h"
#include "account/GameEnginePlayerAccountVersion.h"
#include "account/GameEngineTallpineLocationService.h"
#include "account/InsufficientFunds.h"
#include "account/LoginRequest.h"
#include "account/PlayerAccountProfile.h"
#include "account/PlayerAccountTitleData.h"
#include "account/ServerFunctions.h"
#include "engine/core/Event.h"
#include "engine/data/JsonFwd.h"
#include "engine/data/OrderedMap.h"
#include "engine/net/HttpOperation.h"
#include "engine/text/DateTime.h"
#include "framework/GameEngineBuildSettings.h"
#include "framework/GameEngineSingleton.h"

namespace engine {
class Component;
}

namespace playfab {
class PlayFabClient;
struct CatalogItem;
struct GetPlayerCombinedInfoResult;
struct GetStoreItemsResult;
struct GetUserInventoryResult;
struct LoginResult;
}  // namespace playfab

namespace courtrover {

class GameEngineInAppPurchaseBridge;
class GameEngineStore;
struct GameEngineItemInstance;
struct GameEnginePlayerAccountPurchaseRequest;
struct GameEngineShopPurchaseResult;
struct GameEnginePlayerAccountExecuteRequest;
struct GameEnginePlayerAccountBackendAzureRequestContainter;

class ExecuteResult;

// The merged reply map: a callback that reads it as a whole Json gets one, made once.
using ExecuteResultCallback = std::function<void(const ExecuteResult&)>;
using ExecuteErrorCallback = std::function<void(const GameEnginePlayerAccountErrorExecute&)>;
using ExecuteIterationCallback = std::function<void(int32_t)>;
using AccountErrorCallback = std::function<void(const GameEnginePlayerAccountError&)>;
using PlayFabErrorCallback = std::function<void(const playfab::PlayFabError&)>;
using PurchaseRequestPtr = std::shared_ptr<GameEnginePlayerAccountPurchaseRequest>;
using LoginResultCallback = std::function<void(const GameEnginePlayerAccountLoginResult&)>;
// A log-out's result; it carries nothing.
struct GameEnginePlayerAccountLogOutResult {};
// The service's answer to a sign-in, shared along the login's steps.
using SignInAnswer = std::shared_ptr<const playfab::LoginResult>;
using SignInResultCallback = std::function<void(const playfab::LoginResult&)>;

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
        // Rewarded videos can be shown: store items priced in "LV" or "RV" are offered only then.
        bool videosSupported = true;
    };

    // The currency codes; their member names are the codes every price, balance and server record uses as
    // text ("LT", which counts as free, is none of them).
    enum class CurrencyType : int32_t { CN = 0, GM = 1, RM = 2, RV = 3, LV = 4, RT = 5, SD = 6, GD = 7 };

    // Which of a currency's three inline icons a text shows.
    enum class CurrencyVariant : int32_t { Single = 0, Pile = 1, Max = 2 };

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
    // A purchase with virtual currency that the back end granted: the item, the currency and what it cost.
    static inline engine::Event<GameEnginePlayerAccount, const std::string&, const std::string&, int32_t>
        onPurchaseGranted;

    // ---- fields ----
    // Replaces the device id for automated play when not empty.
    std::string autoPlayClientID;
    PlayerAccountProfile userProfile{true};
    // The player's country as the login found it; absent before.
    std::optional<GameEngineTallpineLocationService::Location> location;
    // When the last sign-in succeeded, in UTC, so that a change of daylight saving time ages no login; the
    // earliest time before the first.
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
    // The title data's "Version" of the last sign-in; absent when it had none.
    std::optional<GameEnginePlayerAccountVersion> titleVersion;
    // The server's clock as the last reply gave it, against the engine's real time then.
    std::optional<engine::DateTime> syncedServerTimeUTC;
    double realtimeSinceStartupSync = 0;

    // ---- the play session (GameEnginePlayerAccountSession.cpp) ----
    // When the application was last paused (UTC); absent while it runs.
    std::optional<engine::DateTime> sessionTimePaused;
    // Sessions started since this player's first login in this run.
    int32_t sessionCount = 0;
    // The player's statistic "SessionCount" at that first login.
    int32_t sessionCountOnFirstLogin = 0;
    int32_t sessionCountTotal = 0;
    // The player the counters count for.
    std::string sessionLastPlayerAccountID;
    GameEnginePlayerAccountSession session;
    // The "LoginSession" of the last "PlayerLogin" reply.
    GameEnginePlayerAccountLoginSession loginSession;
    // The back end's total of played seconds at the last login, and when (UTC) it was taken.
    int32_t totalPlayedSecondsOnLogin = 0;
    std::optional<engine::DateTime> totalPlayedSecondsReference;
    BuildValues buildValues;
    // The crash reporter's user id, once a signed-in player is known.
    std::string crashHandlerUserId;
    // The back-end service's client; made from the build's settings and the service address unless given.
    std::shared_ptr<playfab::PlayFabClient> playFabClient;
    // Where the back-end service answers ("http://127.0.0.1:{port}" for the local back end); the program
    // sets it for the engine's run, before the account is made.
    static void SetServiceUrl(std::string baseUrl) { ThisRun().serviceUrl = std::move(baseUrl); }
    // The catalog items last received, in catalog order.
    std::vector<std::shared_ptr<const playfab::CatalogItem>> catalogItems;
    // The stores loaded at login; a server reply can refresh only these. A store once added stays.
    std::vector<std::shared_ptr<GameEngineStore>> stores;
    // How each currency is shown (build data); absent when the build gives none.
    std::optional<std::vector<GameEnginePlayerAccountCurrencyConfiguration>> currencyConfiguration;
    engine::OrderedMap<std::string, GameEnginePlayerAccountCurrencyConfiguration> dictCurrencyConfiguration;
    // Inventory instance ids already tried as pending purchases since the last reset of the account.
    std::vector<std::string> processedPendingPurchasesInSession;

    // ---- state hooks ----
    // A sign-in method succeeded: the login time is now.
    virtual void OnPlayerLoggedIn(const GameEnginePlayerAccountLoginResult& loginResult);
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
    // The merged result read back as a record (engine::Json: the merged map itself).
    template <class TResult, class Arguments>
    void ExecuteTyped(const std::string& functionName, const Arguments& arguments,
                      std::function<void(const TResult&)> onResult, ExecuteErrorCallback onError,
                      bool noInvalidStateCheck = false, ExecuteIterationCallback onIteration = {});
    // A server function of ServerFunctions.h: its request record written with the function's flags, its
    // reply read as its reply record.
    template <class Request, class Reply>
    void ExecuteTyped(const ServerFunction<Request, Reply>& function,
                      const std::type_identity_t<Request>& arguments,
                      std::type_identity_t<std::function<void(const Reply&)>> onResult,
                      ExecuteErrorCallback onError, bool noInvalidStateCheck = false,
                      ExecuteIterationCallback onIteration = {});
    virtual void ExecuteBackendGetDefaultArguments(engine::Json& arguments);
    // Applies a reply's update keys, then calls onDone exactly once.
    virtual void ExecuteBackgroundParseResultArguments(GameEnginePlayerAccountExecuteRequest& request,
                                                       const ExecuteResult& responseData,
                                                       std::function<void()> onDone);

    // What a reply's "RequestShopUpdate" asks for: the shop's update. The game hands it over as it starts
    // the engine's run, as the shop is a layer above the account; without it the request is read and
    // dropped.
    static void SetShopUpdateRequest(std::function<void()> requestShopUpdate) {
        ThisRun().shopUpdateRequest = std::move(requestShopUpdate);
    }

    // The value of a reply's update key read as its record (a text value is read as the JSON it holds);
    // throws when it cannot be, naming the key, so that the remaining keys are not applied.
    template <class Record>
    static Record ReadUpdateKey(const engine::Json& responseData, const std::string& key);
    template <class Record>
    static Record ReadUpdateKey(const ExecuteResult& responseData, const std::string& key);

    // ---- catalog (GameEnginePlayerAccountCatalog.cpp) ----
    // The catalog of the build's version, applied, then the title data's stores; success once the stores
    // have answered. The login asks with userMustBeLoggedIn false.
    void LoadCatalog(bool userMustBeLoggedIn = true, std::function<void()> success = {},
                     AccountErrorCallback error = {});
    // Applies catalogItems to the item definitions (making the ones the build lacks), then tells the store
    // bridge and raises onCatalogItemsReceived.
    virtual void OnCatalogItemsReceived();
    // The instances a bundle instance granted, after the inventory was reloaded; none when that failed.
    virtual void GetBundledItemInstances(
        const std::string& bundleID,
        std::function<void(const std::optional<std::vector<std::shared_ptr<GameEngineItemInstance>>>&)>
            onResult);

    // ---- stores ----
    void CreateStores();
    // The listed store with that id, or a new one appended.
    std::shared_ptr<GameEngineStore> AddStore(const std::string& storeId);
    std::shared_ptr<GameEngineStore> GetStore(const std::string& storeID) const;
    // Every store the title data names, requested together; success once each has answered, whether with
    // its items or an error. Never fails.
    void LoadStores(bool userMustBeLoggedIn = true, std::function<void()> success = {},
                    AccountErrorCallback error = {});
    // Refreshes the stores loaded at login; others are dropped.
    void UpdateStores(const std::vector<GameEnginePlayerAccountStoreUpdate>& updatedStores);
    // The store's items rebuilt from the answer; items the catalog lacks are left out.
    void UpdateStore(GameEngineStore& store, const playfab::GetStoreItemsResult& storeData);

    // ---- currencies and balances (GameEnginePlayerAccountCurrency.cpp) ----
    void InitializeCurrency();
    const GameEnginePlayerAccountCurrencyConfiguration* GetCurrencyConfiguration(
        const std::string& currencyCode) const;
    // The first configuration, in list order, whose code the map holds.
    const GameEnginePlayerAccountCurrencyConfiguration* GetCurrencyConfiguration(
        const engine::OrderedMap<std::string, uint32_t>& bundledCurrencies) const;
    // The amount grouped in thousands with the currency's inline icon right after it; empty for a currency
    // without configuration.
    std::string GetFormattedCurrencyString(const std::string& currency, int32_t amount,
                                           CurrencyVariant variant = CurrencyVariant::Single,
                                           const std::string& prefix = "", const std::string& middle = "",
                                           const std::string& suffix = "",
                                           bool removeWhiteSpaces = false) const;
    virtual int32_t GetVirtualCurrencyBalance(const std::string& currencyID,
                                              const PlayerAccountProfile* profile = nullptr) const;
    // -1 without a recharge time for the code.
    virtual int32_t GetVirtualCurrencyNextRechargeInSeconds(const std::string& currencyID) const;
    // max(0, balance + amount), without event; 0 and nothing changed for a currency the player never had.
    virtual int32_t ModifyLocalVirtualCurrencyBalance(const std::string& currencyID, int32_t amount);
    void SetLocalVirtualCurrencyBalance(const std::string& currencyID, int32_t balance);
    // Real money, in-app, free and zero prices always; otherwise the balance covers the amount.
    virtual bool IsItemFundable(const GameEngineItemPrice& prices) const;
    virtual bool IsFundable(const std::string& currency, int32_t price) const;
    // A reply's "InsufficientFunds" with its currency and price.
    bool InsufficientFunds(const engine::Json& resultArguments,
                           std::optional<courtrover::InsufficientFunds>& insufficientFunds) const;
    bool InsufficientFunds(const std::string& currency, int32_t amount,
                           std::optional<courtrover::InsufficientFunds>& insufficientFunds) const;
    courtrover::InsufficientFunds InsufficientFunds(const std::string& currency, int32_t amount) const;
    // Tells the back end of a purchase refused for lack of money, as the shop showed it; nothing is awaited,
    // and neither the reply nor an error is read.
    void ReportInsufficientFunds(const courtrover::InsufficientFunds& insufficientFunds);
    // Seconds until the price is affordable: 0 now, -1 for a price of 0 or when no recharge is coming.
    int32_t AvailableInSeconds(const GameEngineItemPrice& prices) const;

    // Each part replaces the profile's copy whole when given; recharge times only come with balances.
    virtual void UpdateLocalEconomy(
        std::optional<std::vector<playfab::ItemInstance>> userInventory,
        std::optional<engine::OrderedMap<std::string, int32_t>> userVirtualCurrency,
        std::optional<engine::OrderedMap<std::string, playfab::VirtualCurrencyRechargeTime>>
            userVirtualCurrencyRechargeTimes);
    // Rebuilds every definition's owned instances from the profile's inventory.
    virtual void OnUserInventoryChanged();
    virtual void OnVirtualCurrencyChanged();
    virtual void OnRewardAvailable();
    // The profile's balances and inventory reloaded from the back end.
    void UpdateUserEconomy(PlayerAccountProfile& profile,
                           std::function<void(const playfab::GetPlayerCombinedInfoResult&)> result = {},
                           PlayFabErrorCallback error = {});
    // The inventory alone reloaded; the balances of the answer are not applied.
    void UpdateUserInvectory(std::function<void(const playfab::GetUserInventoryResult&)> result = {},
                             PlayFabErrorCallback error = {});

    // ---- purchases (GameEnginePlayerAccountPurchase.cpp) ----
    // Every purchase: the store for real money, the shop's server function for shop offers, PlayFab for
    // virtual currency; ends with one call of the request's onDone.
    virtual void PurchaseItem(engine::Component* menu, PurchaseRequestPtr purchaseRequest);
    void PurchaseItemWithVirtualCurrency(PurchaseRequestPtr purchaseRequest);
    void PurchaseShopItem(PurchaseRequestPtr purchaseRequest, bool allowInAppInvoke = true);
    // The request's store product granted by the server function "GrantItem".
    virtual void GrantItem(PurchaseRequestPtr purchaseRequest, std::function<void()> onDone);
    // "player_purchase_failed", unless the player cancelled.
    void WritePurchaseFailedEvent(const GameEnginePlayerAccountPurchaseRequest& purchaseRequest);

    // ---- real money (GameEnginePlayerAccountInAppPurchase.cpp) ----
    void PurchaseItemWithRealCurrency(PurchaseRequestPtr purchaseRequest);
    // The store bridge's answer for a request, also for a replayed transaction.
    void OnInAppPurchaseDone(PurchaseRequestPtr purchaseRequest);
    virtual void ValidateReceipt(PurchaseRequestPtr purchaseRequest, std::function<void()> onDone);
    void OnPurchaseValidated(PurchaseRequestPtr purchaseRequest, bool didValidate,
                             std::function<void()> onDone);
    bool HasPendingPurchases();
    // Kept store transactions first, then leftover inventory items; true when it started work (a spinner
    // shows on the menu until it ends).
    bool ProcessPendingPurchases(engine::Component* menu);
    void ProcessPendingPurchasesFailed(engine::Component* menu, const playfab::ItemInstance& itemInstance);
    void ResetFailedPendingPurchases();

    // ---- title data ----
    // The title data of a login, one JSON text per key: read into a new titleData, replacing the one before,
    // and its "Translation" handed to the localization, whose texts accumulate from arrival to arrival.
    // False, with the first problem in `problem`, when a value is not valid JSON or does not fit its record;
    // what could be read is stored all the same.
    bool TitleDataReceived(const engine::OrderedMap<std::string, std::string>& values,
                           std::string* problem = nullptr);
    // The values joined and read as one record, exactly as TitleDataReceived reads them; nothing, with the
    // first problem, when any of them cannot be read.
    static std::optional<PlayerAccountTitleData> ReadTitleData(
        const engine::OrderedMap<std::string, std::string>& values, std::string* problem = nullptr);

    // ---- the display name (GameEnginePlayerAccountDisplayName.cpp) ----
    // The back end's title display name becomes the name; the local profile takes the answer's (or the asked
    // one when the answer has none).
    void SetTitleUserDisplayName(const std::string& titleDisplayName,
                                 std::function<void(const std::string&)> result = {},
                                 PlayFabErrorCallback error = {});
    // Sends the profile's display name when the back end holds none or another one; nothing otherwise.
    void UpdateTitleUserDisplayName(PlayerAccountProfile& profile,
                                    std::function<void(const std::string&)> result = {},
                                    PlayFabErrorCallback error = {});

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

    // ---- the login (GameEnginePlayerAccountLogin.cpp) ----
    // One login attempt: the country, the sign-in of the request's method, the version check, "PlayerLogin",
    // the player's data, the catalog and stores, the managers fed, the server's maintenance steps and a new
    // session. Ends in exactly one of the two callbacks.
    void LoginFlow(LoginRequestPtr loginRequest, LoginResultCallback onSuccess, AccountErrorCallback onError);
    // False, with the login event and `error`, while the connectivity service simulates being offline.
    bool PrepareLogin(const PlayFabErrorCallback& error);
    // What follows every sign-in answer, of any method: the answer's identity and early title data, the
    // version check, the reset of every manager and the rest of the road. `result` gets the sign-in answer
    // once the whole road succeeded, `error` the first failure.
    void PerformPlayerLogin(LoginRequestPtr loginRequest, SignInResultCallback result,
                            SignInAnswer loginResult, PlayFabErrorCallback error,
                            const std::optional<playfab::PlayFabError>& loginError);
    // The title data's "Version" against the build's: false, with the login event and a 1124 error whose
    // custom data says why ("RequiredVersion", "MaintenanceMode", "GenericLoginError"), when the game may
    // not go on.
    bool CheckVersion(const playfab::LoginResult& loginResult, const PlayFabErrorCallback& error);
    // The combined info every sign-in asks for, and the full one of the login.
    static playfab::GetPlayerCombinedInfoRequestParams GetPlayerCombinedInfoParametersForLogin();
    static playfab::GetPlayerCombinedInfoRequestParams GetPlayerCombinedInfoParameters();
    void InitializeLogin() { loginReason = "AppStart"; }

    // ---- sign-in methods (GameEnginePlayerAccountSignIn.cpp) ----
    // The automated-play id when set, else this device's id.
    std::string GetDeviceID() const;
    virtual bool IsUserLoggedIn() const;
    bool IsGuest() const { return userProfile.IsGuest(); }
    // Ends every call of the back-end client in flight.
    void InvalidateSession();
    // The whole login with the device account.
    virtual void LoginWithDeviceID(LoginRequestPtr loginRequest, LoginResultCallback result,
                                   AccountErrorCallback error);
    // The device-id sign-in itself, continued by PerformPlayerLogin. A request that names a device id signs
    // in with it (and then as an iOS device id) without creating an account; never in production builds.
    void Login(LoginRequestPtr loginRequest, SignInResultCallback result, PlayFabErrorCallback error);
    // This device's id linked to the current account with force, so that the next start signs in with it;
    // the answer is not awaited.
    void AddDeviceID();
    // The device's messaging token registered with the back end for push messages; the answer is not
    // awaited, and a failure is not retried (the next sign-in registers again).
    void RegisterPushNotificationToken(const std::string& deviceToken);
    // This device's id unlinked; then, for a request that asks for a guest, a new device sign-in.
    void UnlinkDeviceID(LoginRequestPtr loginRequest, SignInResultCallback result,
                        PlayFabErrorCallback error);
    // Out of Facebook, the device unlinked and the service's credentials forgotten: the next device login
    // finds no account.
    void LogOut(bool createGuestAccount,
                std::function<void(const GameEnginePlayerAccountLogOutResult&)> result,
                AccountErrorCallback error);

    // ---- Facebook and Google Play (GameEnginePlayerAccountSocial.cpp) ----
    // The Facebook identity of the bridge's token linked to the current account; result(refreshedToken).
    virtual void LinkWithFacebook(bool forceLink, std::function<void(bool refreshedToken)> result,
                                  AccountErrorCallback error, bool forceRefresh);
    // The whole login with a Facebook access token from the Facebook bridge; forceRefresh asks the bridge
    // for a new Facebook login. An identity no account has is linked to the current one with force first;
    // a refused token is tried once more with a new Facebook login.
    virtual void LoginWithFacebook(LoginRequestPtr loginRequest, LoginResultCallback result,
                                   AccountErrorCallback error, bool forceRefresh);
    void LoginToPlayFabWithFacebook(LoginRequestPtr loginRequest, const std::string& accessToken,
                                    SignInResultCallback result, PlayFabErrorCallback error);
    virtual void UnlinkFacebook(std::function<void()> result, AccountErrorCallback error);
    // Refreshes the Facebook token the account's link holds.
    virtual void UpdateFacebook();
    virtual void LinkGooglePlay(bool forceLink, std::function<void()> result, AccountErrorCallback error,
                                bool forceRefresh);
    // The whole login with a server auth code from the Google Play Games bridge.
    virtual void LoginWithGooglePlay(LoginRequestPtr loginRequest, LoginResultCallback result,
                                     AccountErrorCallback error);
    void LoginToPlayFabWithGooglePlay(LoginRequestPtr loginRequest, const std::string& serverAuthCode,
                                      SignInResultCallback result, PlayFabErrorCallback error);

    // ---- the linking flows of the screens (GameEnginePlayerAccountLinking.cpp) ----
    // Links the request's identity to the current account, then signs in with it; an identity that belongs
    // to another profile opens the switch-or-replace dialog.
    void LoginFlowLinkOrLogin(LoginRequestPtr loginRequest, LoginResultCallback onSuccess,
                              AccountErrorCallback onError);
    void LoginFlowLinkOrLoginError(LoginRequestPtr loginRequest, LoginResultCallback onSuccess,
                                   AccountErrorCallback onError, const GameEnginePlayerAccountError& error);
    // The unlink dialog; onUnlinked(whether the identity was unlinked).
    void LoginFlowUnlink(engine::Component* menu, LoginMethod loginMethod,
                         std::function<void(bool)> onUnlinked);
    // "player_relogin" while logged in, then the menu shown.
    void Relogin(engine::Component* menu);
    // Debug sign-ins that create the account; no screen calls them, and production builds refuse them.
    void DebugLoginAndroid(const std::string& androidDeviceId, LoginResultCallback result,
                           AccountErrorCallback error);
    void DebugLoginCustom(const std::string& customId, LoginResultCallback result,
                          AccountErrorCallback error);
    void DebugLoginIOS(const std::string& iosDeviceId, LoginResultCallback result,
                       AccountErrorCallback error);
    // Not available on this platform: the error at once.
    virtual void LinkAppleSignin(bool forceLink, std::function<void()> result, AccountErrorCallback error,
                                 bool forceRefresh);
    virtual void LoginWithAppleSignin(LoginRequestPtr loginRequest, LoginResultCallback result,
                                      AccountErrorCallback error);
    // The sign-in answer's identity into the local profile: player id, entity token and its key and
    // expiry, the experiment treatment.
    void TakeSignInIdentity(const playfab::LoginResult& loginResult);

    // ---- the play session, login age, played time, server time (GameEnginePlayerAccountSession.cpp) ----
    void SessionAwake();
    // Every relogin: the previous session's connectivity state is forgotten and the session ends.
    void SessionEndOnPlayerLogin(const std::string& newPlayerID);
    // The end of the login road: the counters (again from the back end's "SessionCount" for another player),
    // then a new session.
    void SessionStartedOnPlayerLogin(std::function<void()> onDone);
    // New counters and "ReportNewSession"; onDone once it has answered, either way.
    void SessionStarted(bool resumed, std::function<void()> onDone);
    void SessionEnded(bool timeOut);
    void SessionPaused();
    void SessionResumed();
    // The "PlayerLogin" reply's "LoginSession", when it has one.
    void OnNewLoginSession(const engine::Json& resultArgs);
    // Whether the login is too old: past ReLoginTimeoutHard anywhere, or past ReLoginTimeout on a screen
    // chain of the menu scene that does not ignore it. 0 switches a rule off.
    virtual bool LoginTimeExpired() const;
    void InitializeTime();
    // The back end's "TotalPlayedSeconds" of the configuration map; throws when it is no whole number.
    void UpdatePlayerTime(const std::optional<engine::Json>& configuration);
    int32_t GetPlayedSecondsInLastSession() const;
    int32_t GetPlayedSecondsTotal() const;
    int32_t GetPlayedSecondsSinceLastLogin() const;
    // Into the local save's property list (the local storage writes its file itself).
    void SavePlayedSecondsInSession();
    void ClearPlayedSecondsInSession();
    engine::DateTime UtcNow() const;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // ---- segments and experiments ----
    void UpdatePlayerSegments(const GameEnginePlayerAccountPlayerSegmentsResult& segments);
    // False for "" and "Never", true for "Always", else whether a segment has that name or id.
    bool IsInSegment(const std::string& segmentName) const;
    // The value of the sign-in's experiment variable of that name, else the default.
    std::string GetExperimentVariable(const std::string& variableName, const std::string& defaultValue) const;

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
    // A granted purchase: the local balance lowered by what it cost at once, then the back end's economy
    // reloaded; the purchase ends when the reload answers, whatever it answers.
    void EndGrantedPurchase(PurchaseRequestPtr purchaseRequest, const std::string& currency);
    // The reply's "ServerTimeUTC" with its "UseServerTimeUTC" switch; an unreadable one falls back to the
    // device clock and is reported.
    void ApplyServerTime(const ExecuteResult& responseData);

private:
    // The steps of the login road after the sign-in answer, in their order.
    void CallPlayerLogin(LoginRequestPtr loginRequest, std::string loginReasonOfCall,
                         SignInAnswer loginResult, SignInResultCallback result, PlayFabErrorCallback error);
    PlayerLoginRequest PlayerLoginArguments(const std::string& loginReasonOfCall,
                                            const playfab::LoginResult& answer);
    void CompletePlayerLogin(LoginRequestPtr loginRequest, SignInAnswer loginResult, engine::Json resultArgs,
                             SignInResultCallback result, PlayFabErrorCallback error);
    // Throws when the reply's "Configuration" or its "TotalPlayedSeconds" cannot be read.
    void ReceivedAccountInfo(const LoginRequestPtr& loginRequest, PlayerAccountProfile& profile,
                             const engine::Json* resultArgs,
                             const playfab::GetPlayerCombinedInfoResultPayload& payload);
    void PlayerMaintenance(LoginRequestPtr loginRequest, SignInAnswer loginResult,
                           std::shared_ptr<const engine::Json> resultArgs, SignInResultCallback result,
                           PlayFabErrorCallback error, int32_t count);
    void PlayerMaintenanceDone(std::function<void()> onDone);
    // The login event and the PlayFab-level error callback of a step that failed.
    void FailLogin(const playfab::PlayFabError& failure, const PlayFabErrorCallback& error);
    // A sign-in method's end: a result with the new-account flag and the sign-in hook, or the formatted
    // error.
    SignInResultCallback SignedIn(LoginResultCallback result);
    PlayFabErrorCallback SignInFailed(AccountErrorCallback error);
    // A social sign-in's answer, shared by Facebook and Google: the road on success, a link with force for
    // an identity no account has, the road's failure for others; `retryable` errors go to `error` alone.
    void OnSocialSignIn(LoginRequestPtr loginRequest, const std::optional<playfab::LoginResult>& answer,
                        const std::optional<playfab::PlayFabError>& failure, const std::string& linkCall,
                        engine::Json linkRequest, std::function<void()> signInAgain,
                        SignInResultCallback result, PlayFabErrorCallback error, bool retryable);
    // The Facebook bridge's token; `error` gets the cancel or the failure when there is none.
    void GetFacebookToken(bool forceRefresh,
                          std::function<void(const std::string& token, bool refreshed)> onToken,
                          AccountErrorCallback error);
    bool FacebookSupported(const AccountErrorCallback& error);
    void LinkOrLoginWith(LoginRequestPtr loginRequest, LoginResultCallback onSuccess,
                         AccountErrorCallback onError, bool link);
    // A debug sign-in's call, continued on the login road; nothing in production builds.
    void DebugSignIn(
        const std::function<void(SignInResultCallback answered, PlayFabErrorCallback failed)>& send,
        LoginResultCallback result, AccountErrorCallback error);

    // What the program and the game hand over through the setters above. It belongs to the running engine,
    // so every run starts without it.
    struct PerRun {
        std::function<void()> shopUpdateRequest;
        std::string serviceUrl;
    };
    static PerRun& ThisRun();
};

}  // namespace courtrover
