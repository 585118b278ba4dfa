#pragma once

#include <functional>

#include "analytics/AnalyticsRecords.h"
#include "engine/core/Ref.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class Text;
}

namespace courtrover {

struct PlayerAccountUserReadOnlyDataConsent;

// Asks whether advertisers may learn about the player for targeted ads, or whether a player who allowed it
// keeps the permission. The answer changes the account's consent record, reaches the ads service and is
// stored by the back end on the first answer and on every change.
class PopupAdsConsent : public Menu {
public:
    static const layout::Node& Layout();

    engine::Ref<engine::Text> labelText;
    engine::Ref<engine::Text> labelButtonLeft;
    engine::Ref<engine::Text> labelButtonRight;

    // The context of the last question.
    TargetedAdsPermissionContext context = TargetedAdsPermissionContext::Settings;
    // Whether the player had been asked before this popup opened.
    bool DidAsk = false;
    bool showNoAdsMessage = false;
    // A video plays whatever the answer.
    static constexpr bool requireTargettedAdsConsentForVideo = false;

    // Asks where the country requires it and the player was never asked; onShowAds once the popup closed
    // (at once without a question).
    void AskForAdsConsent(TargetedAdsPermissionContext context, std::function<void()> onShowAds,
                          std::function<void()> onDontShowAds);
    // Asks a player whose consent is in force whether to keep it; onRevoked at once without consent.
    void ConfirmRevokeForAdsConsent(TargetedAdsPermissionContext context, std::function<void()> onKeep,
                                    std::function<void()> onRevoked);

    void OnMenuOpen() override;
    // The right button ("ALLOW" or "KEEP").
    void OnAllowClicked();
    // The left button ("NOT NOW" or "REVOKE").
    void OnNotNowClicked();

private:
    void Ask(const char* question, const char* left, const char* right, std::function<void()> onClosed);
    // Sets the targeted-ads consent; applied and sent to the back end when forced or changed.
    void Answer(bool allow, bool send);
};

}  // namespace courtrover
