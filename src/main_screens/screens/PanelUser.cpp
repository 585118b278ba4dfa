/*
 * Fills the player card with name, picture, rank, XP bar, country and badge, and handles its edit
 * and debug buttons. While enabled, the card listens to the account's login and update events, and
 * each one redraws it from the current PanelUserView. Editing opens the shared profile popup,
 * whose closing may lead on to the team logo editor. The debug buttons call server functions under
 * a spinner; a successful answer makes the account announce a change, which brings the card back
 * through the same redraw.
 */
#include "main_screens/screens/PanelUser.h"

#include <optional>

#include "account/GameEnginePlayerAccountJson.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "account/ServerFunctions.h"
#include "collection/Cloth.h"
#include "collection/screens/MenuCloth.h"
#include "collection/screens/PopupAvatar.h"
#include "competition/Badge.h"
#include "competition/RankEvaluation.h"
#include "competition/RankManager.h"
#include "competition/RankStatus.h"
#include "competition/XPBar.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAudio.h"
#include "main_screens/PanelUserView.h"
#include "main_screens/screens/MenuMain.h"
#include "main_screens/screens/PopupProfile.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

constexpr const char* kRankEvaluationKey = "RankEvaluation";

void ClickSound() {
    GameEngineAudio::ClickIfAwake();
}

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->Owner().SetActive(shown);
}

// Gives nothing for a reply that is no object, lacks the key or cannot be read. The exception is
// caught here so that a malformed reply does not break out of the server callback.
std::optional<RankEvaluation> RankEvaluationOf(const engine::Json& reply) {
    try {
        if (reply.is_object() && reply.contains(kRankEvaluationKey))
            return PlayerAccount::ReadUpdateKey<RankEvaluation>(reply, kRankEvaluationKey);
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// Over the open main menu the level-up popup celebrates at once; elsewhere the rank service keeps it for
// the main menu to show.
void CelebrateRankUp(const RankEvaluation& evaluation) {
    MenuManager* manager = MenuManager::Current();
    // All of these must hold, since the popup is shown over the main menu; if one fails, the
    // evaluation is handed on below and not lost.
    if (manager && manager->MenuMain && manager->MenuMain->IsOpen() && manager->PopupLevelUp) {
        manager->ShowPopupRankUp(evaluation, false, {});
        return;
    }
    RankManager::Instance()->AddRankEvaluationToHandle(evaluation);
}

// The end of a debug call: the spinner goes and the account tells everyone that the player changed.
void DebugCallAnswered(const engine::Ref<GameEngineMenu>& screen) {
    if (screen) screen->HideSpinner();
    if (PlayerAccount::IsAwake()) PlayerAccount::Instance()->OnAccountInfoUpdated();
}

}  // namespace

void PanelUser::Awake() {
    // Bringing the engine up may wake the card at once (and fill it): the id is cleared before, not after.
    profileID.clear();
    GameEngine::Initialize();
    // If the start-up has not filled the card, profileID is still empty and this hides the badge.
    UpdateBadge();
}

void PanelUser::OnEnable() {
    // The handlers capture a bare this, so OnDisable must remove them; this is also the key by
    // which it finds them.
    PlayerAccount::onPlayerLogin.Subscribe(this, [this] { OnPlayerLogin(); });
    PlayerAccount::onAccountInfoUpdated.Subscribe(this, [this] { OnPlayerLogin(); });
    // Events raised while the card was disabled never reached it, so it catches up here. The debug
    // buttons are refreshed only at this point, not on account events.
    UpdatePanel();
    UpdateDebugOptions();
}

void PanelUser::OnDisable() {
    PlayerAccount::onPlayerLogin.UnsubscribeAll(this);
    PlayerAccount::onAccountInfoUpdated.UnsubscribeAll(this);
}

void PanelUser::OnPlayerLogin() {
    UpdatePanel();
}

void PanelUser::UpdatePanel() {
    const PanelUserView view = PanelUserView::Current();
    // Until the view is ready the card keeps what it showed before.
    if (!view.ready) return;
    // Must precede UpdateBadge, which hides the badge while the id is empty.
    profileID = view.profileID;
    UpdateBadge();
    if (imageFrame) imageFrame->SetColor(view.frameColor);
    // SetProfile takes the name and picture by reference, so both must exist; the badge and frame
    // are already updated for a card without them.
    if (!labelUserName || !imageProfilePicture) return;
    // The account fills the profile widgets as it does wherever a player's profile is shown.
    PlayerAccount& account = *PlayerAccount::Instance();
    // The callbacks hold these references and test them, so a late rank answer does not touch a
    // destroyed widget.
    const engine::Ref<RankStatus> rank = rankStatus;
    const engine::Ref<XPBar> bar = xpBar;
    account.SetProfile(
        account.userProfile, *labelUserName, *imageProfilePicture,
        [rank](const RankInfo& info, int32_t league) {
            if (rank) rank->SetRank(info, league);
        },
        imageCountry.Get(),
        [bar](const RankInfo& info) {
            if (bar) bar->Set(info);
        },
        false);
}

void PanelUser::UpdateBadge() {
    if (!badge) return;
    const PanelUserView view = PanelUserView::Current();
    // The badge is for the local player's own, editable card: another player's card or a view-only
    // one hides it.
    if (profileID.empty() || !view.isLocalUser || viewOnlyMode) {
        badge->Owner().SetActive(false);
        return;
    }
    badge->Set(PanelUserView::BadgeCount({showBadgeAchievements, showBadgeNewAvatar, showBadgeTrophies}), "",
               true);
}

void PanelUser::UpdateDebugOptions() {
    const bool shown = PanelUserView::Current().debugXpButtons;
    SetShown(buttonDebugAddXP, shown);
    SetShown(buttonDebugResetXP, shown);
}

GameEngineMenu* PanelUser::CurrentScreen() {
    MenuManager* manager = MenuManager::Current();
    return manager ? manager->CurrentMenu.Get() : nullptr;
}

void PanelUser::OnEditClicked() {
    ClickSound();
    MenuManager* manager = MenuManager::Current();
    if (!manager) return;
    // Without a profile popup of its own the build lets the player pick his picture straight away.
    if (!manager->PopupProfile) {
        if (manager->PopupAvatar && !viewOnlyMode) manager->PushMenu(manager->PopupAvatar.Get());
        return;
    }
    PopupProfile& popup = *manager->PopupProfile;
    // The popup object is reused, so an id left by an earlier opening is cleared, and the two
    // flags below are written at every opening for the same reason.
    popup.PlayerId.reset();
    auto parameters = std::make_shared<MenuParameters>();
    engine::Ref<PanelUser> self(this);
    parameters->onClosed = [self] {
        if (self) self->OnProfileClosed();
    };
    manager->PushMenu(&popup, parameters);
    popup.IsEditTeamAllowed = allowEditTeam;
    popup.IsViewOnlyMode = viewOnlyMode;
}

void PanelUser::OnProfileClosed() {
    MenuManager* manager = MenuManager::Current();
    // Goes on only if the popup was left through its team edit button and this card allows that;
    // an ordinary close ends here.
    if (!manager || !allowEditTeam || !manager->PopupProfile || !manager->PopupProfile->IsEditTeamClicked)
        return;
    engine::Ref<MenuCloth> cloth = manager->MenuCloth;
    if (!cloth) return;
    auto parameters = std::make_shared<MenuParameters>();
    // The logo editor starts from onOpened, so that it acts on a screen that is already open.
    parameters->onOpened = [cloth] {
        if (cloth) cloth->OnEditTeam(Cloth::ClothType::Logo);
    };
    manager->ShowMenu(cloth.Get(), parameters);
}

void PanelUser::OnDebugAddXP() {
    ClickSound();
    // Remembered at the click: by the time the answer comes another screen may be current, but the
    // spinner to hide is on this one.
    const engine::Ref<GameEngineMenu> screen = CurrentScreen();
    if (screen) screen->ShowSpinner(std::string(kRankingUpText), -1);
    DebugAddXPRequest request;
    // Asks for the XP the view gives as required for the next rank: a value of 250 there sends
    // 250.
    request.XP = PanelUserView::Current().rankInfo.xpRelativeRequiredForNextRank;
    PlayerAccount::Instance()->ExecuteTyped(
        ServerFunctions::DebugAddXP, request,
        [screen](const engine::Json& reply) {
            // The spinner goes and the account's change is announced before any level-up popup
            // opens.
            DebugCallAnswered(screen);
            const std::optional<RankEvaluation> evaluation = RankEvaluationOf(reply);
            if (evaluation && evaluation->RankUp) CelebrateRankUp(*evaluation);
        },
        [screen](const auto&) {
            // A failure removes the spinner without announcing a change.
            if (screen) screen->HideSpinner();
        });
}

void PanelUser::OnDebugReseteXP() {
    ClickSound();
    const engine::Ref<GameEngineMenu> screen = CurrentScreen();
    if (screen) screen->ShowSpinner(std::string(kResettingText), -1);
    // The reset's answer is not searched for a rank evaluation, so it never leads to a
    // celebration.
    PlayerAccount::Instance()->ExecuteTyped(
        ServerFunctions::DebugResetXP, NoArguments{},
        [screen](const engine::Json&) { DebugCallAnswered(screen); },
        [screen](const auto&) {
            if (screen) screen->HideSpinner();
        });
}

}  // namespace courtrover
