// The season road's testers' panel: each shortcut goes to the back end behind the spinner, and the road is
// drawn again from what it answers.

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "account/GameEnginePlayerAccountJson.h"
#include "account/GameEnginePlayerAccountReplyValues.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "account/ServerFunctions.h"
#include "competition/SeasonRequests.h"
#include "competition/SeasonsManager.h"
#include "competition/screens/MenuSeason.h"
#include "competition/screens/SeasonScreenParts.h"
#include "framework/GameEngineAudio.h"

namespace courtrover {

namespace {

// Serves two cases in OnDebugEndNowClicked: the delay before a running season ends, and the delay
// before an ended one expires.
constexpr double kEndSeconds = 5;
constexpr double kExpireSeconds = 300;

SeasonDebugRequest Action(std::string action) {
    SeasonDebugRequest request;
    request.Action = std::move(action);
    return request;
}

}  // namespace

// With no account awake it returns before the click sound, and onDone is dropped unrun. A failed
// call hides the spinner and leaves onDone and the redraw out, so local changes put in onDone
// follow success only.
void MenuSeason::SendDebug(SeasonDebugRequest request, std::function<void()> onDone) {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) return;
    GameEngineAudio::ClickIfAwake();
    // A tester's text: not translated.
    ShowSpinner(std::string("DEBUG..."), 0);
    engine::Ref<MenuSeason> self(this);
    account->ExecuteTyped(
        ServerFunctions::SeasonDebug, std::move(request),
        [self, onDone = std::move(onDone)](const engine::Json&) {
            if (!self) return;
            self->HideSpinner();
            // Runs before the IsOpen check so that its changes to the season data are kept even if
            // the menu has closed meanwhile. It may also call Back itself, as
            // OnDebugCloseClicked's does, and the check then decides whether to redraw.
            if (onDone) onDone();
            if (!self->IsOpen()) return;
            self->AddRewards();
            self->UpdateSeason();
        },
        [self](const GameEnginePlayerAccountErrorExecute&) {
            if (self) self->HideSpinner();
        });
}

void MenuSeason::OnDebugAddClicked() {
    SendDebug(Action("Add"));
}

void MenuSeason::OnDebugMaxClicked() {
    SendDebug(Action("Max"));
}

void MenuSeason::OnDebugResetClicked() {
    SendDebug(Action("Reset"), [] {
        if (SeasonConfiguration* season = season_screens::Playing()) season->SetLastSeenRank(0);
    });
}

void MenuSeason::OnDebugRevokeClicked() {
    SendDebug(Action("Revoke"));
}

void MenuSeason::OnDebugCloseClicked() {
    engine::Ref<MenuSeason> self(this);
    SendDebug(Action("Close"), [self] {
        SeasonsManager* seasons = season_screens::Seasons();
        if (!seasons) return;
        // The flags are cleared through joinedSeason, so this has to come before the reset below
        // empties it.
        if (seasons->joinedSeason) {
            seasons->joinedSeason->DidShowStartOfSeason = false;
            seasons->joinedSeason->DidShowEndOfSeason = false;
        }
        seasons->joinedSeason.reset();
        if (seasons->seasonsConfiguration)
            for (SeasonConfiguration& season : seasons->seasonsConfiguration->Seasons)
                season.Reset();
        if (self && self->IsOpen()) self->Back();
    });
}

// Pressed at 12:00:00 on a running season, this sends an end of 12:00:05 and an expiry of
// 12:05:00. On an ended season it sends an expiry of 12:00:05 and no end, so End stays unset in
// the request.
void MenuSeason::OnDebugEndNowClicked() {
    SeasonConfiguration* season = season_screens::Playing();
    if (!season) return;
    // A running season ends in seconds and its prizes are kept five minutes; an ended one's window closes.
    const bool ended = season->hasEnded();
    const engine::DateTime now = SeasonsManager::UtcNow();
    const engine::DateTime expire = now.AddSeconds(ended ? kEndSeconds : kExpireSeconds);
    const std::optional<engine::DateTime> end =
        ended ? std::nullopt : std::optional<engine::DateTime>(now.AddSeconds(kEndSeconds));
    SeasonDebugRequest request = Action("SetTime");
    request.Expire = WireDate(expire);
    if (end) request.End = WireDate(*end);
    // The dates are captured by value and the season is looked up again, because the reply comes
    // later and another season, or none, may be playing by then.
    SendDebug(std::move(request), [end, expire] {
        SeasonConfiguration* playing = season_screens::Playing();
        if (!playing) return;
        if (end) playing->EndDate = *end;
        playing->ExpireDate = expire;
    });
    AddRewards();
    UpdateSeason();
}

}  // namespace courtrover
