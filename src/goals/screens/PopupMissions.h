#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/InsufficientFunds.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "goals/Mission.h"
#include "ui/GameEngineMenu.h"
#include "ui/Layout.h"

namespace engine {
class Button;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace courtrover {

class MissionsSidePanel;
class PackInfoPanel;
class PanelHoopPacks;
class PanelMissionTab;
class PanelMissions;
class PrizeNode;
struct PlayerAccountTitleDataMissionPriceRenew;

// The missions popup over the main menu: a row of tabs (missions, the community challenge, hoop packs),
// each opening its side panel, and the overlays the tabs share (the replace confirmation, a mission's
// prizes, a pack's contents, the challenge's rules), the spinner and the lock that keeps a second action
// from starting while one runs.
class PopupMissions : public Menu {
public:
    enum class BackgroundType : int32_t { Overall = 0, Dialog = 1 };

    static const layout::Node& Layout();
    // How long a replace's spinner stays before the rows show the new mission.
    static constexpr float kReplaceResultSeconds = 2.0f;
    static constexpr float kPrizeNodeScale = 0.75f;
    static constexpr const char* kMissionsTab = "Missions";
    static constexpr const char* kCommunityChallengesTab = "CommunityChallenges";

    std::string initialTab = kMissionsTab;
    std::string activeTab;
    // A tab performs an action.
    bool lockRefresh = false;
    std::optional<Mission> replaceMission;

    std::vector<engine::Ref<PanelMissionTab>> tabs;
    engine::Ref<PanelMissions> panelMissions;
    engine::Ref<PanelHoopPacks> panelHoopPacks;
    engine::Ref<engine::SceneObject> panelReplaceInfo;
    engine::Ref<engine::SceneObject> panelPrizeInfo;
    engine::Ref<engine::Transform> panelPrizeInfoRewards;
    engine::Ref<engine::SceneObject> panelPackInfo;
    engine::Ref<PackInfoPanel> packInfoPanel;
    engine::Ref<engine::SceneObject> panelCommunityChallengesInfo;
    engine::Ref<engine::SceneObject> imageBackGroundOverall;
    engine::Ref<engine::Text> labelInfoButtonReplace;
    engine::Ref<engine::Button> buttonClose;

    void OnMenuOpening() override;
    void OnMenuOpened() override;
    void OnMenuClosing() override;
    void OnReloginRequested() override;
    // A screen opened over this one asked the menus to go elsewhere: this popup steps out of the way.
    void OnMenuPoped(GameEngineMenu* popedMenu) override;

    // The opener's choice of the first tab, taken only when the popup has that tab and may show it.
    void SelectInitialTab(const std::string& name);
    void ShowTab(const std::string& name);
    void OnTabClicked(PanelMissionTab& tab);
    PanelMissionTab* ActiveTab() const;
    void UpdateBadges();

    void SetInteractable(bool interactable);
    bool IsInteractable() const { return interactable_; }
    bool IsPerformingAction() const;
    void Close();
    void OnCloseClicked();
    void SetBackgroundType(BackgroundType type);

    void OnMissionReplaceClicked(const Mission& mission);
    void OnMissionGetNowClicked(const Mission& mission);
    void OnMissionPrizeInfoClicked(const Mission& mission);
    void OnInfoReplaceClicked();
    void OnCloseInfoClicked();
    void OnClosePrizeInfoClicked();
    void OnMasterPackInfoOkClicked();
    void OnCloseCommunityChallengesInfoClicked();

    void ShowReplaceInfo(bool show);
    void ShowPrizeInfo(bool show);
    void UpdatePrizeInfo(const Mission& mission);
    void ShowPackInfo(std::shared_ptr<engine::Sprite> sprite, const std::string& displayName, int32_t cards,
                      int32_t maxCurrencyCN, int32_t maxCurrencyGM, const std::string& hint);
    void HidePackInfo();
    void ShowCommunityChallengesInfo();
    // The prize overlay's nodes, in order.
    std::vector<PrizeNode*> PrizeInfoNodes() const;

    bool CheckFunds(const PlayerAccountTitleDataMissionPriceRenew& price);
    void OnInsufficientFunds(const InsufficientFunds& record);

private:
    void SendReplace(const Mission& mission, bool isGetNow, bool paid);
    engine::Routine HandleReplaceMissionResult();
    PanelMissionTab* FindTab(const std::string& name) const;
    bool interactable_ = true;
};

}  // namespace courtrover
