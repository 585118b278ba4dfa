#pragma once

#include "engine/core/Ref.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class Button;
}

namespace courtrover {

// The privacy-policy popup where the title data enforces the policy for the player's country: accepting
// records the consent with the back end and closes it.
class PopupPolicy : public Menu {
public:
    // Its layout, kept beside it.
    static const layout::Node& Layout();

    engine::Ref<engine::Button> buttonAccept;

    // Opening reports that the policy was shown.
    void OnMenuOpen() override;
    // Bound to the accept button.
    void OnAcceptClicked();
};

}  // namespace courtrover
