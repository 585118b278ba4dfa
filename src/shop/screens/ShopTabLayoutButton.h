#pragma once

#include "ui/GameEngineTabLayoutButton.h"

namespace courtrover {

// A tab of the shop's tab row (and of other screens that share its look): selected as any tab is.
class ShopTabLayoutButton : public GameEngineTabLayoutButton {
public:
    void SetSelected(bool selected) override { GameEngineTabLayoutButton::SetSelected(selected); }
};

}  // namespace courtrover
