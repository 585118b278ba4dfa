#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/InsufficientFunds.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
}

class Badge;
class CountingValue;
class FTUEMask;
class FormationDefinition;
class FormationNodeField;
class MenuHeader;
class PanelBenchPlayers;
class PanelFieldPlayer;
class PanelFormationNodes;
class PanelPlayer;
class PanelStars;
class PanelTeamPlayers;
class Player;
class Team;

// The team screen: the court with the five line-up cards, and on the right the bench by role, the
// formations, or the chosen bench player's big node. The line-up and the formation change in memory at
// once; they go to the back end only when the player leaves, before a popup covers the screen, and before
// a shortfall's dialog. The strength the visit gained counts toward the next match's report.
class MenuTeam : public Menu {
public:
    static const layout::Node& Layout();
    // The bench's placeholder and the formation list's node.
    static void RegisterTemplates();

    static constexpr const char* kUpdatingText = "UPDATING";
    static constexpr float kFormationMoveSeconds = 0.5f;
    static constexpr float kHintCloseSeconds = 0.3f;

    engine::Ref<engine::SceneObject> panelPlayers;
    engine::Ref<engine::SceneObject> panelFormations;
    engine::Ref<PanelPlayer> panelPlayer;
    engine::Ref<PanelBenchPlayers> panelBenchPlayers;
    engine::Ref<PanelFormationNodes> panelFormationNodes;
    engine::Ref<engine::SceneObject> buttonFormationsSelected;
    engine::Ref<engine::SceneObject> buttonPlayersSelected;
    engine::Ref<engine::Text> labelFormation;
    engine::Ref<CountingValue> countingValueOverallSkill;
    engine::Ref<FormationNodeField> formationNodeFieldSmall;
    engine::Ref<PanelTeamPlayers> panelTeamPlayers;
    engine::Ref<PanelFieldPlayer> panelFieldPlayer;
    engine::Ref<PanelStars> panelStars;
    engine::Color colorSkillIncrease{0.35f, 0.9f, 0.45f, 1};
    engine::Color colorSkillDecrease{0.95f, 0.35f, 0.3f, 1};
    engine::Color colorSkillNeutral = engine::Color::White();
    engine::Ref<Badge> badgePlayers;
    engine::Ref<Badge> badgeFormations;
    engine::Ref<FTUEMask> ftueMaskExplainLineUp;
    engine::Ref<FTUEMask> ftueMaskSelectUpgradablePlayer;
    engine::Ref<FTUEMask> ftueMaskUpgradePlayer;
    engine::Ref<FTUEMask> ftueMaskUpgradePlayerDone;
    engine::Ref<FTUEMask> ftueMaskExplainPlayerReplace;
    engine::Ref<engine::SceneObject> buttonBack;
    engine::Ref<engine::SceneObject> buttonSwapPlayers;
    engine::Ref<engine::SceneObject> panelAutoFill;
    engine::Ref<engine::SceneObject> imageAutoFill;
    // Touches are refused while an upgrade runs.
    engine::Ref<engine::SceneObject> touchBlocker;

    // The line-up or the formation changed since the last save.
    bool isDirty = false;
    int32_t teamStrengthOnOpen = 0;
    // A shortfall whose dialog waits for the running upgrade to end.
    std::optional<InsufficientFunds> insufficientFundsRequest;

    void OnMenuOpen() override;
    void OnMenuClosing() override;
    void OnMenuClosed() override;
    void OnMenuPoped(GameEngineMenu* popedMenu) override;
    void OnReloginRequested() override;
    // A popup opens over the screen only once a changed team was saved; it is never denied.
    void OnRequestPushMenu(GameEngineMenu* menu, std::function<void()> onPush,
                           std::function<void()> onDenied) override;
    void Update() override;

    void UpdateTeamPlayers(bool positionsChanged);
    void SelectFormation(const std::shared_ptr<FormationDefinition>& formation, float animationTime);
    void UpdateFormation(float animationTime);
    // The strength and the stars with the delta a hovering exchange would bring, coloured by its sign.
    void UpdateOverallSkill(bool animated, int32_t skillDelta);
    void UpdateBadges(bool forceFormationsUpdate);
    void UpdateBenchPlayers();
    void ShowBenchPlayers(bool buildPlayers);
    void ShowFormations();
    void ShowBenchPlayer(const std::shared_ptr<Player>& player);
    void ShowFieldPlayer(const std::shared_ptr<Player>& player);
    void HideFieldPlayer();

    void OnPlayerCardClicked(const std::shared_ptr<Player>& player);
    void OnFieldPlayerClicked(const std::shared_ptr<Player>& player);
    void OnFormationClicked(const std::shared_ptr<FormationDefinition>& formation);
    void OnBeginDrag(const std::shared_ptr<Player>& player);
    void OnEndDrag(const std::shared_ptr<Player>& player);
    void OnSwapPlayersClicked();
    // What a player node tells the team screen about an upgrade on it.
    virtual void OnPlayerUpgradeStart(const std::shared_ptr<Player>& player);
    virtual void OnPlayerUpdated(const std::shared_ptr<Player>& player);
    // The coins an upgrade lacks: the shop's insufficient-funds view, after the team is saved and the
    // upgrade's show has ended.
    virtual void OnInsufficientFunds(const InsufficientFunds& insufficientFunds);
    bool IsAnyPlayerUpgradeInProgress() const;
    void OnCardsRedeemed(const std::string& uid);

    void OnBackClicked();
    void OnAutoFillClicked();
    void OnPlayersClicked();
    void OnFormationsClicked();
    void UpdateAutoFill();
    // The first-time hints of the screen, by the tutorial's steps.
    void CheckFTUE();

    static std::shared_ptr<Team> OwnTeam();
    int32_t TeamStrength() const;

private:
    enum class RightView { Bench, Formations, BenchPlayer };
    void ShowRightView(RightView view);
    void SetTabLooks(bool playersSelected);
    // Saves a changed team behind "UPDATING", then carries on; an unchanged one carries on at once.
    void SaveThen(std::function<void()> then);
    void OpenInsufficientFunds(const InsufficientFunds& insufficientFunds);
    void PlaceReplaceHintHand();
    bool replaceHintHandPlaced_ = false;
};

}  // namespace courtrover
