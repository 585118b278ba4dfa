#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/JsonFwd.h"
#include "sdk/playfab/PlayFabError.h"
#include "sdk/playfab/PlayFabModels.h"
#include "sdk/playfab/PlayFabSettings.h"

namespace playfab {

struct WriteClientPlayerEventRequest;

template <class Result>
using ResultCallback = std::function<void(const Result&)>;
using ErrorCallback = std::function<void(const PlayFabError&)>;

// The back-end service's client API over HTTP. Every call is POST {baseUrl}/Client/{Call} with a JSON body
// and the headers Content-Type, X-PlayFabSDK and, for calls that need a signed-in player, X-Authorization
// with the session ticket of the last sign-in. Answers arrive on the main thread, through the engine's
// frame poll, and every call ends in exactly one of its two callbacks (either may be empty). A call the
// client refuses before sending (no session, no address, no title id) gets its error callback before the
// call returns.
class PlayFabClient {
public:
    explicit PlayFabClient(PlayFabSettings settings);
    // Calls in flight are aborted and call nobody back.
    ~PlayFabClient();
    PlayFabClient(const PlayFabClient&) = delete;
    PlayFabClient& operator=(const PlayFabClient&) = delete;

    const PlayFabSettings& Settings() const;
    void SetSettings(PlayFabSettings settings);

    // Sign-ins send no session; on success the client keeps the session ticket, player id and entity
    // token of the answer before the result callback runs. A request without a title id gets the
    // settings' one.
    void LoginWithAndroidDeviceID(LoginWithAndroidDeviceIDRequest request,
                                  ResultCallback<LoginResult> onResult, ErrorCallback onError);
    void LoginWithIOSDeviceID(LoginWithIOSDeviceIDRequest request, ResultCallback<LoginResult> onResult,
                              ErrorCallback onError);
    void LoginWithCustomID(LoginWithCustomIDRequest request, ResultCallback<LoginResult> onResult,
                           ErrorCallback onError);
    void LoginWithFacebook(LoginWithFacebookRequest request, ResultCallback<LoginResult> onResult,
                           ErrorCallback onError);
    void LoginWithGoogleAccount(LoginWithGoogleAccountRequest request, ResultCallback<LoginResult> onResult,
                                ErrorCallback onError);

    void GetPlayerCombinedInfo(const GetPlayerCombinedInfoRequest& request,
                               ResultCallback<GetPlayerCombinedInfoResult> onResult, ErrorCallback onError);
    void GetPlayerStatisticVersions(const GetPlayerStatisticVersionsRequest& request,
                                    ResultCallback<GetPlayerStatisticVersionsResult> onResult,
                                    ErrorCallback onError);
    void GetLeaderboard(const GetLeaderboardRequest& request, ResultCallback<GetLeaderboardResult> onResult,
                        ErrorCallback onError);
    void GetLeaderboardAroundPlayer(const GetLeaderboardAroundPlayerRequest& request,
                                    ResultCallback<GetLeaderboardAroundPlayerResult> onResult,
                                    ErrorCallback onError);
    void GetFriendLeaderboard(const GetFriendLeaderboardRequest& request,
                              ResultCallback<GetLeaderboardResult> onResult, ErrorCallback onError);
    void UpdateAvatarUrl(const UpdateAvatarUrlRequest& request, ResultCallback<EmptyResponse> onResult,
                         ErrorCallback onError);
    void WritePlayerEvent(const WriteClientPlayerEventRequest& request,
                          ResultCallback<WriteEventResponse> onResult, ErrorCallback onError);

    // Any call of the API: the request as JSON, the answer's "data" as JSON.
    void CallApi(std::string_view callName, const engine::Json& request, bool needsSession,
                 std::function<void(const engine::Json& data)> onResult, ErrorCallback onError);

    bool IsClientLoggedIn() const;
    const std::string& SessionTicket() const;
    const std::string& PlayFabId() const;
    const std::optional<EntityTokenResponse>& EntityToken() const;
    void ForgetAllCredentials();

    // Ends every call in flight with its error callback (a connection error, "Request aborted").
    void AbortAll();
    size_t CallsInFlight() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace playfab
