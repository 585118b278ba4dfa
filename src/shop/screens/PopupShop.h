#pragma once

#include <optional>

#include "account/InsufficientFunds.h"
#include "ui/GameEngineMenu.h"

namespace courtrover {

// The shop.
class PopupShop : public Menu {
public:
    // What the player lacked when the shop was asked to show it.
    std::optional<InsufficientFunds> insufficientFunds;

    // Shows the missing currency; nothing without insufficientFunds.
    virtual void ShowInsufficientFunds() {}

    static const layout::Node& Layout();
};

}  // namespace courtrover
