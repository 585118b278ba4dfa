/*
 * Decides when the player may be asked for a rating, carries the request out, and opens the
 * maker's web pages. CheckRateConditions marks the box ready and asks the review client for
 * information; once that is held, ShowRateBoxOnConditions counts the showing and goes on to the
 * native review or the popup. Client answers come through callbacks that compare generation_, so
 * those from before a login are dropped. The counters live in the storage's plist, and a save
 * follows each change.
 */
#include "services/GameEngineServices.h"

#include <utility>

#include "account/PlayerAccount.h"
#include "engine/core/Log.h"
#include "engine/core/RunService.h"
#include "engine/core/Time.h"
#include "engine/device/UrlOpener.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineBuildConfiguration.h"
#include "framework/GameEngineMisc.h"
#include "framework/GameEngineStorage.h"
#include "framework/GameProfile.h"
#include "sdk/review/LocalInAppReview.h"

namespace courtrover {

namespace {

GameEngineServices::Screens& ThisRunsScreens() {
    return engine::RunService<GameEngineServices::Screens>();
}

void OpenPage(const std::string& url) {
    engine::UrlOpener::Current().OpenUrl(url);
}

void SaveNow() {
    if (GameEngineStorage* storage = GameEngineStorage::Instance()) storage->Save(true, false);
}

}  // namespace

void GameEngineServices::SetScreens(Screens screens) {
    ThisRunsScreens() = std::move(screens);
}

void GameEngineServices::SetReviewClient(std::shared_ptr<review::InAppReviewClient> client) {
    _reviewManager = std::move(client);
}

review::InAppReviewClient& GameEngineServices::ReviewClient() {
    if (!_reviewManager) _reviewManager = std::make_shared<review::LocalInAppReview>();
    return *_reviewManager;
}

void GameEngineServices::Awake() {
    // A new login may be another player: what the store said for the last one no longer holds.
    PlayerAccount::onPlayerLoginWithResult.Subscribe(*this,
                                                     [this](const GameEnginePlayerAccountLoginResult&) {
                                                         // The ignored answer of an old request returns
                                                         // before it clears _isRequestingReviewInfo. The flag
                                                         // is therefore cleared here, or RequestReviewInfo
                                                         // would refuse every later request.
                                                         StopAllRoutines();
                                                         _playReviewInfo.reset();
                                                         _isRequestingReviewInfo = false;
                                                     });
}

void GameEngineServices::Update() {
    // Polls only a client that already exists; going through ReviewClient() would create the local
    // one here.
    if (_reviewManager) _reviewManager->Poll(engine::Time::RealtimeSinceStartupAsDouble());
}

void GameEngineServices::CheckRateConditions() {
    if (RateReady()) return;
    CheckRateReset();
    const std::optional<PlayerAccountTitleDataRatePlatform> settings = GetDataRatePlatform();
    if (!settings || !settings->IsEligible()) return;
    // Set before the answer is in, but RateReady() stays false until the information is held. If
    // the request fails, the next check therefore gets past the first line and asks again.
    _rateReady = true;
    RequestReviewInfo();
}

void GameEngineServices::CheckRateReset() {
    GameEngineStorage* storage = GameEngineStorage::Instance();
    if (!storage) return;
    const std::string running = GameEngine::buildConfiguration().gameVersion;
    const std::string counted = storage->plist.getString(kRateVersion, "0.0.0");
    // Running 1.4.0 against a counted 1.3.9 clears the done mark and the count; an equal or older
    // version, or one that cannot be compared, changes nothing. With no stored version, 0.0.0 is
    // assumed, so 1.0.0 resets too. The date of the last showing is kept across versions.
    const std::optional<int> order = GameEngineMisc::CompareVersions(running, counted);
    if (!order || *order <= 0) return;
    storage->plist.setString(kRateVersion, running);
    storage->plist.Remove(kRateDoneVersion);
    storage->plist.Remove(kRateCountVersion);
    SaveNow();
}

void GameEngineServices::RequestReviewInfo() {
    if (_isRequestingReviewInfo || _playReviewInfo) return;
    // Raised before the call, so that a client answering within the call finds the flag set and
    // its clearing is not overwritten.
    _isRequestingReviewInfo = true;
    const uint64_t generation = generation_;
    ReviewClient().RequestReviewFlow(
        [this, generation](const std::optional<review::ReviewInfo>& info, const std::string& error) {
            if (generation != generation_) return;
            _isRequestingReviewInfo = false;
            if (!error.empty() || !info) {
                engine::Log::Info("GameEngineServices: no review information: " + error);
                return;
            }
            _playReviewInfo = info;
            _rateReady = true;
        });
}

bool GameEngineServices::ShowRateBoxOnConditions() {
    if (!CanShowRateBox()) return false;
    ShowRateBox();
    return true;
}

bool GameEngineServices::CanShowRateBox() const {
    if (!RateReady()) return false;
    if (GameEngineBuildConfiguration::DeviceSignals::Current().IsRunningOnPC()) return false;
    const Screens& screens = ThisRunsScreens();
    // An unset std::function would throw when called, so without screens the answer is simply no.
    return screens.mainMenuOnTop && screens.mainMenuOnTop();
}

void GameEngineServices::ShowRateBox() {
    if (GameProfile* profile = GameProfile::InstanceIfAwake()) profile->debugRateBox = false;
    if (GameEngineStorage* storage = GameEngineStorage::Instance()) {
        // The count and date are saved before anything is shown, so a showing counts even if the
        // app closes while the box is up.
        storage->plist.setInt(kRateCountVersion, storage->plist.getInt(kRateCountVersion, 0) + 1);
        storage->plist.setDate(kRateLastDate, engine::Time::UtcNow());
    }
    SaveNow();
    const std::optional<PlayerAccountTitleDataRatePlatform> settings = GetDataRatePlatform();
    if (settings && GetRateBoxType() == RateBoxType::Native && !settings->CanOmitCustomDialogBeforeNative)
        return ShowRateBoxNative();
    // The popup path clears the flag now, while the native path clears it with its outcome.
    // _playReviewInfo stays held, so ShowRateBoxNative can still launch after the popup.
    _rateReady = false;
    const Screens& screens = ThisRunsScreens();
    if (screens.showRatePopup) screens.showRatePopup(settings);
}

GameEngineServices::RateBoxType GameEngineServices::GetRateBoxType() const {
    const std::optional<PlayerAccountTitleDataRatePlatform> settings = GetDataRatePlatform();
    return settings && settings->CanUseNativePopup ? RateBoxType::Native : RateBoxType::Custom;
}

std::optional<PlayerAccountTitleDataRatePlatform> GameEngineServices::GetDataRatePlatform() const {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account || !account->titleData || !account->titleData->Rate) return std::nullopt;
    return account->titleData->Rate->Platform();
}

void GameEngineServices::SetRateDone() {
    if (GameEngineStorage* storage = GameEngineStorage::Instance())
        storage->plist.setBool(kRateDoneVersion, true);
    SaveNow();
}

void GameEngineServices::SetRateReady() {
    _rateReady = true;
    RequestReviewInfo();
}

void GameEngineServices::DebugRateBox(bool on) {
    if (on) {
        SetRateReady();
    } else {
        // Switching off does not keep the box away: the check below sets the flag again when the
        // rate settings are eligible.
        _rateReady = false;
    }
    CheckRateConditions();
}

void GameEngineServices::ShowRateBoxNative() {
    const auto outcome = [this](bool success) {
        _rateReady = false;
        if (success) SetRateDone();
    };
    // Without a client or held information this counts as a failed review: the box is no longer
    // ready, but the version is not marked as rated.
    if (!_reviewManager || !_playReviewInfo) return outcome(false);
    // A copy, because the callback resets _playReviewInfo and may run while the client still reads
    // its argument.
    const review::ReviewInfo info = *_playReviewInfo;
    const uint64_t generation = generation_;
    _reviewManager->LaunchReviewFlow(info, [this, generation, outcome](const std::string& error) {
        if (generation != generation_) return;
        // The information serves one launch; another showing needs a new RequestReviewInfo. An
        // empty error counts as success and marks the version as done.
        _playReviewInfo.reset();
        outcome(error.empty());
    });
}

void GameEngineServices::DisplayPrivacyPolicy() {
    OpenPage(mobileSiteURL + "/privacy");
}

void GameEngineServices::DisplayTermsAndConditions() {
    OpenPage(mobileSiteURL + "/terms");
}

void GameEngineServices::DisplayMoreGames() {
    OpenPage(mobileSiteURL);
}

void GameEngineServices::DisplayCustomerSupportPage() {
    OpenPage(supportSiteURL + "/hc/en-us/requests/new");
}

}  // namespace courtrover
