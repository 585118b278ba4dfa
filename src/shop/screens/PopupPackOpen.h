#pragma once

#include <functional>
#include <vector>

#include "shop/CardPack.h"
#include "ui/GameEngineMenu.h"

namespace courtrover {

// Opens a list of card packs one after another; each pack keeps its kind through the opening and the redeem.
class PopupPackOpen : public Menu {
public:
    CardPackList cardPacks;
    // Seconds before each automatic click; -1 for none.
    float autoClickTime = -1;
    bool instantResult = false;
    // Told true after the last pack.
    std::function<void(bool)> onFinished;
    bool allowMenuRequestInResult = false;

    // Stores what to open and how; nothing else.
    void Set(CardPackList packs, float clickTime, bool instant, std::function<void(bool)> finished,
             bool allowMenuRequest) {
        cardPacks = std::move(packs);
        autoClickTime = clickTime;
        instantResult = instant;
        onFinished = std::move(finished);
        allowMenuRequestInResult = allowMenuRequest;
    }
};

}  // namespace courtrover
