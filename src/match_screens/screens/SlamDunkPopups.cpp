// The slam-dunk game's popups as the round opens them: the prize table before an attempt, the golden offer,
// the result with its reward request, and the hand-over of the won packs to the pack-opening screen.

#include <string>

#include "account/GameEngineConnectivity.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/PlayerAccount.h"
#include "analytics/GameEngineAnalytics.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameProfile.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match_presentation/HUD.h"
#include "match_screens/screens/MatchScreenDiagnostics.h"
#include "match_screens/screens/PopupSlamDunk.h"
#include "match_screens/screens/SlamDunk.h"
#include "ui/GameEngineMenuManager.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

// The result popup may wait this many seconds for the attempt's data before one timeout event is
// written. The wait itself goes on afterwards.
constexpr float kTimeoutEventSeconds = 30;

// False as long as the account or its title data is missing, so a true answer also tells the
// caller that the account exists.
bool DiagnosticsOn() {
    const PlayerAccount* account = PlayerAccount::Instance();
    return account && account->titleData && account->titleData->Debugging.SendEventOnSlamDunkResult;
}

bool HasConnectivity() {
    const GameEngineConnectivity* connectivity = GameEngineConnectivity::Instance();
    return connectivity && connectivity->hasConnectivity;
}

void SuppressOfflineDialog(Global* root, bool suppressed) {
    if (root && root->game) root->game->suppressOfflineDialog = suppressed;
}

}  // namespace

// Returns null when there is no prefab or when the instance carries no PopupSlamDunk. Each caller
// must check for that before it wires the callbacks.
PopupSlamDunk* SlamDunk::MakePopup() {
    if (!prefabPopupSlamDunk) return nullptr;
    GameEngineMenuManager* manager = GameEngineMenuManager::menuManager.Get();
    engine::Transform* parent = manager ? &manager->GetTransform() : nullptr;
    engine::SceneObject& made = engine::Instantiate(*prefabPopupSlamDunk, parent);
    auto* popup = made.GetComponent<PopupSlamDunk>();
    if (!popup) popup = made.GetComponentInChildren<PopupSlamDunk>(true);
    // A stadium's menu manager sits on the scene's root, where a screen does not look for one by itself.
    if (popup && manager) popup->menuManager = manager;
    return popup;
}

// Callers wire the callbacks and fill in the style and prizes first, so the popup is complete when
// the menu manager gets it. The two flags pick the turning animation and are skipped on a popup
// without an animator.
void SlamDunk::PushPopup(PopupSlamDunk& popup, bool rotateOpen, bool rotateClose) {
    if (GameEngineMenuManager* manager = GameEngineMenuManager::menuManager.Get()) manager->PushMenu(&popup);
    if (popup._animator) {
        popup._animator->SetBool("RotateOpen", rotateOpen);
        popup._animator->SetBool("RotateClose", rotateClose);
    }
}

void SlamDunk::ExitAction() {
    if (hud) hud->OnPauseClicked();
}

// Opens the prize table. Only a first show may change the mode: with 0 attemptsSD and 2 attemptsGD
// the round turns golden, while a later show keeps isGolden as it stands.
void SlamDunk::ShowPrizes(bool firstShow) {
    const bool wasGolden = isGolden;
    if (firstShow) isGolden = attemptsSD() == 0 && attemptsGD() > 0;
    PopupSlamDunk* popup = MakePopup();
    if (!popup) return;
    engine::Ref<SlamDunk> self(this);
    engine::Ref<PopupSlamDunk> made(popup);
    // BackToMenu sets backToMenuStarted before it pops the open menu. A popup closed by leaving
    // therefore does not set popupClosed, and the step machine does not take it for the player's
    // go-ahead.
    popup->onClosing = [self] {
        if (self && !self->backToMenuStarted) self->popupClosed = true;
    };
    popup->onOk = [made] {
        if (made) made->PopMenu();
    };
    popup->onCancel = [self] {
        if (self) self->ExitAction();
    };
    popup->UpdateStyle(isGolden, attemptsLeft());
    popup->UpdatePrizes(isGolden, randomPrizeIndex, attemptsSD(), attemptsGD());
    popupGoldenDunk = nullptr;
    // Shown for information only: nothing left to play it with.
    if (attemptsSD() == 0 && !isGolden) {
        // Without buttons the player cannot close the table, so the delayed routine has to pop it.
        // The step that opened it waits for popupClosed.
        popup->SetButtonsShown(false);
        StartRoutine(ClosePopupDelayed(made));
    }
    // The opening turn plays only when this very call switched to golden and it is not the first
    // attempt. PrepareAttempt has already counted the current attempt, so attempts is 2 on the
    // second one.
    PushPopup(*popup, isGolden != wasGolden && isGolden && attempts > 1, !firstShow);
}

void SlamDunk::ShowGoldenPopup() {
    const bool wasGolden = isGolden;
    // The mode is switched before the style and prizes are filled in, because both take isGolden.
    // The old value is kept to decide on the opening turn.
    isGolden = true;
    PopupSlamDunk* popup = MakePopup();
    if (!popup) return;
    engine::Ref<SlamDunk> self(this);
    engine::Ref<PopupSlamDunk> made(popup);
    // OK closes the offer if a golden attempt is already there. Otherwise it starts a purchase,
    // and the popup stays open until the purchase succeeds.
    popup->onOk = [self, made] {
        if (!self || !made) return;
        if (self->attemptsGD() > 0) return made->PopMenu();
        self->PurchaseGoldenSlamDunk(*made);
    };
    popup->onClosed = [self] {
        if (self) self->popupClosed = true;
    };
    popup->onCancel = [self] {
        if (self) self->ExitAction();
    };
    popup->UpdateStyle(isGolden, attemptsLeft());
    popup->UpdatePrizes(isGolden, randomPrizeIndex, attemptsSD(), attemptsGD());
    popupGoldenDunk = popup;
    PushPopup(*popup, !wasGolden, false);
}

// Shows the outcome and, after a win, starts the reward request. The popup's OK then depends on
// that request, whereas a popup without a prize closes by itself.
void SlamDunk::ShowResult() {
    PopupSlamDunk* popup = MakePopup();
    if (!popup) return;
    engine::Ref<SlamDunk> self(this);
    engine::Ref<PopupSlamDunk> made(popup);
    if (popup->buttonCancel) popup->buttonCancel->Owner().SetActive(false);
    popup->onClosing = [self] {
        if (self) self->popupClosed = true;
    };
    // Cancel closes the popup here instead of leaving through ExitAction as in the other popups,
    // so the round can go on to its next steps.
    popup->onCancel = [made] {
        if (made) made->PopMenu();
    };
    popup->UpdateStyle(isGolden, attemptsLeft());
    std::vector<CardPack> possible =
        popup->UpdatePrizes(isGolden, randomPrizeIndex, attemptsSD(), attemptsGD());
    popupGoldenDunk = nullptr;
    const bool won = DidWinPrize();
    const int32_t prize = won ? GetWonPrize() : 0;
    WriteScoreEvent(won ? prize : -1);
    if (won) {
        popup->ShowPrize(isGolden, prize);
        // Both flags are set before the OK handler and the waiting routine exist, so neither can
        // see values left over from an earlier win.
        rewardInProgress_ = true;
        closeRequested_ = false;
        // An OK pressed too early does not close the popup. It changes the label and is remembered
        // in closeRequested_, and the reward's callback pops the popup later. Once the reward is
        // answered, OK closes it directly.
        popup->onOk = [self, made] {
            if (!self || !made) return;
            if (!self->rewardInProgress_ && self->slamDunkAttemptReceived) return made->PopMenu();
            made->SetOkLabel(GameEngineLocalization::Translate("REQUESTING PRIZES..."));
            self->closeRequested_ = true;
        };
        // The timeout is measured from here, and clearing sentPrizeTimeout allows one event for
        // each win.
        datePrizeRequest = engine::Time::UtcNow();
        sentPrizeTimeout = false;
        // The score sent is 3 minus the prize index, so prize 1 goes out as 2. The routine's
        // handle is kept so that StopRewardWait can end the wait when the player leaves.
        rewardWait_ = StartRoutine(WaitForUpdateSlamDunkResult(made, 3 - prize, std::move(possible)));
    } else {
        popup->ShowNoPrize();
        popup->SetButtonsShown(false);
        StartRoutine(ClosePopupDelayed(made));
        // No reward is requested without a prize, so the play is reported right away instead of
        // from the reward's callback.
        ReportPlayed(possible);
    }
    PushPopup(*popup, false, !isGolden);
}

// Holds a reference rather than a pointer, since the popup may be gone when the two seconds are
// over.
engine::Routine SlamDunk::ClosePopupDelayed(engine::Ref<PopupSlamDunk> popup) {
    co_await engine::WaitSeconds(2);
    if (popup) popup->PopMenu();
}

// Looks once a frame for slamDunkAttemptReceived and asks for the reward only then, because the
// request carries slamDunkAttempt. There is no time limit: past the timeout it only writes the
// event and keeps waiting.
engine::Routine SlamDunk::WaitForUpdateSlamDunkResult(engine::Ref<PopupSlamDunk> popup, int32_t resultScore,
                                                      std::vector<CardPack> possiblePrizes) {
    while (!slamDunkAttemptReceived) {
        if (DiagnosticsOn() && !sentPrizeTimeout &&
            (engine::Time::UtcNow() - datePrizeRequest).TotalSeconds() >= kTimeoutEventSeconds) {
            sentPrizeTimeout = true;
            WriteTimeoutEvent(popup.Get());
        }
        co_await engine::NextFrame();
    }
    engine::Ref<SlamDunk> self(this);
    SlamDunkManager::Instance()->RewardPrize(isGolden, randomPrizeIndex, resultScore, uid, slamDunkAttempt,
                                             [self, popup, possiblePrizes = std::move(possiblePrizes)](
                                                 const std::optional<std::vector<CardPack>>&) {
                                                 if (!self) return;
                                                 // Reported on the reply or its failure alike.
                                                 self->ReportPlayed(possiblePrizes);
                                                 // Cleared before the check for a remembered OK. If
                                                 // OK was not pressed yet, the popup stays open and
                                                 // the next press finds the reward finished and
                                                 // closes it.
                                                 self->rewardInProgress_ = false;
                                                 if (self->closeRequested_ && popup) popup->PopMenu();
                                             });
}

// Without analytics nothing is sent. A missing profile or game mode counts as not being at the
// game's start.
void SlamDunk::ReportPlayed(const std::vector<CardPack>& possiblePrizes) const {
    GameEngineAnalytics* analytics = GameEngineAnalytics::Instance();
    if (!analytics) return;
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    const bool atGameStart = profile && profile->gameMode && profile->gameMode->slamDunkAtGameStart;
    analytics->SlamDunkPlayed(isGolden, levelID, resultLastDunks, possiblePrizes, uid, atGameStart);
}

// Ends only the wait for the attempt's data. A reward request that has already gone out is not
// cancelled by this.
void SlamDunk::StopRewardWait() {
    if (rewardWait_) StopRoutine(rewardWait_);
}

void SlamDunk::PurchaseGoldenSlamDunk(PopupSlamDunk& popup) {
    // The store's dialogs and the receipt's validation may take a while: no offline dialog meanwhile.
    Global* root = Global::global();
    SuppressOfflineDialog(root, true);
    popup.ShowPurchasingSpinner(std::nullopt);
    engine::Ref<SlamDunk> self(this);
    engine::Ref<PopupSlamDunk> offer(&popup);
    engine::Ref<Global> scene(root);
    SlamDunkManager::Instance()->PurchaseGoldenSlamDunk(
        &popup,
        [self, offer, scene] {
            if (!self || !offer || !scene) return;
            SuppressOfflineDialog(scene.Get(), false);
            // Popping the offer fires its onClosed, which sets popupClosed and lets StepGolden go
            // on to the bought attempt.
            offer->HideSpinner();
            offer->PopMenu();
        },
        [self, offer, scene](bool userCancelled) {
            if (!self || !offer || !scene) return;
            SuppressOfflineDialog(scene.Get(), false);
            // A cancelled purchase only takes the spinner away, so the offer stays open and can be
            // tried again. A failed one shows its message on the spinner instead.
            if (userCancelled) return offer->HideSpinner();
            offer->ShowSpinner(GameEngineLocalization::Translate("PURCHASE FAILED"), 2);
        });
}

void SlamDunk::ShowCardPack() {
    const int32_t won = GetWonPrize();
    // Marks the prize as won; an index outside gotPrize is ignored.
    if (won >= 0 && won < static_cast<int32_t>(gotPrize.size())) gotPrize[static_cast<size_t>(won)] = true;
    SlamDunkManager* manager = SlamDunkManager::Instance();
    if (!manager->slamDunkCardPacks || manager->slamDunkCardPacks->empty()) return;
    // The packs are moved out and the manager's store is emptied, so a later call cannot open the
    // same packs again.
    std::vector<CardPack> packs = std::move(*manager->slamDunkCardPacks);
    manager->slamDunkCardPacks.reset();
    // The back end has stored the packs: a scene without the game's menu manager just shows none of them.
    MenuManager* menus = MenuManager::Current();
    if (!menus) return;
    // Set before the popup is asked for: a callback that ran at once would otherwise be
    // overwritten and packOpening would stay true.
    packOpening = true;
    engine::Ref<SlamDunk> self(this);
    menus->ShowPopupPackOpen(
        std::move(packs),
        [self](bool) {
            if (self) self->packOpening = false;
        },
        true, -1, true);
}

void SlamDunk::WriteScoreEvent(int32_t wonPrize) const {
    if (!DiagnosticsOn()) return;
    // Needs no null check, because DiagnosticsOn has just returned true and does so only with an
    // account.
    PlayerAccount* account = PlayerAccount::Instance();
    account->WritePlayerEvent(
        "player_slam_dunk_score",
        {{"didWinPrize", wonPrize > 0},
         {"wonPrize", wonPrize},
         {"resultScore", wonPrize > 0 ? 3 - wonPrize : -1},
         {"isGolden", isGolden},
         {"randomPrizeIndex", randomPrizeIndex},
         {"uid", uid},
         {"slamDunkAttempt", slamDunkAttempt ? PlayerAccount::ToJson(*slamDunkAttempt) : engine::Json()},
         {"attemptsSD", attemptsSD()},
         {"attemptsGD", attemptsGD()},
         {"popupClosed", popupClosed},
         {"slamDunkAttemptReceived", slamDunkAttemptReceived},
         {"hasConnectivity", HasConnectivity()},
         {"TicketExpireTime", match_screens::TicketExpireTime()}});
}

void SlamDunk::WriteTimeoutEvent(const PopupSlamDunk* popup) const {
    PlayerAccount* account = PlayerAccount::Instance();
    if (!account) return;
    account->WritePlayerEvent(
        "player_slam_dunk_timeout",
        {{"uid", uid},
         {"popupReloginRequested", popup ? engine::Json(popup->reloginRequested) : engine::Json()},
         {"popupClosed", popupClosed},
         {"slamDunkAttemptReceived", slamDunkAttemptReceived},
         {"hasConnectivity", HasConnectivity()},
         {"TicketExpireTime", match_screens::TicketExpireTime()}});
}

}  // namespace courtrover
