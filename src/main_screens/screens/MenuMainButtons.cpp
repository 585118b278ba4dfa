// The main menu's feature buttons: which ones the first-time road has reached, the hint mask of the next
// step, the count badges, the line-up player in the preview, the piggy bank and what each button opens.

#include <functional>
#include <memory>
#include <string>

#include "account/PlayerAccount.h"
#include "collection/ClothManager.h"
#include "collection/PiggyBankManager.h"
#include "collection/PlayerManager.h"
#include "collection/RenderVolumePig.h"
#include "collection/screens/MenuCloth.h"
#include "competition/Badge.h"
#include "competition/TournamentsManager.h"
#include "competition/WinStreakManager.h"
#include "competition/screens/MenuSeason.h"
#include "competition/screens/MenuTournaments.h"
#include "debug/screens/MenuAnimations.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineStorage.h"
#include "framework/GameProfile.h"
#include "goals/CommunityChallengesManager.h"
#include "goals/MissionsManager.h"
#include "goals/screens/MenuTeam.h"
#include "goals/screens/PopupLeaderboard.h"
#include "goals/screens/PopupMissions.h"
#include "main_screens/screens/MenuMain.h"
#include "main_screens/screens/MenuMainHelpers.h"
#include "main_screens/screens/PanelUser.h"
#include "main_screens/screens/PopupOptions.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match_presentation/FTUEMask.h"
#include "match_presentation/RenderVolumePlayer.h"
#include "match_screens/screens/MenuGameMode.h"
#include "match_screens/screens/MenuMatch.h"
#include "services/GameEngineFacebook.h"
#include "shop/HoopPackManager.h"
#include "shop/ShopManager.h"
#include "shop/screens/PanelVictoryPacks.h"
#include "shop/screens/PopupCardPack.h"
#include "shop/screens/PopupProgressiveRewards.h"
#include "shop/screens/PopupShop.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

using namespace mainmenu;

namespace {

// The count badge among a button's children.
Badge* ChildBadge(const engine::Ref<engine::Button>& button) {
    // Looked up on each call rather than kept in a field. A missing button or badge gives null,
    // which SetCount accepts.
    return button ? button->Owner().GetComponentInChildren<Badge>(true) : nullptr;
}

void SetCount(Badge* badge, int32_t count) {
    if (badge) badge->Set(count, "", true);
}

bool MaskShown(const engine::Ref<FTUEMask>& mask) {
    // Reads the mask object's own active flag, the one ShowMask and HideFTUEMasks set.
    return mask && mask->Owner().ActiveSelf();
}

// Shows a screen with a callback for when it has closed.
void ShowMenuThen(GameEngineMenu* menu, std::function<void()> onClosed) {
    // Without a manager or a menu nothing is shown and onClosed is never called, so callers must
    // not count on it for work that has to happen.
    MenuManager* manager = MenuManager::Current();
    if (!manager || !menu) return;
    auto parameters = std::make_shared<MenuParameters>();
    parameters->onClosed = std::move(onClosed);
    manager->ShowMenu(menu, parameters);
}

// Passes an empty onClosed: these screens leave nothing to refresh when they close.
void ShowMenu(GameEngineMenu* menu) {
    ShowMenuThen(menu, {});
}

// Popups are pushed, so the hub stays beneath them and hears of their closing in OnMenuPoped; full
// screens go through ShowMenu.
void PushMenu(GameEngineMenu* menu) {
    MenuManager* manager = MenuManager::Current();
    if (manager && menu) manager->PushMenu(menu);
}

}  // namespace

// Starts with the four buttons hidden and shows again what the player's progress allows, so the
// result does not depend on what was visible before. Each path opens at most one mask. With
// allowOpen false only the buttons are settled.
void MenuMain::CheckFTUE(bool allowOpen) {
    for (const auto* button : {&buttonLeaders, &buttonTeam, &buttonMissions, &buttonCloth})
        SetShown(*button, false);
    const MissionsManager* missions = Service<MissionsManager>();
    const bool canShowMissions = missions && missions->CanShowMissions();
    // Logged out, the four buttons stay hidden and no mask opens.
    if (!LoggedIn()) return;

    // A free first pack comes before everything else: returning here leaves the team, missions,
    // cloth and leaderboard buttons hidden, so only the pack is left to tap. With allowOpen false
    // this step is passed over.
    if (!StepDone("OpenFirstVictoryPack") && allowOpen && panelVictoryPacks &&
        panelVictoryPacks->IsFirstVictoryPackFree())
        return ShowMask(ftueMaskOpenFirstVictoryPack.Get());

    if (StepDone("TeamManagerEnter")) {
        ShowTeamAndMissions(canShowMissions);
        // Needed because the loop at the top has hidden the cloth button; UpdateCloth decides
        // whether it comes back.
        UpdateCloth();
        // Until the second match is done the player is pointed at the play button, and the return
        // keeps the leaderboard button out of sight.
        if (allowOpen && !StepDone("SecondMatch")) return ShowMask(ftueMaskPlay.Get());
        const GameSettings* settings = Settings();
        // The minimum rank itself qualifies: with a minimum of 3, rank 2 ends here and rank 3 gets
        // the button. Missing settings give a minimum of 0.
        if (Rank() < (settings ? settings->MinRankToShowLeaderboards : 0)) return;
        SetShown(buttonLeaders, true);
        if (!StepDone("OpenLeaderboard") && allowOpen) ShowMask(ftueMaskOpenLeaderboard.Get());
        return;
    }
    const PlayerManager* players = Service<PlayerManager>();
    // Before the team screen has been visited, its button appears only when there is something to
    // do there, that is, at least one player who can be upgraded.
    if (!players || players->CountUpgradablePlayers() < 1) return;
    ShowTeamAndMissions(canShowMissions);
    if (allowOpen) ShowMask(ftueMaskOpenTeamManager.Get());
}

// Only ever shows buttons. It relies on CheckFTUE having hidden them first, so a false
// canShowMissions leaves the missions button hidden.
void MenuMain::ShowTeamAndMissions(bool canShowMissions) {
    SetShown(buttonTeam, true);
    if (canShowMissions) SetShown(buttonMissions, true);
}

void MenuMain::ShowMask(FTUEMask* mask) {
    if (mask) mask->Owner().SetActive(true);
}

// Called while the hub is opening, before CheckFTUE may put one mask back.
void MenuMain::HideFTUEMasks() {
    for (const auto* mask :
         {&ftueMaskOpenFirstVictoryPack, &ftueMaskOpenTeamManager, &ftueMaskOpenLeaderboard, &ftueMaskPlay})
        if (*mask) (*mask)->Owner().SetActive(false);
}

// Holds back the popup queue and the league refresh in OnMenuOpened, so a mask that stays active
// keeps automatic popups away.
bool MenuMain::IsAnyFTUEActive() const {
    return MaskShown(ftueMaskOpenFirstVictoryPack) || MaskShown(ftueMaskOpenTeamManager) ||
           MaskShown(ftueMaskOpenLeaderboard) || MaskShown(ftueMaskPlay);
}

// One badge for two kinds of news: 3 upgradable or new players and 1 new formation show as 4. A
// missing manager adds 0.
void MenuMain::UpdateTeams() {
    const PlayerManager* players = Service<PlayerManager>();
    const TeamManager* teams = Service<TeamManager>();
    SetCount(ChildBadge(buttonTeam), (players ? players->CountUpgradableOrNewPlayers() : 0) +
                                         (teams ? teams->CountNewFormations() : 0));
}

// Hides the button first, so that every early exit leaves it hidden, and shows it again only at
// the end if there is a reason to.
void MenuMain::UpdateCloth() {
    SetShown(buttonCloth, false);
    if (!CanEditCloth()) return;
    const ClothManager* clothes = Service<ClothManager>();
    const int32_t count = clothes ? clothes->CountNewClothes() : 0;
    SetCount(ChildBadge(buttonCloth), count);
    const GameEngineStorage* storage = Service<GameEngineStorage>();
    // Without storage the equipment screen counts as not yet shown, which favours showing the
    // button.
    const bool equipmentShown = storage && storage->plist.getBool(kEquipmentMenuShownKey, false);
    // The button shows for new clothes or as long as the equipment screen has not been marked as
    // shown. With no new clothes and the mark set, it stays hidden even for a player who may edit
    // cloth.
    SetShown(buttonCloth, count > 0 || !equipmentShown);
}

bool MenuMain::CanEditCloth() {
    const PlayerAccount* account = Service<PlayerAccount>();
    // One game is not enough, two are. A player without the statistic counts as having played 0.
    return account && account->GetPlayerStatisticValue("GamesTotal", 0) > 1;
}

// Adds up completed missions, redeemable hoop packs, and redeemable and new challenges: 2
// missions, 1 pack and 1 new challenge show as 4. OnMissionsUpdated and OnChallengesUpdated both
// end up here for that reason.
void MenuMain::UpdateMissions() {
    const MissionsManager* missions = Service<MissionsManager>();
    const HoopPackManager* hoopPacks = Service<HoopPackManager>();
    CommunityChallengesManager* challenges = Service<CommunityChallengesManager>();
    const int32_t count =
        (missions ? missions->CountCompletedMissions(false) : 0) +
        (hoopPacks ? hoopPacks->GetRedeemablePacksCount() : 0) +
        (challenges ? challenges->GetRedeemableChallengesCount() + challenges->GetNewChallengesCount(false)
                    : 0);
    SetCount(ChildBadge(buttonMissions), count);
    // The animator runs only while there is something to collect or look at.
    if (animatorMissions) animatorMissions->SetEnabled(count > 0);
}

void MenuMain::UpdateShopNotification() {
    const ShopManager* shop = Service<ShopManager>();
    SetCount(badgeShopNotification.Get(), shop ? shop->GetShopNotificationCount() : 0);
}

// Win streak and tournaments are both reached through the play button, so their counts share its
// badge.
void MenuMain::UpdatePlayNotification() {
    const WinStreakManager* winStreak = Service<WinStreakManager>();
    const TournamentsManager* tournaments = Service<TournamentsManager>();
    SetCount(badgePlayNotification.Get(), (winStreak ? winStreak->GetRefreshedCount(true) : 0) +
                                              (tournaments ? tournaments->GetRefreshedCount() : 0));
}

void MenuMain::UpdateBadge() {
    if (panelUser) panelUser->UpdateBadge();
}

// A missing account counts as not signed in, so the button shows wherever the platform supports
// the login.
void MenuMain::UpdateFacebookLogin() {
    const PlayerAccount* account = Service<PlayerAccount>();
    // Nor is the offer made where the platform has no Facebook to sign in with.
    SetShown(buttonFacebookLogin, GameEngineFacebook::IsSupported() &&
                                      !(account && account->userProfile.IsFacebookAccountAndLoggedIn()));
}

// Can hide the login button but never shows it; that is left to UpdateFacebookLogin, which has to
// run before this.
void MenuMain::UpdateFacebookPrize() {
    const std::optional<FacebookLogin> login = FacebookLoginEntry();
    if (!login || !login->RewardCardPack || login->RewardCardPack->CardPack.Content.empty()) {
        SetShown(buttonFacebookLogin, false);
        return;
    }
    // Only the first entry of the pack is advertised: an Amount of 50 gives the translated word
    // followed by " +50". The check above has made sure that there is a first entry.
    if (labelFacebookPrize)
        labelFacebookPrize->SetText(GameEngineLocalization::Translate("FREE") + " +" +
                                    std::to_string(login->RewardCardPack->CardPack.Content.front().Amount));
}

void MenuMain::UpdatePreviewPlayer() {
    GameProfile* profile = Service<GameProfile>();
    if (!profile) return;
    const int32_t count = profile->countFieldPlayers;
    // Wraps a saved or changed index into the line-up: with 3 field players, 3 becomes 0 and -1
    // becomes 2. With no field players, count - 1 is -1, which the test on previewPlayerIndex
    // below catches before the cast to an unsigned index.
    if (profile->previewPlayerIndex >= count) profile->previewPlayerIndex = 0;
    if (profile->previewPlayerIndex < 0) profile->previewPlayerIndex = count - 1;
    const TeamManager* teams = Service<TeamManager>();
    if (!renderVolume || !teams || !teams->teamOwn || profile->previewPlayerIndex < 0) return;
    const auto& players = teams->teamOwn->players;
    const auto index = static_cast<size_t>(profile->previewPlayerIndex);
    // The team's list may be shorter than countFieldPlayers or have an empty place; the preview
    // then keeps the player it had.
    if (index < players.size() && players[index]) renderVolume->SetPlayer(players[index]);
}

void MenuMain::OnChangeCharacter(GameEngineSwipe::DraggedDirection direction) {
    Click();
    GameProfile* profile = Service<GameProfile>();
    if (!profile) return;
    // A reference, so the steps below change the profile itself and UpdatePreviewPlayer sees the
    // new value.
    int32_t& index = profile->previewPlayerIndex;
    const int32_t count = profile->countFieldPlayers;
    // The index moves only if the direction matches, since && does not evaluate its right side
    // otherwise. With 5 players, left from 0 gives 4, and right from 4 gives 0.
    if (direction == GameEngineSwipe::DraggedDirection::Left && --index < 0) index = count - 1;
    if (direction == GameEngineSwipe::DraggedDirection::Right && ++index >= count) index = 0;
    if (GameEngineStorage* storage = Service<GameEngineStorage>()) {
        // Stored under the key that OnMenuOpening reads, so the chosen player is back on the next
        // visit. The save happens on each swipe, including one in another direction that leaves
        // the index as it was.
        storage->plist.setInt(kPlayerPreviewIndexKey, index);
        storage->Save(true);
    }
    UpdatePreviewPlayer();
}

// The model and the image that displays it are switched together; one without the other would draw
// unseen or show a picture that is no longer updated. The weight is refreshed last, once the model
// is active.
void MenuMain::EnablePigOnConditions() {
    const PiggyBankManager* piggyBank = Service<PiggyBankManager>();
    const bool eligible = piggyBank && piggyBank->IsEligible();
    if (renderVolumePig) renderVolumePig->Owner().SetActive(eligible);
    if (rawImagePig) rawImagePig->Owner().SetActive(eligible);
    UpdatePigWeight();
}

void MenuMain::UpdatePigWeight() {
    const PiggyBankManager* piggyBank = Service<PiggyBankManager>();
    const bool eligible = piggyBank && piggyBank->IsEligible();
    if (eligible && renderVolumePig) renderVolumePig->Grow();
    // Testing eligible first also protects the call: it is true only if the manager exists. An
    // eligible bank that cannot be redeemed yet shows the pig without its button.
    SetShown(buttonPig, eligible && piggyBank->CanRedeem());
}

void MenuMain::OnPlayClicked() {
    Click();
    MenuManager* manager = MenuManager::Current();
    if (!manager) return;
    if (StepDone("FirstMatch")) return ShowMenu(manager->MenuGameMode.Get());
    if (manager->MenuMatch) manager->ShowMatchScreen(nullptr, false);
}

// The step is completed on the tap, before the screen opens, so CheckFTUE takes the later path
// when the player returns.
void MenuMain::OnTeamClicked() {
    Click();
    if (auto* tutorial = Service<TutorialManager>())
        tutorial->CompleteStep("TeamManagerEnter", ftueMaskOpenTeamManager.Get());
    MenuManager* manager = MenuManager::Current();
    if (!manager) return;
    // The "new" marks are cleared when the team screen closes, not when it opens, so they can
    // still be seen inside it. Clearing them does not need the hub; only the badge refresh does,
    // hence the test of self between the two.
    ShowMenuThen(manager->MenuTeam.Get(), [self = engine::Ref<MenuMain>(this)] {
        if (auto* players = Service<PlayerManager>()) players->MarkAllPlayersAsNonNew();
        if (auto* teams = Service<TeamManager>()) teams->MarkAllFormationsAsNonNew();
        if (!self) return;
        self->UpdateTeams();
        self->UpdateBadge();
    });
}

void MenuMain::OnKitsClicked() {
    Click();
    ShowEquipment();
}

// Follows the pattern of OnTeamClicked: marks are cleared on closing. UpdateCloth may then hide
// the button the player came through, because no new clothes are left to count.
void MenuMain::ShowEquipment() {
    MenuManager* manager = MenuManager::Current();
    if (!manager) return;
    ShowMenuThen(manager->MenuCloth.Get(), [self = engine::Ref<MenuMain>(this)] {
        if (auto* clothes = Service<ClothManager>()) clothes->MarkAllClothesAsNonNew();
        if (!self) return;
        self->UpdateCloth();
        self->UpdateBadge();
    });
}

// A tap on the preview is a second way to the equipment screen under the same condition of games
// played, but it does not ask for new clothes, so it still works when the cloth button is hidden.
void MenuMain::OnPreviewClicked() {
    if (CanEditCloth()) OnKitsClicked();
}

void MenuMain::OnMissionsClicked() {
    Click();
    if (MenuManager* manager = MenuManager::Current()) PushMenu(manager->PopupMissions.Get());
}

// The tab is selected without animation while the shop opens, so the player does not see it
// change.
void MenuMain::OnShopClicked() {
    Click();
    OpenShopOn(static_cast<int>(PopupShop::Tab::Promotions), false, false);
}

// Completing the step keeps CheckFTUE from opening the leaderboard mask again when the popup
// closes and OnMenuPoped calls it.
void MenuMain::OnLeaderboardClicked() {
    Click();
    if (auto* tutorial = Service<TutorialManager>())
        tutorial->CompleteStep("OpenLeaderboard", ftueMaskOpenLeaderboard.Get());
    if (MenuManager* manager = MenuManager::Current()) PushMenu(manager->PopupLeaderboard.Get());
}

void MenuMain::OnTournamentClicked() {
    Click();
    if (MenuManager* manager = MenuManager::Current()) ShowMenu(manager->MenuTournaments.Get());
}

// Uses the same support test that shows or hides the rewards panel in OnMenuOpen, so a tap does
// nothing where rewards are unsupported.
void MenuMain::OnProgressiveRewardsClicked() {
    Click();
    if (PopupProgressiveRewards::IsSupported())
        OpenShopOn(static_cast<int>(PopupShop::Tab::ProgressiveRewards), false, false);
}

void MenuMain::OnSeasonPassClicked() {
    Click();
    if (MenuManager* manager = MenuManager::Current()) ShowMenu(manager->MenuSeason.Get());
}

void MenuMain::OnOptionsClicked() {
    Click();
    if (MenuManager* manager = MenuManager::Current()) PushMenu(manager->PopupOptions.Get());
}

void MenuMain::OnFacebookLoginClicked() {
    Click();
    ShowFacebookPopup(true);
}

// Unlike the ordinary shop button, this waits until the shop is fully open and then moves to the
// piggy-bank tab with an animation.
void MenuMain::OnPiggyClicked() {
    Click();
    OpenShopOn(static_cast<int>(PopupShop::Tab::PiggyBank), true, true);
}

void MenuMain::OnVictoryPackOpenClicked(const VictoryCardPack& cardPack) {
    if (auto* tutorial = Service<TutorialManager>()) tutorial->CompleteStep("OpenFirstVictoryPack");
    // The mask is switched off by hand because CompleteStep is not given it here, unlike in the
    // team and leaderboard handlers. Left active, it would keep the popup queue stopped.
    if (ftueMaskOpenFirstVictoryPack) ftueMaskOpenFirstVictoryPack->Owner().SetActive(false);
    MenuManager* manager = MenuManager::Current();
    if (!manager || !manager->PopupCardPack) return;
    // The pack is handed over before the popup is pushed, so the popup has its content when it
    // opens. When it closes, OnMenuPoped looks at its opensCardPack to decide whether the queue
    // may run.
    manager->PopupCardPack->Set(cardPack);
    manager->PushMenu(manager->PopupCardPack.Get());
}

void MenuMain::OnCardPacksHideSpeechBubbles() {
    if (panelVictoryPacks) panelVictoryPacks->HideSpeechBubbles();
}

void MenuMain::OnDebugAnimationsClicked() {
    Click();
    if (MenuManager* manager = MenuManager::Current()) ShowMenu(manager->MenuAnimations.Get());
}

// The debug screens are fields of the hub, not of the manager. If the reference is empty, ShowMenu
// ignores the null and the tap has no effect.
void MenuMain::OnDebugDesignCardsClicked() {
    Click();
    ShowMenu(menuDebugCards.Get());
}

void MenuMain::OnDebugDesignPacksClicked() {
    Click();
    ShowMenu(menuDebugPacks.Get());
}

void MenuMain::OnBackClicked() {
    if (MenuManager* manager = MenuManager::Current()) manager->OnAskQuit();
}

}  // namespace courtrover
