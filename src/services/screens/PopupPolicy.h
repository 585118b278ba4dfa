#pragma once

#include "engine/core/Ref.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class Button;
}

namespace courtrover {

// The privacy-policy popup where the title data enforces the policy for the player's country: the policy
// and the terms open in the browser and leave it open; accepting records the consent with the back end and
// closes it.
class PopupPolicy : public Menu {
public:
    // Its layout, kept beside it.
    static const layout::Node& Layout();

    engine::Ref<engine::Button> buttonAccept;
    engine::Ref<engine::Button> buttonReadPolicy;
    engine::Ref<engine::Button> buttonTerms;

    // Opening reports that the policy was shown.
    void OnMenuOpen() override;
    // Bound to the accept button.
    void OnAcceptClicked();
    void OnReadPolicyClicked();
    void OnTermsClicked();
};

}  // namespace courtrover
