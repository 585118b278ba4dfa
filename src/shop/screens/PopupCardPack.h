#pragma once

#include <optional>

#include "shop/VictoryCardPack.h"
#include "ui/GameEngineMenu.h"

namespace courtrover {

// The popup of one victory pack.
class PopupCardPack : public Menu {
public:
    // Set while the popup closes to open its pack, so that the screen below waits for the opening.
    bool opensCardPack = false;
    std::optional<VictoryCardPack> cardPack;

    void Set(const VictoryCardPack& pack) { cardPack = pack; }
};

}  // namespace courtrover
