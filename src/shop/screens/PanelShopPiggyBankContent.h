#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
}

class PanelPiggyPoints;
struct CardPackContent;

// What a piggy bank holds and costs, shared by the shop's panel and the last-chance popup: its rewards in a
// row, its grade, the bar of its points ("FULL" once full, gold, with the purchase button), its price and
// when it ends, and for test accounts the buttons that fill or expire it.
class PiggyBankContent : public engine::Component {
public:
    static layout::Node Layout(std::string name);
    // One reward's place in the row: the row gives it its width, the prize sits in its middle.
    static const layout::Node& RewardHolderLayout();
    static constexpr const char* kSimulateComplete = "Complete";
    static constexpr const char* kSimulateExpire = "Expire";
    static constexpr float kExpiryRedrawSeconds = 0.5f;

    engine::Ref<engine::Text> labelProgress;
    engine::Ref<engine::Text> labelGrade;
    engine::Ref<engine::Text> labelPrice;
    engine::Ref<engine::Text> labelExpire;
    engine::Ref<engine::SceneObject> panelExpire;
    engine::Ref<engine::Transform> rewardArea;
    engine::Ref<PanelPiggyPoints> progress;
    engine::Ref<engine::RectTransform> progressRect;
    // Where the bar goes once the bank is full (over the purchase button's row).
    engine::Ref<engine::RectTransform> referenceFull;
    engine::Ref<engine::SceneObject> backgroundNormal;
    engine::Ref<engine::SceneObject> backgroundGold;
    engine::Ref<engine::Button> buttonPurchase;
    engine::Ref<engine::Button> buttonSimulateComplete;
    engine::Ref<engine::Button> buttonSimulateExpire;

    std::function<void()> onPurchase;
    std::function<void(const std::string& action)> onSimulate;

    // The reward nodes' scale by their count: 2..5 onto 1.0..0.725, from 6 on 6..8 onto 0.666..0.5.
    static float RewardScale(size_t count);
    // The row's spacing by the rewards' count.
    static float RewardSpacing(size_t count);
    // 50 while every reward is a currency, else 0.
    static int RewardBottomMargin(const std::vector<CardPackContent>& rewards);
    // The blanks before a currency's amount: two for coins, one for gems.
    static std::string LeadingBlanks(const CardPackContent& reward);
    // "FULL" or "{0} / {1}".
    static std::string ProgressText(int32_t points, int32_t required, bool full);

    // Keeps the callbacks (a popup gives no simulate) and draws the bank.
    void Set(std::function<void()> purchase, std::function<void(const std::string&)> simulate);
    void Update() override;

    void OnPurchaseClicked();
    void OnSimulateCompleteClicked();
    void OnSimulateExpireClicked();
    void OnInfoClicked();

private:
    void UpdatePrice();
    void UpdateRewards();
    void UpdateProgress();
    void UpdateExpire();
    void UpdateDebugButtons();

    bool initialTaken_ = false;
    engine::Rect initialRect_;
    engine::Vector2 initialPosition_;
    float expiryCountdown_ = kExpiryRedrawSeconds;
};

}  // namespace courtrover
