// The achievements tab of the own profile and the redeem of an entry. The back end's answer and the entry's
// animation may end in either order; the two flags tell which is still running, and the last to end
// finishes the redeem. A failed redeem is not shown: the rebuilt list shows the achievement with its redeem
// button again.

#include <string>
#include <vector>

#include "account/GameEngineConnectivity.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountTitleData.h"
#include "competition/Badge.h"
#include "engine/core/SceneObject.h"
#include "engine/data/JsonMapping.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "main_screens/AchievementsManager.h"
#include "main_screens/screens/PanelAchievementEntry.h"
#include "main_screens/screens/PopupProfile.h"
#include "ui/PanelAnimation.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

// An empty reference is skipped, so a caller may switch parts that were not bound. The button
// overload below acts on the object that owns the button, not on its interactable state, which the
// redeem lock uses.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->Owner().SetActive(shown);
}

}  // namespace

PanelAchievements* PopupProfile::AchievementList() const {
    return panelAchievements ? panelAchievements->GetComponent<PanelAchievements>() : nullptr;
}

// Also serves RefreshAchievements, so it must bear a call while the tab is already up: it sets
// each part's visibility outright instead of toggling it.
void PopupProfile::ShowAchievements() {
    if (panelStats) panelStats->Owner().SetActive(false);
    SetShown(updatingIndicator, false);
    SetShown(panelAchievements, true);
    SetShown(headerAchievements, true);
    SetShown(headerStats, false);
    SetShown(buttonStats, true);
    SetShown(buttonAchievements, false);
    AchievementsManager* achievements = AchievementsManager::Instance();
    if (PanelAchievements* list = AchievementList(); list && achievements) {
        engine::Ref<PopupProfile> self(this);
        list->onRedeemClicked = [self](PanelAchievementEntry& entry) {
            if (self) self->OnRedeemAchievementClicked(entry);
        };
        list->onAnimationFinished = [self](PanelAchievementEntry& entry) {
            if (self) self->OnRedeemAchievementAnimationFinished(entry);
        };
        list->Fill(&achievements->userConfiguration.Achievements, false);
        // Goes before the badge update: the badge counts redeemable and unseen achievements, so
        // the other order would leave the count from before this showing.
        achievements->MarkAllAchievementsAsSeen();
    }
    UpdateAchievementsBadge();
    if (panelAnimationAchievements) panelAnimationAchievements->Animate({}, {});
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

void PopupProfile::ShowAchievementsViewOnly() {
    SetShown(panelAchievements, true);
    // Stays empty when the player's stats are missing or their achievements are not a JSON array.
    // The header at the end is shown only if the list has entries.
    std::vector<Achievement> shown;
    if (playerStats && playerStats->Achievements && playerStats->Achievements->Achievements.is_array())
        shown = engine::FromJson<std::vector<Achievement>>(playerStats->Achievements->Achievements);
    AchievementsManager::SortAchievements(&shown);
    PanelAchievements* list = AchievementList();
    if (list) {
        // His entries answer no taps: the callbacks of the own tab must not redeem for him.
        list->onRedeemClicked = {};
        list->onAnimationFinished = {};
        list->Fill(&shown, true);
    }
    SetShown(headerAchievements, list && !list->Entries().empty());
}

void PopupProfile::UpdateAchievementsBadge() {
    const AchievementsManager* achievements = AchievementsManager::Instance();
    if (badgeAchievements)
        badgeAchievements->Set(achievements ? achievements->CountRedeemableAndUnseenAchievements() : 0, "",
                               true);
}

void PopupProfile::OnRedeemAchievementClicked(PanelAchievementEntry& entry) {
    // One redeem at a time: a tap is dropped until both the answer and the animation of the last
    // one have ended.
    if (isRedeemingAchievement || isAnimatingAchievement) return;
    AchievementsManager* achievements = AchievementsManager::Instance();
    if (!achievements) return;
    EnableButtonsOnAchievementRedeem(false);
    // Both flags go up before the request is sent. If the answer came back within the call, the
    // callback would still find the animation running and leave the finish to it.
    isRedeemingAchievement = true;
    isAnimatingAchievement = true;
    // A copy, because the callback may run after the list has been rebuilt and the entry is gone.
    const Achievement redeemed = entry.achievement;
    WriteAchievementDebugEvent("redeem_clicked", &redeemed, engine::Json::object());
    engine::Ref<PopupProfile> self(this);
    achievements->RedeemAchievement(redeemed, [self, redeemed](bool success) {
        if (!self) return;
        // Written before the flag is cleared, so the event still reports the redeem as running.
        self->WriteAchievementDebugEvent("redeem_return", &redeemed, {{"success", success}});
        self->isRedeemingAchievement = false;
        // Answer after 0.5 s, animation after 1 s: this test fails and
        // OnRedeemAchievementAnimationFinished finishes. Answer after 2 s: that handler has
        // already put up the spinner, and the finish happens here.
        if (!self->isAnimatingAchievement) self->FinalizeAchievementRedeem(redeemed);
    });
}

void PopupProfile::OnRedeemAchievementAnimationFinished(PanelAchievementEntry& entry) {
    isAnimatingAchievement = false;
    if (isRedeemingAchievement) {
        ShowSpinner(std::string(), 0);
        return;
    }
    FinalizeAchievementRedeem(entry.achievement);
}

// Reached once a redeem, with both flags down. With packs to open, the list is rebuilt when the
// pack popup reports back; otherwise at once.
void PopupProfile::FinalizeAchievementRedeem(const Achievement& achievement) {
    HideSpinner();
    const AchievementsManager* achievements = AchievementsManager::Instance();
    if (achievements && achievements->HasCardPacks()) {
        OpenAchievementPacks(achievement);
    } else {
        WriteAchievementDebugEvent("refresh_achievements", &achievement, engine::Json::object());
        RefreshAchievements();
    }
    // Comes after the rebuild: buttons of removed entries are skipped by the null test, and
    // buttons created meanwhile were never stored, so they keep their own state.
    EnableButtonsOnAchievementRedeem(true);
}

void PopupProfile::OpenAchievementPacks(const Achievement& achievement) {
    MenuManager* menus = MenuManager::Current();
    const AchievementsManager* achievements = AchievementsManager::Instance();
    if (!menus || !achievements) return;
    engine::Ref<PopupProfile> self(this);
    menus->ShowPopupPackOpen(
        achievements->GetCardPacks(),
        [self, achievement](bool) {
            if (!self) return;
            const AchievementsManager* service = AchievementsManager::Instance();
            // The captured achievement dates from the tap, so the current state is asked of the
            // service; the reward popup opens only if that one is finalized.
            const Achievement* now = service ? service->GetRefreshedAchievement(&achievement) : nullptr;
            MenuManager* manager = MenuManager::Current();
            if (now && now->Finalized && manager) manager->ShowPopupRewardAchievement({});
            self->RefreshAchievements();
        },
        false, -1, true);
}

void PopupProfile::RefreshAchievements() {
    // Without this test a late answer would pull the player from another tab back to the
    // achievements.
    if (!panelAchievements || !panelAchievements->ActiveInHierarchy()) return;
    ShowAchievements();
}

// Stores the buttons it locks, so that one already locked for another reason stays locked: of five
// buttons with one locked, four are stored and four released.
void PopupProfile::EnableButtonsOnAchievementRedeem(bool isEnabled) {
    if (isEnabled) {
        for (const engine::Ref<engine::Button>& button : disabledAchievementRedeemButtons)
            if (button) button->SetInteractable(true);
        return;
    }
    // Locking twice without a release would empty the list and then skip those buttons as no
    // longer interactable, leaving them locked; the two flags keep the calls in pairs.
    disabledAchievementRedeemButtons.clear();
    for (engine::Button* button : Owner().GetComponentsInChildren<engine::Button>(true)) {
        if (!button->Owner().ActiveSelf() || !button->Owner().ActiveInHierarchy() || !button->Enabled() ||
            !button->Interactable())
            continue;
        button->SetInteractable(false);
        disabledAchievementRedeemButtons.emplace_back(button);
    }
}

void PopupProfile::WriteAchievementDebugEvent(const std::string& debugEvent, const Achievement* achievement,
                                              const engine::Json& parameters) {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account || !account->titleData || !account->titleData->Debugging.SendEventOnAchievements) return;
    const GameEngineConnectivity* connectivity = GameEngineConnectivity::InstanceIfAwake();
    engine::Json body = {
        {"event", debugEvent},
        {"spinnerActive", IsAnySpinnerActive()},
        {"hasConnectivity", connectivity && connectivity->hasConnectivity},
        {"IsOpen", IsOpen()},
        {"AchievementUID", achievement ? engine::Json(achievement->UID) : engine::Json()},
        {"AchievementValue", achievement ? engine::Json(achievement->Value) : engine::Json()},
        {"AchievementRequestedValue",
         achievement ? engine::Json(achievement->RequestedValue) : engine::Json()},
        {"animatingAchievement", isAnimatingAchievement},
        {"redeemingAchievement", isRedeemingAchievement},
    };
    // Extra keys are added only where free: "success" goes in, while an "event" would be dropped
    // in favour of the one above.
    if (parameters.is_object())
        for (const auto& [key, value] : parameters.items())
            if (!body.contains(key)) body[key] = value;
    account->WritePlayerEvent(kAchievementDebugEvent, body);
}

}  // namespace courtrover
