#include "services/GameEngineAds.h"

#include "account/GameEnginePlayerAccountJson.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "account/ServerFunctions.h"
#include "engine/crypto/Bytes.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/NewGuid.h"
#include "engine/data/Json.h"
#include "engine/net/HttpOperation.h"
#include "engine/net/Net.h"
#include "framework/GameEngineLocalization.h"
#include "ui/GameEngineMenu.h"

namespace courtrover {

namespace {

constexpr float kNoVideoSeconds = 2.0f;

}  // namespace

void GameEngineAds::ShowRewardedVideo(engine::Component* menu, const std::string& adPlacementId,
                                      const std::string& refId, std::function<void()> onFinished,
                                      std::function<void(Result)> onDone) {
    const engine::Ref<GameEngineMenu> screen(dynamic_cast<GameEngineMenu*>(menu));
    if (!adapterInitialized) {
        if (screen)
            screen->ShowSpinner(
                GameEngineLocalization::Translate("NO VIDEO AVAILABLE CURRENTLY, PLEASE TRY AGAIN LATER..."),
                kNoVideoSeconds);
        if (onDone) onDone(Result::NoVideo);
        return;
    }
    if (screen) screen->ShowSpinner(GameEngineLocalization::Translate("LOADING VIDEO..."), -1);
    engine::Log::Info("GameEngineAds: rewarded video " + adPlacementId + " (" + refId + ")");
    const auto finished = [screen, onFinished, onDone] {
        if (screen) screen->HideSpinner();
        if (onFinished) onFinished();
        if (onDone) onDone(Result::Finished);
    };
    const engine::Ref<GameEngineAds> self(this);
    const auto ended = [self, screen, finished, onDone, adPlacementId, refId](Result result) {
        if (result != Result::Finished) {
            // The video did not play to its end: the screen waits for it no longer.
            if (screen) screen->HideSpinner();
            if (onDone) onDone(result);
            return;
        }
        if (onRewardedVideoCompleted) onRewardedVideoCompleted(refId);
        if (!self) return finished();
        self->ReportWatched(adPlacementId, refId, finished);
    };
    if (!videoPlayer) return ended(Result::Finished);
    videoPlayer(adPlacementId, ended);
}

void GameEngineAds::ReportWatched(const std::string& placement, const std::string& refId,
                                  std::function<void()> onReported) {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    const auto key = networkReports ? engine::HexToBytes(networkReports->keyHex) : std::nullopt;
    if (!account || !key) return onReported();
    const std::string body = engine::Json{
        {"ReportId", engine::NewGuid().ToString()},
        {"PlayerId", account->userProfile.userPlayerAccountID},
        {"Placement", placement},
        {"RefId", refId}}.dump();
    engine::HttpRequest request;
    request.method = "POST";
    request.url = networkReports->baseUrl + "/Ads/VideoWatched";
    request.headers = {
        {"Content-Type", "application/json"},
        {"X-Report-Signature", engine::ToHexLower(engine::HmacSha256(*key, engine::AsBytes(body)))}};
    request.body = body;
    auto operation = engine::Net::Send(std::move(request));
    reportsInFlight_.push_back(operation);
    const engine::Ref<GameEngineAds> self(this);
    operation->OnCompleted([self, onReported](engine::HttpOperation& done) {
        if (self)
            std::erase_if(self->reportsInFlight_, [&done](const auto& held) { return held.get() == &done; });
        onReported();
    });
}

void GameEngineAds::GiveRewardedVideoWatchCurrency(const std::string& currency, int32_t amount,
                                                   std::function<void()> onDone) {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) {
        if (onDone) onDone();
        return;
    }
    const auto failed = [onDone](const GameEnginePlayerAccountErrorExecute&) {
        if (onDone) onDone();
    };
    // The back end answers the balance it credited: the purchase that follows is judged by it.
    const auto credited = [onDone](const engine::Json& reply) {
        PlayerAccount* account = PlayerAccount::InstanceIfAwake();
        const bool told = reply.is_object() && reply.contains("Balance") &&
                          reply["Balance"].is_number_integer() && reply.contains("Currency") &&
                          reply["Currency"].is_string();
        if (account && told)
            account->SetLocalVirtualCurrencyBalance(reply["Currency"].get<std::string>(),
                                                    reply["Balance"].get<int32_t>());
        if (onDone) onDone();
    };
    account->ExecuteTyped(ServerFunctions::GiveRewardedVideoWatchCurrency,
                          GiveRewardedVideoWatchCurrencyRequest{currency, amount}, credited, failed);
}

}  // namespace courtrover
