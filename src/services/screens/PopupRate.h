#pragma once

#include <optional>

#include "account/PlayerAccountTitleDataRate.h"
#include "engine/core/Ref.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace courtrover {

// The game's own rate question: whether the player enjoys the game (then the store's review or the store
// page), or, where the rate settings ask for it, whether the player would give feedback (then the support
// form).
class PopupRate : public Menu {
public:
    enum class Variant { Enjoy, Feedback };

    static const layout::Node& Layout();

    engine::Ref<engine::Button> _buttonRate;
    engine::Ref<engine::Button> _buttonCancel;
    engine::Ref<engine::Text> _labelTitle;
    engine::Ref<engine::Text> _labelContent;
    engine::Ref<engine::Text> _labelButtonRate;
    engine::Ref<engine::Text> _labelButtonCancel;

    // Sets up the variant the settings ask for and pushes the popup over the current screen.
    void Show(const std::optional<PlayerAccountTitleDataRatePlatform>& settings);
    Variant ShownVariant() const { return variant_; }

    void OnRateClicked();
    void OnCancelClicked();

private:
    void Close();

    // The buttons act for the variant last set up only.
    Variant variant_ = Variant::Enjoy;
};

}  // namespace courtrover
