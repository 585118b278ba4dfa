/*
 * Keeps the season badge in step with the season and the player's rank by redrawing itself on a
 * timer. Each pass cancels the pending refresh, hides all state panels, shows the one that fits
 * and schedules the next pass; the paths that hide the whole badge schedule nothing, so it then
 * stays hidden until it is updated from outside. A pass can also act: it starts joining a season,
 * or opens the season screen once for a season's start or end. The configuration stored by a pass
 * decides which image the appearance step loads.
 */
#include "competition/screens/PanelSeasonBadge.h"

#include <string>

#include "account/PlayerAccount.h"
#include "competition/Badge.h"
#include "competition/SeasonsManager.h"
#include "competition/screens/MenuSeason.h"
#include "competition/screens/SeasonPanels.h"
#include "competition/screens/SeasonScreenParts.h"
#include "engine/core/SceneObject.h"
#include "engine/net/Net.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAddressableImage.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineMisc.h"
#include "main_screens/screens/MenuMain.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

using season_screens::PlayerSeasonPoints;

namespace {

// Binding, scheduling and cancelling all find the refresh by this one name, so they must keep
// using the same constant.
constexpr const char* kRefresh = "UpdateSeasonBadge";

std::string T(const char* text) {
    return GameEngineLocalization::Translate(text);
}

// The expired text is passed as a translation key and translated here, so callers give the
// untranslated words.
std::string TimeLeft(int32_t seconds, const char* expiredText) {
    return GameEngineMisc::SecondsToRemainingTimeStringShort(seconds, T(expiredText));
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Guards the screens that open by themselves, so they do not pop up while the main menu is missing
// or cannot be used.
bool MainMenuInteractable() {
    const MenuManager* manager = MenuManager::Current();
    return manager && manager->MenuMain && manager->MenuMain->IsInteractable();
}

MenuSeason* SeasonScreen() {
    MenuManager* manager = MenuManager::Current();
    return manager ? manager->MenuSeason.Get() : nullptr;
}

// Without an account the rank is 0, which leaves the badge locked for any minimum rank above 0.
int32_t PlayerRank() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account ? account->userProfile.rank() : 0;
}

}  // namespace

void PanelSeasonBadge::Awake() {
    BindInvoke(kRefresh, [this] { UpdateSeasonBadge(); });
}

// Schedules one further pass, not a loop; a branch that skips this call ends the refreshing.
void PanelSeasonBadge::Repeat(float seconds) {
    Invoke(kRefresh, seconds);
}

void PanelSeasonBadge::ShowPanel(const engine::Ref<engine::SceneObject>& panel) {
    if (panel) panel->SetActive(true);
}

// Forgetting the last background makes the next pass set it again even when the state has not
// changed, for example after the season's image is a different one.
void PanelSeasonBadge::ResetSeasonBadge() {
    _previousBackgroundState = BackgroundState::None;
    UpdateSeasonBadge();
}

void PanelSeasonBadge::UpdateSeasonBadge() {
    // An update can come from outside while a refresh is still pending; without the cancel two
    // chains of refreshes could run side by side.
    CancelInvoke(kRefresh);
    SeasonsManager* seasons = SeasonsManager::InstanceIfAwake();
    if (!seasons || !seasons->IsSeasonAvailable()) {
        Owner().SetActive(false);
        return;
    }
    SeasonConfiguration* active = seasons->GetActiveSeason();
    _seasonConfiguration = active;
    Owner().SetActive(true);
    for (const auto* panel : {&panelSeasonLocked, &panelSeasonUpcoming, &panelSeasonPlaying,
                              &panelSeasonClaimPrizes, &panelSeasonEnded})
        if (*panel) (*panel)->SetActive(false);
    if (imageSeasonPass && spriteSeasonPassPremium) imageSeasonPass->SetSprite(spriteSeasonPassPremium);
    // Clears the count first, since only the playing branch below sets a real one.
    if (badgeRewards) badgeRewards->Set(0, "", true);

    // With no configuration the minimum is 0, so a rank of 0 or more is never locked out.
    const int32_t minRank = seasons->seasonsConfiguration ? seasons->seasonsConfiguration->MinRank : 0;
    if (PlayerRank() < minRank) {
        ShowPanel(panelSeasonLocked);
        SetText(labelLockedRank, engine::Format(T("UNLOCKED AT LEVEL {0}"), minRank));
        if (buttonBackground) buttonBackground->SetInteractable(false);
        SetSeasonBadgeAppearance(BackgroundState::Normal, false, false);
        Repeat(kRefreshSeconds);
        return;
    }
    if (seasons->joinedSeason && seasons->joinedSeason->seasonConfiguration != active)
        seasons->joinedSeason.reset();

    if (active && active->isPlaying()) {
        Season& joined = *seasons->joinedSeason;
        const int32_t claimable = joined.GetClaimableRewards(false);
        if (badgeRewards) badgeRewards->Set(claimable, "", true);
        // A season can be over and still count as playing; the time shown is then the time until
        // it expires, not until its end.
        if (active->hasEnded()) {
            ShowPanel(panelSeasonEnded);
            SetText(labelTimeSeasonEnded, TimeLeft(active->GetSecondsUntilExpire(), "ENDED"));
            SetSeasonBadgeAppearance(BackgroundState::Claim, false, true);
            if (!joined.DidShowEndOfSeason && MainMenuInteractable()) {
                // Marked before the screen opens so that the next refresh does not open it again.
                // While the main menu cannot be used the mark stays unset, and a later refresh
                // tries again.
                joined.DidShowEndOfSeason = true;
                if (MenuSeason* screen = SeasonScreen()) screen->ShowWithEndOfSeason();
            }
        } else if (claimable == 0) {
            ShowPanel(panelSeasonPlaying);
            if (panelSeasonPoints) panelSeasonPoints->Set(PlayerSeasonPoints());
            SetText(labelTimeSeasonEnds, TimeLeft(active->GetSecondsUntilEnd(), "ENDED"));
            SetSeasonBadgeAppearance(BackgroundState::Normal, true, true);
        } else {
            ShowPanel(panelSeasonClaimPrizes);
            SetSeasonBadgeAppearance(BackgroundState::Claim, false, true);
        }
        if (seasons->joinedSeason && !active->hasEnded() && !joined.DidShowStartOfSeason &&
            MainMenuInteractable()) {
            joined.DidShowStartOfSeason = true;
            if (MenuSeason* screen = SeasonScreen()) screen->ShowStartOfSeason();
        }
        if (buttonBackground) buttonBackground->SetInteractable(true);
        Repeat(kRefreshSeconds);
        return;
    }
    if (active && active->isJoining()) {
        ShowPanel(panelSeasonUpcoming);
        SetText(labelTimeSeasonUpcoming, T("JOINING..."));
        if (buttonBackground) buttonBackground->SetInteractable(false);
        Repeat(kRefreshSeconds);
        return;
    }
    if (active && !active->hasEnded()) {
        ShowPanel(panelSeasonUpcoming);
        // Offline the join is skipped, and the refresh scheduled below tries it again.
        if (engine::Net::InternetReachability() != engine::NetworkReachability::NotReachable)
            active->SeasonJoin();
        if (buttonBackground) buttonBackground->SetInteractable(false);
        Repeat(kRefreshSeconds);
        return;
    }
    // An active season that ended before the player joined it shows what comes next.
    if (active && buttonBackground) buttonBackground->SetInteractable(false);
    ShowUpcoming();
}

void PanelSeasonBadge::ShowUpcoming() {
    SeasonsManager* seasons = SeasonsManager::Instance();
    const SeasonConfiguration* upcoming = seasons->GetUpcomingSeason();
    // Replaces the active season stored earlier, so the appearance step takes its image from the
    // upcoming one.
    _seasonConfiguration = upcoming;
    if (!upcoming) {
        Owner().SetActive(false);
        return;
    }
    ShowPanel(panelSeasonUpcoming);
    const int32_t seconds = upcoming->GetSecondsUntilStart();
    SetText(labelTimeSeasonUpcoming, seconds == 0 ? T("JOINING...") : TimeLeft(seconds, "NOW"));
    SetSeasonBadgeAppearance(BackgroundState::Normal, false, false);
    Repeat(kUpcomingRefreshSeconds);
    if (buttonBackground) buttonBackground->SetInteractable(true);
}

void PanelSeasonBadge::SetSeasonBadgeAppearance(BackgroundState state, bool isPremium, bool hasParticles) {
    // Returns before the state is recorded, so the first call that has a season still sets the
    // background.
    if (!_seasonConfiguration) return;
    // Passes repeat often with the same state; the background is only touched on a change, which
    // saves loading the image on every refresh.
    if (state != _previousBackgroundState) {
        _previousBackgroundState = state;
        if (state == BackgroundState::Claim && addressableImageButtonBackground &&
            addressableImageButtonBackground->image && spriteBackgroundClaim)
            addressableImageButtonBackground->image->SetSprite(spriteBackgroundClaim);
        if (state == BackgroundState::Normal && addressableImageButtonBackground &&
            !_seasonConfiguration->UrlImageBadge.empty())
            addressableImageButtonBackground->LoadAsset<engine::Sprite>(
                _seasonConfiguration->UrlImageBadge, GameEngineCache::Request::FullyCached());
    }
    if (imageButtonPremiumFrame) imageButtonPremiumFrame->SetEnabled(isPremium);
    // The particles are started only when they are not already playing, so a refresh does not
    // restart them.
    if (!particleSystem) return;
    if (!hasParticles)
        particleSystem->Stop();
    else if (!particleSystem->IsPlaying())
        particleSystem->Play();
}

void PanelSeasonBadge::OnSeasonBadgeClicked() {
    GameEngineAudio::ClickIfAwake();
    SeasonsManager* seasons = SeasonsManager::InstanceIfAwake();
    MenuSeason* screen = SeasonScreen();
    if (!seasons || !screen) return;
    SeasonConfiguration* active = seasons->GetActiveSeason();
    // With no active season the tap opens the upcoming view unless that season is being joined. An
    // active season that is not playing leaves the tap without effect beyond the click sound.
    if (!active) {
        const SeasonConfiguration* upcoming = seasons->GetUpcomingSeason();
        if (!upcoming || !upcoming->isJoining()) screen->ShowUpcomingSeason();
        return;
    }
    if (active->isPlaying()) screen->Show();
}

}  // namespace courtrover
