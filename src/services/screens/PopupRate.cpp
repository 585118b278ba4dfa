/*
 * Asks either whether the player enjoys the game or whether they would give feedback, and acts on
 * a yes. Show picks the variant and its texts before it pushes the popup, and OnRateClicked reads
 * the same variant to choose where to lead. Both buttons end by closing the popup.
 */
#include "services/screens/PopupRate.h"

#include "engine/device/UrlOpener.h"
#include "engine/ui/Text.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineBuildConfiguration.h"
#include "framework/GameEngineLocalization.h"
#include "services/GameEngineServices.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

// The constants below fill these fields by position, so reordering them would swap texts without
// an error.
struct Texts {
    const char* title;
    const char* content;
    const char* rate;
    const char* cancel;
};

constexpr Texts kFeedback{"FEEDBACK", "WOULD YOU LIKE TO GIVE US FEEDBACK?", "GIVE FEEDBACK", "NO THANK YOU"};
constexpr Texts kEnjoy{"GREAT MATCH!", "THANK YOU FOR PLAYING\nCOURTROVER!\n\nARE YOU ENJOYING THE GAME?",
                       "YES", "NOT REALLY"};

void SetText(const engine::Ref<engine::Text>& label, const char* text) {
    if (label) label->SetText(GameEngineLocalization::Translate(text));
}

}  // namespace

void PopupRate::Show(const std::optional<PlayerAccountTitleDataRatePlatform>& settings) {
    // Missing settings give the Enjoy variant, as does a false CanShowGiveFeedbackUpdate.
    variant_ = settings && settings->CanShowGiveFeedbackUpdate ? Variant::Feedback : Variant::Enjoy;
    const Texts& texts = variant_ == Variant::Feedback ? kFeedback : kEnjoy;
    SetText(_labelTitle, texts.title);
    SetText(_labelContent, texts.content);
    SetText(_labelButtonRate, texts.rate);
    SetText(_labelButtonCancel, texts.cancel);
    if (MenuManager* manager = MenuManager::Current()) manager->PushMenu(this);
}

void PopupRate::OnRateClicked() {
    GameEngineAudio::ClickIfAwake();
    GameEngineServices* services = GameEngineServices::Instance();
    // The variant is tested before the rate box type, so a yes to feedback never leads to a store
    // review.
    if (services && variant_ == Variant::Feedback) {
        services->DisplayCustomerSupportPage();
    } else if (services && services->GetRateBoxType() == GameEngineServices::RateBoxType::Native) {
        services->ShowRateBoxNative();
    } else if (services) {
        // Only the store page branch sets this mark here, and it does so before the link is
        // opened.
        services->SetRateDone();
        engine::UrlOpener::Current().OpenUrl(
            GameEngine::MakeAffiliateLink(GameEngine::buildConfiguration().appStoreURL));
    }
    // Reached without services too, so the button closes the popup in every case.
    Close();
}

void PopupRate::OnCancelClicked() {
    GameEngineAudio::ClickIfAwake();
    Close();
}

void PopupRate::Close() {
    PopMenu();
}

}  // namespace courtrover
