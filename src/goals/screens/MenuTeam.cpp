/*
 * Runs the team screen: it switches the panels, carries clicks, drags and upgrades between the
 * bench and the line-up, and picks the tutorial hint to show. Line-up and formation changes go
 * straight into the shared own team and are tracked by isDirty; SaveThen sends a changed team to
 * the back end before the screen is left or covered. Callbacks handed to a save hold a Ref to the
 * menu and test it, because the menu may be gone when they run. The team's strength is read on
 * opening and again after closing, and the difference goes to the profile.
 */
#include "goals/screens/MenuTeam.h"

#include <utility>

#include "account/PlayerAccount.h"
#include "collection/PlayerCard.h"
#include "collection/PlayerManager.h"
#include "collection/screens/PanelPlayerNodeView.h"
#include "competition/Badge.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameProfile.h"
#include "goals/screens/FormationNode.h"
#include "goals/screens/PanelBenchPlayers.h"
#include "goals/screens/PanelTeamPlayers.h"
#include "goals/screens/PlayerViews.h"
#include "main_screens/screens/MenuLoading.h"
#include "match/FormationDefinition.h"
#include "match/Player.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match_presentation/FTUEMask.h"
#include "match_presentation/FormationNodeField.h"
#include "match_presentation/PanelStars.h"
#include "match_presentation/TutorialManager.h"
#include "match_screens/screens/StaminaManager.h"
#include "shop/screens/ButtonPurchase.h"
#include "ui/CountingValue.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

void Click() {
    GameEngineAudio::ClickIfAwake();
}

// With no tutorial manager awake each step counts as done, so the screen works without hints.
bool StepDone(const std::string& step) {
    const TutorialManager* tutorial = TutorialManager::InstanceIfAwake();
    return !tutorial || tutorial->DidCompleteStep(step);
}

void Show(const engine::Ref<FTUEMask>& mask, bool show) {
    if (mask) mask->Owner().SetActive(show);
}

bool Shown(const engine::Ref<FTUEMask>& mask) {
    return mask && mask->Owner().ActiveSelf();
}

// Also asks the parents: a view switched on under a hidden parent counts as not active. Shown, by
// contrast, reads only the mask's own switch.
template <class T>
bool ActiveView(const engine::Ref<T>& view) {
    return view && view->Owner().ActiveInHierarchy();
}

}  // namespace

// Null while no team manager is awake, so callers must test the result before they use it.
std::shared_ptr<Team> MenuTeam::OwnTeam() {
    const TeamManager* teams = TeamManager::InstanceIfAwake();
    return teams ? teams->teamOwn : nullptr;
}

int32_t MenuTeam::TeamStrength() const {
    const std::shared_ptr<Team> team = OwnTeam();
    return team ? team->GetOverallSkillAverage(true) : 0;
}

// Clears what an earlier visit left, fills both sides from the current team, then picks the hint.
// The strength is read near the end, as the base OnMenuClosed subtracts.
void MenuTeam::OnMenuOpen() {
    Menu::OnMenuOpen();
    insufficientFundsRequest.reset();
    if (buttonBack) buttonBack->SetActive(true);
    if (touchBlocker) touchBlocker->SetActive(false);
    if (panelFieldPlayer) panelFieldPlayer->Owner().SetActive(false);
    if (panelPlayer) panelPlayer->Owner().SetActive(false);
    if (panelTeamPlayers) {
        panelTeamPlayers->Owner().SetActive(false);
        panelTeamPlayers->Owner().SetActive(true);
        panelTeamPlayers->ResetHighlight();
        panelTeamPlayers->draggingPlayerCard.Reset();
    }
    if (panelFormationNodes) {
        // The panel keeps this callback, so it holds a Ref and tests it instead of keeping a bare
        // pointer to the menu.
        panelFormationNodes->onFormationClicked = [self =
                                                       engine::Ref<MenuTeam>(this)](const auto& formation) {
            if (self) self->OnFormationClicked(formation);
        };
        panelFormationNodes->BuildFormations();
    }
    if (panelBenchPlayers) panelBenchPlayers->draggingPlayerCard.Reset();
    // Passing false skips a build here, because the bench is built in full just below.
    ShowBenchPlayers(false);
    if (panelBenchPlayers) {
        panelBenchPlayers->BuildPlayers(true);
        panelBenchPlayers->SelectPlayerRole(PlayerRole::Post, true, true);
    }
    UpdateTeamPlayers(false);
    // Filling the panels is not a change by the player, so the visit starts with nothing to save.
    isDirty = false;
    UpdateBadges(true);
    UpdateOverallSkill(false, 0);
    HideFieldPlayer();
    PlayerAccount::onCardsRedeemed.Subscribe(this, [this](const std::string& uid) { OnCardsRedeemed(uid); });
    CheckFTUE();
    teamStrengthOnOpen = TeamStrength();
    UpdateAutoFill();
}

void MenuTeam::OnMenuClosing() {
    Menu::OnMenuClosing();
    // The subscription captures a bare this, so it has to end with the visit; otherwise a redeemed
    // card could call into a menu that is gone.
    PlayerAccount::onCardsRedeemed.UnsubscribeAll(this);
    if (panelBenchPlayers) panelBenchPlayers->OnMenuClosing();
}

void MenuTeam::OnMenuClosed() {
    Menu::OnMenuClosed();
    // Adds to the sum instead of replacing it, so several visits count together: one from 70 to 73
    // and another from 73 to 74 add 4. A weaker line-up adds a negative amount.
    if (GameProfile* profile = GameProfile::InstanceIfAwake())
        profile->teamStrengthUpgradeBeforeMatch += static_cast<float>(TeamStrength() - teamStrengthOnOpen);
    if (panelPlayer) panelPlayer->Release();
    if (panelBenchPlayers) panelBenchPlayers->Release();
    if (panelTeamPlayers) panelTeamPlayers->Release();
}

// Reads the team, badges, bench and open nodes again once the menu above is gone. Both false
// arguments matter: the first leaves isDirty as it was, the second leaves out the formation ranks
// and their badge.
void MenuTeam::OnMenuPoped(GameEngineMenu* popedMenu) {
    Menu::OnMenuPoped(popedMenu);
    UpdateTeamPlayers(false);
    UpdateBadges(false);
    if (panelBenchPlayers) panelBenchPlayers->BuildPlayers(false);
    if (ActiveView(panelPlayer)) panelPlayer->UpdatePlayer();
    if (ActiveView(panelFieldPlayer)) panelFieldPlayer->UpdatePlayer();
}

void MenuTeam::OnReloginRequested() {
    Menu::OnReloginRequested();
    if (MenuManager* manager = MenuManager::Current(); manager && manager->MenuLoading)
        manager->ShowMenu(manager->MenuLoading.Get());
}

void MenuTeam::OnRequestPushMenu(GameEngineMenu* /*menu*/, std::function<void()> onPush,
                                 std::function<void()> /*onDenied*/) {
    // For an unchanged team onPush runs inside this call; for a changed one it waits for the
    // save's callback.
    SaveThen(std::move(onPush));
}

void MenuTeam::SaveThen(std::function<void()> then) {
    const std::shared_ptr<Team> team = OwnTeam();
    // With no team there is nothing to send, yet the next step still runs, so a back click or a
    // popup is not held up.
    if (!isDirty || !team) {
        if (then) then();
        return;
    }
    ShowSpinner(GameEngineLocalization::Translate(kUpdatingText), -1);
    // A failed save is neither reported nor retried: the team in memory keeps the changes.
    team->UpdateTeam([self = engine::Ref<MenuTeam>(this), then = std::move(then)] {
        // If the menu is gone, only its own flag and spinner are skipped; the next step runs in
        // either case, since another menu's push may depend on it.
        if (self) {
            // Cleared before the next step runs, so a step that itself leads to SaveThen, such as
            // one that pushes a menu, passes straight through instead of saving twice.
            self->isDirty = false;
            self->HideSpinner();
        }
        if (then) then();
    });
}

void MenuTeam::Update() {
    Menu::Update();
    PlaceReplaceHintHand();
    // Asked again each frame until neither of the two player panels has an upgrade running.
    if (insufficientFundsRequest && !IsAnyPlayerUpgradeInProgress()) {
        // Copied and cleared before the dialog opens: the next frame cannot open it twice, and a
        // request made while it opens is not wiped.
        const InsufficientFunds waiting = *insufficientFundsRequest;
        insufficientFundsRequest.reset();
        OpenInsufficientFunds(waiting);
    }
}

// Called each frame while the replace hint shows, and returns without effect until a bench card
// and a line-up card are both there to point at. The flag then keeps the hand from being placed
// again.
void MenuTeam::PlaceReplaceHintHand() {
    if (!Shown(ftueMaskExplainPlayerReplace) || replaceHintHandPlaced_ || !panelBenchPlayers ||
        !panelTeamPlayers)
        return;
    FTUEMask& mask = *ftueMaskExplainPlayerReplace;
    const auto& striker = panelBenchPlayers->sections[0];
    PlayerCard* card = striker ? striker->GetFirstOwnedAndUnlocked() : nullptr;
    if (!card || !mask.imageHand) return;
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    // The hand points to the last field place: a count of 5 gives index 4. A count of 0 gives -1,
    // which is refused below before the cast to size_t could turn it into a huge index.
    const int32_t last = (profile ? profile->countFieldPlayers : Team::maxPlayers) - 1;
    const auto& cards = panelTeamPlayers->playerCards;
    if (last < 0 || static_cast<size_t>(last) >= cards.size() || !cards[static_cast<size_t>(last)]) return;
    engine::Vector3 start = card->GetTransform().Position();
    start.y -= 50;
    mask.imageHand->SetPosition(start);
    mask.imageHandTarget = cards[static_cast<size_t>(last)]->GetTransform().Position();
    mask.imageHand->Owner().SetActive(true);
    replaceHintHandPlaced_ = true;
}

// Brings the line-up panel, formation and strength in step with the team in memory. Passing false
// does not clear isDirty, so an earlier unsaved change stays waiting.
void MenuTeam::UpdateTeamPlayers(bool positionsChanged) {
    const std::shared_ptr<Team> team = OwnTeam();
    if (!team) return;
    if (panelTeamPlayers) panelTeamPlayers->SetTeam(*team);
    SelectFormation(team->formationDefinition, 0);
    UpdateOverallSkill(true, 0);
    if (positionsChanged) isDirty = true;
}

// Writes the formation into the team before anything is drawn, because UpdateFormation reads it
// back from there. It does not set isDirty, since plain refreshes come through here too;
// OnFormationClicked marks the player's own choice.
void MenuTeam::SelectFormation(const std::shared_ptr<FormationDefinition>& formation, float animationTime) {
    const std::shared_ptr<Team> team = OwnTeam();
    if (!team) return;
    team->SetFormation(formation);
    UpdateFormation(animationTime);
    if (panelFormationNodes) panelFormationNodes->SelectFormation();
}

void MenuTeam::UpdateFormation(float animationTime) {
    const std::shared_ptr<Team> team = OwnTeam();
    if (!team) return;
    if (labelFormation && team->formationDefinition)
        labelFormation->SetText(team->formationDefinition->itemName);
    if (formationNodeFieldSmall) formationNodeFieldSmall->SetFormation(team->formationDefinition, 0, true);
    if (panelTeamPlayers) panelTeamPlayers->SetFormation(animationTime);
    UpdateOverallSkill(true, 0);
}

// The delta is a preview that is added to the display and not to the team. With an average of 72,
// a delta of 3 shows 75 in the increase colour, and a delta of -2 shows 70 in the decrease colour.
// Calling again with 0 brings back the real value and the neutral colour.
void MenuTeam::UpdateOverallSkill(bool animated, int32_t skillDelta) {
    const std::shared_ptr<Team> team = OwnTeam();
    if (!team) return;
    if (panelStars) panelStars->SetFromTeam(*team, skillDelta, true);
    if (!countingValueOverallSkill) return;
    countingValueOverallSkill->SetValue(team->GetOverallSkillAverage(true) + skillDelta, animated);
    if (engine::Text* label = countingValueOverallSkill->labelValue.Get())
        label->SetColor(skillDelta > 0   ? colorSkillIncrease
                        : skillDelta < 0 ? colorSkillDecrease
                                         : colorSkillNeutral);
}

void MenuTeam::UpdateBadges(bool forceFormationsUpdate) {
    if (panelBenchPlayers) panelBenchPlayers->UpdateBadges();
    const PlayerManager* players = PlayerManager::InstanceIfAwake();
    if (badgePlayers) badgePlayers->Set(players ? players->CountUpgradableOrNewBenchPlayers() : 0, "", true);
    // Formation ranks and the count of new formations are renewed only on request, as on opening;
    // the bench badges above are renewed on each call.
    if (!forceFormationsUpdate) return;
    if (panelFormationNodes) panelFormationNodes->UpdateRank();
    const TeamManager* teams = TeamManager::InstanceIfAwake();
    if (badgeFormations) badgeFormations->Set(teams ? teams->CountNewFormations() : 0, "", true);
}

void MenuTeam::UpdateBenchPlayers() {
    if (panelBenchPlayers) panelBenchPlayers->UpdateBenchPlayers();
    UpdateOverallSkill(true, 0);
}

// Switches the three right-hand views in one pass, so showing one hides the other two. A view that
// is not bound is skipped.
void MenuTeam::ShowRightView(RightView view) {
    const std::pair<engine::SceneObject*, RightView> views[] = {
        {panelPlayers.Get(), RightView::Bench},
        {panelFormations.Get(), RightView::Formations},
        {panelPlayer ? &panelPlayer->Owner() : nullptr, RightView::BenchPlayer},
    };
    for (const auto& [object, kind] : views)
        if (object) object->SetActive(kind == view);
}

void MenuTeam::SetTabLooks(bool playersSelected) {
    if (buttonPlayersSelected) buttonPlayersSelected->SetActive(playersSelected);
    if (buttonFormationsSelected) buttonFormationsSelected->SetActive(!playersSelected);
}

void MenuTeam::ShowBenchPlayers(bool buildPlayers) {
    ShowRightView(RightView::Bench);
    SetTabLooks(true);
    // A swap needs a bench player's node and a field player's node open together, and this view
    // has closed the first.
    if (buttonSwapPlayers) buttonSwapPlayers->SetActive(false);
    if (buildPlayers && panelBenchPlayers) panelBenchPlayers->BuildPlayers(false);
}

void MenuTeam::ShowFormations() {
    ShowRightView(RightView::Formations);
    SetTabLooks(false);
    if (buttonSwapPlayers) buttonSwapPlayers->SetActive(false);
}

void MenuTeam::OnPlayersClicked() {
    // Returns before the click sound when the list is already up. While a bench player's node is
    // open the list is hidden, so the same tab leads back to it.
    if (panelPlayers && panelPlayers->ActiveSelf()) return;
    Click();
    ShowBenchPlayers(true);
}

void MenuTeam::OnFormationsClicked() {
    if (panelFormations && panelFormations->ActiveSelf()) return;
    Click();
    ShowFormations();
}

// Opens the chosen bench player on the right. If a field player is already open, the bench node is
// given that player as its counterpart and the swap button appears.
void MenuTeam::ShowBenchPlayer(const std::shared_ptr<Player>& player) {
    if (!panelPlayer || !player) return;
    ShowRightView(RightView::BenchPlayer);
    panelPlayer->Set(player);
    const bool fieldPlayerOpen = ActiveView(panelFieldPlayer);
    if (fieldPlayerOpen) panelPlayer->SetFieldPlayer(panelFieldPlayer->player.get());
    if (buttonSwapPlayers) buttonSwapPlayers->SetActive(fieldPlayerOpen);
}

// The other half of ShowBenchPlayer: whichever of the two nodes opens second brings up the swap
// button. The bench node learns of the field player even while it is hidden.
void MenuTeam::ShowFieldPlayer(const std::shared_ptr<Player>& player) {
    if (!panelFieldPlayer || !player) return;
    if (panelTeamPlayers) panelTeamPlayers->AnimateHideFieldPlayers(player.get());
    panelFieldPlayer->Owner().SetActive(true);
    panelFieldPlayer->Set(player);
    if (panelPlayer) panelPlayer->SetFieldPlayer(player.get());
    if (buttonSwapPlayers) buttonSwapPlayers->SetActive(ActiveView(panelPlayer));
}

// Closes the field node, brings the line-up cards back and clears the bench node's counterpart. It
// also runs during OnMenuOpen, when there may be no node to close.
void MenuTeam::HideFieldPlayer() {
    if (panelTeamPlayers) panelTeamPlayers->AnimateShowFieldPlayers();
    if (panelFieldPlayer) panelFieldPlayer->Owner().SetActive(false);
    if (panelPlayer) panelPlayer->SetFieldPlayer(nullptr);
    // Closing the node is what the done hint asks for, so the next hint is chosen here. The state
    // is read first, because CheckFTUE hides each of the masks.
    const bool doneHintShown = Shown(ftueMaskUpgradePlayerDone);
    if (doneHintShown) CheckFTUE();
    Show(ftueMaskUpgradePlayerDone, false);
    if (buttonSwapPlayers) buttonSwapPlayers->SetActive(false);
}

void MenuTeam::OnPlayerCardClicked(const std::shared_ptr<Player>& player) {
    Click();
    ShowBenchPlayer(player);
}

void MenuTeam::OnFieldPlayerClicked(const std::shared_ptr<Player>& player) {
    Click();
    ShowFieldPlayer(player);
    // The rest serves the tutorial, and only while its step is open and the clicked player can be
    // upgraded.
    if (!player || StepDone("SelectUpgradablePlayer") || !player->CanUpgrade(true)) return;
    // Completes the earlier steps as well, so a player who clicks ahead of the hints is not led
    // back to the line-up explanation by the next CheckFTUE.
    if (TutorialManager* tutorial = TutorialManager::InstanceIfAwake())
        tutorial->CompleteSteps({"TeamManagerEnter", "ExplainTeamManagerLineUp", "SelectUpgradablePlayer"});
    Show(ftueMaskSelectUpgradablePlayer, false);
    Show(ftueMaskUpgradePlayer, true);
    if (ftueMaskUpgradePlayer && panelFieldPlayer && panelFieldPlayer->panelPlayerNode &&
        panelFieldPlayer->panelPlayerNode->buttonUpgrade)
        ftueMaskUpgradePlayer->rectTransfromCenterTo =
            panelFieldPlayer->panelPlayerNode->buttonUpgrade->Owner().GetRectTransform();
}

void MenuTeam::OnFormationClicked(const std::shared_ptr<FormationDefinition>& formation) {
    Click();
    SelectFormation(formation, kFormationMoveSeconds);
    isDirty = true;
}

void MenuTeam::OnBeginDrag(const std::shared_ptr<Player>& /*player*/) {
    // Beginning a drag while the replace hint shows is taken as having understood it: the hint
    // closes and its step is completed.
    if (panelPlayers && panelPlayers->ActiveSelf() && Shown(ftueMaskExplainPlayerReplace)) {
        ftueMaskExplainPlayerReplace->Close(kHintCloseSeconds);
        // CheckFTUE stopped the bench from scrolling for this hint; without this line the list
        // would stay still.
        if (panelBenchPlayers && panelBenchPlayers->scrollRect)
            panelBenchPlayers->scrollRect->vertical = true;
        if (TutorialManager* tutorial = TutorialManager::InstanceIfAwake())
            tutorial->CompleteStep("ExplainPlayerReplace");
    }
    // Both sides are unlocked at the start and at the end of a drag, whichever side the card came
    // from.
    if (panelTeamPlayers) panelTeamPlayers->UnlockAllNodes();
    if (panelBenchPlayers) panelBenchPlayers->UnlockAllNodes();
}

void MenuTeam::OnEndDrag(const std::shared_ptr<Player>& /*player*/) {
    if (panelTeamPlayers) panelTeamPlayers->UnlockAllNodes();
    if (panelBenchPlayers) panelBenchPlayers->UnlockAllNodes();
}

void MenuTeam::OnSwapPlayersClicked() {
    Click();
    if (panelFieldPlayer) panelFieldPlayer->SwapWithBenchPlayer();
}

// Blocks the back button and touches until OnPlayerUpdated lifts both again, so an upgrade
// reported here has to end with that call.
void MenuTeam::OnPlayerUpgradeStart(const std::shared_ptr<Player>& /*player*/) {
    Show(ftueMaskUpgradePlayer, false);
    if (buttonBack) buttonBack->SetActive(false);
    if (touchBlocker) touchBlocker->SetActive(true);
}

void MenuTeam::OnPlayerUpdated(const std::shared_ptr<Player>& player) {
    if (player) {
        if (panelBenchPlayers) panelBenchPlayers->OnPlayerUpdated(*player);
        if (panelTeamPlayers) panelTeamPlayers->OnPlayerUpdated(*player);
    }
    if (StepDone("UpgradePlayer")) {
        isDirty = true;
    } else {
        // Marks the whole chain as completed, so an upgrade made without following the hints still
        // moves the tutorial on.
        if (TutorialManager* tutorial = TutorialManager::InstanceIfAwake())
            tutorial->CompleteSteps(
                {"TeamManagerEnter", "ExplainTeamManagerLineUp", "SelectUpgradablePlayer", "UpgradePlayer"});
        Show(ftueMaskUpgradePlayer, false);
        // The done hint points at the field node's close button, so it appears only when that node
        // shows the upgraded player. An upgrade on the bench node brings no such hint.
        if (ActiveView(panelFieldPlayer) && panelFieldPlayer->player == player) {
            Show(ftueMaskUpgradePlayerDone, true);
            if (ftueMaskUpgradePlayerDone && panelFieldPlayer->panelPlayerNode &&
                panelFieldPlayer->panelPlayerNode->buttonClose)
                ftueMaskUpgradePlayerDone->rectTransfromCenterTo =
                    panelFieldPlayer->panelPlayerNode->buttonClose->GetRectTransform();
        }
    }
    UpdateOverallSkill(true, 0);
    if (buttonBack) buttonBack->SetActive(true);
    if (touchBlocker) touchBlocker->SetActive(false);
}

// Saves first and asks about a running upgrade only afterwards, because its show may still be
// going when the save returns. In that case the shortfall is kept for Update to open later. There
// is room for one request, so a newer shortfall replaces an older one.
void MenuTeam::OnInsufficientFunds(const InsufficientFunds& insufficientFunds) {
    SaveThen([self = engine::Ref<MenuTeam>(this), insufficientFunds] {
        if (!self) return;
        self->insufficientFundsRequest.reset();
        if (!self->IsAnyPlayerUpgradeInProgress())
            self->OpenInsufficientFunds(insufficientFunds);
        else
            self->insufficientFundsRequest = insufficientFunds;
    });
}

void MenuTeam::OpenInsufficientFunds(const InsufficientFunds& insufficientFunds) {
    if (MenuManager* menus = MenuManager::Current()) menus->ShowInsufficientFunds(insufficientFunds, nullptr);
}

// Counts only panels that are visible, so a node on a hidden panel cannot hold back the waiting
// dialog.
bool MenuTeam::IsAnyPlayerUpgradeInProgress() const {
    const auto running = [](const PanelPlayerNodeView* node) { return node && node->IsUpgradeInProgress(); };
    return (ActiveView(panelPlayer) && running(panelPlayer->panelPlayerNode.Get())) ||
           (ActiveView(panelFieldPlayer) && running(panelFieldPlayer->panelPlayerNode.Get()));
}

void MenuTeam::OnCardsRedeemed(const std::string& /*uid*/) {
    UpdateBadges(false);
}

void MenuTeam::OnBackClicked() {
    Click();
    // The menu stays open behind the spinner until the save calls back; an unchanged team goes
    // back at once.
    SaveThen([self = engine::Ref<MenuTeam>(this)] {
        if (self) self->Back();
    });
}

void MenuTeam::UpdateAutoFill() {
    if (!panelAutoFill) return;
    const bool available = StaminaManager::IsStaminaAvailable();
    panelAutoFill->SetActive(available);
    if (!available || !imageAutoFill) return;
    const PlayerManager* players = PlayerManager::InstanceIfAwake();
    // A missing configuration and a choice never made both read as off.
    const bool on = players && players->PlayersConfiguration &&
                    players->PlayersConfiguration->StaminaAutoFill.value_or(false);
    imageAutoFill->SetActive(on);
}

void MenuTeam::OnAutoFillClicked() {
    Click();
    PlayerManager* players = PlayerManager::InstanceIfAwake();
    StaminaManager* stamina = StaminaManager::Instance();
    if (!players || !stamina) return;
    const bool wasOn =
        players->PlayersConfiguration && players->PlayersConfiguration->StaminaAutoFill.value_or(false);
    const bool choice = !wasOn;
    // Writing through an empty optional is undefined behaviour, so the configuration is created
    // first.
    if (!players->PlayersConfiguration) players->PlayersConfiguration.emplace();
    // Set before the request goes out, so the picture drawn by the callback already follows the
    // new choice.
    players->PlayersConfiguration->StaminaAutoFill = choice;
    ShowSpinner(GameEngineLocalization::Translate(kUpdatingText), -1);
    const auto done = [self = engine::Ref<MenuTeam>(this)] {
        if (!self) return;
        self->HideSpinner();
        self->UpdateAutoFill();
    };
    // Success and a shortfall end in the same callback: either way the spinner goes and the
    // picture is drawn again from the configuration.
    stamina->UpdateStamina(0, {}, choice, done, [done](const InsufficientFunds&) { done(); });
}

// Hides all the masks, then shows at most one: the first open step wins, in the order line-up,
// upgradable player, replacing a player. Safe to call again, since each call starts from hidden
// masks.
void MenuTeam::CheckFTUE() {
    for (const auto* mask : {&ftueMaskExplainLineUp, &ftueMaskSelectUpgradablePlayer, &ftueMaskUpgradePlayer,
                             &ftueMaskUpgradePlayerDone, &ftueMaskExplainPlayerReplace})
        Show(*mask, false);
    if (!StepDone("ExplainTeamManagerLineUp")) {
        Show(ftueMaskExplainLineUp, true);
        return;
    }
    if (!StepDone("SelectUpgradablePlayer") && panelTeamPlayers) {
        // The first line-up card that can be upgraded gets the hint. If there is none, the step
        // stays open and the replace hint below gets its turn.
        for (const auto& card : panelTeamPlayers->playerCards) {
            if (!card || !card->player || !card->player->CanUpgrade(false)) continue;
            Show(ftueMaskSelectUpgradablePlayer, true);
            if (ftueMaskSelectUpgradablePlayer)
                ftueMaskSelectUpgradablePlayer->rectTransfromCenterTo = card->Owner().GetRectTransform();
            return;
        }
    }
    if (!StepDone("ExplainPlayerReplace")) {
        Show(ftueMaskExplainPlayerReplace, true);
        // Lets Update place the hand anew; it stays hidden until both of its ends are known.
        replaceHintHandPlaced_ = false;
        if (ftueMaskExplainPlayerReplace && ftueMaskExplainPlayerReplace->imageHand)
            ftueMaskExplainPlayerReplace->imageHand->Owner().SetActive(false);
        // Keeps the bench still, so the card the hand starts from does not scroll away under it.
        // OnBeginDrag allows scrolling again.
        if (panelBenchPlayers && panelBenchPlayers->scrollRect)
            panelBenchPlayers->scrollRect->vertical = false;
    }
}

}  // namespace courtrover
