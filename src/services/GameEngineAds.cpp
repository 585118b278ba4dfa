#include "services/GameEngineAds.h"

#include "account/GameEnginePlayerAccountJson.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "account/ServerFunctions.h"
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
    const auto ended = [screen, onFinished, onDone](Result result) {
        if (result == Result::Finished) {
            if (screen) screen->HideSpinner();
            if (onFinished) onFinished();
        }
        if (onDone) onDone(result);
    };
    if (!videoPlayer) return ended(Result::Finished);
    videoPlayer(adPlacementId, ended);
}

void GameEngineAds::GiveRewardedVideoWatchCurrency(const std::string& currency, int32_t amount,
                                                   std::function<void()> onDone) {
    PlayerAccount* account = PlayerAccount::IsAwake() ? PlayerAccount::Instance() : nullptr;
    if (!account) {
        if (onDone) onDone();
        return;
    }
    const auto answered = [onDone](const auto&) {
        if (onDone) onDone();
    };
    account->ExecuteTyped(ServerFunctions::GiveRewardedVideoWatchCurrency,
                          GiveRewardedVideoWatchCurrencyRequest{currency, amount}, answered, answered);
}

}  // namespace courtrover
