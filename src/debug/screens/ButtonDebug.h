#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace courtrover {

class GameEngineMenu;

// A testers' button that opens any screen of the menu scene.
class ButtonDebug : public engine::Component {
public:
    engine::Ref<GameEngineMenu> menu;

    void OnClicked();
};

}  // namespace courtrover
