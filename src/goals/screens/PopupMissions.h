#pragma once

#include <optional>
#include <string>

#include "account/InsufficientFunds.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "goals/Mission.h"
#include "ui/GameEngineMenu.h"
#include "ui/Layout.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace courtrover {

class PanelMissions;
struct PlayerAccountTitleDataMissionPriceRenew;

// The missions popup over the main menu: the missions tab, and the overlays its rows share (the replace
// confirmation), the spinner and the lock that keeps a second action from starting while one runs.
class PopupMissions : public Menu {
public:
    static const layout::Node& Layout();
    // How long a replace's spinner stays before the rows show the new mission.
    static constexpr float kReplaceResultSeconds = 2.0f;

    // The tab the opener asks for (the main menu's challenge entry asks for "CommunityChallenges").
    std::string firstTab;
    std::string initialTab = "Missions";
    std::string activeTab;
    // A tab performs an action.
    bool lockRefresh = false;
    std::optional<Mission> replaceMission;

    engine::Ref<PanelMissions> panelMissions;
    engine::Ref<engine::SceneObject> panelReplaceInfo;
    engine::Ref<engine::Text> labelInfoButtonReplace;
    engine::Ref<engine::Button> buttonClose;

    void OnMenuOpened() override;
    void OnMenuClosing() override;

    void SetInteractable(bool interactable);
    bool IsInteractable() const { return interactable_; }
    bool IsPerformingAction() const;
    void Close();
    void OnCloseClicked();

    void OnMissionReplaceClicked(const Mission& mission);
    void OnMissionGetNowClicked(const Mission& mission);
    void OnInfoReplaceClicked();
    void OnCloseInfoClicked();
    void ShowReplaceInfo(bool show);
    bool CheckFunds(const PlayerAccountTitleDataMissionPriceRenew& price);
    void OnInsufficientFunds(const InsufficientFunds& record);

private:
    void SendReplace(const Mission& mission, bool isGetNow, bool paid);
    engine::Routine HandleReplaceMissionResult();
    bool interactable_ = true;
};

}  // namespace courtrover
