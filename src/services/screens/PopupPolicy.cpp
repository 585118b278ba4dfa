/*
 * Reports the showing of the privacy policy, opens its two pages on request and records the
 * acceptance. Of the three button handlers only the accepting one pops the popup, so a player can
 * read both pages first.
 */
#include "services/screens/PopupPolicy.h"

#include "account/PlayerAccount.h"
#include "analytics/GameEngineAnalytics.h"
#include "engine/core/Log.h"
#include "framework/GameEngineAudio.h"
#include "services/GameEngineServices.h"

namespace courtrover {

void PopupPolicy::OnMenuOpen() {
    Menu::OnMenuOpen();
    if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance()) analytics->PrivacyPolicyShown();
}

void PopupPolicy::OnReadPolicyClicked() {
    GameEngineAudio::ClickIfAwake();
    if (GameEngineServices* services = GameEngineServices::Instance()) services->DisplayPrivacyPolicy();
}

void PopupPolicy::OnTermsClicked() {
    GameEngineAudio::ClickIfAwake();
    if (GameEngineServices* services = GameEngineServices::Instance()) services->DisplayTermsAndConditions();
}

void PopupPolicy::OnAcceptClicked() {
    GameEngineAudio::ClickIfAwake();
    PlayerAccount* account = PlayerAccount::Instance();
    if (account) {
        auto& consent = account->userProfile.userReadOnlyData.Consent;
        // A player without a record gets one here, since the marks below need a place to be
        // stored.
        if (!consent) consent.emplace();
        consent->ConsentGivenPolicy = true;
        consent->ConsentAskedPolicy = true;
        // Called after both marks are set, so that the record it works on already holds the
        // complete answer.
        consent->UpdateConsent();
    }
    engine::Log::Info("PopupPolicy: the privacy policy accepted");
    if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance()) analytics->PrivacyPolicyConfirmed();
    PopMenu();
}

}  // namespace courtrover
