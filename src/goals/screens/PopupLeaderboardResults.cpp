// The leaderboard popup's results: a finished league cycle (the reward popup and the packs of a promotion,
// else the stay-or-down panel) collected on the back end, a finished board's result and its prize, and the
// earlier standings of the results panel.

#include <memory>
#include <utility>
#include <vector>

#include "account/GameEnginePlayerAccountCurrencyConfiguration.h"
#include "account/GameEnginePlayerAccountError.h"
#include "account/PlayerAccount.h"
#include "analytics/GameEngineAnalytics.h"
#include "competition/LeagueManager.h"
#include "competition/RankStatus.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CountryFlags.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "goals/screens/PanelLeaderboardEntry.h"
#include "goals/screens/PanelLeaderboardLeagueInfo.h"
#include "goals/screens/PopupLeaderboard.h"
#include "ui/ConfettiEffect.h"
#include "ui/CountingValue.h"
#include "ui/PlaceholderArt.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

using engine::Ref;

// A label that isn't bound is skipped, so the callers below fill their panels without testing each
// part.
void SetText(const Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Skips an unbound object, as SetText does.
void SetShown(const Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// An unbound panel counts as hidden. The object's own switch is asked, so a panel that was
// switched on counts as shown whatever the state of its parents.
bool Shown(const Ref<engine::SceneObject>& object) {
    return object && object->ActiveSelf();
}

// A name without a picture leaves the old picture in place and doesn't blank the image.
void SetPicture(const Ref<engine::Image>& image, const std::string& name) {
    if (!image) return;
    if (auto sprite = PlaceholderArt::Picture(name)) image->SetSprite(sprite);
}

// Returns 0 when no account is awake. ShowLeagueResults treats 0 and below as having no league,
// and then doesn't open the reward popup.
int32_t PlayersLeague() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account ? account->userProfile.league() : 0;
}

}  // namespace

void PopupLeaderboard::OnMenuOpened() {
    // The base class handles the opening first, because the check that follows does nothing unless
    // IsOpen() is already true.
    Menu::OnMenuOpened();
    HandlePossiblePopups();
}

void PopupLeaderboard::HandlePossiblePopups() {
    const MenuManager* manager = MenuManager::Current();
    // Results wait while another menu lies over this one. Without a menu manager it is enough that
    // the popup is open.
    if (!IsOpen() || (manager && !manager->IsTopLevelAndOpen(this))) return;
    const LeagueManager& leagues = *LeagueManager::Instance();
    // This method is called on opening and twice after a prize is collected, so it has to bear
    // repeated calls. A result panel that is already up ends the call, and the same result isn't
    // set up twice.
    if (!leagues.ShouldShowAnyResults() || Shown(panelLeaderboardResult) || Shown(panelLeaguePromote)) return;
    // The overlays are closed first, so that the result doesn't share the screen with the prizes,
    // the league info or the earlier standings.
    SetShown(panelPrizesInfo, false);
    if (panelLeagueInfo) panelLeagueInfo->Owner().SetActive(false);
    SetShown(panelLastWeek, false);
    // The league's end goes first when both kinds are waiting. The board's result isn't lost: it
    // stays with the manager until a later call finds it.
    if (leagues.ShouldShowLeagueResults())
        ShowLeagueResults();
    else
        ShowLeaderboardResults();
}

// ---- the end of a league cycle ----

void PopupLeaderboard::ShowLeagueResults() {
    const LeagueManager& leagues = *LeagueManager::Instance();
    if (!leagues.league || !leagues.league->leagueUser.Results) return;
    // A copy, so that the result used below stays valid even if the manager's league changes while
    // popups are being opened.
    const LeagueUser user = leagues.league->leagueUser;
    if (GameEngineAnalytics* analytics = GameEngineAnalytics::InstanceIfAwake())
        analytics->LeagueEvaluated(user);
    const LeagueUserResult& result = *user.Results;
    MenuManager* manager = MenuManager::Current();
    // The reward popup needs a promotion, a league above 0 and a menu manager. If one of them is
    // lacking, the panel within this popup is used.
    if (!result.WasPromoted || PlayersLeague() <= 0 || !manager) return ShowLeagueResultsPanel(result);
    Ref<PopupLeaderboard> self(this);
    // The packs are captured by copy, since result refers to a local that ends with this method,
    // while the callback runs later.
    manager->ShowPopupRewardLeague([self, packs = result.CardPacks] {
        if (!self) return;
        // The back end holds the prize packs when the result is collected: only then can they open.
        self->RedeemLeagueResults([packs](std::function<void()> refresh) {
            MenuManager* menus = MenuManager::Current();
            // Without a menu manager the packs can't be shown, but the refresh still has to run,
            // or the board would keep its old standings.
            if (!menus) return refresh();
            menus->ShowPopupPackOpen(
                packs, [refresh](bool) { refresh(); }, true, 0, false);
        });
    });
    // The celebration stands two over the order a pushed popup takes, so that the leaderboards' parts that
    // lift themselves over their list stay under it.
    manager->MoveToFront(2);
}

void PopupLeaderboard::ShowLeagueResultsPanel(const LeagueUserResult& result) {
    // The league is the one in the player's profile now. If it has no configuration, the name
    // stays empty and the picture is left as it was.
    const auto league = LeagueManager::Instance()->GetLeagueConfiguration(PlayersLeague());
    SetText(labelLeaguePromoteHeader,
            GameEngineLocalization::Translate("{0} LEAGUE", league ? league->Name : std::string()));
    if (league) SetPicture(imageLeaguePromote, "League/" + league->Image);
    // A position of 7 gives "YOU RANKED #7"; a position of 0 or below leaves the line empty.
    SetText(labelLeaguePromoteRank,
            result.Position > 0 ? GameEngineLocalization::Translate("YOU RANKED #{0}", result.Position) : "");
    SetText(labelLeaguePromoteText,
            GameEngineLocalization::Translate(result.WasDemoted ? "YOU'VE GONE DOWN TO A LOWER LEAGUE!"
                                                                : "YOU WILL STAY IN YOUR CURRENT LEAGUE"));
    SetShown(imageLeaguePromoteDown, result.WasDemoted);
    SetShown(imageLeaguePromoteUp, false);
    // Shown last, when all its parts are filled. From here on HandlePossiblePopups sees the panel
    // and holds back further results.
    SetShown(panelLeaguePromote, true);
}

void PopupLeaderboard::OnRedeemLeagueResults() {
    GameEngineAudio::ClickIfAwake();
    // There are no packs to open on this path, so the refresh follows as soon as the result is
    // redeemed.
    RedeemLeagueResults([](std::function<void()> refresh) { refresh(); });
}

// The argument is the step between redeeming and refreshing. It receives the refresh as a function
// and has to call it when it is done, at once or after a popup closes; otherwise the board isn't
// updated. Without a league the method returns early and that step never runs.
void PopupLeaderboard::RedeemLeagueResults(std::function<void(std::function<void()> refresh)> then) {
    LeagueManager& leagues = *LeagueManager::Instance();
    if (!leagues.league) return;
    // Cleared on the manager's own data before the request goes out, not when the answer comes.
    if (leagues.league->leagueUser.Results) leagues.league->leagueUser.Results->ShowLeagueEnd = false;
    SetShown(panelLeaguePromote, false);
    ShowSpinner(GameEngineLocalization::Translate("UPDATING"), 0);
    Ref<PopupLeaderboard> self(this);
    leagues.LeagueRedeem([self, then = std::move(then)] {
        if (!self) return;
        // Hidden before the next step, so that the spinner doesn't stay up while packs are opened.
        self->HideSpinner();
        then([self] {
            // Opening packs can take a while, so the popup is tested again here: it may be gone or
            // inactive by now.
            if (self && self->Owner().ActiveSelf()) self->UpdateLeaderboard(true);
        });
    });
}

// ---- a finished board ----

void PopupLeaderboard::ShowLeaderboardResults() {
    LeagueManager& leagues = *LeagueManager::Instance();
    if (!leagues.leaderboardResult) return;
    // The popup keeps its own copy until the prize is collected. OnCollectPrizeClicked and
    // ShowResults read that copy, and result refers to it.
    leaderboardResult = leagues.leaderboardResult;
    const LeaderboardResult& result = *leaderboardResult;
    if (GameEngineAnalytics* analytics = GameEngineAnalytics::InstanceIfAwake())
        analytics->LeaderboardEvaluated(result);
    SetShown(panelLeaderboard, false);
    SetShown(panelLastWeek, false);
    SetShown(panelLeaderboardResult, true);

    SetPicture(imageResultBoard, "Leaderboard/" + result.Name);
    // The country board shows the name of the player's country and its mask; other boards show
    // their own name.
    const bool country = result.Name == "Country";
    SetShown(imageResultCountryMask, country);
    SetText(labelResultBoard,
            country ? CountryFlags::GetCountryNameForCountryCode(GetCountryCode()) : result.Name);
    if (resultScore) {
        // Set to 0 first, so that the score counts up from nothing and not from the value of an
        // earlier result.
        resultScore->SetBaseValue(0);
        resultScore->SetValue(result.Score, true);
    }
    const bool medal = resultMedals.Show(result.Rank);
    // The medal takes the place of the number. A rank of 12 for which Show returns false reads
    // "12.".
    SetText(labelResultRank, medal ? std::string() : std::to_string(result.Rank) + ".");

    // Only the first item of the pack is shown. The codes CN and GM get the coin and gem pictures,
    // and another currency leaves the picture as it is. A currency without a configuration is
    // shown by its code.
    if (result.CardPack && !result.CardPack->Content.empty()) {
        const CardPackContent& prize = result.CardPack->Content.front();
        SetText(labelResultPrizeAmount, engine::ToString(prize.Amount, "N0"));
        if (prize.Currency == "CN") SetPicture(imageResultPrize, "CurrencyPiles/Coins2");
        if (prize.Currency == "GM") SetPicture(imageResultPrize, "CurrencyPiles/Gems2");
        const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
        const auto* currency = account ? account->GetCurrencyConfiguration(prize.Currency) : nullptr;
        SetText(labelResultPrizeCurrency, currency ? currency->name : prize.Currency);
    }
    ShowResultProfile();
    BurstResultConfetti();
}

void PopupLeaderboard::ShowResultProfile() {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    // The label and the picture are passed on as references, so both must exist. The flag is
    // passed as a pointer and isn't tested.
    if (!account || !labelResultName || !imageResultProfile) return;
    const Ref<RankStatus> rank = resultRankStatus;
    account->SetProfile(
        account->userProfile, *labelResultName, *imageResultProfile,
        [rank](const RankInfo& info, int32_t league) {
            // The badge is held by a Ref of its own and tested here, so the callback needs neither
            // this popup nor a badge that still exists.
            if (rank) rank->SetRank(info, league);
        },
        imageResultCountry.Get(), {}, false);
}

void PopupLeaderboard::BurstResultConfetti() {
    if (!resultConfetti || !resultConfettiParent) return;
    engine::SceneObject& burst = engine::Instantiate(*resultConfetti, resultConfettiParent.Get());
    if (auto* confetti = burst.GetComponent<ConfettiEffect>()) confetti->Play(true);
}

void PopupLeaderboard::OnCollectPrizeClicked() {
    GameEngineAudio::ClickIfAwake();
    SetShown(panelLeaderboardResult, false);
    SetShown(panelLeaderboard, true);
    Ref<PopupLeaderboard> self(this);
    // Runs once the pack popup is done, or directly when there is none to open, and ignores the
    // flag it is given. Both copies of the result are dropped before the next check, or the same
    // board would be shown again. The check runs at once for results already waiting and once more
    // when the manager has fetched new ones.
    const auto collected = [self](bool) {
        if (!self) return;
        self->leaderboardResult.reset();
        LeagueManager& leagues = *LeagueManager::Instance();
        leagues.leaderboardResult.reset();
        leagues.UpdateLastLeaderboardResults(
            [self] {
                if (self) self->HandlePossiblePopups();
            },
            true);
        self->HandlePossiblePopups();
    };
    MenuManager* manager = MenuManager::Current();
    // With no pack to open, the result is still cleared, so the player isn't held on it.
    if (!manager || !leaderboardResult || !leaderboardResult->CardPack) return collected(false);
    manager->ShowPopupPackOpen(*leaderboardResult->CardPack, collected, false, 0, false);
}

// ---- earlier standings ----

void PopupLeaderboard::OnLastWeekResultsClicked() {
    GameEngineAudio::ClickIfAwake();
    ShowResults(IsLeagueSelected() ? Results::LastWeekLeague : Results::LastWeekLeaderboard);
}

void PopupLeaderboard::ShowResults(Results kind) {
    SetShown(panelLastWeek, true);
    SetShown(panelLastWeekNoResults, false);
    SetShown(lastWeekSpinner, true);
    const List list{lastWeekContent, lastWeekOwnRow, lastWeekRows};
    Clear(list);
    // The number is taken before the count goes up. With the count at 4, this request is 4 and the
    // count becomes 5; a second request makes it 6, and the first one's test of 6 against 4 + 1
    // fails.
    const int32_t request = showResultsRequestCount++;
    Ref<PopupLeaderboard> self(this);
    // Only the latest request's answer is shown; an earlier one arriving late is dropped.
    const auto latest = [self, request] {
        return self && self->Owner().ActiveSelf() && self->showResultsRequestCount == request + 1;
    };
    const auto none = [self, latest] {
        if (!latest()) return;
        SetShown(self->lastWeekSpinner, false);
        SetShown(self->panelLastWeekNoResults, true);
    };
    if (kind == Results::LastWeekLeague) {
        LeagueManager::Instance()->GetLeagueEntries(
            1,
            [self, latest, none](const std::vector<LeaderboardEntry>& entries,
                                 const std::optional<LeaderboardEntry>& own) {
                if (!latest()) return;
                // A player without an entry of his own in that league cycle gets the panel of no
                // results, even if the answer holds other entries.
                if (!own) return none();
                SetShown(self->lastWeekSpinner, false);
                self->Fill({self->lastWeekContent, self->lastWeekOwnRow, self->lastWeekRows}, entries, own,
                           true);
            },
            [none](const GameEnginePlayerAccountErrorExecute&) { none(); });
        return;
    }
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    // The statistic's name stays empty unless one of the cases below fills it, and an empty name
    // means that there is nothing to ask for.
    LeaderboardRequest board;
    if (kind == Results::LeaderboardResults && leaderboardResult) {
        board.StatisticName = leaderboardResult->Leaderboard;
        board.Version = leaderboardResult->Version;
    } else if (kind == Results::LastWeekLeaderboard && selectedLeaderboard && leaderboard &&
               leaderboard->StatisticVersionPrevious) {
        board.StatisticName = GetLeaderboardStatistics(*selectedLeaderboard);
        board.GetFriendsLeaderboard = selectedLeaderboard->isFriends;
        board.Version = static_cast<int32_t>(leaderboard->StatisticVersionPrevious->Version);
    }
    // A board without an earlier cycle has no earlier standings.
    if (!account || board.StatisticName.empty()) return none();
    account->GetLeaderboard(
        board,
        [self, latest, kind](const Leaderboard& answer) {
            if (!latest()) return;
            SetShown(self->lastWeekSpinner, false);
            const int32_t added =
                self->Fill({self->lastWeekContent, self->lastWeekOwnRow, self->lastWeekRows}, answer.entries,
                           answer.playerEntry, false);
            // Fill returns the number of rows it added. Only last week's standings answer a count
            // of 0 with the panel of no results.
            if (kind == Results::LastWeekLeaderboard) SetShown(self->panelLastWeekNoResults, added == 0);
        },
        [self, latest](const GameEnginePlayerAccountError&) {
            // A failed board request only takes the spinner away, while a failed league request
            // also brings up the panel of no results.
            if (latest()) SetShown(self->lastWeekSpinner, false);
        });
}

}  // namespace courtrover
