#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
struct Place;
}  // namespace layout

class PanelCurrency;
class PanelPiggyPoints;

// The header bar of a full screen: its back button and the player's balances of gems, coins and tickets,
// with the piggy bank's points where the bank is offered to the player.
class MenuHeader : public engine::Component {
public:
    // The screen's own back button goes at the header's left; the balances take its right.
    static layout::Node Layout(std::string name, const layout::Place& place, layout::Node backButton);

    engine::Ref<engine::Button> buttonBack;
    engine::Ref<PanelCurrency> panelCurrencyGems;
    engine::Ref<PanelCurrency> panelCurrencyCoins;
    engine::Ref<PanelCurrency> panelCurrencyTickets;
    engine::Ref<PanelPiggyPoints> panelPiggyPoints;
    // The player's name and picture, where a screen's header has them.
    engine::Ref<engine::SceneObject> panelUser;
    engine::Ref<engine::SceneObject> panelCurrencies;

    void ShowBackButton(bool show);
    // Whether the player may leave by the header: its back button shows.
    bool IsBackButtonEnabled() const;
    void ShowCurrencies(bool show);
    // Only where the piggy bank is offered to the player.
    void ShowPiggyBankPoints(bool canShow);
    void SetPiggyBankPoints(int32_t points, bool canOmitAnimation);
};

}  // namespace courtrover
