#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
struct Place;
}  // namespace layout

class CountingValue;

// A balance of one currency in a screen's header: the currency's symbol (where flying coins and gems land),
// the balance, which counts to each new one, and a button to get more.
class PanelCurrency : public engine::Component {
public:
    static layout::Node Layout(std::string name, const layout::Place& place, const std::string& currency);

    engine::Ref<engine::Image> imageCurrencySymbol;
    engine::Ref<engine::SceneObject> imageGetMore;
    engine::Ref<engine::Button> buttonAddCurrency;
    engine::Ref<CountingValue> countingValue;
    std::string currency;

    // Enabled, the panel shows the balance at once and then counts to every change of it.
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // Leads to the shop's tab of the currency (coins, gems or tickets): scrolls there when the shop is the
    // open screen, else pushes the shop over the current screen, when that screen allows, opened on the tab.
    void OnAddCurrencyClicked();

private:
    int Balance() const;
    void ShowBalance(bool animated);
};

}  // namespace courtrover
