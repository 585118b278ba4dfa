#pragma once

#include "engine/core/Ref.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace courtrover {

// A match summary with the winner, to play again or to go back to the menu; nothing in the game opens it.
class MenuSummary : public Menu {
public:
    // Its layout, kept beside it.
    static const layout::Node& Layout();

    engine::Ref<engine::Button> buttonRestart;
    engine::Ref<engine::Button> buttonBack;
    engine::Ref<engine::Text> labelWinner;

    void Awake() override;
    void OnRestartClicked();
    void OnBackClicked();
};

}  // namespace courtrover
