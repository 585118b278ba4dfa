#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace courtrover {

class PanelSeasonPassGold;
class PanelSeasonPoints;
class PanelSeasonTime;
class PopupSeasonPass;
class PopupSeasonPassStartOfSeason;
class SeasonPassNode;
struct SeasonConfigurationReward;
struct SeasonDebugRequest;
struct SeasonRank;

// The season pass road: one node per step with its free and premium prizes, the bar of the player's
// progress, the points, the time left, the pass to buy and the rank to skip to.
class MenuSeason : public Menu {
public:
    static constexpr float kTimeSeconds = 0.25f;

    engine::Ref<PopupSeasonPass> popupSeasonPassUpcoming;
    engine::Ref<PopupSeasonPassStartOfSeason> popupSeasonPassStartOfSeason;
    engine::Ref<PopupSeasonPass> popupSeasonPassInfo;
    engine::Ref<PopupSeasonPass> popupSeasonPassPurchase;
    engine::Ref<PopupSeasonPass> popupSeasonPassEndOfSeason;
    engine::Ref<PopupSeasonPass> popupSeasonPassEndOfSeasonUpSell;
    engine::Ref<PopupSeasonPass> popupSeasonPassRankUp;
    engine::Ref<engine::Button> buttonPurchase;
    engine::Ref<engine::Text> labelSeasonHeader;
    engine::Ref<engine::RectTransform> contentNodes;
    engine::Ref<PanelSeasonPoints> panelSeasonPoints;
    std::vector<engine::Ref<SeasonPassNode>> seasonPassNodes;
    engine::Ref<engine::Image> imageSeasonProgress;
    engine::Ref<engine::Image> imageSeasonProgressEndOfRoad;
    engine::Ref<PanelSeasonPassGold> panelSeasonPassGold;
    engine::Ref<engine::SceneObject> panelSkipTier;
    engine::Ref<engine::Text> labelSkipTier;
    engine::Ref<PanelSeasonTime> panelSeasonTime;
    // The testers' shortcuts through the season, outside production builds only.
    engine::Ref<engine::SceneObject> panelDebug;

    static const layout::Node& Layout();

    void Awake() override;
    void OnMenuOpening() override;
    void OnMenuOpen() override;
    void OnMenuClosing() override;

    void UpdateSeasonTime();
    void UpdatePremiumPurchase();
    void AddRewards();
    void UpdateSeason();
    void HandlePossiblePopups();
    void UpdatePanelSkipTier(const SeasonRank& seasonRank);
    void ShowEndOfSeason();
    void ShowStartOfSeason();
    // Opens the pass purchase over the road; onOpened runs once it is open.
    void PurchasePremium(std::function<void()> onOpened);
    // Starts buying the pass on the open purchase popup.
    void OnPurchase();

    // The ways in from the main menu's badge.
    void Show();
    void ShowWithEndOfSeason();
    void ShowUpcomingSeason();

    void OnBackClicked();
    void OnPurchasePremiumPassClicked();
    void OnSkipRankClicked();
    void OnSeasonInfoClicked();
    void OnDebugAddClicked();
    void OnDebugMaxClicked();
    void OnDebugResetClicked();
    void OnDebugRevokeClicked();
    void OnDebugCloseClicked();
    void OnDebugEndNowClicked();
    // A prize node's tap: collect the reward of that step, lane and pack.
    void CollectReward(SeasonPassNode& node, int32_t laneIndex, int32_t cardPackIndex, bool isFullKit);

private:
    void Push(PopupSeasonPass* popup, std::function<void()> onOpened = {});
    void RedeemSeasonCardPacks(SeasonPassNode& node);
    // Sends a tester's action behind the spinner; onDone runs on success before the road is redrawn.
    void SendDebug(SeasonDebugRequest request, std::function<void()> onDone = {});
};

}  // namespace courtrover
