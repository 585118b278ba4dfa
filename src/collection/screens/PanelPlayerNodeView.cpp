/*
 * Fills one player's node and runs its upgrade, its small animations and its stamina refill.
 * SetPlayer binds a player and passes on to UpdatePlayer, which redraws skill, attributes, cards,
 * button and stamina and is called again after an upgrade. A tap on the upgrade goes through
 * OnUpgradeClicked and BeginUpgrade, after which the request and UpgradeRoutine run side by side,
 * and whichever ends last calls FinalizePlayerUpgrade. A static count of running upgrades and a
 * static list of enabled nodes let one node's upgrade disable the upgrade buttons of the others.
 * Update drives the animator and a periodic redraw of the stamina.
 */
#include "collection/screens/PanelPlayerNodeView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "account/InsufficientFunds.h"
#include "account/PlayerAccount.h"
#include "analytics/GameEngineAnalytics.h"
#include "collection/CharacterDefinition.h"
#include "collection/PlayerConfiguration.h"
#include "collection/screens/AttributeBar.h"
#include "collection/screens/CollectionNodeParts.h"
#include "collection/screens/PanelAttributes.h"
#include "collection/screens/PanelUpgrade.h"
#include "collection/screens/PlayerNodeEffects.h"
#include "competition/RankManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "framework/StringBuilder.h"
#include "goals/screens/MenuTeam.h"
#include "match/Player.h"
#include "match_presentation/RenderVolumePlayer.h"
#include "match_screens/screens/StaminaManager.h"
#include "services/GameEngineServices.h"
#include "shop/screens/ButtonPurchase.h"
#include "ui/GameEngineMenu.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

using nodeparts::Show;

}  // namespace

// ---- the animator ----

float PanelPlayerNodeView::AnimatorStateLength(const std::string& state) {
    // Lengths are in seconds. UpgradeRoutine waits for the FadeOut length before it goes on, so
    // changing that value also shifts the start of the count. An unlisted name gets 0 and counts
    // as finished at once.
    if (state == "FadeIn") return 0.25f;
    if (state == "FadeOut") return 0.3f;
    if (state == "WobbleBar") return 0.5f;
    if (state == "Impact") return 0.4f;
    return 0;
}

// Only one state plays at a time: a new one replaces the old, whose part stays where its last step
// put it. Stepping at elapsed 0 applies the first pose right away, so a FadeIn starts from alpha 0
// without waiting for Update.
void PanelPlayerNodeView::PlayAnimatorState(const std::string& state) {
    animator = {state, AnimatorStateLength(state), 0};
    StepAnimator();
}

void PanelPlayerNodeView::StepAnimator() {
    if (animator.name.empty()) return;
    // Progress runs from 0 to 1 and is capped, because Update may add a frame time that carries
    // elapsed past the length. The cap lets the last step land exactly on the end pose. A zero
    // length goes straight to 1, which also avoids the division.
    const float t = animator.length > 0 ? std::min(animator.elapsed / animator.length, 1.0f) : 1;
    if (upgradeGroup && animator.name == "FadeIn") upgradeGroup->SetAlpha(t);
    if (upgradeGroup && animator.name == "FadeOut") upgradeGroup->SetAlpha(1 - t);
    if (wobblePart && animator.name == "WobbleBar") {
        // Three full swings of up to 4 degrees that die away linearly. At t = 1/12 the sine peaks,
        // giving about 4 * 11/12 = 3.7 degrees. At t = 1 the angle is set to 0 outright, so the
        // part is left upright.
        const float swing = t < 1 ? 4 * std::sin(t * 6.2832f * 3) * (1 - t) : 0;
        wobblePart->GetTransform().SetLocalEulerAngles({0, 0, swing});
    }
    // The content pops, not the node, whose scale its place may have set.
    if (content && animator.name == "Impact") {
        // Starts 6 percent larger and shrinks back, for example 1.03 at half time and exactly 1 at
        // the end.
        const float pop = t < 1 ? 1 + 0.06f * (1 - t) : 1;
        content->GetTransform().SetLocalScale({pop, pop, 1});
    }
}

// ---- showing a player ----

void PanelPlayerNodeView::SetPlayer(std::shared_ptr<Player> shown, bool updateRenderVolume, bool allowUpgrade,
                                    int32_t cards) {
    player = std::move(shown);
    // With updateRenderVolume false the preview's picture and callback stay as they are, and only
    // the character in the volume changes below.
    if (renderVolume && updateRenderVolume) {
        // The callback holds its own references to the picture and the placeholder instead of this
        // node, so it can be kept by the render volume. The placeholder and the picture are shown
        // in turn, depending on whether there is a texture.
        const auto show = [image = rawImagePreview, placeholder = portraitPlaceholder](
                              std::shared_ptr<engine::RenderTexture> texture) {
            if (placeholder) placeholder->SetActive(texture == nullptr);
            if (!image) return;
            image->SetEnabled(texture != nullptr);
            image->SetTexture(std::move(texture));
        };
        // Run once by hand for the texture that exists now, since the callback assigned next only
        // hears of later changes.
        show(renderVolume->renderTexture);
        renderVolume->onRenderTextureChanged = show;
    }
    if (renderVolume && player) renderVolume->SetPlayer(player);
    const CharacterDefinition* character = player ? player->characterDefinition.get() : nullptr;
    if (labelName) labelName->SetText(nodeparts::Upper(character ? character->itemName : std::string()));
    if (character) {
        if (labelRole)
            labelRole->SetText(
                std::string(engine::EnumToName(character->characterConfiguration.RoleDefault).value_or("")));
        if (imageRole)
            if (auto sprite = character->GetPositionSprite()) imageRole->SetSprite(sprite);
    }
    UpdatePlayer(allowUpgrade, cards);
    ShowEmpty(false);
    ShowNew(false);
}

// Redraws everything that depends on the player's level and cards. A negative cards value makes
// the panel take the player's own count, while zero or more overrides it.
void PanelPlayerNodeView::UpdatePlayer(bool allowUpgrade, int32_t cards) {
    if (!player) return;
    if (labelSkill)
        labelSkill->SetText(std::to_string(player->GetOverallSkillAverage(false, PlayerRole::Bench, -1)));
    ShowSkill(false, false);
    const std::optional<PlayerAttributes> next = player->attributesNextLevel();
    const std::array<float, kAttributeCount> values = AttributeValues(player->attributes);
    // At the top level there are no next values. The zeros only fill the array, and the last
    // argument to each bar tells it that there is no next level.
    const std::array<float, kAttributeCount> nextValues =
        next ? AttributeValues(*next) : std::array<float, kAttributeCount>{};
    for (size_t i = 0; i < attributeBars.size(); ++i)
        if (attributeBars[i])
            attributeBars[i]->Set(kAttributeHeaders[i], values[i], nextValues[i], next.has_value());
    if (panelUpgrade) panelUpgrade->SetFromPlayer(player, kLeastFill, cards, -1);
    Show(particleUpgrade, false);
    // The button is hidden first and comes back only if an upgrade is allowed and possible, so a
    // node reused for another player does not keep the former one's button.
    if (buttonUpgrade) buttonUpgrade->Owner().SetActive(false);
    if (allowUpgrade && player->CanUpgrade(false)) {
        ShowUpgradeButton(true);
        if (buttonUpgrade)
            buttonUpgrade->SetCurrency(GameEngineLocalization::Translate("UPGRADE"), "CN",
                                       player->GetUpgradePrice());
        Show(particleUpgrade, true);
    }
    RefreshUpgradeButton();
    UpdateStamina();
}

void PanelPlayerNodeView::ShowSkill(bool overrideBoost, bool overrideBoostValue) {
    PanelPlayerNode::ShowSkill(overrideBoost, overrideBoostValue);
    // With overrideBoost set, the caller's value decides. Otherwise the player is asked about a
    // boost for the Bench role. Without a player there is no bonus in either case, which is what
    // makes the use of player below valid.
    const bool bonus = player && (overrideBoost ? overrideBoostValue : player->HasBoost(PlayerRole::Bench));
    if (labelSkill) labelSkill->SetColor(bonus ? colorSkillBonus : colorSkill);
    if (labelSkillBonus) {
        labelSkillBonus->Owner().SetActive(bonus);
        if (bonus) labelSkillBonus->SetText("+" + std::to_string(player->GetBoostSkillAverage(-1)));
    }
}

void PanelPlayerNodeView::ShowEmpty(bool showEmpty) {
    Show(backgroundEmpty, showEmpty);
    Show(content, !showEmpty);
}

void PanelPlayerNodeView::ShowNew(bool show) {
    Show(badgeNew, show);
}

void PanelPlayerNodeView::ApplyNewBadge() {
    ShowNew(player && !player->isOwning());
}

// Showing also restarts the fade from transparent, while hiding switches the object off at once
// without a FadeOut.
void PanelPlayerNodeView::ShowUpgradeButton(bool show) {
    if (buttonUpgrade) buttonUpgrade->Owner().SetActive(show);
    if (show) PlayAnimatorState("FadeIn");
}

void PanelPlayerNodeView::UpdateStamina() {
    if (!StaminaManager::IsStaminaAvailable()) {
        Show(panelStamina, false);
        return;
    }
    Show(panelStamina, true);
    if (!player) return;
    const int32_t maximum = player->GetStaminaMaximum();
    const int32_t current = player->GetStaminaCurrent(0);
    // Units below the maximum are visible, and those below the current value get the available
    // colour. With a maximum of 5 and a current value of 3, units 0 to 4 show, 0 to 2 as available
    // and 3 and 4 as exhausted.
    for (size_t i = 0; i < staminaUnits.size(); ++i) {
        const engine::Ref<engine::Image>& unit = staminaUnits[i];
        if (!unit) continue;
        const auto index = static_cast<int32_t>(i);
        unit->Owner().SetActive(index < maximum);
        unit->SetColor(index < current ? colorStaminaAvailable : colorStaminaExhausted);
    }
    if (staminaIconGroup)
        if (StaminaManager* stamina = StaminaManager::InstanceIfAwake())
            staminaIconSequence_ =
                stamina->AnimateStaminaIcon(staminaIconSequence_, current, *player, *staminaIconGroup);
}

void PanelPlayerNodeView::HideStaminaPurchaseButton() {
    Show(frameRefill, false);
}

void PanelPlayerNodeView::UpdateUpgradeXPLabel() {
    const CharacterDefinition* character = player ? player->characterDefinition.get() : nullptr;
    // Looked up from the level before the upgrade, because the definition wanted is that of the
    // step just taken and not of the one after it.
    const CharacterUpgradeConfiguration* reached =
        character ? character->GetNextUpgradeDefinition(upgradePrevLevel) : nullptr;
    if (labelUpgradeXP) labelUpgradeXP->SetText("+" + std::to_string(reached ? reached->XP : 0));
}

void PanelPlayerNodeView::Release() {
    if (renderVolume) renderVolume->Release();
}

void PanelPlayerNodeView::RefreshUpgradeButton() {
    // Depends on the count over all nodes, not on this node's own flags, so it has to be called
    // after that count changes.
    if (buttonUpgrade && buttonUpgrade->button) buttonUpgrade->button->SetInteractable(!AnyUpgradeRunning());
}

// ---- the upgrade ----

MenuTeam* PanelPlayerNodeView::OpenMenuTeam() {
    MenuManager* menus = MenuManager::Current();
    MenuTeam* team = menus ? menus->MenuTeam.Get() : nullptr;
    return team && team->IsOpen() ? team : nullptr;
}

void PanelPlayerNodeView::OnUpgradeClicked() {
    // Both flags are tested because the request and the animation end independently. A node whose
    // answer is already in may still be playing.
    if (upgradeRunning || animationRunning || !player) return;
    GameEngineAudio::ClickIfAwake();
    const int32_t price = player->GetUpgradePrice();
    std::optional<InsufficientFunds> shortfall;
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    // A known lack of coins ends here, before any state has changed, so nothing has to be undone.
    // The team menu gets the shortfall if there is one, open or not, and otherwise the menu
    // manager shows it.
    if (account && account->InsufficientFunds("CN", price, shortfall)) {
        MenuManager* menus = MenuManager::Current();
        if (MenuTeam* team = menus ? menus->MenuTeam.Get() : nullptr)
            team->OnInsufficientFunds(*shortfall);
        else if (menus)
            menus->ShowInsufficientFunds(*shortfall, nullptr);
        return;
    }
    if (MenuTeam* team = OpenMenuTeam()) team->OnPlayerUpgradeStart(player);
    // The node is busy from the tap on: a second tap in the same frame finds it so.
    BeginUpgrade();
    StartRoutine(UpgradeRoutine());
}

void PanelPlayerNodeView::SetUpgradeRunning(bool running) {
    // Makes repeated calls harmless: each node adds at most one to the shared count and takes away
    // only what it added. FinalizePlayerUpgrade and OnDestroy can therefore both pass false
    // without pushing the count below zero.
    if (running == countedAsRunning_) return;
    countedAsRunning_ = running;
    runningUpgrades_ += running ? 1 : -1;
    // Runs after the count has changed, since each button reads it. Disabled nodes are not in the
    // list and catch up in OnEnable.
    for (PanelPlayerNodeView* shown : shownNodes_)
        shown->RefreshUpgradeButton();
}

void PanelPlayerNodeView::BeginUpgrade() {
    upgradeSucceeded = false;
    upgradeRankEvaluation.reset();
    Show(buttonClose, false);
    Show(particleUpgrade, false);
    if (buttonCloseParent) buttonCloseParent->SetInteractable(false);
    upgradeRunning = true;
    animationRunning = true;
    SetUpgradeRunning(true);
    const CharacterUpgradeConfiguration* next = player->GetUpgradeConfiguration();
    // The target of the card count is fixed before the request goes out. With 50 cards and a step
    // that needs 20, the bar later counts to 30, even if the answer has changed the player by
    // then.
    cardsAfterUpgrade_ = player->cards() - (next ? next->Cards : 0);
    if (PlayerNodeEffects* show = Effects())
        show->InitCountUpAttributes(
            player->GetOverallSkillAverage(false, PlayerRole::Bench, player->upgradeLevel + 1));
    // Kept for the lookups after the upgrade. Going from level 2 to 3, the step paid for is found
    // by asking with 2.
    upgradePrevLevel = player->upgradeLevel;
    // A refusal for want of coins (a balance the back end knows better) answers through the shortfall
    // alone: the node takes it as the request's failure, so that it still returns to idle.
    const engine::Ref<PanelPlayerNodeView> self = this;
    Player::onInsufficientFunds.Subscribe(Owner(), [self](const InsufficientFunds& shortfall) {
        if (!self || !self->upgradeRunning) return;
        MenuManager* menus = MenuManager::Current();
        if (MenuTeam* team = menus ? menus->MenuTeam.Get() : nullptr)
            team->OnInsufficientFunds(shortfall);
        else if (menus)
            menus->ShowInsufficientFunds(shortfall, nullptr);
        self->OnUpgradeAnswered(false, std::nullopt);
    });
    // The flags, the subscription and the old level are all in place before this call, so an
    // answer that arrives at once is already handled. The callback checks the node reference
    // because the node may be gone by then.
    player->Upgrade(OpenMenuTeam(), false,
                    [self](bool success, std::optional<RankEvaluation> rankEvaluation) {
                        if (self) self->OnUpgradeAnswered(success, std::move(rankEvaluation));
                    });
}

PlayerNodeEffects* PanelPlayerNodeView::Effects() {
    if (!effects) return nullptr;
    // Binding happens only when the effects last served another node, and RememberImages then runs
    // for the new one.
    if (effects->node.Get() != this) {
        effects->node = this;
        effects->RememberImages();
    }
    return effects.Get();
}

engine::Routine PanelPlayerNodeView::UpgradeRoutine() {
    PlayAnimatorState("FadeOut");
    co_await engine::WaitSeconds(animator.length);

    PlayAnimatorState("WobbleBar");
    if (panelUpgrade) panelUpgrade->AnimateToCards(cardsAfterUpgrade_, 0, 0, nullptr);

    PlayerNodeEffects* show = Effects();
    bool more = true;
    // Each pass raises the values by one step and writes the skill label. The label is also
    // written after the pass that returns false, so it ends on the final value. Without effects
    // the loop ends after one pass and does not wait.
    while (more) {
        more = show && show->IncreaseAttributeValues();
        if (labelSkill && show) labelSkill->SetText(std::to_string(static_cast<int32_t>(show->avarageSkill)));
        if (more) co_await engine::WaitSeconds(show->timeSteps);
    }
    // Waits for whichever state is playing now, so that the FadeIn that finalizing may start does
    // not cut it short.
    co_await engine::WaitWhile([this] { return animator.Playing(); });

    // Cleared before the test: if the request is still out, OnUpgradeAnswered will find the
    // animation over and finalize instead. Exactly one of the two places does it.
    animationRunning = false;
    if (!upgradeRunning) FinalizePlayerUpgrade(upgradeSucceeded);
    if (effects) {
        effects->OnUpgradeAnimationFinished();
        effects->Owner().SetActive(false);
    }
    if (buttonUpgrade) buttonUpgrade->RestartEffects();
}

void PanelPlayerNodeView::OnUpgradeAnswered(bool success, std::optional<RankEvaluation> rankEvaluation) {
    // Only the first answer counts. A shortfall and the request's own callback may both report the
    // same failure, and the second one stops here.
    if (!upgradeRunning) return;
    Player::onInsufficientFunds.UnsubscribeAll(&Owner());
    upgradeRunning = false;
    upgradeSucceeded = success;
    // An evaluation without a rank-up is dropped. One with a rank-up is held back until
    // finalizing, so it does not cut into the animation.
    if (rankEvaluation && rankEvaluation->RankUp) upgradeRankEvaluation = std::move(rankEvaluation);
    if (!animationRunning) FinalizePlayerUpgrade(success);
}

void PanelPlayerNodeView::FinalizePlayerUpgrade(bool success) {
    // Comes first so that the redraw below finds the count already lowered and can make this
    // node's button usable again.
    SetUpgradeRunning(false);
    Show(buttonClose, true);
    if (buttonCloseParent) buttonCloseParent->SetInteractable(true);
    if (MenuTeam* team = OpenMenuTeam()) team->OnPlayerUpdated(player);
    UpdatePlayer(true, -1);
    for (const auto& bar : attributeBars)
        if (bar) bar->LayOut();
    if (success && upgradeRankEvaluation)
        if (RankManager* ranks = RankManager::Instance())
            ranks->AddRankEvaluationToHandle(*upgradeRankEvaluation);
    upgradeRankEvaluation.reset();
    if (success) {
        ReportUpgrade();
        // A stronger player is a moment the rate box may ask at the next visit of the main menu.
        if (GameEngineServices* services = GameEngineServices::InstanceIfAwake())
            services->CheckRateConditions();
    }
    // Told last, when the flags, buttons and labels are back to idle, so the listener may start
    // something new on this node.
    if (onUpgradeFinished) onUpgradeFinished(success);
}

// The level now reached and what it cost.
void PanelPlayerNodeView::ReportUpgrade() const {
    GameEngineAnalytics* analytics = GameEngineAnalytics::InstanceIfAwake();
    if (!analytics || !player) return;
    analytics->PlayerUpgraded(*player);
    const CharacterDefinition* character = player->characterDefinition.get();
    if (const CharacterUpgradeConfiguration* reached =
            character ? character->GetNextUpgradeDefinition(upgradePrevLevel) : nullptr)
        analytics->UpgradedPlayer(*reached);
}

// ---- the stamina refill ----

GameEngineMenu* PanelPlayerNodeView::OwningMenu() const {
    return Owner().GetComponentInParent<GameEngineMenu>(true);
}

void PanelPlayerNodeView::OnRefillStaminaClicked() {
    if (!player || !frameRefill || !frameRefill->ActiveSelf()) return;
    const int32_t cost = player->GetStaminaRefillCost();
    // A cost of zero means there is nothing to buy, so no dialog opens.
    if (cost == 0) return;
    GameEngineAudio::ClickIfAwake();
    MenuManager* menus = MenuManager::Current();
    if (!menus) return;
    const std::string recover = GameEngineLocalization::Translate("RECOVER") + " " + std::to_string(cost) +
                                Util::StringBuilder::IconString("Currency", "GM");
    const engine::Ref<PanelPlayerNodeView> self = this;
    menus->ShowDialog(
        nullptr, GameEngineLocalization::Translate("RECOVER STAMINA"),
        GameEngineLocalization::Translate("FULLY RECOVER PLAYERS STAMINA"),
        GameEngineLocalization::Translate("CANCEL"), recover, [](Dialog&) {},
        [self, cost](Dialog&) {
            if (self) self->RefillStamina(cost);
        });
}

void PanelPlayerNodeView::RefillStamina(int32_t cost) {
    GameEngineAudio::ClickIfAwake();
    MenuManager* menus = MenuManager::Current();
    // An open team menu shows the spinner. Otherwise the menu that contains this node does, and
    // without either the refill runs without one.
    engine::Ref<GameEngineMenu> spinner = OpenMenuTeam();
    if (!spinner) spinner = OwningMenu();
    if (spinner) spinner->ShowSpinner(GameEngineLocalization::Translate("RECOVERING"), 0);
    const engine::Ref<PanelPlayerNodeView> self = this;
    // Shared by both answers, so the spinner goes away on success and on a shortfall alike. It
    // holds the spinner itself because the node may be gone by then.
    const auto hide = [spinner] {
        if (spinner) spinner->HideSpinner();
    };
    StaminaManager::Instance()->UpdateStamina(
        cost, {player->playerConfiguration}, false,
        [self, hide] {
            hide();
            if (self) self->UpdateStamina();
        },
        [hide, menus = engine::Ref<MenuManager>(menus)](const InsufficientFunds& shortfall) {
            hide();
            if (menus) menus->ShowInsufficientFunds(shortfall, nullptr);
        });
}

// ---- life ----

void PanelPlayerNodeView::OnEnable() {
    shownNodes_.push_back(this);
    staminaRefreshIn_ = kStaminaRefreshSeconds;
    if (effects && effects->experience) effects->experience->SetActive(false);
    RefreshUpgradeButton();
}

void PanelPlayerNodeView::OnDisable() {
    std::erase(shownNodes_, this);
    staminaRefreshIn_ = kStaminaRefreshSeconds;
}

void PanelPlayerNodeView::Update() {
    // Stops once elapsed reaches the length, but the name stays, so the last state can still be
    // read.
    if (!animator.name.empty() && animator.elapsed < animator.length) {
        animator.elapsed += engine::Time::DeltaTime();
        StepAnimator();
    }
    staminaRefreshIn_ -= engine::Time::DeltaTime();
    if (staminaRefreshIn_ <= 0) {
        // Adds the interval instead of resetting it, so the overshoot is not lost: at -0.02 the
        // next wait is 4.98 seconds.
        staminaRefreshIn_ += kStaminaRefreshSeconds;
        UpdateStamina();
    }
}

void PanelPlayerNodeView::OnDestroy() {
    Player::onInsufficientFunds.UnsubscribeAll(&Owner());
    // A node destroyed in mid-upgrade must give back its share of the count, or the other nodes'
    // upgrade buttons would stay disabled.
    SetUpgradeRunning(false);
}

}  // namespace courtrover
