/*
 * Works out whether a game-mode card is locked and what its status line says. The card greys
 * itself, then hands the decision to its mode object, which writes the lock back into the card
 * through panelGameNode. The lock is settled before the status, because the slam-dunk status reads
 * it. Tournament and win-streak modes may also request fresh data and run the lock update again
 * when it arrives.
 */
#include "match_screens/screens/PanelGameModeNode.h"

#include "account/PlayerAccount.h"
#include "account/TitleDataRecord.h"
#include "competition/TournamentsManager.h"
#include "competition/WinStreakManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineMisc.h"
#include "match_screens/PlayerAccountTitleDataSlamDunkConfiguration.h"
#include "match_screens/SlamDunkManager.h"

namespace courtrover {

namespace {

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A card kind that is locked and shows no status.
void LockWithoutStatus(PanelGameModeNode* card) {
    if (!card) return;
    card->IsLocked = true;
    SetShown(card->panelTime, false);
}

}  // namespace

// The timer is cleared before the update because the status refresh may start it again; clearing
// it afterwards would stop a running countdown.
void PanelGameModeNode::Set() {
    nextUpdate = 0;
    UpdateLock(true);
}

// The grey effect is set from the lock as it stood before the mode object decides anew, so modes
// that change the lock here set the effect again themselves. Callers pass false to leave the
// status line alone.
void PanelGameModeNode::UpdateLock(bool updateRefreshTime) {
    SetShown(effectGrayscale, IsLocked);
    if (gameModeNodeBase) gameModeNodeBase->UpdateLock();
    if (updateRefreshTime) UpdateRefreshTime();
}

void PanelGameModeNode::UpdateRefreshTime() {
    if (gameModeNodeBase) gameModeNodeBase->UpdateRefreshTime();
}

// Counts down only while nextUpdate is positive. From 0.5, frames of 0.3 s leave 0.2, then -0.1,
// which triggers one refresh; the timer then rests unless that refresh sets it again.
void PanelGameModeNode::Update() {
    if (nextUpdate <= 0) return;
    nextUpdate -= engine::Time::DeltaTime();
    if (nextUpdate <= 0) UpdateRefreshTime();
}

void PanelGameModeNodeSlamDunk::UpdateLock() {
    PanelGameModeNode* card = panelGameNode.Get();
    if (!card) return;
    const auto configuration =
        ReadTitleDataRecord<PlayerAccountTitleDataSlamDunkConfiguration>(&PlayerAccountTitleData::SlamDunk);
    // Without a configuration record the card stays locked.
    card->IsLocked = !configuration || !configuration->IsEligible();
    if (card->IsLocked) {
        SetShown(card->panelTime, false);
        SetShown(panelAvailable, false);
    }
    SetShown(panelLocked, card->IsLocked);
}

void PanelGameModeNodeSlamDunk::UpdateRefreshTime() {
    PanelGameModeNode* card = panelGameNode.Get();
    const PlayerAccount* account = PlayerAccount::Instance();
    if (!card || card->IsLocked || !account) return;
    const SlamDunkManager* manager = SlamDunkManager::Instance();
    const int32_t free = account->GetVirtualCurrencyBalance(manager->currencyFree);
    const int32_t golden = account->GetVirtualCurrencyBalance(manager->currencyPaid);
    const int32_t recharge = account->GetVirtualCurrencyNextRechargeInSeconds(manager->currencyFree);
    // The countdown shows only when neither currency is left and a recharge is pending. Setting
    // nextUpdate to 0.5 makes Update call back here, so the countdown keeps running until an
    // attempt turns up.
    if (free <= 0 && golden <= 0 && recharge != 0) {
        SetShown(card->panelTime, true);
        if (card->labelTime)
            card->labelTime->SetText(GameEngineLocalization::Translate(
                GameEngineMisc::SecondsToRemainingTimeStringShort(recharge, "NOW")));
        SetShown(panelAvailable, false);
        card->nextUpdate = 0.5f;
        return;
    }
    SetShown(card->panelTime, false);
    SetShown(panelAvailable, true);
    if (!labelAvailable) return;
    // Free attempts take precedence in the wording: 1 free and 5 golden read as one slam dunk
    // available.
    if (free > 1) {
        labelAvailable->SetText(GameEngineLocalization::Translate("SLAM DUNKS AVAILABLE"));
    } else if (free == 1) {
        labelAvailable->SetText(GameEngineLocalization::Translate("SLAM DUNK AVAILABLE"));
    } else if (golden > 1) {
        labelAvailable->SetText(GameEngineLocalization::Translate("GOLDEN DUNKS AVAILABLE"));
    } else if (golden == 1) {
        labelAvailable->SetText(GameEngineLocalization::Translate("GOLDEN DUNK AVAILABLE"));
    }
}

void PanelGameModeNodeTournaments::UpdateLock() {
    PanelGameModeNode* card = panelGameNode.Get();
    TournamentsManager* tournaments = TournamentsManager::Instance();
    if (!card || !TournamentsManager::IsEligible() || !TournamentsManager::IsTournamentsUnlocked()) {
        LockWithoutStatus(card);
        return;
    }
    card->IsLocked = tournaments->GetEligibleTournaments().empty();
    SetShown(card->effectGrayscale, card->IsLocked);
    if (!tournaments->NeedsRefresh()) return;
    // The request may finish after the card is gone, so the callback holds a reference it can test
    // rather than the bare pointer.
    engine::Ref<PanelGameModeNode> shown(card);
    tournaments->RefreshTournaments(
        [shown](bool) {
            if (shown) shown->UpdateLock(false);
        },
        [] {});
}

// Open once the event is eligible and the rank reaches it; a due event is fetched as the card shows.
void PanelGameModeNodeWinStreak::UpdateLock() {
    PanelGameModeNode* card = panelGameNode.Get();
    WinStreakManager* winStreak = WinStreakManager::Instance();
    const WinStreakState state = winStreak->GetState();
    if (!card || state == WinStreakState::Unavailable || state == WinStreakState::Locked) {
        LockWithoutStatus(card);
        return;
    }
    card->IsLocked = false;
    SetShown(card->effectGrayscale, false);
    if (state != WinStreakState::RefreshDue) return;
    engine::Ref<PanelGameModeNode> shown(card);
    winStreak->RefreshWinStreak([shown](bool refreshed) {
        // Only a successful refresh evaluates the lock again; after a failure the card keeps its
        // present state.
        if (refreshed && shown) shown->UpdateLock(false);
    });
}

}  // namespace courtrover
