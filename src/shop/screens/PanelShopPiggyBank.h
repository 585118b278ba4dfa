#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "shop/screens/PanelShop.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
}

class PanelPiggyPoints;
class PiggyBankManager;
struct CurrencyPrice;

// The piggy bank: the points the opened packs put in it, how many it holds when full, when it ends, and
// the button that breaks the full bank for its price. The content is the panel's own: it shows while the
// bank is eligible and the player has one, so the tab shows with it.
class PanelShopPiggyBank : public PanelShop {
public:
    engine::Ref<engine::SceneObject> panelBank;
    engine::Ref<PanelPiggyPoints> panelPiggyPoints;
    engine::Ref<engine::Text> labelPoints;
    engine::Ref<engine::Text> labelTime;
    engine::Ref<engine::Text> labelHint;
    engine::Ref<engine::Button> buttonPurchase;
    engine::Ref<engine::Text> labelPrice;
    // Shown in debug builds while the bank is not full.
    engine::Ref<engine::Button> buttonSimulate;
    // Installed by the shop screen: breaks the bank.
    std::function<void(PanelShopPiggyBank&)> onPurchase;
    // Installed by the shop screen: moves a test account's bank as the action asks.
    std::function<void(const std::string& action)> onSimulate;

    // The debug button's action: fills the bank.
    static constexpr const char* kSimulateComplete = "Complete";

    void UpdateStore() override;
    // The tab shows with a bank for the shop; its badge lights once per new bank.
    void UpdateStoreVisibility() override;
    bool AllItemsRedeemed() const override { return false; }
    // A full bank runs out; the panel itself never shows as expired.
    bool WillExpire() const override;
    bool CanSetExpired() const override { return false; }
    int32_t GetExpireTime() const override;
    void OnPurchaseClicked();
    void OnSimulateClicked();

    // What breaking the bank costs: the store's price of the bank's product for players who buy it with
    // money, else its coins or gems.
    static std::string PriceText(const PiggyBankManager& bank, const CurrencyPrice& price);

    // The content: the bar, the texts and the button.
    static layout::Node ContentLayout();
};

}  // namespace courtrover
