#pragma once

#include <cstdint>
#include <optional>

#include "account/InsufficientFunds.h"
#include "ui/GameEngineMenu.h"

namespace courtrover {

// The shop.
class PopupShop : public Menu {
public:
    enum class Tab : int32_t { Offers = 0, Promotions = 1, ProgressiveRewards = 2, PiggyBank = 3 };

    // What the player lacked when the shop was asked to show it.
    std::optional<InsufficientFunds> insufficientFunds;

    // Shows the missing currency; nothing without insufficientFunds.
    virtual void ShowInsufficientFunds() {}
    // Brings a tab to the front.
    void Select(Tab tab, bool animated) {
        selectedTab = tab;
        selectedAnimated = animated;
    }
    // Redeems the bought piggy bank.
    void PiggyBankRedeem() { ++piggyBankRedeems; }

    std::optional<Tab> selectedTab;
    bool selectedAnimated = false;
    int piggyBankRedeems = 0;

    static const layout::Node& Layout();
};

}  // namespace courtrover
