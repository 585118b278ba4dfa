#pragma once

#include "engine/core/Ref.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class Button;
}

namespace courtrover {

// The main menu hub: the screen the loading screen routes a player to who has done the tutorial, and its
// play button. It has no rows, badges or popup queue.
class MenuMain : public Menu {
public:
    // Its layout, kept beside it.
    static const layout::Node& Layout();

    engine::Ref<engine::Button> buttonPlay;

    // Without the content that comes after the tutorial the hub opens the download screen instead, which
    // comes back here once the content is there.
    void OnMenuOpening() override;
    void OnMenuOpened() override;
    // After the first match the game-mode carousel; before it straight to match-making, which then does
    // not lead back here.
    void OnPlayClicked();
    // The back key: asks whether to quit the game.
    void OnBackClicked();
};

}  // namespace courtrover
