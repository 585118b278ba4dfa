#pragma once

#include "engine/core/Ref.h"
#include "ui/GameEngineMenu.h"

namespace courtrover {

class PiggyBankContent;
struct GameEnginePlayerAccountPurchaseResult;

// The piggy bank's last chance: a full bank whose time ran out, offered once more. Buying it breaks it (then
// the burst shows its packs); closing gives it up.
class PopupPiggyBankLastChance : public Menu {
public:
    static const layout::Node& Layout();

    engine::Ref<PiggyBankContent> piggyContent;

    void Awake() override;
    void OnMenuOpen() override;
    void OnReloginRequested() override;

    void OnCloseClicked();
    void OnPurchase();

private:
    void SetContent();
    void PurchaseInStore();
    void OnBoughtInStore(const GameEnginePlayerAccountPurchaseResult& result);
    void Redeem();
};

}  // namespace courtrover
