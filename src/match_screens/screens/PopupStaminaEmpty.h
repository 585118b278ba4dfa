#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace courtrover {

class Player;

// The exhausted line-up players with their refill: pay for them, pay and switch automatic refills on, or go
// to team management. It closes itself once nobody is exhausted any more.
class PopupStaminaEmpty : public Menu {
public:
    static const layout::Node& Layout();

    // The player asked for team management.
    bool teamManagerRequested = false;
    engine::Ref<engine::Transform> panelPlayerCardContent;
    engine::Ref<engine::Text> labelRecoverStamina;
    engine::Ref<engine::Text> labelAutoRecoverStamina;
    engine::Ref<engine::SceneObject> imageAutoFill;
    engine::Ref<engine::SceneObject> buttonAutoRefill;
    // Gems for refilling the listed players.
    int32_t cost = 0;

    void OnMenuOpening() override;
    void OnReloginRequested() override;
    void OnMenuOpen() override;

    void OnBackClicked();
    void OnTeamManagerClicked();
    void OnRecoverStaminaClicked();
    void OnAutoRecoverStaminaClicked();

    // Lists the exhausted line-up players and their price again; closes when there is none.
    void Rebuild();
    void UpdateAutoFill();

private:
    // Pays for the listed players, then rebuilds or closes.
    void Recover(bool enableAutoRefill);

    std::vector<std::shared_ptr<Player>> listed_;
};

}  // namespace courtrover
