/*
 * Decides from the account's consent record whether the targeted-ads question has to be shown, and
 * runs the caller's callback either at once or when the popup closes. Both questions go through
 * Ask, which fills the labels and pushes the popup with a closing callback. Opening marks the
 * record as asked, and a button writes its answer before it pops the popup. The closing callback
 * can therefore read the outcome from the record.
 */
#include "services/screens/PopupAdsConsent.h"

#include "account/PlayerAccount.h"
#include "analytics/GameEngineAnalytics.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

constexpr const char* kAskQuestion =
    "TO GIVE YOU ADS THAT FITS YOUR INTERESTS AND GIVE YOU <color=#f3c132>AWESOME REWARDS</color> WE NEED TO "
    "LET ADVERTISERS KNOW ABOUT YOU.\n\nDO YOU ALLOW US TO SHARE INFORMATION TO OUR PARTNERS SO THAT THEY "
    "CAN "
    "PROVIDE ADS THAT ARE RELEVANT FOR YOU?\n\nYOU CAN REVOKE THIS AT ANY TIME ON THE SETTINGS MENU.";
constexpr const char* kKeepQuestion =
    "TO GIVE YOU ADS THAT FITS YOUR INTERESTS AND GIVE YOU <color=#f3c132>AWESOME REWARDS</color> WE NEED TO "
    "LET ADVERTISERS KNOW ABOUT YOU.\n\nYOU HAVE ALLOWED US TO SHARE THIS INFORMATION TO OUR PARTNERS AND "
    "ALLOW "
    "THEM TO PROVIDES YOU ADS THAT ARE RELEVANT FOR YOU\n\nWOULD YOU LIKE TO KEEP THIS PERMISSION?";

// The signed-in player's record, made on first use.
PlayerAccountUserReadOnlyDataConsent* Consent() {
    // The pointer leads into the account's own record, so writing through it changes the account
    // in place. It is null when no account is awake.
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) return nullptr;
    auto& consent = account->userProfile.userReadOnlyData.Consent;
    if (!consent) consent.emplace();
    return &*consent;
}

// A record never asked and never given has consent in force exactly where the country does not require it.
bool ConsentRequired() {
    return !PlayerAccountUserReadOnlyDataConsent{}.GetAdsConsent();
}

void SetText(const engine::Ref<engine::Text>& label, const char* text) {
    if (label) label->SetText(GameEngineLocalization::Translate(text));
}

}  // namespace

void PopupAdsConsent::AskForAdsConsent(TargetedAdsPermissionContext askedContext,
                                       std::function<void()> onShowAds,
                                       std::function<void()> /*onDontShowAds*/) {
    context = askedContext;
    showNoAdsMessage = true;
    const PlayerAccountUserReadOnlyDataConsent* consent = Consent();
    // A player who declined earlier has ConsentGivenTargettedAds false and
    // ConsentAskedTargettedAds true, so the callback runs at once and the question is not
    // repeated. The null test has to stand before the two reads through consent.
    if (!ConsentRequired() || !consent || consent->ConsentGivenTargettedAds ||
        consent->ConsentAskedTargettedAds) {
        if (onShowAds) onShowAds();
        return;
    }
    // Whatever the answer, the video plays: no video waits for consent.
    Ask(kAskQuestion, "NOT NOW", "ALLOW", [onShowAds] {
        if (onShowAds) onShowAds();
    });
}

void PopupAdsConsent::ConfirmRevokeForAdsConsent(TargetedAdsPermissionContext askedContext,
                                                 std::function<void()> onKeep,
                                                 std::function<void()> onRevoked) {
    const PlayerAccountUserReadOnlyDataConsent* consent = Consent();
    // GetAdsConsent also counts consent in force without an answer, so a player never asked, in a
    // country that does not require it, gets the question too.
    if (!consent || !consent->GetAdsConsent()) {
        if (onRevoked) onRevoked();
        return;
    }
    // The buttons' own reports name the question they answer.
    context = askedContext;
    Ask(kKeepQuestion, "REVOKE", "KEEP", [onKeep, onRevoked] {
        // Read again at closing, because a button may have changed the record since the question
        // was put. With no account awake the outcome counts as revoked.
        const PlayerAccountUserReadOnlyDataConsent* answered = Consent();
        const auto& then = answered && answered->ConsentGivenTargettedAds ? onKeep : onRevoked;
        if (then) then();
    });
}

void PopupAdsConsent::Ask(const char* question, const char* left, const char* right,
                          std::function<void()> onClosed) {
    // The report reads context, so a caller has to set it before coming here.
    if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance())
        analytics->TargetedAdsDialogShown(context);
    SetText(labelText, question);
    SetText(labelButtonLeft, left);
    SetText(labelButtonRight, right);
    MenuManager* manager = MenuManager::Current();
    // With no manager there is no popup to close, so the callback runs here. It must not be empty,
    // as calling an empty std::function throws; both callers pass a lambda.
    if (!manager) return onClosed();
    auto parameters = std::make_shared<MenuParameters>();
    parameters->onClosed = std::move(onClosed);
    manager->PushMenu(this, parameters);
}

void PopupAdsConsent::OnMenuOpen() {
    Menu::OnMenuOpen();
    PlayerAccountUserReadOnlyDataConsent* consent = Consent();
    // Takes the old mark before the next line sets it. In the other order a first NOT NOW, with
    // consent still false, would find DidAsk true and not be sent.
    DidAsk = consent && consent->ConsentAskedTargettedAds;
    if (consent) consent->ConsentAskedTargettedAds = true;
}

void PopupAdsConsent::Answer(bool allow, bool send) {
    PlayerAccountUserReadOnlyDataConsent* consent = Consent();
    if (!consent || !send) return;
    consent->ConsentGivenTargettedAds = allow;
    consent->ApplyAdsConsent();
    consent->UpdateConsent();
}

void PopupAdsConsent::OnAllowClicked() {
    GameEngineAudio::ClickIfAwake();
    const PlayerAccountUserReadOnlyDataConsent* consent = Consent();
    // On a first ALLOW consent was false, so change is true and the answer is sent. On KEEP after
    // an earlier yes, both flags are true, so change is false and nothing is sent.
    const bool change = consent && (!consent->ConsentGivenTargettedAds || !DidAsk);
    Answer(true, change);
    if (change && context == TargetedAdsPermissionContext::VideoAd)
        if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance())
            analytics->TargetedAdsPermissionChanged(true, context);
    PopMenu();
}

void PopupAdsConsent::OnNotNowClicked() {
    GameEngineAudio::ClickIfAwake();
    const PlayerAccountUserReadOnlyDataConsent* consent = Consent();
    // A first NOT NOW is sent although the value stays false, because DidAsk is false; REVOKE is
    // sent because consent was given or, where it held without an answer, because DidAsk is false.
    Answer(false, consent && (consent->ConsentGivenTargettedAds || !DidAsk));
    if (context == TargetedAdsPermissionContext::VideoAd)
        if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance())
            analytics->TargetedAdsPermissionChanged(false, context);
    PopMenu();
}

}  // namespace courtrover
