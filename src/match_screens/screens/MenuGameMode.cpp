/*
 * Runs the carousel on which the player picks a way to play. Opening the menu prepares the cards,
 * the starting panel and the locks; a tap on a card then goes through PlayGameMode to another
 * menu, a match or the slam-dunk scene. The panel chosen is stored, so a later opening can start
 * from it. Callbacks that may run later hold an engine::Ref and test it before use.
 */
#include "match_screens/screens/MenuGameMode.h"

#include <vector>

#include "account/PlayerAccount.h"
#include "competition/TournamentsManager.h"
#include "competition/WinStreakManager.h"
#include "competition/screens/MenuStadium.h"
#include "competition/screens/MenuTournaments.h"
#include "competition/screens/MenuWinStreak.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineStorage.h"
#include "framework/SceneTransitionManager.h"
#include "main_screens/screens/MenuLoading.h"
#include "match_presentation/TutorialManager.h"
#include "match_screens/SlamDunkManager.h"
#include "match_screens/screens/PanelGameModeNode.h"
#include "match_screens/screens/StaminaManager.h"
#include "ui/SimpleScrollSnap.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

// The tutorial step that frees the carousel. Until it is complete the menu starts at panel 1, does
// not scroll and shows the mask for the 1vs1 card.
constexpr const char* kSecondMatch = "SecondMatch";

void Click() {
    GameEngineAudio::ClickIfAwake();
}

bool SecondMatchDone() {
    // Without an awake tutorial manager the step counts as not done, so the carousel stays
    // restricted.
    const TutorialManager* tutorial = TutorialManager::InstanceIfAwake();
    return tutorial && tutorial->DidCompleteStep(kSecondMatch);
}

// Children without a card component, such as the spacers, are left out. The pointers are plain
// ones, meant for use at once and not for keeping.
std::vector<PanelGameModeNode*> Cards(const engine::Ref<engine::Transform>& nodes) {
    std::vector<PanelGameModeNode*> cards;
    if (!nodes) return cards;
    for (engine::Transform* child : nodes->Children())
        if (auto* card = child->Owner().GetComponent<PanelGameModeNode>()) cards.push_back(card);
    return cards;
}

}  // namespace

void MenuGameMode::OnMenuOpening() {
    Menu::OnMenuOpening();
    // The previous menu is recognised by its object's name, so renaming that object would turn the
    // header's fade off.
    const bool fromLoading = fromMenu && fromMenu->Owner().Name() == "MenuLoading";
    // The header fades in only where the screen's controller has the flag.
    if (_animator && _animator->HasParameter("HeaderFadeIn")) _animator->SetBool("HeaderFadeIn", fromLoading);
}

void MenuGameMode::OnMenuOpen() {
    Menu::OnMenuOpen();
    // Both events can change which cards are locked while the menu is open. They are subscribed
    // under this menu, which lets OnMenuClosing remove them together.
    PlayerAccount::onRankChanged.Subscribe(this, [this](int32_t) { UpdateLocks(); });
    PlayerAccount::onPlayerLogin.Subscribe(this, [this] { UpdateLocks(); });
    // The first and the last child of the carousel's content are spacers.
    const engine::Transform* content = scrollRect && scrollRect->Content()
                                           ? static_cast<const engine::Transform*>(scrollRect->Content())
                                           : rectTransformNodes.Get();
    const int children = content ? static_cast<int>(content->Children().size()) : 0;
    // With five children the cards are 1 to 3, so the range is 1 to 5 - 2 = 3.
    if (simpleScrollSnap) simpleScrollSnap->SetSelectableRange(1, children - 2);
    BuildGameModes();
    if (simpleScrollSnap) {
        const GameEngineStorage* storage = GameEngineStorage::Instance();
        // Panel 1 is the default because child 0 is a spacer.
        const int stored = storage ? storage->plist.getInt(kSelectedGameModeIndex, 1) : 1;
        // The stored index may come from a time when the carousel had other cards, so it is
        // clamped before use. It is set ahead of Setup, which runs with it in place.
        simpleScrollSnap->startingPanel = simpleScrollSnap->Clamp(SecondMatchDone() ? stored : 1);
        simpleScrollSnap->Setup();
    }
    UpdateLocks();
    ForgetRunningModes();
    // CheckFTUE only turns the mask on. Hiding it here first clears a mask left from an earlier
    // opening once the step is complete.
    if (ftueMaskPlay1VS1) ftueMaskPlay1VS1->SetActive(false);
    CheckFTUE();
    // Comes last because it may leave the menu again straight away.
    BackOnPendingRequest();
}

// Choosing a way to play again forgets the win streak and the tournament the last match belonged to: their
// own screens mark them again when the player picks one.
void MenuGameMode::ForgetRunningModes() {
    if (WinStreakManager* winStreak = WinStreakManager::Instance()) winStreak->IsWinStreakActive = false;
    if (TournamentsManager* tournaments = TournamentsManager::Instance())
        tournaments->runningTournamentUID.clear();
}

void MenuGameMode::OnMenuPoped(GameEngineMenu* popedMenu) {
    Menu::OnMenuPoped(popedMenu);
    BackOnPendingRequest();
}

// Called both on opening and when a menu above is popped, so a pending request takes the player
// back from this menu in either case.
void MenuGameMode::BackOnPendingRequest() {
    MenuManager* manager = MenuManager::Current();
    if (manager && manager->HasPendingRequestAction(this)) Back();
}

void MenuGameMode::OnMenuClosing() {
    Menu::OnMenuClosing();
    // OnMenuOpen subscribes anew on each opening; without this the handlers would pile up and run
    // for a closed menu.
    PlayerAccount::onRankChanged.UnsubscribeAll(this);
    PlayerAccount::onPlayerLogin.UnsubscribeAll(this);
}

void MenuGameMode::OnReloginRequested() {
    Menu::OnReloginRequested();
    MenuManager* manager = MenuManager::Current();
    if (manager && manager->MenuLoading) manager->ShowMenu(manager->MenuLoading.Get());
}

void MenuGameMode::BuildGameModes() {
    if (!rectTransformNodes) return;
    for (engine::Transform* child : rectTransformNodes->Children()) {
        auto* card = child->Owner().GetComponent<PanelGameModeNode>();
        PanelGameModeNodeBase* kind = card ? card->gameModeNodeBase.Get() : nullptr;
        // Spacers and cards without a kind are skipped, and their active state is not touched.
        if (!kind) continue;
        const bool eligible = kind->IsEligible();
        child->Owner().SetActive(eligible);
        // The kind is told of the showing even when its card has just been hidden; only the card's
        // own setup and its button depend on eligibility.
        kind->OnShow();
        if (!eligible) continue;
        card->Set();
        if (!card->button) continue;
        // The cards outlast a closing of the menu and this runs on each opening. Without the
        // removal, a second opening would leave two handlers, and one tap would start the mode
        // twice.
        card->button->RemoveClickListeners();
        engine::Ref<MenuGameMode> self(this);
        engine::Ref<PanelGameModeNode> tapped(card);
        card->button->onClick.Subscribe(this, [self, tapped] {
            // The menu or the card may be gone by the time of a tap. A tap while the spinner is up
            // is ignored, so a start under way is not begun again.
            if (!self || !tapped || self->IsSpinnerActive()) return;
            Click();
            self->PlayGameMode(*tapped);
        });
    }
}

void MenuGameMode::UpdateLocks() {
    for (PanelGameModeNode* card : Cards(rectTransformNodes))
        card->UpdateLock(true);
}

void MenuGameMode::CheckFTUE() {
    // Scrolling is turned on before the check, so a carousel held still at an earlier opening is
    // freed once the step is done.
    if (scrollRect) scrollRect->SetEnabled(true);
    if (SecondMatchDone()) return;
    if (ftueMaskPlay1VS1) ftueMaskPlay1VS1->SetActive(true);
    if (scrollRect) scrollRect->SetEnabled(false);
}

void MenuGameMode::PlayGameMode(PanelGameModeNode& gameNode) {
    // Stored ahead of the lock check, so even a tap on a locked card is remembered. What is stored
    // is the carousel's target panel, not the index of the tapped card.
    if (GameEngineStorage* storage = GameEngineStorage::Instance(); storage && simpleScrollSnap)
        storage->plist.setInt(kSelectedGameModeIndex, simpleScrollSnap->targetPanel);
    if (gameNode.IsLocked) return;
    // The card's mode text selects the way to go, and a text that matches none of the four does
    // nothing. The win streak and the tournament only open their own menus here.
    if (gameNode.gameMode == "1vs1") {
        PlayMatch();
        return;
    }
    if (gameNode.gameMode == "WinStreak") {
        MenuManager* manager = MenuManager::Current();
        if (manager && manager->MenuWinStreak) manager->ShowMenu(manager->MenuWinStreak.Get());
        return;
    }
    if (gameNode.gameMode == "Tournament") {
        MenuManager* manager = MenuManager::Current();
        if (manager && manager->MenuTournaments) manager->ShowMenu(manager->MenuTournaments.Get());
        return;
    }
    if (gameNode.gameMode != "SlamDunk") return;
    SlamDunkManager* slamDunk = SlamDunkManager::Instance();
    if (!slamDunk->IsSlamDunkAvailable(true) || GameEngineMenu::IsAnySpinnerActive()) return;
    // The spinner goes up before the preparation starts, which blocks further taps on the cards
    // until one of the two callbacks has been handled.
    ShowSpinner(GameEngineLocalization::Translate("GET READY FOR SLAM DUNK") + "...", 0);
    engine::Ref<MenuGameMode> self(this);
    slamDunk->PrepareSlamDunk(
        [self] {
            SceneTransitionManager* transitions = SceneTransitionManager::Instance();
            if (!self || !transitions) return;
            // The transition's backgrounds are set up before StartSlamDunk, which begins the
            // change of scene.
            transitions->SetupTransition("MenuGameMode", TransitionBackground::BlueBackground,
                                         TransitionBackground::BlueBackground, nullptr, nullptr);
            transitions->StartSlamDunk(self.Get(), false);
        },
        [self] {
            // A failure changes the text of the spinner already showing, and the player stays on
            // this menu.
            if (self) self->UpdateSpinner(GameEngineLocalization::Translate("FAILED TO START SLAM DUNK"), 2);
        });
}

void MenuGameMode::PlayMatch() {
    MenuManager* manager = MenuManager::Current();
    if (!manager) return;
    // With a stadium menu the player chooses there first, and this method neither checks stamina
    // nor opens the match screen.
    if (manager->MenuStadium) {
        manager->ShowMenu(manager->MenuStadium.Get());
        return;
    }
    // Without the stadium choice the match goes to the default stadium, behind the same stamina gate.
    engine::Ref<MenuManager> menus(manager);
    const auto openMatchMaking = [menus] {
        if (menus && menus->MenuMatch) menus->ShowMatchScreen(nullptr, true);
    };
    // The opening of the match screen is handed over as a callback, not called here, so it happens
    // only when the stamina manager runs it. The callback tests its menus again because that may
    // be later.
    StaminaManager::Instance()->EnsureNonStaminaDepletedPlayers(manager, this, openMatchMaking, {}, {});
}

void MenuGameMode::OnBackClicked() {
    Click();
    Back();
}

}  // namespace courtrover
