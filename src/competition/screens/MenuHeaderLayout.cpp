// The header bar: the screen's back button at the left; at the right the piggy bank's points (hidden until a
// screen asks for them) and the balances of tickets, coins and gems side by side.

#include "competition/screens/MenuHeader.h"
#include "shop/screens/PanelCurrency.h"
#include "shop/screens/PanelPiggyPoints.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;

// Narrow enough that the balances keep clear of a centred screen title.
constexpr engine::Vector2 kBalance{220, 64};

}  // namespace

Node MenuHeader::Layout(std::string name, const Place& place, Node backButton) {
    return Node(std::move(name), place)
        .With<MenuHeader>()
        .Children({
            std::move(backButton.Bind(&MenuHeader::buttonBack)),
            PanelPiggyPoints::Layout("PanelPiggyPoints", At(Anchor::Right, {-720, 0}, {300, kBalance.y}))
                .Inactive()
                .Bind(&MenuHeader::panelPiggyPoints),
            Node("PanelCurrencies", At(Anchor::Right, {-20, 0}, {3 * kBalance.x + 40, kBalance.y}))
                .Row(20)
                .Bind(&MenuHeader::panelCurrencies)
                .Children({
                    PanelCurrency::Layout("PanelCurrencyTickets", At(Anchor::Centre, {}, kBalance), "RT")
                        .Bind(&MenuHeader::panelCurrencyTickets),
                    PanelCurrency::Layout("PanelCurrencyCoins", At(Anchor::Centre, {}, kBalance), "CN")
                        .Bind(&MenuHeader::panelCurrencyCoins),
                    PanelCurrency::Layout("PanelCurrencyGems", At(Anchor::Centre, {}, kBalance), "GM")
                        .Bind(&MenuHeader::panelCurrencyGems),
                }),
        });
}

}  // namespace courtrover
