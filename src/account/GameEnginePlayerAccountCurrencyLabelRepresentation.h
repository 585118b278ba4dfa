#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/OrderedMap.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace courtrover {

struct GameEngineItemPrice;

// A label that shows an amount with its currency's icon, a store price, or a text.
class GameEnginePlayerAccountCurrencyLabelRepresentation : public engine::Component {
public:
    engine::Ref<engine::Text> labelValue;
    // May be missing.
    engine::Ref<engine::Image> imageCurrency;
    // Prefer the pile icon where the currency has one.
    bool showStack = false;

    // The amount grouped in thousands, without decimals; the icon of a configured currency, none otherwise.
    void SetVirtualCurrency(const std::string& currencyCode, int32_t amount);
    void SetVirtualCurrency(const GameEngineItemPrice& virtualPrices);
    // Each configured currency of the map in turn; the last stays shown.
    void SetVirtualCurrency(const engine::OrderedMap<std::string, uint32_t>& bundledCurrencies);
    // "BUY NOW", or the store's price when it sells the product; no icon.
    void SetRealCurrencyForInApp(const std::string& inAppProduct);
    void SetText(const std::string& text);

private:
    void ShowLabel(std::string text);
    void HideIcon();
};

}  // namespace courtrover
