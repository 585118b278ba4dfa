#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "analytics/GameEngineAnalyticsAdapter.h"
#include "engine/core/Ref.h"

namespace attribution {
class AttributionSdk;
struct AdjustAttribution;
}  // namespace attribution

namespace engine {
class SceneObject;
}

namespace courtrover {

// The hub's adapter for the attribution service: it starts the service with the build configuration's app
// token, counts a few milestones and store revenue under the configuration's event tokens, hands the
// install's attribution back to the hub, and reports conversion-value updates to the back end.
class AnalyticsAdapterAdjust : public GameEngineAnalyticsAdapter {
public:
    // Puts the attribution service on the object made for it and answers it; the game's own service
    // unless a test puts another.
    using SdkTemplate = std::function<attribution::AttributionSdk&(engine::SceneObject& object)>;

    static constexpr const char* kObjectName = "Adjust";

    SdkTemplate adjustTemplate;
    attribution::AttributionSdk* adjust = nullptr;

    void Initialize() override;
    void IAPPurchaseSucceeded(const GameEnginePlayerAccountPurchaseRequest& purchaseRequest,
                              const std::string& receipt, const std::string& signature,
                              bool trackRevenue) override;
    void IAPPurchaseFailed() override;
    void TutorialCompleted(bool repeated) override;
    void FirstMatchEnded() override;
    void PackOpened(int32_t count) override;
    void RewardedVideoCompleted() override;

    void AttributionChanged(const attribution::AdjustAttribution* attribution);
    void ConversionValueUpdated(int32_t value);

private:
    void SendCustomEvent(const std::string& token);

    engine::Ref<engine::SceneObject> adjustObject_;
};

}  // namespace courtrover
