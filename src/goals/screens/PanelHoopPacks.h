#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "goals/screens/MissionsSidePanel.h"
#include "shop/HoopType.h"
#include "ui/Layout.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace courtrover {

class PanelHoopPacks;
class PopupMissions;

// One held hoop pack in the hoop-packs tab: its name, the hoops shot against the hoops it needs, and its
// open and information buttons.
class PanelHoopPackNode : public engine::Component {
public:
    static const layout::Node& Layout();

    HoopType hoopType = HoopType::Score;
    engine::Ref<PanelHoopPacks> owner;
    engine::Ref<engine::Text> labelName;
    engine::Ref<engine::Text> labelProgress;
    engine::Ref<engine::Image> imagePack;
    engine::Ref<engine::Button> buttonRedeem;
    // Testers shoot the pack's hoops at once with it, outside production builds, while it is not open yet.
    engine::Ref<engine::SceneObject> buttonSimulate;

    void Set(HoopType type, PanelHoopPacks& panel);
    void Refresh();
    void OnRedeemClicked();
    void OnInfoClicked();
    void OnSimulateClicked();
};

// The hoop-packs tab of the missions popup: a view per held hoop pack, each opened once its hoops are shot.
class PanelHoopPacks : public MissionsSidePanel {
public:
    engine::Ref<PopupMissions> popupMissions;
    engine::Ref<engine::SceneObject> panelUpdating;
    engine::Ref<engine::Transform> scrollContent;
    // A hoop-pack request or a pack opening of this tab runs.
    bool serverInProgress = false;

    bool IsEligibile() override;
    void Show(bool show) override;
    int32_t GetBadgeValue() override;
    std::vector<PanelHoopPackNode*> Views() const;

    void OnPackInfoClicked(HoopType hoopType, std::shared_ptr<engine::Sprite> packSprite);
    void OnRedeemPackClicked(HoopType hoopType);
    void OnSimulateCompleteClicked(HoopType hoopType);
    void OnUpdateBadges();
    // Asks for new packs where a held one can be renewed; false when there is none or a request runs.
    bool TryRefresh(bool forceNew);

private:
    void ShowServerUpdating(bool show);
    void RefreshViews();
};

}  // namespace courtrover
