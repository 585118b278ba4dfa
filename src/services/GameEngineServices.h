#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "account/PlayerAccountTitleDataRate.h"
#include "framework/GameEngineSingleton.h"
#include "sdk/review/InAppReview.h"

namespace courtrover {

// The rate box and the maker's web pages. The rate box asks the player to rate the game once the title data's
// rate settings and the local counters allow it: the store's own review, or the game's rate popup first.
class GameEngineServices : public GameEngineSingleton<GameEngineServices> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    enum class RateBoxType : int32_t { Native = 0, Custom = 1 };

    // What the service reaches of the screens above it; the game fills it for the engine run.
    struct Screens {
        // A menu manager runs, the main menu is its top-level open screen and no spinner shows on it.
        std::function<bool()> mainMenuOnTop;
        // Pushes the game's rate popup with the rate settings (none: the enjoy question).
        std::function<void(const std::optional<PlayerAccountTitleDataRatePlatform>&)> showRatePopup;
    };
    static void SetScreens(Screens screens);

    // The local save's keys of the rate box's counters.
    static constexpr const char* kRateVersion = "RateVersion";
    static constexpr const char* kRateDoneVersion = "RateDoneVersion";
    static constexpr const char* kRateCountVersion = "RateCountVersion";
    static constexpr const char* kRateLastDate = "RateLastDate";

    // The maker's sites, settings of the build; only the paths are the game's.
    std::string mobileSiteURL = "https://courtrover.example";
    std::string supportSiteURL = "https://support.courtrover.example";

    // The store's review client; a stand-in that shows nothing unless one is given.
    void SetReviewClient(std::shared_ptr<review::InAppReviewClient> client);
    review::InAppReviewClient& ReviewClient();

    void Awake() override;
    void Update() override;

    // The conditions were met, and the store's review information is held.
    bool RateReady() const { return _rateReady && !_isRequestingReviewInfo && _playReviewInfo.has_value(); }
    // Looks at the rate settings and counters; when they allow the box, asks the store for a review flow.
    void CheckRateConditions();
    // Shows the rate box when it may show now; whether it did.
    bool ShowRateBoxOnConditions();
    bool CanShowRateBox() const;
    // Counts the showing, then the store's review or the game's popup.
    void ShowRateBox();
    RateBoxType GetRateBoxType() const;
    // The title data's rate settings of this platform.
    std::optional<PlayerAccountTitleDataRatePlatform> GetDataRatePlatform() const;
    // The player rated this version (or went to the store page).
    void SetRateDone();
    void SetRateReady();
    // The options' debug switch: on, the box counts as eligible.
    void DebugRateBox(bool on);
    // Launches the store's review with the held information.
    void ShowRateBoxNative();

    void DisplayPrivacyPolicy();
    void DisplayTermsAndConditions();
    void DisplayMoreGames();
    void DisplayCustomerSupportPage();

private:
    void CheckRateReset();
    void RequestReviewInfo();
    // The routines of the service: an answer of an older generation belongs to one a login stopped.
    void StopAllRoutines() { ++generation_; }

    std::shared_ptr<review::InAppReviewClient> _reviewManager;
    std::optional<review::ReviewInfo> _playReviewInfo;
    bool _isRequestingReviewInfo = false;
    bool _rateReady = false;
    uint64_t generation_ = 0;
};

}  // namespace courtrover
