#include "main_screens/screens/MenuMain.h"

#include "engine/core/Log.h"
#include "framework/GameEngineAddressableAssetPacks.h"
#include "framework/GameEngineAudio.h"
#include "main_screens/screens/MenuDownload.h"
#include "match_presentation/TutorialManager.h"
#include "match_screens/screens/MenuGameMode.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

void MenuMain::OnMenuOpening() {
    Menu::OnMenuOpening();
    const GameEngineAddressableAssetPacks* packs = GameEngineAddressableAssetPacks::Instance();
    if (!packs || packs->downloadedAfterTutorialContent) return;
    MenuManager* manager = MenuManager::Current();
    if (manager && manager->MenuDownload) manager->ShowMenu(manager->MenuDownload.Get());
}

void MenuMain::OnMenuOpened() {
    Menu::OnMenuOpened();
    engine::Log::Info("MenuMain: opened");
}

void MenuMain::OnPlayClicked() {
    if (GameEngineAudio::IsAwake()) GameEngineAudio::Instance()->Click(false);
    MenuManager* manager = MenuManager::Current();
    if (!manager) return;
    const TutorialManager* tutorial = TutorialManager::IsAwake() ? TutorialManager::Instance() : nullptr;
    if (tutorial && tutorial->DidCompleteStep("FirstMatch")) {
        if (manager->MenuGameMode) manager->ShowMenu(manager->MenuGameMode.Get());
        return;
    }
    if (manager->MenuMatch) manager->ShowMatchScreen(nullptr, false);
}

void MenuMain::EnableNavigation() {
    Menu::EnableNavigation();
}
void MenuMain::OnReloginRequested() {
    Menu::OnReloginRequested();
}
void MenuMain::OnMenuClosing() {
    Menu::OnMenuClosing();
}
void MenuMain::OnMenuOpen() {
    Menu::OnMenuOpen();
}
void MenuMain::OnMenuPoped(GameEngineMenu* popedMenu) {
    Menu::OnMenuPoped(popedMenu);
}
void MenuMain::HandlePossiblePopups() {}
bool MenuMain::CanShowPossiblePopups() const {
    return false;
}
bool MenuMain::ShowRankUpPopup() {
    return false;
}
bool MenuMain::RedeemSkippedCardPacks() {
    return false;
}
bool MenuMain::ShowPromotion(PromotionImpression) {
    return false;
}
bool MenuMain::ShowFacebookLogin() {
    return false;
}
bool MenuMain::ShowPiggyBankLastChance() {
    return false;
}
bool MenuMain::IntroduceCommunityChallenges() {
    return false;
}
void MenuMain::ShowCommunityMissions() {}
void MenuMain::ShowFacebookPopup(bool) {}
void MenuMain::AddDiscardedRankUpPopUps() {}
void MenuMain::OnRankChanged(int) {}
void MenuMain::OnCardPacksChanged(const std::string&) {}
void MenuMain::OnCardsRedeemed(const std::string&) {}
void MenuMain::OnPlayerLogin() {}
void MenuMain::OnSessionStarted() {}
void MenuMain::OnShopUpdated() {}
void MenuMain::OnPromotionReady() {}
void MenuMain::OnMissionsUpdated() {}
void MenuMain::OnChallengesUpdated() {}
void MenuMain::CheckFTUE(bool) {}
bool MenuMain::IsAnyFTUEActive() const {
    return false;
}
void MenuMain::UpdateTeams() {}
void MenuMain::UpdateCloth() {}
void MenuMain::UpdateMissions() {}
void MenuMain::UpdateShopNotification() {}
void MenuMain::UpdatePlayNotification() {}
void MenuMain::UpdateBadge() {}
void MenuMain::UpdateFacebookLogin() {}
void MenuMain::UpdateFacebookPrize() {}
bool MenuMain::CanEditCloth() {
    return false;
}
void MenuMain::UpdatePreviewPlayer() {}
void MenuMain::OnChangeCharacter(GameEngineSwipe::DraggedDirection) {}
void MenuMain::EnablePigOnConditions() {}
void MenuMain::UpdatePigWeight() {}
void MenuMain::OnTeamClicked() {}
void MenuMain::OnKitsClicked() {}
void MenuMain::OnPreviewClicked() {}
void MenuMain::OnMissionsClicked() {}
void MenuMain::OnShopClicked() {}
void MenuMain::OnLeaderboardClicked() {}
void MenuMain::OnTournamentClicked() {}
void MenuMain::OnProgressiveRewardsClicked() {}
void MenuMain::OnSeasonPassClicked() {}
void MenuMain::OnOptionsClicked() {}
void MenuMain::OnFacebookLoginClicked() {}
void MenuMain::OnPiggyClicked() {}
void MenuMain::OnVictoryPackOpenClicked(const VictoryCardPack&) {}
void MenuMain::OnCardPacksHideSpeechBubbles() {}
void MenuMain::OnDebugAnimationsClicked() {}
void MenuMain::OnDebugDesignCardsClicked() {}
void MenuMain::OnDebugDesignPacksClicked() {}
void MenuMain::OnDebugGiveVictoryPackClicked() {}
void MenuMain::Subscribe() {}
void MenuMain::Unsubscribe() {}
void MenuMain::UpdateDebugElements() {}
bool MenuMain::RunRequestAction() {
    return false;
}
bool MenuMain::ShowLeagueResults() {
    return false;
}
void MenuMain::ShowRenderTextures() {}
void MenuMain::HideFTUEMasks() {}
void MenuMain::ShowMask(FTUEMask*) {}
void MenuMain::ShowTeamAndMissions(bool) {}
void MenuMain::ShowEquipment() {}
void MenuMain::OpenShopOn(int, bool) {}

void MenuMain::OnBackClicked() {
    if (MenuManager* manager = MenuManager::Current()) manager->OnAskQuit();
}

}  // namespace courtrover
