#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "shop/screens/PanelShop.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
}

class PiggyBankContent;

// The shop's piggy bank: the bank's content view (its rewards, grade, points, price and time left) while the
// bank is eligible and the player has one, so the tab shows with it. Breaking the bank asks first.
class PanelShopPiggyBank : public PanelShop {
public:
    engine::Ref<engine::SceneObject> panelBank;
    engine::Ref<PiggyBankContent> piggyContent;
    // Installed by the shop screen: breaks the bank.
    std::function<void(PanelShopPiggyBank&)> onPurchase;
    // Installed by the shop screen: moves a test account's bank as the action asks.
    std::function<void(const std::string& action)> onSimulate;

    void UpdateStore() override;
    // The tab shows with a bank for the shop; its badge lights once per new bank, for the whole visit to
    // the shop that first shows it (the shop's rebuilds while it is open keep it lit).
    void UpdateStoreVisibility() override;
    // A new visit to the shop: a badge lit on an earlier one stays off.
    void OnShopOpening() { badgeBankId_.clear(); }
    bool AllItemsRedeemed() const override { return false; }
    // A full bank runs out; the panel itself never shows as expired.
    bool WillExpire() const override;
    bool CanSetExpired() const override { return false; }
    int32_t GetExpireTime() const override;
    // The content's purchase button: the piggy bank's question, then the shop breaks the bank.
    void OnPurchaseClicked();
    void OnSimulateClicked(const std::string& action);

    // The content: the bank's view, shown while there is a bank.
    static layout::Node ContentLayout();

private:
    void ShowNewBankBadge();

    // The bank whose badge this visit lit.
    std::string badgeBankId_;
};

}  // namespace courtrover
