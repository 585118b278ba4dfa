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

void MenuMain::OnBackClicked() {
    if (MenuManager* manager = MenuManager::Current()) manager->OnAskQuit();
}

}  // namespace courtrover
