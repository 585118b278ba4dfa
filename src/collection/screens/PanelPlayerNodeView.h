#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collection/PanelPlayerNode.h"
#include "collection/Rarity.h"
#include "competition/RankEvaluation.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RawImage;
class SceneObject;
class Sequence;
class Text;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
}

class AttributeBar;
class ButtonPurchase;
class GameEngineMenu;
class MenuTeam;
class RenderVolumePlayer;
class PanelUpgrade;
class PlayerNodeEffects;
struct InsufficientFunds;

// The big view of one player: name, role, skill with the role's boost, the six attribute bars with the
// next level's gain, the bar of cards, the upgrade button with its coin price, the stamina units with a
// refill button, the NEW badge. On the team screens the player is upgraded here: the request runs while
// the node plays its upgrade (the cards count down, the attributes and the skill count up, the node
// flashes white), and the node returns to idle once both have ended.
class PanelPlayerNodeView : public PanelPlayerNode {
public:
    engine::Ref<engine::SceneObject> content;
    engine::Ref<engine::SceneObject> backgroundEmpty;
    engine::Ref<engine::Text> labelName;
    engine::Ref<engine::Text> labelSkill;
    engine::Ref<engine::Text> labelSkillBonus;
    engine::Ref<engine::Text> labelUpgradeXP;
    engine::Ref<engine::Text> labelRole;
    engine::Ref<engine::Image> imageRole;
    // The live 3D preview and the picture that shows what it draws; the portrait's placeholder shows where
    // there is none.
    engine::Ref<RenderVolumePlayer> renderVolume;
    engine::Ref<engine::RawImage> rawImagePreview;
    engine::Ref<engine::SceneObject> portraitPlaceholder;
    // Speed, Agility, Jumping, Passing, ShootingInside, ShootingOutside.
    std::array<engine::Ref<AttributeBar>, 6> attributeBars;
    engine::Ref<PanelUpgrade> panelUpgrade;
    engine::Ref<ButtonPurchase> buttonUpgrade;
    engine::Ref<engine::SceneObject> buttonClose;
    engine::Ref<engine::Button> buttonCloseParent;
    engine::Ref<engine::SceneObject> particleUpgrade;
    engine::Ref<PlayerNodeEffects> effects;
    engine::Ref<engine::SceneObject> badgeNew;
    engine::Ref<engine::SceneObject> panelStamina;
    std::vector<engine::Ref<engine::Image>> staminaUnits;
    engine::Ref<engine::CanvasGroup> staminaIconGroup;
    engine::Ref<engine::SceneObject> frameRefill;
    // What the node's animated parts move: the upgrade button fades, the bar wobbles, the node pops.
    engine::Ref<engine::CanvasGroup> upgradeGroup;
    engine::Ref<engine::SceneObject> wobblePart;
    engine::Color colorSkill = engine::Color::White();
    engine::Color colorSkillBonus = engine::Color::White();
    engine::Color colorStaminaExhausted = engine::Color::White();
    engine::Color colorStaminaAvailable = engine::Color::White();

    bool upgradeRunning = false;
    bool animationRunning = false;
    bool upgradeSucceeded = false;
    int32_t upgradePrevLevel = 0;
    std::optional<RankEvaluation> upgradeRankEvaluation;
    // Told each time the node returns to idle after an upgrade, with whether it succeeded.
    std::function<void(bool)> onUpgradeFinished;

    // The node's animator: a named state and how long it plays.
    struct AnimatorState {
        std::string name;
        float length = 0;
        float elapsed = 0;
        bool Playing() const { return !name.empty() && elapsed < length; }
    };
    AnimatorState animator;
    void PlayAnimatorState(const std::string& state);
    static float AnimatorStateLength(const std::string& state);

    void SetPlayer(std::shared_ptr<Player> shown, bool updateRenderVolume, bool allowUpgrade, int32_t cards);
    void UpdatePlayer(bool allowUpgrade, int32_t cards);
    void ShowSkill(bool overrideBoost, bool overrideBoostValue);
    void ShowEmpty(bool showEmpty);
    void ShowNew(bool show);
    // The NEW badge on a player not owned (the shop's nodes).
    void ApplyNewBadge();
    void ShowUpgradeButton(bool show);
    void UpdateStamina();
    void HideStaminaPurchaseButton();
    void OnUpgradeClicked();
    void OnRefillStaminaClicked();
    bool IsUpgradeInProgress() const { return upgradeRunning || animationRunning; }
    // "+" and the experience of the level reached.
    void UpdateUpgradeXPLabel();
    // Lets go of the preview's character.
    void Release();

    // Whether some node's upgrade runs; every shown node's upgrade button waits for it.
    static bool AnyUpgradeRunning() { return runningUpgrades_ > 0; }
    static constexpr float kStaminaRefreshSeconds = 5;
    static constexpr float kLeastFill = 0.125f;
    static constexpr std::array<const char*, 6> kAttributeHeaders{
        "SPEED", "AGILITY", "JUMPING", "PASSING", "SHOOTING INSIDE", "SHOOTING OUTSIDE"};

    // "PlayerNodeBig" and the rarity's name: the big node of that rarity.
    static std::string BigTemplateName(Rarity rarity);
    static layout::Node Layout(Rarity rarity);
    static constexpr engine::Vector2 kSize{600, 820};

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The request and the state of an upgrade, at the tap; the routine plays its show.
    void BeginUpgrade();
    engine::Routine UpgradeRoutine();
    // The node's effects, bound to this node.
    PlayerNodeEffects* Effects();
    void OnUpgradeAnswered(bool success, std::optional<RankEvaluation> rankEvaluation);
    void FinalizePlayerUpgrade(bool success);
    // Tells analytics of a bought level.
    void ReportUpgrade() const;
    void SetUpgradeRunning(bool running);
    void RefreshUpgradeButton();
    void StepAnimator();
    void RefillStamina(int32_t cost);
    GameEngineMenu* OwningMenu() const;
    static MenuTeam* OpenMenuTeam();

    int32_t cardsAfterUpgrade_ = 0;
    bool countedAsRunning_ = false;
    float staminaRefreshIn_ = kStaminaRefreshSeconds;
    std::shared_ptr<engine::Sequence> staminaIconSequence_;
    static inline int32_t runningUpgrades_ = 0;
    static inline std::vector<PanelPlayerNodeView*> shownNodes_;
};

// Registers the big node of every rarity.
void RegisterPlayerNodeTemplates();

}  // namespace courtrover
